#include "CityFixture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/capos/SkillManager.h"
#include "game/city/BuildingAnimationController.h"
#include "game/city/BusinessCalculator.h"
#include "game/city/CameraMovement.h"
#include "game/city/MapHandler.h"
#include "game/city/RankConfig.h"
#include "game/city/Traffic.h"
#include "game/city/ui/AssignManagerUI.h"
#include "game/city/ui/BusinessDetailPanelUI.h"
#include "game/city/ui/BusinessUI.h"
#include "game/city/ui/ButtonCollectCashUI.h"
#include "game/city/ui/CashRewardOfflineUI.h"
#include "game/city/ui/NewRankUI.h"
#include "game/city/ui/NotifyOfficeUI.h"
#include "game/city/ui/OfficeUI.h"
#include "game/city/ui/RankBuildingInfoPopup.h"
#include "game/city/ui/Seconds.h"
#include "game/city/ui/TakeBusinessUI.h"
#include "game/city/ui/UpgradeBusinessUI.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/SceneMain.h"
#include "game/progress/TutorialController.h"
#include "game/safes/SafeController.h"
#include "platform/Preferences.h"
#include "platform/Window.h"

namespace ostrel {
namespace {

MATCHER_P(IsNear, point, "") { return (arg - point).Length() < 0.01f; }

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
            R"(<Canvas layer="Popup"><City.Take/><City.Detail/><City.Reassign/><City.NewRank/><City.RankBuildings/><City.OfflineCash/></Canvas>)");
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

TEST_F(StreetScreenTest, ATapOpensABuildingOnlyThroughTheBareStreet) {
    Own(1, 3);
    const Node& art = Building(1).GetNode().Find("Animation").GetChild(0);
    Tap(art);
    EXPECT_EQ(Open(), Building(1).BusinessInfo->BusinessId);
    Back();
    Step(0.1f, 6);

    // A talk's mask over the street takes the tap, whether or not the street's scroll view lies under it too.
    platform.Disk.SetResource("Prefabs/TestMask.xml",
                              R"(<Canvas layer="Popup"><Button name="Mask" size="1080 1920"/></Canvas>)");
    Instantiate("Prefabs/TestMask", Root());
    Tap(art);
    EXPECT_EQ(Open(), 0);
    Root().Find("StreetScroll").SetActive(false);
    Tap(art);
    EXPECT_EQ(Open(), 0);
}

TEST_F(StreetScreenTest, ATapFindsTheBuildingWhoseFigureIsDrawnInFront) {
    Own(1, 3);
    Own(2, 3);
    const auto kind = [this](std::size_t slot) { return Building(slot).BusinessInfo->BusinessId; };
    const Vec2 first = Building(1).GetNode().Position();
    // The second building stands up and to the right of the first, behind it, as every later slot is drawn.
    Building(2).GetNode().SetPosition(first + Vec2{2.0f, 2.1f});
    // Bought before the street was built, it has no lock sign.
    Building(1).GetNode().Find("Lock").SetActive(false);
    const auto tapAt = [this](Vec2 world) {
        const Vec2 at = Camera::WorldToScreen(world);
        for (const auto kind : {WindowEvent::Kind::PointerDown, WindowEvent::Kind::PointerUp}) {
            platform.Input.Push({kind, at.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - at.y});
            Step(0.02f);
        }
    };
    struct Case {
        Vec2 offset;  // From the first building, in units of the street.
        std::size_t opens;
    };
    // Where both figures are, the first; in the corner of the first's rectangle that its roof leaves bare, the
    // second.
    for (const Case& test : {Case{{1.0f, 1.5f}, 1}, Case{{2.0f, 3.1f}, 2}}) {
        SCOPED_TRACE(test.opens);
        tapAt(first + test.offset);
        EXPECT_EQ(Open(), kind(test.opens));
        Back();
        Step(0.1f, 6);
    }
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

TEST_F(StreetScreenTest, TheStreetMovesWithTheFinger) {
    const Node& building = Building(1).GetNode();
    const Vec2 before = building.ScreenBounds().Centre();
    // In the window's pixels, y down: 60 to the left and 40 down, within the first street's travel.
    const Vec2 from{540, 900}, by{-60, 40};
    platform.Input.Push({WindowEvent::Kind::PointerDown, from.x, from.y});
    Step(0.02f);
    for (int move = 1; move <= 10; ++move) {
        const Vec2 at = from + by * (move / 10.f);
        platform.Input.Push({WindowEvent::Kind::PointerMove, at.x, at.y});
        Step(0.02f);
    }
    EXPECT_THAT(building.ScreenBounds().Centre() - before, IsNear(Vec2{by.x, -by.y}));
    platform.Input.Push({WindowEvent::Kind::PointerUp, from.x + by.x, from.y + by.y});
    Step(0.02f);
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

// A street of 3000 x 4000 reference pixels on a 9:16 screen: the camera travels (3000 - 1080) / 100 units across and
// (4000 - 1920) / 100 up and down, so a glide stops 10.4 units from the middle, up or down, but not sideways.
TEST_F(StreetScreenTest, TheCameraTravelsTheStreetItsTableGives) {
    RankConfig::instance().m_MapSizes[1] = {3000, 4000};
    Camera().LoadMapSize();
    const Node& scroll = Root().Find("StreetScroll");
    const Vec2 travel = scroll.GetChild(0).Size() - scroll.Size();
    EXPECT_NEAR(travel.x, 160 * 1920 / 100.f, 0.01f);
    EXPECT_NEAR(travel.y, 284.44446f * 2080 / 100, 0.01f);

    Camera().Move(7, 50);
    EXPECT_TRUE(Camera().bMove);
    Step(0.1f, 7);
    EXPECT_FALSE(Camera().bMove);
    EXPECT_THAT(Camera().GetNode().Position(), IsNear(Vec2{7, 10.4f}));
    // The scroll view is told where the glide ended, so the next drag starts from there.
    EXPECT_THAT(scroll.GetChild(0).Position(), IsNear(Vec2{-160 * 7.f, -284.44446f * 10.4f}));
    Camera().Move(-3, -50);
    Step(0.1f, 7);
    EXPECT_THAT(Camera().GetNode().Position(), IsNear(Vec2{-3, -10.4f}));

    // The end of a zoom comes back a unit higher, within the same travel.
    Camera().Zoom(2, 10);
    Step(0.1f, 5);
    EXPECT_FLOAT_EQ(Zoom(), ConstValueCamera::ZOOM_IN_SIZE);
    Camera().ClearZoom();
    EXPECT_TRUE(Camera().bZoom);
    Step(0.1f, 5);
    EXPECT_FALSE(Camera().bZoom);
    EXPECT_FLOAT_EQ(Zoom(), ConstValueCamera::ZOOM_NORMAL_SIZE);
    EXPECT_THAT(Camera().GetNode().Position(), IsNear(Vec2{2, 10.4f}));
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
    // The closing way home is never driven: the car is back at its start after the open path's length.
    const float open = lane->Distance() - (lane->Ways().back() - lane->Ways().front()).Length();
    float driven = 0;
    while (!lane->bWaiting && driven < lane->Distance() / lane->Speed() + 1) {
        Step(0.05f);
        driven += 0.05f;
    }
    EXPECT_TRUE(lane->bWaiting);
    EXPECT_LE(driven, open / lane->Speed() + 0.6f);
    EXPECT_THAT(lane->GetNode().Position(), IsNear(lane->Ways().front()));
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

// A capo's row gives his level as "Lv." and the number in white, and the bubble of a skill opens over the skill tapped.
TEST_F(StreetScreenTest, ACapoRowNamesHisLevelAndOpensASkillsBubbleOverIt) {
    Own(1, 3);
    AddCapo(7, Building(1).BusinessInfo->BusinessType, 200, {1, 2, 3}).RarityType = 3;
    Widget(1).BusinessClick(true);
    Step(0.1f, 5);
    AssignManagerUI::instance().ViewManager(Building(1));
    Step(0.1f, 5);
    const Node& row = AssignManagerUI::instance().GetNode().Find("List/Content").GetChild(0);
    EXPECT_EQ(row.Find<Text>("ManagerButton/LevelText").GetText(), "Lv.<color=white>200</color>");
    const Node& tooltip = row.Find("SkillTooltip");
    for (const char* skill : {"Skills/Skill1", "Skills/Skill3"}) {
        const Node& icon = row.Find(skill);
        ASSERT_TRUE(icon.IsActive()) << skill;
        Tap(icon);
        ASSERT_TRUE(tooltip.IsActive()) << skill;
        EXPECT_NEAR(tooltip.ScreenPosition().x, icon.ScreenPosition().x, 0.5f) << skill;
        EXPECT_LE(tooltip.ScreenBounds().Max.x, row.ScreenBounds().Max.x) << skill;
        EXPECT_GE(tooltip.ScreenBounds().Min.x, row.ScreenBounds().Min.x) << skill;
    }
}

// The list names every business of the street, and says of each one that has a capo whether he automates it.
TEST_F(StreetScreenTest, TheRankBuildingListSaysWhichCapoAutomates) {
    const auto rows = [] { return &RankBuildingInfoPopup::instance().GetNode().Find("Content"); };
    for (std::size_t slot : {1, 2}) Own(slot, 1);
    BusinessModel& barber = *Building(1).BusinessInfo;
    barber.AutoReqManagerLevel = 10;
    ManagerModel& capo = AddCapo(7, barber.BusinessType, 9);
    Building(1).AssignManager(7);

    RankBuildingInfoPopup::instance().Show();
    Step(0.1f, 5);
    EXPECT_EQ(RankBuildingInfoPopup::instance().GetNode().Find<Text>("TitleText").GetText(), "RANK 1");
    ASSERT_EQ(rows()->ChildCount(), 2);
    const Node* first = &rows()->GetChild(0);
    EXPECT_EQ(first->Find<Text>("buildText").GetText(), barber.Name);
    ASSERT_EQ(barber.BusinessType, 3);
    EXPECT_EQ(first->Find<Image>("buildIconImage").GetSprite()->Name, "icon_trader");
    EXPECT_TRUE(first->Find("gobBoardAuto").IsActive());
    EXPECT_TRUE(first->Find("autoIconImage").IsGrey());
    EXPECT_EQ(first->Find<Text>("ReqLevelText").GetText(), "<color=#FF0000>Req\nCapo LV.10</color>");
    EXPECT_FALSE(rows()->GetChild(1).Find("gobBoardAuto").IsActive());

    // Closed by the back key, it comes back made afresh for the capo's new level, one row a business.
    Back();
    Step(0.1f, 10);
    EXPECT_FALSE(RankBuildingInfoPopup::instance().IsShown());
    EXPECT_THAT(BackOwners(), testing::IsEmpty());
    capo.Level = 10;
    RankBuildingInfoPopup::instance().Show();
    Step(0.1f, 5);
    ASSERT_EQ(rows()->ChildCount(), 2);
    first = &rows()->GetChild(0);
    EXPECT_FALSE(first->Find("autoIconImage").IsGrey());
    EXPECT_EQ(first->Find<Text>("ReqLevelText").GetText(), "<color=#00FF00>Req\nCapo LV.10</color>");
    EXPECT_THAT(platform.ContentFaults, testing::IsEmpty());
}

// Three capos allow an hour and a half away. After a breath of 0.3 s the bar fills in its fill plus half a second,
// while the time and the cash count up in ten steps a second.
TEST_F(StreetScreenTest, TheOfflineBoardCountsUpTheTimeAway) {
    CashRewardOfflineUI& board = CashRewardOfflineUI::instance();
    const Node& root = board.GetNode();
    board.SetInfo(1234, 5400, 3 * 30 * 60, 3);
    Step(0.05f);
    EXPECT_EQ(root.Find<Text>("MaxOfflineTimeText").GetText(), "MAX 1.5h");
    EXPECT_EQ(root.Find<Text>("Note2Text").GetText(), "Your capos: 3");
    EXPECT_EQ(root.Find<Text>("OfflineTimeText").GetText(), "00:00:00");
    EXPECT_EQ(root.Find<Text>("CashText").GetText(), "x0");
    EXPECT_EQ(root.Find<Image>("TimeBar/Fill").FillAmount(), 0);
    const float start = root.Find("OfflineTime").Position().x;
    Step(0.2f);
    EXPECT_EQ(root.Find<Image>("TimeBar/Fill").FillAmount(), 0);
    Step(0.05f, 32);
    EXPECT_FLOAT_EQ(root.Find<Image>("TimeBar/Fill").FillAmount(), 1);
    EXPECT_NEAR(root.Find("OfflineTime").Position().x - start, root.Find("TimeBar").Size().x, 0.01f);
    EXPECT_EQ(root.Find<Text>("OfflineTimeText").GetText(), "01:30:00");
    EXPECT_EQ(root.Find<Text>("CashText").GetText(), "x1.23K");
    // It leaves no back action: only its button closes it.
    EXPECT_THAT(BackOwners(), testing::IsEmpty());
    Tap(root.Find("OkButton"));
    Step(0.1f, 5);
    EXPECT_FALSE(board.IsShown());
}

// The arrow says that the next level can be paid, looked at whenever any building's profit changes; the sign says that
// an idle capo of the business's type could automate it, once the tutorial has taught capos.
TEST_F(StreetScreenTest, TheArrowAndTheFreeCapoSignSayWhatThePlayerCanDo) {
    Own(1, 1);
    Own(2, 1);
    BusinessModel& barber = *Building(1).BusinessInfo;
    const Node& arrow = Building(1).GetNode().Find("ArrowUpgrade");
    const Node& sign = Building(1).GetNode().Find("NotifyAssignManager");
    const double price = Building(1).NextStoreCost();
    GameHandler::instance().SetCash(price - 1);
    BusinessHandler::OnUpdateProfitBusiness(Building(2).BusinessInfo->BusinessId);
    EXPECT_FALSE(arrow.IsActiveSelf());
    GameHandler::instance().SetCash(price);
    EXPECT_FALSE(arrow.IsActiveSelf()) << "cash alone does not look again";
    BusinessHandler::OnUpdateProfitBusiness(Building(2).BusinessInfo->BusinessId);
    EXPECT_TRUE(arrow.IsActiveSelf());

    barber.AutoReqManagerLevel = 10;
    AddCapo(7, barber.BusinessType, 10);
    SafeController::OnHandleNotifyOpenSafe();
    EXPECT_FALSE(sign.IsActiveSelf()) << "not before the tutorial has taught capos";
    TutorialController::instance().SetBuildingActiveAssignCapo(true);
    EXPECT_TRUE(sign.IsActiveSelf());
    // A capo who runs the other business is not idle; one below the level would not automate.
    Building(2).AssignManager(7);
    EXPECT_FALSE(sign.IsActiveSelf());
    Building(2).RecallManager();
    EXPECT_TRUE(sign.IsActiveSelf());
    AddCapo(7, barber.BusinessType, 9);
    SafeController::OnHandleNotifyOpenSafe();
    EXPECT_FALSE(sign.IsActiveSelf());
    AddCapo(7, barber.BusinessType, 10);
    Building(1).AssignManager(7);
    EXPECT_FALSE(sign.IsActiveSelf());
}

// The first page tells of the multiplier, so the reward page offers the first other item of the rank's reward; a
// reward of the multiplier alone has no second page. A claim pays the whole row.
TEST_F(StreetScreenTest, TheNewRankBoardOffersTheRewardBesideTheMultiplier) {
    NewRankUI& board = NewRankUI::instance();
    Game().RankId = 2;
    tagRewardConfig& reward = *Config::instance().FindReward(RankConfig::instance().GetPrestigeRewardId(2));
    GameHandler& hub = GameHandler::instance();
    const int diamonds = hub.CurrentDiamond;

    reward.RewardItemVec = {{400, 0}};
    GameHandler::OnShowNewRank();
    Step(0.1f, 4);
    board.ConfirmClick();
    Step(0.1f, 10);
    EXPECT_FALSE(board.IsShown());
    EXPECT_EQ(hub.CurrentDiamond, diamonds);

    reward.RewardItemVec = {{400, 0}, {300, 50}};
    GameHandler::OnShowNewRank();
    Step(0.1f, 4);
    board.ConfirmClick();
    Step(0.1f, 4);
    const Node& cell = board.GetNode().Find("Reward");
    ASSERT_TRUE(cell.IsActive());
    EXPECT_EQ(cell.Find<Image>("IconImage").GetSprite()->Name, "icon_diamond");
    EXPECT_EQ(cell.Find<Text>("NumText").PlainText(), "x50");
    Tap(board.GetNode().Find("ClaimButton"));
    Step(0.1f, 40);
    EXPECT_FALSE(board.IsShown());
    EXPECT_EQ(hub.CurrentDiamond, diamonds + 50);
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

namespace ostrel {
namespace {

TEST_F(StreetScreenTest, ChangeLinesSayWhatACapoChangeDid) {
    Own(1, 3);
    BusinessModel& business = *Building(1).BusinessInfo;
    AddCapo(7, business.BusinessType, 60);
    Building(1).AssignManager(7);
    Widget(1).BusinessClick(true);
    Step(0.1f, 5);
    const Node& panel = Board().GetNode().Find("BusinessChangePanel");

    // Recalling a capo who automated it: less cash, and no more automation.
    Board().ShowBusinessChangeMessage(7, 0, 1, 1);
    ASSERT_EQ(panel.ChildCount(), 2);
    const Node& cash = panel.GetChild(0);
    EXPECT_EQ(cash.Find<Text>("Unit").GetText(), "Cash");
    EXPECT_THAT(cash.Find<Text>("ToText").GetText(), testing::StartsWith(ConstValue::RED_COLOR_RICHTEXT));
    EXPECT_EQ(cash.Position().y, 200);
    const Node& automation = panel.GetChild(1);
    EXPECT_EQ(automation.Find<Text>("FromText").GetText(), "ON");
    EXPECT_THAT(automation.Find<Text>("ToText").GetText(), testing::HasSubstr("OFF"));
    EXPECT_EQ(automation.Position().y, 100);
    EXPECT_EQ(automation.Find("ArrowImage").Rotation(), 180);

    // The same capo again changes nothing; and each line goes after two seconds.
    Board().ShowBusinessChangeMessage(7, 7, 1, 1);
    EXPECT_EQ(panel.ChildCount(), 2);
    Step(0.5f, 5);
    EXPECT_EQ(panel.ChildCount(), 0);

    // Lines still showing when the board closes go with it, and never come back with the next board.
    Board().ShowBusinessChangeMessage(7, 0, 1, 1);
    Back();
    Step(0.1f, 6);
    Widget(1).BusinessClick(true);
    Step(0.1f, 5);
    EXPECT_EQ(panel.ChildCount(), 0);
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

TEST_F(StreetScreenTest, ChangeLinesStayWithTheirBusiness) {
    Own(1, 3);
    Own(2, 1);
    const auto kind = [this](std::size_t slot) { return Building(slot).BusinessInfo->BusinessId; };
    AddCapo(7, Building(1).BusinessInfo->BusinessType, 60);
    AddCapo(8, Building(2).BusinessInfo->BusinessType, 60);
    const Node& panel = Board().GetNode().Find("BusinessChangePanel");
    const Node& rows = AssignManagerUI::instance().GetNode().Find("List/Content");
    const auto assignFirst = [&](std::size_t slot) {
        AssignManagerUI::instance().ViewManager(Building(slot));
        Step(0.1f, 4);
        ASSERT_EQ(rows.ChildCount(), 1);
        Tap(rows.GetChild(0).Find("AssignButton"));
    };

    // The lines come 0.4 s after the capo board has gone, on the board of the business.
    Widget(1).BusinessClick(true);
    Step(0.1f, 6);
    assignFirst(1);
    Step(0.1f, 10);
    EXPECT_GT(panel.ChildCount(), 0);
    // A neighbour's board shows none of them.
    Tap(Board().GetNode().Find("ArrowRightButton"));
    ASSERT_EQ(Open(), kind(2));
    EXPECT_EQ(panel.ChildCount(), 0);

    // Nor those that come due after the player has moved on: the capo board is gone at 0.6 s, the lines are due at
    // 0.72 s.
    Step(0.1f, 6);
    assignFirst(2);
    Step(0.02f, 33);
    ASSERT_FALSE(AssignManagerUI::instance().IsShown());
    EXPECT_EQ(panel.ChildCount(), 0);
    Tap(Board().GetNode().Find("ArrowLeftButton"));
    ASSERT_EQ(Open(), kind(1));
    Step(0.1f, 6);
    EXPECT_EQ(panel.ChildCount(), 0);
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

TEST_F(StreetScreenTest, TheTakeOverBoardOffersWhatTheTableAllows) {
    struct Case {
        std::uint8_t option;
        bool enemies, cash, fight;
    };
    const Case cases[] = {
        {BO_All, true, true, true},          {BO_All, false, true, false},
        {BO_TakeByFight, true, false, true}, {BO_TakeByFight, false, false, false},
        {BO_BuyWithCash, true, true, false},
    };
    tagBusinessInRankConfig& slot = RankConfig::instance().m_Ranks.at(1).front();
    TakeBusinessUI& board = TakeBusinessUI::instance();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.option * 10 + test.enemies);
        slot.BuyOption = test.option;
        slot.EnemyVec.assign(test.enemies ? 2 : 0, tagEnemy{101, 1, 1, 1, 0});
        Widget(1).BuyClick();
        Step(0.05f);
        ASSERT_TRUE(board.IsShown());
        EXPECT_EQ(board.GetNode().Find("BuyWithCashButton").IsActive(), test.cash);
        EXPECT_EQ(board.GetNode().Find("TakeWithFightButton").IsActive(), test.fight);
        Back();
        EXPECT_FALSE(board.IsShown());
    }
    // The price is checked as the board opens.
    slot.BuyOption = BO_BuyWithCash;
    GameHandler::instance().SetCash(Building(1).BusinessInfo->BuyCost - 1);
    Widget(1).BuyClick();
    Step(0.05f);
    GameHandler::instance().SetCash(Building(1).BusinessInfo->BuyCost);
    EXPECT_FALSE(board.GetNode().Find<Button>("BuyWithCashButton").IsInteractable());
    Tap(board.GetNode().Find("BuyWithCashButton"));
    EXPECT_EQ(Building(1).BusinessInfo->BusinessLevel, 0);
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

TEST_F(StreetScreenTest, TheArrowsGoRoundTheOwnedBusinesses) {
    Game().RankId = 5;
    BusinessManager::instance().Prestige(5);
    Step(0.05f);
    for (std::size_t slot = 1; slot <= 3; ++slot) Own(slot, 2);
    const auto kind = [this](std::size_t slot) { return Building(slot).BusinessInfo->BusinessId; };
    Widget(3).BusinessClick(true);
    Step(0.1f, 6);
    const Node& right = Board().GetNode().Find("ArrowRightButton");
    const Node& left = Board().GetNode().Find("ArrowLeftButton");
    ASSERT_TRUE(right.IsActive());
    Tap(right);  // From the highest owned slot back to the first.
    EXPECT_EQ(Open(), kind(1));
    Step(0.1f, 6);
    Tap(left);  // And from the first to the highest.
    EXPECT_EQ(Open(), kind(3));
    Step(0.1f, 6);
    Tap(left);
    EXPECT_EQ(Open(), kind(2));
    // However many switches, one back press closes the board, and the camera comes back.
    EXPECT_EQ(BackOwners().size(), 1u);
    Back();
    EXPECT_EQ(Open(), 0);
    EXPECT_THAT(BackOwners(), testing::IsEmpty());
    Step(0.1f, 6);
    EXPECT_FALSE(Camera().bZoom);
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// Slot 3 goes up in three rounds between its start and its end, then works; the flourishes of an upgrade play over the
// work without stopping it.
TEST_F(StreetScreenTest, ABuildingGoesUpRoundByRoundAndUpgradesOverItsWork) {
    Game().RankId = 5;
    BusinessManager::instance().Prestige(5);
    Step(0.05f);
    GameHandler::instance().SetCash(1e30);
    BusinessHandler& building = Building(3);
    ASSERT_TRUE(building.AnimationController.Get());
    SkeletonAnimation& figure = building.AnimationController->GetNode().Get<SkeletonAnimation>();
    EXPECT_EQ(figure.GetCurrent(0)->AnimationName(), "lock");
    std::vector<std::string> built;
    const Subscription watch = figure.OnComplete.Subscribe([&built](int track, std::string_view name) {
        if (track == 0) built.emplace_back(name);
    });
    std::vector<int> done;
    const Subscription standing = BuildingAnimationController::OnHandleBuildDone.Subscribe(
        [&done](int businessId) { done.push_back(businessId); });

    building.BuyWithCash();
    Step(0.05f, 200);
    EXPECT_THAT(built, testing::ElementsAre("start_build", "loop_build", "loop_build", "loop_build", "end_build"));
    EXPECT_THAT(done, testing::ElementsAre(building.BusinessInfo->BusinessId));
    ASSERT_TRUE(figure.GetCurrent(1));
    EXPECT_EQ(figure.GetCurrent(1)->AnimationName(), "active");

    building.Upgrade(1);
    ASSERT_TRUE(figure.GetCurrent(2));
    EXPECT_EQ(figure.GetCurrent(2)->AnimationName(), "upgrade");
    building.Upgrade(5);
    EXPECT_EQ(figure.GetCurrent(2)->AnimationName(), "upgrade_max");
    EXPECT_EQ(figure.GetCurrent(1)->AnimationName(), "active");
}

TEST_F(StreetScreenTest, BuildingsAreHeardGoingUpAndUpgrading) {
    AudioManager::instance().Init();
    Game().RankId = 5;
    BusinessManager::instance().Prestige(5);
    Step(0.05f);
    GameHandler::instance().SetCash(1e30);
    std::vector<std::string>& heard = platform.Speaker.Effects;
    const auto count = [&heard](const char* clip) { return std::ranges::count(heard, std::string(clip)); };
    heard.clear();
    // Slot 3 builds in three rounds of the one-second hammering, and then is done.
    Building(3).BuyWithCash();
    const std::tuple<float, long, long> timeline[] = {{0.1f, 1, 0}, {1.0f, 2, 0}, {1.0f, 3, 0}, {1.0f, 3, 1}};
    for (const auto& [seconds, construct, done] : timeline) {
        Step(0.05f, static_cast<int>(seconds / 0.05f + 0.5f));
        EXPECT_EQ(count(ConstAudio::SOUND_CONSTRUCT), construct);
        EXPECT_EQ(count(ConstAudio::SOUND_CONSTRUCT_DONE), done);
    }

    Own(1, 24);
    Building(1).Upgrade(1);
    EXPECT_EQ(heard.back(), ConstAudio::SOUND_UPGDARE_xMAX);
    Building(1).Upgrade(1);
    EXPECT_EQ(heard.back(), ConstAudio::SOUND_UPGDARE_x1);
    Building(1).Upgrade(24);
    EXPECT_EQ(Building(1).BusinessInfo->BusinessLevel, 50);
    EXPECT_EQ(heard.back(), ConstAudio::SOUND_UPGDARE_xMAX);
    EXPECT_EQ(Building(1).BusinessInfo->ProfitMultiplier, 4);
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

TEST_F(StreetScreenTest, TheCollectAllButtonRestsASecondAndAHalf) {
    platform.Disk.SetResource("Prefabs/Case/Collect.xml",
                              R"(<Canvas><Button name="Collect" with="Image ButtonCollectCashUI"
        sprite="white" size="140"><Image name="Fill" sprite="white" fill="radial"/></Button></Canvas>)");
    Node& button = Instantiate("Prefabs/Case/Collect", Root()).Find("Collect");
    Step(0.05f);
    int collects = 0;
    const Subscription count = BusinessManager::OnHandleAutoCollectProfit.Subscribe([&] { ++collects; });
    const std::pair<float, int> presses[] = {{0, 1}, {0.5f, 1}, {0.8f, 1}, {0.4f, 2}};
    for (const auto& [wait, expected] : presses) {
        Step(0.05f, static_cast<int>(wait / 0.05f + 0.5f));
        button.Get<ButtonCollectCashUI>().Collect();
        EXPECT_EQ(collects, expected) << wait;
    }
    EXPECT_FALSE(button.Get<Button>().IsInteractable());
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// The office tab opens as a rank reached opens it.
void OpenOfficeTab() {
    std::vector<std::uint8_t>& unlocked = SavedGame().ListBottomUnlock;
    unlocked.resize(BP_Max, 0);
    unlocked[BP_Office] = 1;
    GameHandler::OnHandleBottomUnlock();
}

TEST_F(StreetScreenTest, TheOfficeTabShowsABadgeWhileAnyDoorHasOne) {
    platform.Disk.SetResource("Prefabs/Case/Office.xml", R"(<Canvas><City.Office/>
        <Node name="Tab" with="NotifyOfficeUI"><Kit.Badge active="false"/></Node></Canvas>)");
    Node& canvas = Instantiate("Prefabs/Case/Office", Root());
    OfficeUI& office = canvas.Find("Office").Get<OfficeUI>();
    const Node& tabBadge = canvas.Find("Tab/Badge");
    const Node& stash = canvas.Find("StashButton/Badge");
    office.NotifyStash(true);
    office.NotifyLoginCalendar(true);
    // A locked tab keeps the news to itself until it opens.
    EXPECT_FALSE(tabBadge.IsActiveSelf());
    OpenOfficeTab();
    EXPECT_TRUE(tabBadge.IsActiveSelf());
    office.NotifyStash(false);
    EXPECT_FALSE(stash.IsActiveSelf());
    EXPECT_TRUE(canvas.Find("LoginCalendarButton/Badge").IsActiveSelf());
    EXPECT_TRUE(tabBadge.IsActiveSelf());
    office.NotifyLoginCalendar(false);
    EXPECT_FALSE(tabBadge.IsActiveSelf());
    office.NotifyFamilyCollection(true);
    EXPECT_TRUE(tabBadge.IsActiveSelf());
}

TEST_F(StreetScreenTest, TheOfficeHearsOfShardsAndLoginDaysWhileItsTabIsClosed) {
    platform.Disk.SetResource("Prefabs/Case/Office.xml", R"(<Canvas><City.Office/>
        <Node name="Tab" with="NotifyOfficeUI"><Kit.Badge active="false"/></Node></Canvas>)");
    Node& canvas = Instantiate("Prefabs/Case/Office", Root());
    OpenOfficeTab();
    GameHandler::OnNotifyStash(true);
    SceneMain::OnNotifyLoginCalendar(true);
    EXPECT_TRUE(canvas.Find("StashButton/Badge").IsActiveSelf());
    EXPECT_TRUE(canvas.Find("LoginCalendarButton/Badge").IsActiveSelf());
    EXPECT_TRUE(canvas.Find("Tab/Badge").IsActiveSelf());
    GameHandler::OnNotifyStash(false);
    SceneMain::OnNotifyLoginCalendar(false);
    EXPECT_FALSE(canvas.Find("Tab/Badge").IsActiveSelf());
}

}  // namespace
}  // namespace ostrel
