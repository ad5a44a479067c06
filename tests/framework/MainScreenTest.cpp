/*
 * Drives the main screen by taps, the back key and game events, and checks which page and bars are
 * visible. GameUI switches the pages under Tabs, and the street is the state in which none of them
 * is shown. Data arrives through the hub and the saved game, and static events tell the screen to
 * follow. Nothing opens before the load-complete event, so most tests call Load first.
 */
#include "FrameworkFixture.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/Board.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/hud/GameUI.h"
#include "game/core/state/PersistData.h"
#include "game/fights/FightHandler.h"
#include "game/progress/TutorialController.h"
#include "game/progress/ui/MissionUI.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {
namespace {

// The main screen's frame over empty pages, with a saved game that is not loaded.
class MainScreenTest : public FrameworkFixture {
protected:
    // The pages are bare nodes that start switched off, while the hud is the real prefab. The
    // unlock flags stand in the order of the cells, so only the fourth tab, the office, is locked.
    MainScreenTest() {
        AddSavedGame(7);
        SavedGame().ListBottomUnlock = {1, 1, 1, 0, 1};
        Build(R"(<Node name="Main"><BackSystem/>
                   <Canvas name="Tabs">
                     <Node name="SafeShop" active="false"/><Node name="Capo" active="false"/>
                     <Node name="Office" active="false"/><Node name="Fight" active="false"/>
                   </Canvas>
                   <Canvas name="Hud"><Core.Hud/></Canvas>
                 </Node>)");
    }

    static GameUI& Screen() { return GameUI::instance(); }
    Node& Find(const std::string& path) { return Root().Find("Main/" + path); }
    std::string TopText(const char* name) { return Find(std::string("Hud/TopBar/") + name).Get<Text>().GetText(); }
    // The cells of the bottom bar, in their order on screen.
    void TapTab(int cell) { Tap({-432.f + 216.f * static_cast<float>(cell), -872}); }
    // Looks at each page's own switch, so the result names exactly the pages that were turned on
    // and is empty on the street.
    std::vector<std::string> PagesShown() {
        std::vector<std::string> shown;
        for (const Node* page : Find("Tabs").Children()) {
            if (page->IsActiveSelf()) shown.push_back(page->Name());
        }
        return shown;
    }
    // Only raises the event that ends loading; the saved game is the one made in the constructor.
    // The step lets the screen react before the first tap.
    void Load() {
        PersistData::OnLoadDataComplete();
        Step();
    }
};

TEST_F(MainScreenTest, OnlyTheUnlockedTabsOpenAndOnlyOnceLoaded) {
    // This tab is unlocked, so it is the missing load alone that keeps it shut.
    TapTab(1);
    EXPECT_TRUE(Screen().IsStreetPanel());
    EXPECT_THAT(PagesShown(), testing::IsEmpty());

    Load();
    // The locked office ignores the tap and keeps its lock sign visible.
    TapTab(3);
    EXPECT_TRUE(Screen().IsStreetPanel());
    EXPECT_TRUE(Find("Hud/BottomBar/Office/Locked").IsActiveSelf());
    TapTab(1);
    EXPECT_EQ(Screen().CurrentTab(), GameUI::BottomPanelState::Capo);
    EXPECT_THAT(PagesShown(), testing::ElementsAre("Capo"));
    EXPECT_TRUE(Find("Hud/BottomBar/Capo/Look/On").IsActive());
    EXPECT_FALSE(Find("Hud/BottomBar/Street/Look/On").IsActive());

    // The flag has to be set before the event is raised, so that whoever listens finds the new
    // value.
    SavedGame().ListBottomUnlock[BP_Office] = 1;
    GameHandler::OnHandleBottomUnlock();
    TapTab(3);
    EXPECT_THAT(PagesShown(), testing::ElementsAre("Office"));
}

TEST_F(MainScreenTest, TheBackKeyLeadsFromAnyTabToTheStreet) {
    Load();
    // Opens three tabs in a row without going back between them.
    TapTab(1);
    TapTab(0);
    TapTab(4);
    EXPECT_THAT(PagesShown(), testing::ElementsAre("Fight"));
    // One action for the tabs, however many were opened in turn, and it is theirs.
    EXPECT_THAT(BackSystem::Instance().Owners(), testing::ElementsAre(&Screen()));
    // A single press must reach the street, not the tab that was open before.
    PressBack();
    EXPECT_TRUE(Screen().IsStreetPanel());
    EXPECT_THAT(PagesShown(), testing::IsEmpty());
    EXPECT_TRUE(Find("Hud/BottomBar/Street/Look/On").IsActive());
    EXPECT_THAT(BackSystem::Instance().Owners(), testing::IsEmpty());
}

// A board that stays open while the key leads from a tab to the street keeps its own action.
TEST_F(MainScreenTest, LeavingATabLeavesTheBackActionsOfOpenBoards) {
    Load();
    Board& board = Root().CreateChild("Calendar").Add<Board>();
    // The board opens before the tab, so the tab's back action is the newer one and the first
    // press uses it up. The second press then finds the board's own.
    board.Show();
    TapTab(1);
    PressBack();
    EXPECT_TRUE(Screen().IsStreetPanel());
    ASSERT_TRUE(board.IsShown());
    EXPECT_THAT(BackSystem::Instance().Owners(), testing::ElementsAre(&board));
    PressBack();
    EXPECT_FALSE(board.IsShown());
}

TEST_F(MainScreenTest, TheTopBarFollowsTheHub) {
    Load();
    EXPECT_EQ(TopText("PlayerInfoButton/RankText"), "RANK 7");
    GameHandler& hub = GameHandler::instance();
    hub.CurrentCash = 48620000;
    hub.CurrentCigar = 12400;
    hub.CurrentDiamond = 1250;
    // No frame runs between this event and the checks, so the texts have to be up to date at once.
    // Cash and cigars use the suffix form, but diamonds are grouped in full: 1250 reads "1,250",
    // not "1.25K".
    GameHandler::OnUpdateDiamond();
    EXPECT_EQ(TopText("Cash/CashText"), "48.62M");
    EXPECT_EQ(TopText("Cigar/CigarText"), "12.40K");
    EXPECT_EQ(TopText("Diamond/DiamondText"), "1,250");

    hub.CurrentProfitPerSecond = 186300;
    SavedGame().RankId = 8;
    GameHandler::OnUpdateRank();
    EXPECT_EQ(TopText("PlayerInfoButton/RankText"), "RANK 8");
    EXPECT_EQ(TopText("Income/IncomeText"), "186.30K/s");
}

// A fight and the world map each hide the bars, and both have to be over before they return.
TEST_F(MainScreenTest, FightsAndTheWorldHideTheBars) {
    Load();
    Node& top = Find("Hud/TopBar");
    Node& bottom = Find("Hud/BottomBar");
    FightHandler::OnCreateFightEvent(FT_TakeBusiness);
    EXPECT_FALSE(top.IsActive() || bottom.IsActive());
    FightHandler::OnHandleWhenPlayerLeave(FT_TakeBusiness);
    EXPECT_TRUE(top.IsActive() && bottom.IsActive());

    ConquerTheWorldController::OnHandleEnterConquerTheWorld();
    FightHandler::OnCreateFightEvent(FT_ConquerTheWorld);
    // Leaving this fight leads back to the world and not to the street, so the bars stay hidden
    // until the world is left as well.
    FightHandler::OnHandleWhenPlayerLeave(FT_ConquerTheWorld);
    EXPECT_FALSE(top.IsActive());
    ConquerTheWorldController::OnHandleLeaveConquerTheWorld();
    EXPECT_TRUE(top.IsActive() && bottom.IsActive());
}

TEST_F(MainScreenTest, OpeningTheTabThatTheTutorialPointsAtClearsItsGuide) {
    Load();
    std::vector<bool> loads;
    // Records the flag that the capo tab is opened with, one entry for each opening.
    const Subscription capoTab = GameUI::OnShowCapoTab.Subscribe([&](bool guided) { loads.push_back(guided); });
    // A reference, so the checks below read the controller's current value and not a copy.
    ShowGuideType& guide = TutorialController::instance().g_ShowGuideType;

    guide = SGT_Capo;
    TapTab(1);
    EXPECT_EQ(guide, SGT_None);
    // The safe shop was suggested; the capo tab loads without the upgrade guide, and clears it all the same.
    PressBack();
    guide = SGT_SafeShop;
    TapTab(1);
    EXPECT_EQ(guide, SGT_None);
    // Only the opening with SGT_Capo set was guided. The flag has to be taken from the guide
    // before the guide is cleared, or the first entry would be false too.
    EXPECT_THAT(loads, testing::ElementsAre(true, false));

    // The fight tab clears a guide that points at another tab as well.
    guide = SGT_SafeShop;
    TapTab(4);
    EXPECT_EQ(guide, SGT_None);
}

// The mission bar stands over the street alone: every other tab covers the street and its top, where the bar sits.
TEST_F(MainScreenTest, TheMissionBarShowsOnlyOverTheStreet) {
    Node& bar = Build(R"(<Canvas name="OverStreet"><Progress.MissionBar/></Canvas>)").Find("Missions/Bar");
    Load();
    Step();
    EXPECT_TRUE(bar.IsActive());
    // These are the unlocked cells besides the street. The locked office is left out, as a tap on
    // it opens nothing.
    for (const int cell : {1, 0, 4}) {
        TapTab(cell);
        Step();
        EXPECT_FALSE(bar.IsActive()) << "over the tab of the cell " << cell;
        PressBack();
        Step();
        EXPECT_TRUE(bar.IsActive()) << "back on the street from the cell " << cell;
    }
}

}  // namespace
}  // namespace ostrel
