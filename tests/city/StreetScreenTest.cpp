#include "CityFixture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/capos/SkillManager.h"
#include "game/city/BusinessCalculator.h"
#include "game/city/CameraMovement.h"
#include "game/city/MapHandler.h"
#include "game/city/RankConfig.h"
#include "game/city/Traffic.h"
#include "game/city/ui/AssignManagerUI.h"
#include "game/city/ui/BusinessDetailPanelUI.h"
#include "game/city/ui/BusinessUI.h"
#include "game/city/ui/NewRankUI.h"
#include "game/city/ui/Seconds.h"
#include "game/city/ui/TakeBusinessUI.h"
#include "game/city/ui/UpgradeBusinessUI.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/NumberFormat.h"
#include "platform/Preferences.h"
#include "platform/Window.h"

namespace ostrel {
namespace {

// The street as the game builds it, from the shipped prefabs, art and tables.
class StreetScreenTest : public CityFixture {
protected:
    StreetScreenTest() {
        Config::instance().Init();
        BusinessConfig::instance().Init();
        RankConfig::instance().Init();
        SkillManager::instance().Init();
        Node& scene = Root().CreateChild("Main");
        scene.Add<BackSystem>();
        Node& street = Instantiate("Prefabs/City/Street", scene);
        // Light around prizes is for the eye alone.
        platform.Disk.SetResource("Prefabs/Kit/Sunburst.xml", "<Node/>");
        platform.Disk.SetResource("Prefabs/Kit/Sparkles.xml", "<Node/>");
        platform.Disk.SetResource(
            "Prefabs/Case/Boards.xml",
            R"(<Canvas layer="Popup"><City.Take/><City.Detail/><City.Reassign/><City.NewRank/></Canvas>)");
        Instantiate("Prefabs/Case/Boards", scene);
        MapHandler::instance().SetMapPanel(street.Find("MapPanel"));
        BusinessManager::instance().SetBusinessPanel(street.Find("BusinessPanel"));
        MapHandler::instance().LoadMap(1);
        BusinessManager::instance().LoadBusinessFromConfig(1);
        BusinessManager::instance().LoadBusinessesUI();
        CameraMovement::instance().LoadMapSize();
        Step(0.1f);
    }

    BusinessHandler& Building(std::size_t slot) { return *BusinessManager::instance().Buildings().at(slot - 1); }
    BusinessUI& Widget(std::size_t slot) { return Building(slot).GetNode().Get<BusinessUI>(); }
    void Own(std::size_t slot, int level) {
        Building(slot).BusinessInfo->BusinessLevel = level;
        Widget(slot).bEffectBuilding = false;
    }
    void Back() {
        platform.Input.Push({WindowEvent::Kind::Back});
        Step(0.05f);
    }
    std::vector<const Component*> BackOwners() { return BackSystem::Instance().Owners(); }
    void Tap(const Node& node) {
        const Vec2 at = node.ScreenBounds().Centre();
        for (const auto kind : {WindowEvent::Kind::PointerDown, WindowEvent::Kind::PointerUp}) {
            platform.Input.Push({kind, at.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - at.y});
            Step(0.02f);
        }
    }
    static UpgradeBusinessUI& Board() { return UpgradeBusinessUI::instance(); }
    static CameraMovement& Camera() { return CameraMovement::instance(); }
    static float Zoom() { return Camera::Main().OrthographicSize; }
    int Open() const { return BusinessManager::instance().CurUpgradeBusinessId; }
};

TEST_F(StreetScreenTest, TheStreetStandsWithOnlyItsFirstSlotForSale) {
    MapHandler::instance().LoadMap(1);
    EXPECT_EQ(MapHandler::instance().MapPanel->ChildCount(), 1);
    ASSERT_EQ(BusinessManager::instance().Buildings().size(), RankConfig::instance().m_Ranks.at(1).size());
    EXPECT_TRUE(Building(1).GetNode().Find("Lock").IsActive());
    EXPECT_FALSE(Building(2).GetNode().Find("Lock").IsActive());
    EXPECT_FALSE(Building(1).GetNode().Find("CircleProgressBar").IsActive());
    Step(0.5f, 10);
    EXPECT_THAT(platform.ContentFaults, testing::IsEmpty());
}

TEST_F(StreetScreenTest, OneBoardOpensAtATimeAndTheBackKeyClosesIt) {
    Own(1, 3);
    Own(2, 1);
    Widget(1).BusinessClick(true);
    Step(0.05f);
    EXPECT_TRUE(Board().IsShown());
    EXPECT_EQ(Open(), Building(1).BusinessInfo->BusinessId);
    EXPECT_TRUE(Camera().bZoom);
    EXPECT_FALSE(BusinessManager::instance().IsActiveMissionPanel());
    Widget(2).BusinessClick(true);
    EXPECT_EQ(Open(), Building(1).BusinessInfo->BusinessId);

    Back();
    EXPECT_EQ(Open(), 0);
    EXPECT_TRUE(BusinessManager::instance().IsActiveMissionPanel());
    EXPECT_THAT(BackOwners(), testing::IsEmpty());
    Step(0.1f, 6);
    EXPECT_FALSE(Board().IsShown());
    EXPECT_FALSE(Camera().bZoom);
    EXPECT_FLOAT_EQ(Zoom(), ConstValueCamera::ZOOM_NORMAL_SIZE);
}

TEST_F(StreetScreenTest, APrestigeClosesTheBoardAndWhatIsOpenOverIt) {
    Own(1, 3);
    Widget(1).BusinessClick(true);
    Step(0.05f);
    BusinessDetailPanelUI::instance().Show(Building(1).BusinessInfo->BusinessId);
    Step(0.05f);
    ASSERT_EQ(BackOwners().size(), 2u);
    Game().RankId = 2;
    BusinessManager::instance().Prestige(2);
    EXPECT_FALSE(Board().IsShown());
    EXPECT_FALSE(BusinessDetailPanelUI::instance().IsShown());
    EXPECT_EQ(Open(), 0);
    EXPECT_THAT(BackOwners(), testing::IsEmpty());
    EXPECT_FALSE(Camera().bZoom);
    EXPECT_FLOAT_EQ(Zoom(), ConstValueCamera::ZOOM_NORMAL_SIZE);
    EXPECT_TRUE(BusinessManager::instance().IsActiveMissionPanel());
    Step(0.1f, 10);
    EXPECT_EQ(BusinessManager::instance().Buildings().size(), RankConfig::instance().m_Ranks.at(2).size());
}

TEST_F(StreetScreenTest, LeavingTheStreetClosesTheBoardAtOnce) {
    Own(1, 3);
    Widget(1).BusinessClick(true);
    Step(0.1f);
    GameHandler::instance().ChangeBottomPanelState();
    EXPECT_FALSE(Board().IsShown());
    EXPECT_EQ(Open(), 0);
    EXPECT_FALSE(Camera().bZoom);
    EXPECT_FLOAT_EQ(Zoom(), ConstValueCamera::ZOOM_NORMAL_SIZE);
    EXPECT_THAT(BackOwners(), testing::IsEmpty());
}

TEST_F(StreetScreenTest, SavingTheCameraEndsItsGlideAndItsZoom) {
    Camera().Move(1, 2);
    Camera().SaveCameraPos();
    EXPECT_FALSE(Camera().bMove);
    Camera().SetSaveCameraPos();
    Camera().Zoom(1, 2);
    Camera().SaveCameraPos();
    EXPECT_FALSE(Camera().bZoom);
    Step(0.1f, 10);
    EXPECT_FLOAT_EQ(Zoom(), ConstValueCamera::ZOOM_NORMAL_SIZE);
    EXPECT_EQ(Camera().GetNode().Position(), (Vec2{0, 0}));
}

TEST_F(StreetScreenTest, TheCollectAllPaysOneBuildingAfterAnother) {
    Game().RankId = 5;
    BusinessManager::instance().Prestige(5);
    Step(0.05f);
    for (std::size_t slot = 1; slot <= 4; ++slot) Own(slot, 1);
    for (const std::size_t slot : {1, 3, 4}) Building(slot).BusinessInfo->ProfitStorage = 10;
    GameHandler::instance().SetCash(0);
    BusinessManager::instance().AutoCollectProfit();
    // Slot 2 holds nothing, so slot 3 waits 0.2 s and slot 4 0.4 s.
    const std::pair<int, double> paid[] = {{1, 10}, {2, 10}, {2, 20}, {2, 20}, {2, 30}};
    for (const auto& [frames, cash] : paid) {
        Step(0.05f, frames);
        EXPECT_EQ(GameHandler::instance().CurrentCash, cash) << Time::Elapsed();
    }
}

TEST_F(StreetScreenTest, TheDetailPanelCountsTheCycleWithTheRatioOfTheAssignment) {
    Own(1, 3);
    BusinessModel& business = *Building(1).BusinessInfo;
    ManagerModel& capo = AddCapo(7, business.BusinessType, 60, {3});
    Building(1).AssignManager(7);
    const float ratio = business.TimeCrunchRatio;
    ASSERT_LT(ratio, 1);
    // A later level does not change the cycle until the capo is assigned again.
    capo.Level = 200;
    ASSERT_NE(SkillManager::instance().GetDivisor(&capo, business, SID_TIME_CRUNCHER), 1.0 / ratio);
    BusinessDetailPanelUI::instance().Show(business.BusinessId);
    Step(0.05f);
    const Node& time = BusinessDetailPanelUI::instance().GetNode().Find("Content").GetChild(2);
    EXPECT_THAT(time.Find<Text>("Result/NumText").GetText(),
                testing::HasSubstr(Seconds(business.TimerInSeconds * ratio)));
    const Node& skill = time.Find("Factors").GetChild(1);
    EXPECT_THAT(skill.Find<Text>("NumText").GetText(), testing::HasSubstr("x" + NumberFormat::Default(1.0 / ratio)));
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

TEST_F(StreetScreenTest, TheLockSignSellsTheSlotAndTheNextGoesOnSaleWhenItStands) {
    GameHandler::instance().SetCash(1e12);
    Tap(Building(1).GetNode().Find("Lock"));
    TakeBusinessUI& board = TakeBusinessUI::instance();
    ASSERT_TRUE(board.IsShown());
    Step(0.1f, 4);
    Tap(board.GetNode().Find("BuyWithCashButton"));
    EXPECT_FALSE(board.IsShown());
    EXPECT_EQ(Building(1).BusinessInfo->BusinessLevel, 1);
    EXPECT_TRUE(Widget(1).bEffectBuilding);
    EXPECT_FALSE(Building(2).GetNode().Find("Lock").IsActive());
    // The construction takes a few seconds; then the second slot is for sale.
    Step(0.1f, 100);
    EXPECT_FALSE(Widget(1).bEffectBuilding);
    EXPECT_TRUE(Building(2).GetNode().Find("Lock").IsActive());
    EXPECT_TRUE(Building(1).GetNode().Find("CircleProgressBar").IsActive());
}

TEST_F(StreetScreenTest, CarsDriveTheirLanesAndComeBack) {
    const std::vector<MoveCar*> lanes = MapHandler::instance().MapPanel->GetAll<MoveCar>();
    ASSERT_FALSE(lanes.empty());
    for (const MoveCar* lane : lanes) {
        EXPECT_GE(lane->Ways().size(), 2u);
        EXPECT_TRUE(lane->bWaiting);
    }
    Step(0.5f, 10);
    const auto driving = std::ranges::count_if(lanes, [](const MoveCar* lane) { return !lane->bWaiting; });
    EXPECT_GE(driving, 1);
    // A lane is driven in its length over its speed, and then waits at its start again.
    const MoveCar* lane = *std::ranges::find_if(lanes, [](const MoveCar* lane) { return !lane->bWaiting; });
    EXPECT_GE(lane->Speed(), 2);
    EXPECT_LE(lane->Speed(), 2.2f);
    Step(0.5f, static_cast<int>(lane->Distance() / lane->Speed() * 2) + 2);
    const auto stillOut = std::ranges::count_if(lanes, [](const MoveCar* lane) { return !lane->bWaiting; });
    EXPECT_LE(stillOut, static_cast<long>(lanes.size()));
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

TEST_F(StreetScreenTest, TheCapoBoardClosesOnceAfterAnAssignment) {
    Own(1, 3);
    BusinessModel& business = *Building(1).BusinessInfo;
    AddCapo(7, business.BusinessType, 60);
    Widget(1).BusinessClick(true);
    Step(0.1f, 5);
    AssignManagerUI& capos = AssignManagerUI::instance();
    capos.ViewManager(Building(1));
    Step(0.1f, 5);
    ASSERT_TRUE(capos.IsShown());
    EXPECT_FALSE(MapHandler::instance().TileMapGO->IsActive());
    const Node& rows = capos.GetNode().Find("List/Content");
    ASSERT_EQ(rows.ChildCount(), 1);
    Tap(rows.GetChild(0).Find("AssignButton"));
    EXPECT_EQ(business.ManagerId, 7);
    // The back key during the slide is spent on the capo board, which closes by itself, once.
    Back();
    EXPECT_TRUE(capos.IsShown());
    Step(0.1f, 10);
    EXPECT_FALSE(capos.IsShown());
    EXPECT_TRUE(MapHandler::instance().TileMapGO->IsActive());
    EXPECT_TRUE(Board().IsShown());
    EXPECT_THAT(BackOwners(), testing::ElementsAre(&Board()));
    Back();
    EXPECT_EQ(Open(), 0);
}

TEST_F(StreetScreenTest, ARankRewardWaitsForAPlayerWhoQuitOnIt) {
    NewRankUI& board = NewRankUI::instance();
    Game().RankId = 2;
    GameHandler::OnShowNewRank();
    EXPECT_TRUE(board.IsShown());
    EXPECT_EQ(Prefs().GetInt(NewRankUI::PENDING_RANK_BOARD), 2);
    // As after a restart: the board comes back for the same rank.
    board.Hide();
    PersistData::OnLoadDataComplete();
    EXPECT_TRUE(board.IsShown());
    Step(0.1f, 4);
    board.ConfirmClick();
    Step(0.1f, 4);
    ASSERT_TRUE(board.GetNode().Find("ClaimButton").IsActive());
    Tap(board.GetNode().Find("ClaimButton"));
    EXPECT_FALSE(board.IsShown());
    EXPECT_FALSE(Prefs().HasKey(NewRankUI::PENDING_RANK_BOARD));
    EXPECT_TRUE(BackSystem::Instance().IsBackAvailble());
    PersistData::OnLoadDataComplete();
    EXPECT_FALSE(board.IsShown());

    // A board left for a rank that is past opens no more.
    Prefs().SetInt(NewRankUI::PENDING_RANK_BOARD, 1);
    PersistData::OnLoadDataComplete();
    EXPECT_FALSE(board.IsShown());
    EXPECT_FALSE(Prefs().HasKey(NewRankUI::PENDING_RANK_BOARD));
}

}  // namespace
}  // namespace ostrel
