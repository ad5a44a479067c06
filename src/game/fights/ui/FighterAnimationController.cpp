/*
 * Drives a figure's skeleton from fight calls: the base track carries the pose or step, while
 * shots and hit reactions run over it. Start fetches the skeleton and uses the name stored by
 * SetInitAnimationName to choose the first animation. While bRandomAnimIdleBeforeFight is set,
 * Update runs a timer that makes the figure fidget; moving, shooting or dying clears that flag.
 */
#include "game/fights/ui/FighterAnimationController.h"

#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/core/framework/AudioManager.h"

namespace ostrel {

OSTREL_COMPONENT(FighterAnimationController);

namespace {

// How long a shot made through MoveAndShoot loops before its tracks are emptied.
constexpr float SHOT_SECONDS = 0.64f;
constexpr float DEATH_SOUND_DELAY = 0.5f, DEATH_SOUND_VOLUME = 2;

}  // namespace

void FighterAnimationController::Configure(Attributes& attributes) {
    // Naming std::pair on the first entry fixes the element type, so the bare braces after it
    // convert to the same pair.
    for (const auto& [key, name] : {std::pair{"idle", &idleAnimationName},
                                    {"idleWait", &idleWaitAnimationName},
                                    {"idleTwoHand", &idleTwoHandAnimationName},
                                    {"deploy", &deployAnimationName},
                                    {"moveBackAttack", &moveBackAttackAnimationName},
                                    {"moveForwardAttack", &moveForwardAttackAnimationName},
                                    {"shoot", &shootAnimationName},
                                    {"hit", &hitAnimationName},
                                    {"die", &dieAnimationName}}) {
        attributes.Read(key, *name);
    }
}

void FighterAnimationController::Start() {
    skeleton_ = &GetNode().Get<SkeletonAnimation>();
    maxTime = Random::Range(4.0f, 6.0f);
    // Starting part of the way through the period staggers the figures: with maxTime 5 and time
    // 3.5 the first fidget comes after 1.5 seconds, later ones every 5.
    time = Random::Range(2.0f, maxTime);
    if (initAnimationName == deployAnimationName) {
        Deploy();
    } else if (initAnimationName == moveForwardAttackAnimationName) {
        MoveForward();
    } else if (initAnimationName == moveBackAttackAnimationName) {
        MoveBack();
    } else {
        // An empty or unknown name ends up here. Like Deploy, Idle leaves the fidget flag as it
        // was set, whereas both moves clear it.
        Idle();
    }
}

void FighterAnimationController::SetInitAnimationName(const std::string& name, bool bEnemy) {
    initAnimationName = name;
    bRandomAnimIdleBeforeFight = bEnemy;
}

void FighterAnimationController::ClearTrack(int track) {
    if (skeleton_) skeleton_->SetEmptyAnimation(track, 0);
}

void FighterAnimationController::Deploy() {
    bMove = false;
    if (!skeleton_) return;
    ClearTrack(TRACE_SHOOT);
    ClearTrack(TRACE_HIT);
    skeleton_->SetAnimation(TRACE_DEFAULT, deployAnimationName, false).OnComplete(this, [this] { Idle(); });
}

void FighterAnimationController::Idle() {
    bMove = false;
    if (!skeleton_) return;
    ClearTrack(TRACE_SHOOT);
    ClearTrack(TRACE_HIT);
    skeleton_->SetAnimation(TRACE_DEFAULT, idleAnimationName, true);
}

void FighterAnimationController::MoveForward() {
    bRandomAnimIdleBeforeFight = false;
    if (!skeleton_) return;
    ClearTrack(TRACE_SHOOT);
    skeleton_->SetAnimation(TRACE_DEFAULT, moveForwardAttackAnimationName, true);
}

void FighterAnimationController::MoveBack() {
    bRandomAnimIdleBeforeFight = false;
    if (!skeleton_) return;
    ClearTrack(TRACE_SHOOT);
    skeleton_->SetAnimation(TRACE_DEFAULT, moveBackAttackAnimationName, true);
}

void FighterAnimationController::Shoot(float seconds, bool bLostHp) {
    bRandomAnimIdleBeforeFight = false;
    if (!skeleton_) return;
    // These animations loop, so the delayed clear below is what ends them after the given seconds.
    skeleton_->SetAnimation(TRACE_SHOOT, shootAnimationName, true);
    if (bLostHp) skeleton_->SetAnimation(TRACE_HIT, hitAnimationName, true);
    Delay(seconds, [this] {
        ClearTrack(TRACE_SHOOT);
        ClearTrack(TRACE_HIT);
    });
}

void FighterAnimationController::Hit() {
    // Played once, unlike the looping reaction in Shoot.
    if (skeleton_) skeleton_->SetAnimation(TRACE_HIT, hitAnimationName, false);
}

void FighterAnimationController::MoveAndShoot(int status, bool bLostHp) {
    bRandomAnimIdleBeforeFight = false;
    if (skeleton_ && (status == -1 || status == 1)) {
        // Marks a step in progress. Idle, Deploy and Die reset it, so the completion callback then
        // leaves their pose alone instead of putting the two-handed idle over it.
        bMove = true;
        const std::string& move = status == 1 ? moveForwardAttackAnimationName : moveBackAttackAnimationName;
        skeleton_->SetAnimation(TRACE_DEFAULT, move, false).OnComplete(this, [this] {
            if (!bMove) return;
            bMove = false;
            skeleton_->SetAnimation(TRACE_DEFAULT, idleTwoHandAnimationName, true);
        });
    }
    // Runs for any status, since shots have their own track and don't disturb the step just
    // started.
    Shoot(SHOT_SECONDS, bLostHp);
}

void FighterAnimationController::Die(bool bSound) {
    bMove = false;
    bRandomAnimIdleBeforeFight = false;
    if (!skeleton_) return;
    ClearTrack(TRACE_SHOOT);
    skeleton_->SetAnimation(TRACE_DEFAULT, dieAnimationName, false);
    // A figure without a skeleton has already returned, so it schedules no sound either.
    if (bSound) Delay(DEATH_SOUND_DELAY, [] { AudioManager::instance().PlaySound("die", DEATH_SOUND_VOLUME); });
}

void FighterAnimationController::Update() {
    if (!bRandomAnimIdleBeforeFight || !skeleton_) return;
    if (time < maxTime) {
        time += Time::DeltaTime();
        return;
    }
    // Only the counter restarts; maxTime keeps the period drawn in Start.
    time = 0;
    Fidget();
}

// Relies on Update having checked the skeleton.
void FighterAnimationController::Fidget() {
    skeleton_->SetAnimation(TRACE_DEFAULT, idleWaitAnimationName, false).OnComplete(this, [this] {
        for (int more = Random::Range(0, 3); more > 0; --more)
            skeleton_->AddAnimation(TRACE_DEFAULT, idleWaitAnimationName, false);
        // Queued last and looping, so the figure settles back into idle however many extra fidgets
        // were drawn, even none.
        skeleton_->AddAnimation(TRACE_DEFAULT, idleAnimationName, true);
    });
}

}  // namespace ostrel
