/*
 * Plays tweens and skeleton animations a tenth of a second at a time and compares the positions
 * reached with ones worked out by hand. The tween tests move one shared node and mostly read it
 * through a helper that itself runs the engine, so a later reading carries on from where the
 * earlier one stopped. The skeleton test reads bone positions instead.
 */
#include "EngineFixture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class Animation : public EngineFixture {
protected:
    // The node's x after each of the next frames.
    std::vector<long> Trace(int frames) {
        std::vector<long> trace;
        for (int i = 0; i < frames; ++i) {
            Step();
            // Rounded, since steps of 0.1f don't add up to exact whole numbers.
            trace.push_back(std::lround(node.Position().x));
        }
        return trace;
    }
    Tween Shift(float by, float seconds) { return Tween::MoveX(node, by, seconds).SetRelative().SetEase(Ease::Linear); }

    Node& node = Root().CreateChild("node");
};

TEST_F(Animation, ATweenWaitsLoopsAndCompletesOnce) {
    int completions = 0;
    node.SetX(100);
    const Tween tween =
        Shift(20, 0.2f).SetDelay(0.1f).SetLoops(2, LoopType::Yoyo).OnComplete(&node, [&] { ++completions; });
    // The delay takes the first frame, the way out two and the way back two; the sixth shows that
    // nothing moves after the end.
    EXPECT_THAT(Trace(6), ElementsAre(100, 110, 120, 110, 100, 100));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Animation, ASequenceRunsBackAndForthAndPausesWithoutDrift) {
    const Tween bob =
        Tween::Sequence(node).Append(Shift(20, 0.2f)).Append(Shift(-10, 0.1f)).SetLoops(Tween::FOREVER, LoopType::Yoyo);
    // One pass lasts 0.3 s, up to 20 and down to 10; the yoyo then plays it backwards, 20, 10, 0.
    EXPECT_THAT(Trace(8), ElementsAre(10, 20, 10, 20, 10, 0, 10, 20));
    bob.Pause();
    EXPECT_THAT(Trace(1), ElementsAre(20));
    bob.Restart();
    EXPECT_THAT(Trace(2), ElementsAre(10, 20));
}

TEST_F(Animation, ARepeatingSequenceCallsBackInEveryLoop) {
    int calls = 0;
    Tween::Sequence(node).AppendCallback(&node, [&] { ++calls; }).Append(Shift(10, 0.25f)).SetLoops(3);
    Step(20);
    EXPECT_EQ(calls, 3);
    // Each loop starts from 0 again, so three shifts by 10 end at 10, not 30.
    EXPECT_EQ(node.Position().x, 10);
}

TEST_F(Animation, APathReportsItsPointsAndMayBeRewoundFromThere) {
    std::vector<int> reached;
    // The path is closed: sides of 30, 40 and 50 make 120 units in 1.2 s, so 0.5 s covers 50 of
    // them, to 30, 20.
    const Tween path = Tween::Path(node, {{0, 0}, {30, 0}, {30, 40}}, 1.2f, true).SetEase(Ease::Linear).Keep();
    path.OnWaypoint(&node, [&](int point) {
        reached.push_back(point);
        if (point == 2) path.Rewind();
    });
    Step(5);
    EXPECT_THAT(node.Position(), IsAt(30, 20));
    // Point 2 comes at 0.7 s, and the rewind holds the node at the start until Restart.
    Step(20);
    EXPECT_THAT(node.Position(), IsAt(0, 0));
    path.Restart();
    Step(4);
    EXPECT_THAT(reached, ElementsAre(1, 2, 1));
}

TEST_F(Animation, ACallbackGoesWithItsOwnerAndATweenWithItsTarget) {
    Node& other = Root().CreateChild("other");
    // The shift outlives its callback's owner and still reaches 10; the scale dies with its
    // target, so its callback stays silent too.
    Shift(10, 0.1f).OnComplete(&other, [] { FAIL(); });
    Tween::Scale(other, 2, 0.1f).OnComplete(&node, [] { FAIL(); });
    other.Destroy();
    EXPECT_THAT(Trace(2), ElementsAre(10, 10));
}

TEST_F(Animation, TracksQueueOverrideAndClear) {
    platform.Disk.SetResource("Skeletons/Arm.xml", R"(<Skeleton>
        <Bone name="hand" parent="arm" pos="100 0"/><Bone name="arm"/>
        <Animation name="slide" duration="0.25"><Channel bone="arm" property="x" keys="0:0 0.25:250"/></Animation>
        <Animation name="raise" duration="0.25"><Channel bone="arm" property="rotation" keys="0:90"/></Animation>
        <Animation name="hold" duration="1"><Channel bone="arm" property="x" keys="0:-100"/></Animation></Skeleton>)");
    auto& arm = Build(R"(<SkeletonAnimation skeleton="Arm"/>)").Get<SkeletonAnimation>();
    int completions = 0;
    arm.SetAnimation(0, "slide", false);
    arm.AddAnimation(0, "raise", false).OnComplete(&arm, [&] { ++completions; });
    Step();
    // The arm is at 100 and the hand 100 further on; 200 skeleton units read as 2.
    EXPECT_THAT(arm.BonePosition("hand"), IsAt(2, 0));
    arm.SetAnimation(1, "hold", true);
    EXPECT_THAT(arm.BonePosition("hand"), IsAt(0, 0));
    arm.SetEmptyAnimation(1);
    Step(10);
    // "raise" has no key for x, so the arm is back at 0 and its quarter turn points the hand up.
    EXPECT_THAT(arm.BonePosition("hand"), IsAt(0, 1));
    EXPECT_EQ(completions, 1);

    arm.SetAnimation(0, "wave", true);
    EXPECT_THAT(platform.ContentFaults, ElementsAre("Arm has no animation wave"));
}

}  // namespace
}  // namespace ostrel
