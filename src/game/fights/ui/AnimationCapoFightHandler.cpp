/*
 * Slides a fighter's holder along its lane while the figure inside plays the matching animation.
 * CapoMove and EnemyMove store a signed direction and Move chooses the animation; Update then
 * shifts the node in each frame in which the controller reports bMove. The step count and the
 * death flag last until Reset.
 */
#include "game/fights/ui/AnimationCapoFightHandler.h"

#include "engine/runtime/Time.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/Util.h"
#include "game/fights/ui/FighterAnimationController.h"

namespace ostrel {

OSTREL_COMPONENT(AnimationCapoFightHandler);

void AnimationCapoFightHandler::OnCreate() {
    // On narrow screens the lanes are shorter.
    const float ratio = ConstValue::SCREEN_WIDTH / Util::GetScreenHeight();
    // A screen height of at least twice SCREEN_WIDTH gives a ratio of 0.5 or less and so the
    // slower speed.
    factorSpeedMove = ratio <= 0.5f ? 0.12f : 0.18f;
}

void AnimationCapoFightHandler::SetController(FighterAnimationController* controller) { controller_ = controller; }

void AnimationCapoFightHandler::Move(int direction, bool bLostHp, bool bEnemy) {
    FighterAnimationController* controller = controller_.Get();
    if (!controller) return;
    // From the fourth verdict on the fighter shoots without starting another move.
    if (counStepMove >= MAX_MOVES) {
        controller->Shoot(ConstValue::SHOOT_TIME_PER_SECOND, bLostHp);
        return;
    }
    ++counStepMove;
    if (bEnemy) {
        controller->EnemyMoveAndShoot(direction, bLostHp);
    } else {
        controller->CapoMoveAndShoot(direction, bLostHp);
    }
}

void AnimationCapoFightHandler::CapoMove(int bCapoHigher, bool bLostHp) {
    bMoveForward = bCapoHigher;
    Move(bCapoHigher, bLostHp, false);
}

void AnimationCapoFightHandler::EnemyMove(int bEnemyHigher, bool bLostHp) {
    // An enemy that is ahead advances towards the capos, which is -1 here; the controller still
    // gets the sign as the enemy sees it.
    bMoveForward = -bEnemyHigher;
    Move(bEnemyHigher, bLostHp, true);
}

void AnimationCapoFightHandler::Die() {
    if (bDie) return;
    bDie = true;
    if (FighterAnimationController* controller = controller_.Get()) controller->Die(true);
}

void AnimationCapoFightHandler::Hit() {
    if (FighterAnimationController* controller = controller_.Get()) controller->Hit();
}

void AnimationCapoFightHandler::Reset() {
    bDie = false;
    bMoveForward = 0;
    counStepMove = 0;
}

void AnimationCapoFightHandler::Update() {
    const FighterAnimationController* controller = controller_.Get();
    if (!controller || !controller->bMove || bMoveForward == 0) return;
    // The speed is in world units a second along the lane; the holder stands on the fight floor in pixels.
    const float step = factorSpeedMove * Time::DeltaTime() * bMoveForward * PIXELS_PER_UNIT;
    // Scaling x and y by the tile's width and height keeps the step on the lane's slant.
    GetNode().SetPosition(GetNode().Position() +
                          Vec2{step * ConstValue::TILEMAP_WIDTH, step * ConstValue::TILEMAP_HEIGHT});
}

}  // namespace ostrel
