/*
 * Follows the free safe through its waits, its daily videos and its unlocking. Time moves only
 * when a test advances the platform's clock, either in small ticks or in one jump across a
 * simulated restart. A listener records each ready or not-ready notice, so tests check both the
 * controller's state and what it told others.
 */
#include "SafeGame.h"
#include "engine/runtime/Application.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/TimeUtil.h"
#include "game/core/hub/SceneMain.h"
#include "game/safes/FreeSafeController.h"
#include "platform/Preferences.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FreeSafe : public SafeGame {
protected:
    FreeSafe() { Scene::instance().Root().Find("State").Add<SceneMain>(); }

    static FreeSafeController& Free() { return FreeSafeController::instance(); }
    // Frames of a tenth of a second, each ticking the free safe as the scene driver does.
    void Play(double seconds) {
        // Subtracting 0.1 over and over leaves a tiny rounding remainder; comparing with 1e-9
        // instead of zero keeps that from adding a frame.
        for (double left = seconds; left > 1e-9; left -= 0.1) {
            // The clock moves first, so that the update at the end of the step already sees the
            // new time.
            platform.Time.Advance(0.1);
            engine->Frame(0.1f);
            Free().Update();
        }
    }
    // The game quits, time goes by, and it starts again with what the preferences hold.
    void Restart(double secondsAway, bool newDay = false) {
        platform.Time.Advance(secondsAway);
        // A fresh controller drops all that was held in memory. The listener stays, because the
        // event belongs to the class and not to the object.
        Free() = FreeSafeController();
        // Set before Init, which decides by it whether the videos are handed out again.
        SceneMain::instance().bNewDay = newDay;
        Free().Init();
    }

    std::vector<bool> notices;
    Subscription noticing =
        FreeSafeController::OnNotifyFreeSafe.Subscribe([this](bool ready) { notices.push_back(ready); });
};

TEST_F(FreeSafe, ANewPlayerFindsItReadyThenWaitsNinetySecondsAndThreeHoursAfter) {
    Free().Init();
    Play(0.1);
    EXPECT_TRUE(Free().bFreeSafe);
    EXPECT_THAT(notices, ElementsAre(true));

    Free().SetTimerWaitFreeSafe();
    EXPECT_FALSE(Free().bFreeSafe);
    // The first wait is tested on both sides of its end: 89.5 seconds are too few, 90.5 are
    // enough.
    Play(89.5);
    EXPECT_FALSE(Free().bFreeSafe);
    Play(1);
    EXPECT_TRUE(Free().bFreeSafe);

    Free().SetTimerWaitFreeSafe();
    EXPECT_DOUBLE_EQ(Free().fTimerWaitFreeSafe, 10800);
    // Away for 10799 seconds plus one tick of 0.1 is still short of 10800; two more seconds away
    // carry it past the end.
    Restart(10799);
    Play(0.1);
    EXPECT_FALSE(Free().bFreeSafe);
    Restart(2);
    Play(0.1);
    EXPECT_TRUE(Free().bFreeSafe) << "a wait that ended while the game was closed";
    // The restart in the middle of the wait adds no notice of its own.
    EXPECT_THAT(notices, ElementsAre(true, false, true, false, true));
}

TEST_F(FreeSafe, EightVideosADayMakeItReadyAndARestartKeepsIt) {
    Free().Init();
    Play(0.1);
    for (int video = 0; video < 8; ++video) {
        // A wait is started each time, so that every video has something to skip.
        Free().SetTimerWaitFreeSafe();
        Free().SkipWaitingFreeSafe();
        EXPECT_TRUE(Free().bFreeSafe);
    }
    EXPECT_EQ(Free().numberAdsRemain, 0);
    Restart(1);
    Play(0.1);
    EXPECT_TRUE(Free().bFreeSafe) << "the last video made it ready";

    Free().SetTimerWaitFreeSafe();
    // Starting the wait sends a notice itself, which must not be taken for one from the refused
    // video.
    notices.clear();
    Free().SkipWaitingFreeSafe();
    EXPECT_FALSE(Free().bFreeSafe) << "the ninth video of the day is refused";
    EXPECT_THAT(notices, IsEmpty());
    Restart(60);
    EXPECT_EQ(Free().numberAdsRemain, 0) << "the allowance comes back only on a new day";
    // Both restarts last 60 seconds; only the new-day flag differs, so it alone brings back the
    // eight videos.
    Restart(60, true);
    EXPECT_EQ(Free().numberAdsRemain, 8);
}

TEST_F(FreeSafe, ItUnlocksWithTheFirstWonFight) {
    Free().Init();
    EXPECT_FALSE(Free().IsActiveFreeSafe());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs().GetInt(ConstKeyPrefs::ACTIVE_FREE_SAFE, -1), 0);
    Free().SetActiveFreeSafe();
    Restart(1);
    EXPECT_TRUE(Free().IsActiveFreeSafe());

    // Without the key, Init has to judge by the saved fight's state.
    Prefs().DeleteKey(ConstKeyPrefs::ACTIVE_FREE_SAFE);
    SavedGame().CigarFight.StateId = 2;
    Restart(1);
    EXPECT_TRUE(Free().IsActiveFreeSafe()) << "a saved game past the first fight";
}

// Fault: a safe that was ready while locked showed no mark when the first fight unlocked it.
TEST_F(FreeSafe, UnlockingWhileReadyTellsTheBadge) {
    Free().Init();
    Play(0.1);
    notices.clear();
    // Unlocking does not change readiness, yet it has to announce it again for a mark that was
    // held back.
    Free().SetActiveFreeSafe();
    EXPECT_THAT(notices, ElementsAre(true));

    Free().SetTimerWaitFreeSafe();
    notices.clear();
    Free().SetActiveFreeSafe();
    EXPECT_THAT(notices, IsEmpty()) << "a waiting safe has no mark to show";
}

}  // namespace
}  // namespace ostrel
