#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace ostrel {

class SkeletonAnimation;

// Plays a fighter figure's animations on three tracks: the body, the shots over it, and the hit reactions over those.
// Until the figure's first frame only the flags change, so its first animation is named in the frame that makes it.
//
// Attributes: the animation names idle, idleWait, idleTwoHand, deploy, moveBackAttack, moveForwardAttack, shoot, hit
//   and die, each defaulting to the figure's own.
class FighterAnimationController : public Component {
public:
    static constexpr int TRACE_DEFAULT = 0, TRACE_SHOOT = 1, TRACE_HIT = 2;

    // An enemy waits for the fight with fidgets.
    void SetInitAnimationName(const std::string& name, bool bEnemy);
    void Deploy();
    void Idle();
    void MoveForward();
    void MoveBack();
    void Shoot(float time, bool bLostHp);
    void Hit();
    // -1 steps back, +1 forward, anything else shoots in place.
    void CapoMoveAndShoot(int status, bool bLostHp) { MoveAndShoot(status, bLostHp); }
    void EnemyMoveAndShoot(int status, bool bLostHp) { MoveAndShoot(status, bLostHp); }
    void Die(bool bSound);

    std::string idleAnimationName = "idle", idleWaitAnimationName = "idle_wait";
    std::string idleTwoHandAnimationName = "idle_two_hand", deployAnimationName = "deploy";
    std::string moveBackAttackAnimationName = "move_back_attack";
    std::string moveForwardAttackAnimationName = "move_forward_attack";
    std::string shootAnimationName = "shoot", hitAnimationName = "hit", dieAnimationName = "die";

    bool bMove = false;
    bool bRandomAnimIdleBeforeFight = false;
    float time = 0, maxTime = 0;
    std::string initAnimationName;

private:
    void Configure(Attributes& attributes) override;
    void Start() override;
    void Update() override;
    void MoveAndShoot(int status, bool bLostHp);
    void ClearTrack(int track);
    void Fidget();

    SkeletonAnimation* skeleton_ = nullptr;
};

}  // namespace ostrel
