#include "FightFixture.h"
#include "engine/scene/Prefab.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/fights/ui/AnimationCapoFightHandler.h"
#include "game/fights/ui/FighterAnimationController.h"

namespace ostrel {
namespace {

// A capo's figure from the shipped art in a lane's holder, stepped in tenths of a second.
struct FighterAnimation : FightFixture {
    FighterAnimation() {
        Node& holder = Scene::instance().Root().CreateChild("Holder");
        lane = &holder.Add<AnimationCapoFightHandler>();
        Node& figure = Instantiate("Prefabs/Capo/CapoFightBack_1", holder);
        controller = &figure.Get<FighterAnimationController>();
        skeleton = &figure.Get<SkeletonAnimation>();
        lane->SetController(controller);
        controller->SetInitAnimationName(controller->deployAnimationName, false);
        Frames(1);
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) engine->Frame(0.1f);
    }
    std::string_view Body() { return skeleton->GetCurrent(FighterAnimationController::TRACE_DEFAULT)->AnimationName(); }

    AnimationCapoFightHandler* lane = nullptr;
    FighterAnimationController* controller = nullptr;
    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(FighterAnimation, ASeatedCapoDeploysThenRests) {
    EXPECT_EQ(Body(), controller->deployAnimationName);
    Frames(40);
    EXPECT_EQ(Body(), controller->idleAnimationName);
}

TEST_F(FighterAnimation, AFighterMovesThreeTimesAFightAndThenShootsInPlace) {
    const Vec2 start = lane->GetNode().Position();
    lane->CapoMove(1, true);
    EXPECT_TRUE(controller->bMove);
    EXPECT_EQ(Body(), controller->moveForwardAttackAnimationName);
    Frames(2);
    EXPECT_GT(lane->GetNode().Position().x, start.x);
    lane->CapoMove(0, false);
    lane->CapoMove(-1, false);
    EXPECT_EQ(lane->counStepMove, 3);
    Frames(40);
    EXPECT_FALSE(controller->bMove);
    lane->CapoMove(1, false);
    EXPECT_EQ(lane->counStepMove, 3);
    EXPECT_FALSE(controller->bMove);
    lane->Reset();
    EXPECT_EQ(lane->counStepMove, 0);
}

TEST_F(FighterAnimation, AFighterDiesOnceAndStopsMoving) {
    lane->CapoMove(1, false);
    lane->Die();
    EXPECT_FALSE(controller->bMove);
    EXPECT_EQ(Body(), controller->dieAnimationName);
    lane->Die();
    Frames(10);
    // The death is not followed by the rest after a move.
    EXPECT_EQ(Body(), controller->dieAnimationName);
}

}  // namespace
}  // namespace ostrel
