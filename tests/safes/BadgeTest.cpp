/*
 * Builds the safe-shop button with its badge and checks its two marks: the number of keys held for
 * paid safes, and the sign of a free safe. Keys reach it through the game handler and the safe
 * controller, the free mark through the free safe's controller.
 */
#include "ScreenGame.h"
#include "engine/ui/Text.h"
#include "game/core/config/Config.h"
#include "game/core/hub/SceneMain.h"
#include "game/safes/FreeSafeController.h"

namespace ostrel {
namespace {

class SafeBadge : public ScreenGame {
protected:
    // SceneMain is in place before the free safe's Init, and so is the button, which can then hear
    // what the controller announces.
    SafeBadge() {
        Scene::instance().Root().Find("State").Add<SceneMain>();
        AddItem(II_Key_Golden, IT_Key, "icon_key_golden");
        Build(R"(<Node name="SafeShop" with="NotifySafeCanOpenUI" size="216 176"><Kit.Badge active="false"/></Node>)");
        FreeSafeController::instance().Init();
    }
    // The free safe is updated by hand after the screen's frames.
    void Tick() {
        Play(0.1);
        FreeSafeController::instance().Update();
    }
};

TEST_F(SafeBadge, CountsTheKeysOfThePaidSafes) {
    GameHandler::instance().AddKey(II_Key_Golden, 3);
    EXPECT_TRUE(Shown("Badge"));
    EXPECT_EQ(screen->Find<Text>("Badge/BadgeText").GetText(), "3");
    // Buying with three keys uses up all that were added, so the badge goes.
    SafeController::instance().BuySafeWithKey(ConstValue::SAFE_GOLDEN, 3);
    SafeController::instance().OpenSafeInShop(ConstValue::SAFE_GOLDEN, 3);
    EXPECT_FALSE(Shown("Badge"));
}

// Fault: the free safe's mark stayed hidden when the first won fight unlocked a safe that was ready.
TEST_F(SafeBadge, TheFreeMarkShowsAsSoonAsTheFreeSafeUnlocksReady) {
    // Being ready is not enough for the mark: it shows only while the safe is both unlocked and
    // ready, and starting a new wait hides it.
    Tick();
    ASSERT_TRUE(FreeSafeController::instance().bFreeSafe);
    EXPECT_FALSE(Shown("FreeMark")) << "locked";
    FreeSafeController::instance().SetActiveFreeSafe();
    EXPECT_TRUE(Shown("FreeMark"));
    FreeSafeController::instance().SetTimerWaitFreeSafe();
    EXPECT_FALSE(Shown("FreeMark"));
}

}  // namespace
}  // namespace ostrel
