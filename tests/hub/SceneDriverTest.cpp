/*
 * Checks the component that drives the main scene, the delayed actions it offers, and the counters
 * that run up or down on a label. The tests start routines on a plain Runner component and step
 * the engine by whole frames, so time passes only when a test asks for it. Watch turns a running
 * counter into the list of texts it has shown. The last test builds a new engine for each setting,
 * because the resource panel is decided as its component is added.
 */
#include "EconomyFixture.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/framework/Util.h"
#include "game/core/hub/SceneMain.h"
#include "game/fights/InstantFightController.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// A component that runs what the test hands it.
struct Runner : Component {};

// The driver stands before the saved game, whose own one is switched off with it.
class SceneDriver : public EconomyFixture {
protected:
    SceneDriver() : runner(Root().CreateChild("runner").Add<Runner>()) {
        Node& node = Root().CreateChild("driver");
        node.SetSiblingIndex(0);
        driver = &node.Add<SceneMain>();
    }

    // The texts that a label shows, frame by frame.
    std::vector<std::string> Watch(Text& label, int frames) {
        // The label is read before each step, so the text that a routine sets as it starts is
        // included. Equal texts in a row are kept once, which makes a counter that has stopped add
        // nothing more.
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            if (shown.empty() || shown.back() != label.GetText()) shown.push_back(label.GetText());
            Step();
        }
        return shown;
    }

    Runner& runner;
    SceneMain* driver = nullptr;
};

TEST_F(SceneDriver, InitFixesTheFrameRateNoticesTheDayAndTicksFromTheNextFrame) {
    // The saved game brings a driver of its own, so this makes sure that the one under test is the
    // one others will reach.
    ASSERT_EQ(&SceneMain::instance(), driver);
    std::vector<bool> badge;
    const Subscription calendar = SceneMain::OnNotifyLoginCalendar.Subscribe([&](bool on) { badge.push_back(on); });
    InstantFightController& instantFight = InstantFightController::instance();
    instantFight.fTimerWaitFree = 100;
    Step(5);
    EXPECT_EQ(instantFight.fTimerWaitFree, 100) << "nothing is ticked before Init";

    // The free instant fight comes back in 100 seconds.
    TimeUtil::WriteTimeStamp(ConstKeyPrefs::TIMESTAMP_FREE_INSTANT_FIGHT, TimeUtil::Now().AddSeconds(100));
    driver->Init(DateTime(2027, 1, 3));
    EXPECT_EQ(platform.Input.FramesPerSecond, SceneMain::FRAMES_PER_SECOND);
    EXPECT_TRUE(driver->bNewDay);
    EXPECT_THAT(badge, ElementsAre(true));
    // Init sets the timer from the stored time stamp and ticks nothing yet, so the full 100
    // seconds are still there.
    EXPECT_NEAR(instantFight.fTimerWaitFree, 100, 1e-3);
    // Ten frames take one second off, so each frame counts for a tenth of a second.
    Step(10);
    EXPECT_NEAR(instantFight.fTimerWaitFree, 99, 1e-3);
}

TEST_F(SceneDriver, ADelayedActionRunsOnceWhenItsRoutineIsStarted) {
    int calls = 0, forgotten = 0;
    runner.StartRoutine(SceneMain::DelayAction(0.5f, [&] { ++calls; }));
    {
        // The routine is destroyed at the end of this block without having been started, so its
        // action must not run, however long the test goes on.
        const Routine neverStarted = SceneMain::DelayAction(0.1f, [&] { ++forgotten; });
    }
    // Four frames make 0.4 seconds, short of the 0.5 asked for; the fifth reaches it.
    Step(4);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
    Step(20);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(forgotten, 0);
}

TEST_F(SceneDriver, CountersCountUpAndDownToTheCorrectValue) {
    Text& label = Root().CreateChild("label").Add<Text>();
    // Five steps from 0 to 100 add 20 each, and the first one shows as soon as the routine starts.
    // The spare frames prove that the counter stops at its end.
    runner.StartRoutine(Util::ShowEffectAscNumber(label, 0, 100, 100, 1, 5));
    EXPECT_THAT(Watch(label, 12), ElementsAre("x20", "x40", "x60", "x80", "x100"));

    runner.StartRoutine(Util::ShowEffectAscNumber(label, 0, 100, 99.5, 1, 0));
    Step(3);
    EXPECT_EQ(label.GetText(), "x100") << "no step shows nothing";

    // Taking 20 from 50 passes through ten texts, each 2 lower than the last, down to 30. The 200
    // is only written behind the slash.
    runner.StartRoutine(Util::ShowEffectDecNumber(label, 50, 20, 30, 1, 200));
    EXPECT_THAT(Watch(label, 12), ElementsAre("48/200", "46/200", "44/200", "42/200", "40/200", "38/200", "36/200",
                                              "34/200", "32/200", "30/200"));

    // Half of 7200 seconds is 3600, shown as one hour. The last step shows the correct value and
    // not the 7200 it was heading for: 3725 = 3600 + 2 * 60 + 5.
    runner.StartRoutine(Util::ShowEffectAscTime(label, 0, 7200, 3725, 1, 2));
    EXPECT_THAT(Watch(label, 12), ElementsAre("01:00:00", "01:02:05"));
}

TEST_F(SceneDriver, OnlyADeveloperGetsTheResourcePanel) {
    for (const bool developer : {true, false}) {
        // The old engine is destroyed before the new one is made. The runner and driver of the
        // fixture go with it and must not be used after this.
        engine.reset();
        engine.emplace(platform);
        GameSettings::instance().Developer = developer;
        // Switched on, and checked before its first frame loads anything.
        EXPECT_EQ(Root().CreateChild("state").Add<PersistData>().CheatResource, developer);
    }
}

}  // namespace
}  // namespace ostrel
