/*
 * Drives the contract window and its two pop-ups by taps and the back key, and checks the screen
 * against the controller and the saved game. A test puts points, diamonds, timers or reward tables
 * into the shared singletons, opens the window and runs frames so that the change reaches the
 * nodes. Nodes are found by their names in the prefabs, such as Level_1/Basic/Glow, so renaming a
 * node breaks these checks.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "game/core/config/Config.h"
#include "game/core/framework/TimeFormat.h"
#include "game/progress/DailyTaskManager.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/ExclusiveContractController.h"
#include "game/progress/ui/AlertAddContractPointUI.h"
#include "game/progress/ui/ConfirmUnlockPremiumTaskUI.h"
#include "game/progress/ui/ExclusiveContractPanelUI.h"
#include "progress/ShippedScreens.h"

namespace ostrel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;
using Tab = GameUI::BottomPanelState;

// On the screen, from the bottom of one node down to the top of another.
float Gap(const Node& above, const Node& below) { return above.ScreenBounds().Min.y - below.ScreenBounds().Max.y; }

// The contract window and its pop-ups as the shipped prefabs build them. Level 1 pays 5 diamonds on the basic track.
class ContractScreens : public ShippedScreens {
protected:
    static ExclusiveContractController& Contract() { return ExclusiveContractController::instance(); }
    static ExclusiveContractPanelUI& Window() { return ExclusiveContractPanelUI::instance(); }

    // The frames carry the window past its opening before a test reads or taps it. A failed ASSERT
    // here leaves only Open, and the calling test goes on.
    void Open() {
        Window().Show();
        Frames(5);
        ASSERT_TRUE(Window().IsShown());
    }
};

TEST_F(ContractScreens, TheRewardsTabShowsEachCellsStateAndATapClaims) {
    // A level takes 100 points, so this reaches level 1 with none left over, which is why the bar
    // reads 0/100.
    Contract().AddContractPoint(100, false);
    Open();
    EXPECT_TRUE(Shown(Window(), "RewardsPage")) << "the first opening shows the rewards";
    EXPECT_FALSE(Shown(Window(), "TasksPage"));
    EXPECT_EQ(TextOf(Window(), "Points/BarText"), "0/100");

    // Reached: the basic reward waits, the premium one is locked without a mask; ahead: lock and mask on both.
    EXPECT_TRUE(Shown(Window(), "Level_1/Basic/Glow"));
    EXPECT_FALSE(Shown(Window(), "Level_1/Basic/Lock"));
    EXPECT_TRUE(Shown(Window(), "Level_1/Premium/Lock"));
    EXPECT_FALSE(Shown(Window(), "Level_1/Premium/Mask"));
    for (const char* track : {"Basic", "Premium"}) {
        EXPECT_TRUE(Shown(Window(), std::string("Level_2/") + track + "/Lock")) << track;
        EXPECT_TRUE(Shown(Window(), std::string("Level_2/") + track + "/Mask")) << track;
    }

    const int diamonds = GameHandler::instance().CurrentDiamond;
    Tap(Window(), "Level_1/Basic");
    Frames(30);  // The diamonds fly in.
    EXPECT_EQ(GameHandler::instance().CurrentDiamond, diamonds + 5);
    EXPECT_THAT(SavedGame().ExclusiveContract.ContractLevelReceivedRewards, ElementsAre(true));
    EXPECT_TRUE(Shown(Window(), "Level_1/Basic/Check"));
    EXPECT_FALSE(Shown(Window(), "Level_1/Basic/Glow"));
}

// The season's countdown and the tasks' change with each whole second, and not in between.
TEST_F(ContractScreens, TheCountdownsMoveByWholeSeconds) {
    Open();
    Tap(Window(), "TasksTab");
    // Both timers start 0.95 above a whole second and the text rounds down, so 100.95 reads as
    // 100. Five frames leave them above that second; ten carry them below it, to 99 and 199.
    Contract().fTimerWaitRefresh = 100.95;
    DailyTaskManager::instance().fTimerWaitRefresh = 200.95;
    Frames(1);
    const std::string season = TextOf(Window(), "SeasonTimerText"), tasks = TextOf(Window(), "TaskTimerText");
    EXPECT_EQ(season, TimeFormat::FormatWithSpace(100));
    EXPECT_NE(tasks.find(TimeFormat::FormatWithColon(200)), std::string::npos) << tasks;
    Frames(4);
    EXPECT_EQ(TextOf(Window(), "SeasonTimerText"), season);
    EXPECT_EQ(TextOf(Window(), "TaskTimerText"), tasks);
    Frames(5);
    EXPECT_EQ(TextOf(Window(), "SeasonTimerText"), TimeFormat::FormatWithSpace(99));
    EXPECT_NE(TextOf(Window(), "TaskTimerText").find(TimeFormat::FormatWithColon(199)), std::string::npos);
}

// Only a task with somewhere to go has a Go button, and it closes the window on its way there.
TEST_F(ContractScreens, ATasksGoButtonLeadsToItsPlace) {
    GameHandler::instance().HandleDailyTaskEvent(DTET_Checkin, 0, 1);
    Open();
    Tap(Window(), "TasksTab");
    ASSERT_TRUE(Shown(Window(), "TasksPage"));
    EXPECT_FALSE(Shown(Window(), "RewardsPage"));
    EXPECT_FALSE(Shown(Window(), "Task_1/GoButton")) << "the check-in is done";
    EXPECT_TRUE(Shown(Window(), "Task_1/Done"));
    EXPECT_EQ(TextOf(Window(), "Task_1/BarText"), "<color=#00FF00>1</color>/1");
    EXPECT_FALSE(Shown(Window(), "Task_4/GoButton")) << "videos are watched where they are offered";
    EXPECT_FALSE(Shown(Window(), "Task_9/GoButton"));

    const struct {
        const char* task;
        Tab tab;
    } cases[] = {{"Task_2", Tab::Fight}, {"Task_3", Tab::Capo},  {"Task_5", Tab::Shop},
                 {"Task_6", Tab::Capo},  {"Task_7", Tab::Fight}, {"Task_8", Tab::Shop}};
    for (const auto& [task, tab] : cases) {
        SCOPED_TRACE(task);
        // No case expects the street tab, so the tab found after the tap can only come from the
        // button.
        GameUI::instance().OpenTab(BP_Street);
        // Go closed the window in the round before, so it is opened again, and it comes up on the
        // tasks page without another tap on that tab.
        Open();
        // The lower rows are scrolled to, as a player would.
        Part(Window(), "TasksPage/List").Get<ScrollView>().ScrollTo(Part(Window(), task));
        Frames(5);
        Tap(Window(), std::string(task) + "/GoButton");
        EXPECT_FALSE(Window().IsShown());
        EXPECT_EQ(GameUI::instance().CurrentTab(), tab);
    }
    // The window remembers its tab.
    GameUI::instance().OpenTab(BP_Street);
    Open();
    EXPECT_TRUE(Shown(Window(), "TasksPage"));
}

TEST_F(ContractScreens, PointsAreBoughtOnlyWithEnoughDiamondsAndNeverAtTheTop) {
    Open();
    AlertAddContractPointUI& popup = AlertAddContractPointUI::instance();
    // A level costs 50 diamonds, so 49 is the largest balance that must be refused.
    GameHandler::instance().SetDiamond(49);
    Tap(Window(), "AddPointButton");
    ASSERT_TRUE(popup.IsShown());
    Tap(popup, "YesButton");
    EXPECT_TRUE(popup.IsShown()) << "49 diamonds buy nothing";
    EXPECT_EQ(GameHandler::instance().CurrentDiamond, 49);
    EXPECT_EQ(Contract().GetContractLevel(), 0);
    Back();
    EXPECT_FALSE(popup.IsShown());
    EXPECT_TRUE(Window().IsShown()) << "the back key takes only the pop-up";

    GameHandler::instance().SetDiamond(50);
    Tap(Window(), "AddPointButton");
    Tap(popup, "YesButton");
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(GameHandler::instance().CurrentDiamond, 0);
    EXPECT_EQ(Contract().GetContractLevel(), 1);
    EXPECT_TRUE(Shown(Window(), "Level_1/Basic/Glow")) << "the window shows the level at once";

    // Level 1 is already reached, so this overshoots the top by a level's worth. There the bar
    // stays at 100/100 instead of starting again at 0.
    Contract().AddContractPoint(100 * ExclusiveContractConfig::instance().MaxContractLevel, true);
    Frames(2);
    EXPECT_EQ(TextOf(Window(), "Points/BarText"), "100/100");
    EXPECT_FALSE(Shown(Window(), "AddPointButton"));
}

// Premium rewards of two levels that pay the same item show as one cell with the sum.
TEST_F(ContractScreens, ThePremiumBoardSumsWhatItPaysNowAndLater) {
    Config& config = Config::instance();
    // The test brings its own rewards, so the expected sums do not hang on the shipped tables.
    config.m_RewardConfig.m_RewardMap[9001] = {9001, RT_Mission, {{II_Diamond, 5}}};
    config.m_RewardConfig.m_RewardMap[9002] = {9002, RT_Mission, {{II_Diamond, 6}, {II_Key_Golden, 1}}};
    config.m_RewardConfig.m_RewardMap[9003] = {9003, RT_Mission, {{II_Diamond, 7}}};
    // A row holds an id, a level and a reward id. Level 1 pays 5 diamonds, level 2 pays 6 and a
    // golden key, level 3 pays 7.
    ExclusiveContractConfig::instance().m_PremiumContract = {{101, 1, 9001}, {102, 2, 9002}, {103, 3, 9003}};
    ConfirmUnlockPremiumTaskUI& board = ConfirmUnlockPremiumTaskUI::instance();
    // Declared ahead of the subscription whose callback refers to it, so that it is destroyed
    // after the subscription.
    int purchases = 0;
    Subscription store = ConfirmUnlockPremiumTaskUI::OnRequestPurchase.Subscribe([&](auto) { ++purchases; });

    Open();
    Tap(Window(), "PremiumButton");
    ASSERT_TRUE(board.IsShown());
    EXPECT_FALSE(Shown(board, "Immediate")) << "nothing is reached at level 0";
    // All three levels lie ahead, and their diamonds, 5 + 6 + 7, share one cell; the golden key
    // has the other.
    EXPECT_EQ(Part(board, "Later/Content").ChildCount(), 2);
    Frames(5);
    // The gap runs from the bottom of the row to the top of the button: above 0 means no overlap,
    // and below 150 means that the hidden list takes up no space.
    EXPECT_THAT(Gap(Part(board, "Later/Content").GetChild(1), Part(board, "UnlockButton")), AllOf(Gt(0), Lt(150)))
        << "alone, the list's one row stands just above the button, with no empty sheet between";
    Back();

    // 200 points reach levels 1 and 2, whose 5 and 6 diamonds make x11 beside one golden key. The
    // 7 of level 3 stay in the later list.
    Contract().AddContractPoint(200, true);
    Tap(Window(), "PremiumButton");
    Node& now = Part(board, "Immediate/Content");
    ASSERT_EQ(now.ChildCount(), 2);
    EXPECT_EQ(now.GetChild(0).Find<Text>("AmountText").GetText(), "x11");
    EXPECT_EQ(now.GetChild(1).Find<Text>("AmountText").GetText(), "x1");
    Node& later = Part(board, "Later/Content");
    ASSERT_EQ(later.ChildCount(), 1);
    EXPECT_EQ(later.GetChild(0).Find<Text>("AmountText").GetText(), "x7");
    Frames(5);
    EXPECT_THAT(Gap(later.GetChild(0), Part(board, "UnlockButton")), AllOf(Gt(0), Lt(150)))
        << "the two lists of a row each take no more room than their rows";
    EXPECT_GT(Gap(now.GetChild(0), later.GetChild(0)), 0) << "and their rows do not overlap";

    Tap(board, "UnlockButton");
    EXPECT_EQ(purchases, 1);
    // The button only raises the purchase request; the track opens with this call, which the test
    // makes in place of a store.
    Contract().PurchaseUnlockPremiumSuccess();
    Frames(2);
    EXPECT_FALSE(Shown(Window(), "PremiumButton"));
    // The window's own button for the board is gone by now, so the board is shown directly.
    board.Show();
    Frames(5);
    Tap(board, "UnlockButton");
    EXPECT_EQ(purchases, 1) << "a track that is open is not sold again";
}

}  // namespace
}  // namespace ostrel
