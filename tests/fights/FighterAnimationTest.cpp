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

// A move runs along the lane at 0.18 world units a second (on this screen of 1080 x 1920), a world unit being 100
// pixels of the fight floor, for as long as the move plays once: forwards up to the right, back down to the left, and
// not at all when the lane is even.
TEST_F(FighterAnimation, AMoveCoversTheLaneAtItsSpeedForAsLongAsTheMovePlays) {
    for (const int direction : {1, -1, 0}) {
        lane->Reset();
        Frames(10);
        const Vec2 start = lane->GetNode().Position();
        lane->CapoMove(direction, false);
        const float seconds =
            direction == 0 ? 0 : skeleton->GetCurrent(FighterAnimationController::TRACE_DEFAULT)->Duration();
        Frames(20);
        ASSERT_FALSE(controller->bMove);
        const Vec2 moved = lane->GetNode().Position() - start;
        // Frames of a tenth of a second end the move to within one frame's step.
        const float expected = direction * 0.18f * 1.73f * 100 * seconds, frameStep = 0.18f * 1.73f * 100 * 0.1f;
        EXPECT_NEAR(moved.x, expected, frameStep) << direction;
        EXPECT_NEAR(moved.y, moved.x * 0.84f / 1.73f, 0.01f) << direction;
        if (direction != 0) {
            EXPECT_GT(std::abs(moved.x), 10) << direction;
        }
    }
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
