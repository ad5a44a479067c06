#pragma once

#include "engine/runtime/Handle.h"
#include "engine/scene/Scene.h"

namespace ostrel {

class FighterAnimationController;

// Sits on a lane's fighter holder of the fight screen. It turns the fight's verdict of each second into a move along
// the lane, at most three times a fight, and passes on the shots and the death to the figure it holds.
class AnimationCapoFightHandler : public Component {
public:
    static constexpr int MAX_MOVES = 3;

    void SetController(FighterAnimationController* controller);
    FighterAnimationController* Controller() const { return controller_.Get(); }

    // +1 when the capo's side is ahead.
    void CapoMove(int bCapoHigher, bool bLostHp);
    void EnemyMove(int bEnemyHigher, bool bLostHp);
    void Die();
    void Hit();
    void Reset();

    int bMoveForward = 0;  // -1, 0 or +1; +1 towards the enemies.
    int counStepMove = 0;
    bool bDie = false;
    float factorSpeedMove = 0.18f;

private:
    void OnCreate() override;
    void Update() override;
    void Move(int direction, bool bLostHp, bool bEnemy);

    Handle<FighterAnimationController> controller_;
};

}  // namespace ostrel
