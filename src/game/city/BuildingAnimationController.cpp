/*
 * Turns requests about a building into animation entries on one skeleton figure. The default track
 * holds the lock pose and the queued construction, which ends by switching to the looping work on
 * the active track and announcing the finished building. Selection and upgrade flourishes share a
 * third track, so a new one replaces the last. The figure is looked up once on creation, and
 * requests are ignored when there is none.
 */
#include "game/city/BuildingAnimationController.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/core/framework/AudioManager.h"
#include "game/progress/MissionManager.h"

namespace ostrel {

OSTREL_COMPONENT(BuildingAnimationController);

void BuildingAnimationController::Configure(Attributes& attributes) {
    attributes.Read("lock", lockAnimationName);
    attributes.Read("startBuild", startBuildAnimationName);
    attributes.Read("loopBuild", loopBuildAnimationName);
    attributes.Read("endBuild", endBuildAnimationName);
    attributes.Read("active", activeAnimationName);
    attributes.Read("select", selectAnimationName);
    attributes.Read("upgrade", upgradeAnimationName);
    attributes.Read("upgradeMax", upgradeMaxAnimationName);
}

void BuildingAnimationController::OnCreate() { figure_ = GetNode().TryGet<SkeletonAnimation>(); }

SkeletonAnimation* BuildingAnimationController::Figure() const { return figure_.Get(); }

void BuildingAnimationController::Lock() {
    if (SkeletonAnimation* figure = Figure()) figure->SetAnimation(TRACE_DEFAULT, lockAnimationName, false);
}

void BuildingAnimationController::Build(int id, int businessId) {
    SkeletonAnimation* figure = Figure();
    if (!figure) return;
    figure->SetAnimation(TRACE_DEFAULT, startBuildAnimationName, false);
    // The hammering is heard once for each round of building, back to back, whatever the figure's own pace.
    const float length = AudioManager::instance().GetLengthInSecond(ConstAudio::SOUND_CONSTRUCT);
    // For slot 3 the track queues the start, three loops and the end, while the hammering starts
    // at 0, 1 and 2 sound lengths and the closing sound at 3. Sound and figure run on separate
    // clocks.
    for (int i = 0; i < id; ++i) {
        figure->AddAnimation(TRACE_DEFAULT, loopBuildAnimationName, false);
        Delay(length * static_cast<float>(i), [] { AudioManager::instance().PlaySound(ConstAudio::SOUND_CONSTRUCT); });
    }
    Delay(length * static_cast<float>(id),
          [] { AudioManager::instance().PlaySound(ConstAudio::SOUND_CONSTRUCT_DONE); });
    // Only the last queued entry carries the callback. The figure is switched to its work before
    // the event goes out, so listeners find the building already active.
    figure->AddAnimation(TRACE_DEFAULT, endBuildAnimationName, false).OnComplete(this, [this, businessId] {
        SetActive();
        OnHandleBuildDone(businessId);
    });
}

void BuildingAnimationController::SetActive() {
    SkeletonAnimation* figure = Figure();
    if (!figure) return;
    figure->SetEmptyAnimation(TRACE_DEFAULT);
    figure->SetAnimation(TRACE_ACTIVE, activeAnimationName, true);
}

void BuildingAnimationController::HideSelect() {
    SkeletonAnimation* figure = Figure();
    if (!figure) return;
    // The active track is left alone, so the work loop goes on beneath a selection that is put
    // away.
    figure->SetEmptyAnimation(TRACE_DEFAULT);
    figure->SetEmptyAnimation(TRACE_SELECT_AND_UPGRADE);
}

void BuildingAnimationController::SetSelect() {
    if (SkeletonAnimation* figure = Figure())
        figure->SetAnimation(TRACE_SELECT_AND_UPGRADE, selectAnimationName, false);
}

void BuildingAnimationController::SetUpgradeAnimationName() { PlayUpgrade(upgradeAnimationName); }

void BuildingAnimationController::SetUpgradeMaxAnimationName() { PlayUpgrade(upgradeMaxAnimationName); }

void BuildingAnimationController::PlayUpgrade(const std::string& name) {
    SkeletonAnimation* figure = Figure();
    if (!figure) return;
    figure->SetEmptyAnimation(TRACE_DEFAULT);
    figure->SetAnimation(TRACE_SELECT_AND_UPGRADE, name, false);
}

void BuildingAnimationController::Pause() {
    SkeletonAnimation* figure = Figure();
    if (!figure) return;
    // A time scale of 0 keeps the entry and its position, so Play can continue from the same
    // frame. There is no entry before SetActive has run, as on a locked building.
    if (TrackEntry* work = figure->GetCurrent(TRACE_ACTIVE)) work->TimeScale = 0;
}

void BuildingAnimationController::Play() {
    SkeletonAnimation* figure = Figure();
    if (!figure) return;
    if (TrackEntry* work = figure->GetCurrent(TRACE_ACTIVE))
        work->TimeScale = MissionManager::instance().bNewStreet ? 2 : 1;
}

}  // namespace ostrel
