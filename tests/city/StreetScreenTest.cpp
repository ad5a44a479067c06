#include "CityFixture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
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
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/SceneMain.h"
#include "game/progress/TutorialController.h"
#include "game/safes/SafeController.h"
#include "game/shop/VideoBoostController.h"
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
    static std::string SpriteName(const Node& image) {
        const Sprite* sprite = image.Get<Image>().GetSprite();
        return sprite ? sprite->Name : "";
    }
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
    // The second building stands up and to the right of the first, behind it. Both were bought before the street was
    // built, so neither has a lock sign.
    Building(2).BusinessInfo->PosX = first.x + 2.0f;
    Building(2).BusinessInfo->PosY = first.y + 2.1f;
    BusinessManager::instance().LoadBusinessesUI();
    Step(0.1f);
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

// The capo's ring hovers over the corner of the roof, with the sign of a free capo on it: a tap there is a tap on the
// building, and a drag from there moves the street.
TEST_F(StreetScreenTest, TheCapoRingIsPartOfTheBuildingUnderTheFinger) {
    Own(1, 3);
    Node& ring = Building(1).GetNode().Find("CircleProgressBar");
    ring.SetActive(true);
    ring.Find("NotifyAssignManager").SetActive(true);
    Building(1).GetNode().Find("Lock").SetActive(false);
    Step(0.05f);
    for (const char* part : {"CircleProgressBar", "CircleProgressBar/NotifyAssignManager"}) {
        SCOPED_TRACE(part);
        Tap(Building(1).GetNode().Find(part));
        EXPECT_EQ(Open(), Building(1).BusinessInfo->BusinessId);
        Back();
        Step(0.1f, 6);
    }
    // Not while another tab covers the street.
    Camera().bTakeBusinessWithFight = true;
    Tap(ring);
    EXPECT_EQ(Open(), 0);
    Camera().bTakeBusinessWithFight = false;

    const Vec2 before = ring.ScreenBounds().Centre(), from{before.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - before.y};
    platform.Input.Push({WindowEvent::Kind::PointerDown, from.x, from.y});
    Step(0.02f);
    for (int move = 1; move <= 10; ++move) {
        platform.Input.Push({WindowEvent::Kind::PointerMove, from.x, from.y - 4.f * static_cast<float>(move)});
        Step(0.02f);
    }
    platform.Input.Push({WindowEvent::Kind::PointerUp, from.x, from.y - 40});
    Step(0.02f);
    EXPECT_GT(ring.ScreenBounds().Centre().y - before.y, 30);
    EXPECT_EQ(Open(), 0);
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
    // In the window's pixels, y down: 60 to the left and 40 down, within the first street's travel.
    const Vec2 by{-60, 40};
    const auto drag = [&] {
        const Vec2 before = building.ScreenBounds().Centre(), from{540, 900};
        platform.Input.Push({WindowEvent::Kind::PointerDown, from.x, from.y});
        Step(0.02f);
        for (int move = 1; move <= 10; ++move) {
            const Vec2 at = from + by * (move / 10.f);
            platform.Input.Push({WindowEvent::Kind::PointerMove, at.x, at.y});
            Step(0.02f);
        }
        const Vec2 moved = building.ScreenBounds().Centre() - before;
        platform.Input.Push({WindowEvent::Kind::PointerUp, from.x + by.x, from.y + by.y});
        Step(0.02f);
        return moved;
    };
    EXPECT_THAT(drag(), IsNear(Vec2{by.x, -by.y}));

    // A building opened while a mission's glide is under way, and closed again, leaves the street to the finger.
    Own(1, 3);
    Camera().Move(0.5f, 0.5f);
    Step(0.2f);
    Widget(1).BusinessClick(true);
    Step(0.1f, 5);
    Back();
    Step(0.1f, 10);
    EXPECT_FALSE(Camera().bMove);
    EXPECT_FALSE(Camera().bZoom);
    // Across, the first street's travel ends at the building; up and down the finger takes the street along.
    EXPECT_NEAR(drag().y, -by.y, 0.01f);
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
    // Cash and prices by the money icon, times by the clock.
    const Node& content = BusinessDetailPanelUI::instance().GetNode().Find("Content");
    for (const auto& [section, icon] : {std::pair{0, "icon_money"}, {2, "clock"}, {4, "icon_money"}}) {
        SCOPED_TRACE(section);
        EXPECT_EQ(SpriteName(content.GetChild(section).Find("Factors").GetChild(0).Find("IconImage")), icon);
        EXPECT_EQ(SpriteName(content.GetChild(section).Find("Result/IconImage")), icon);
    }
    EXPECT_THAT(platform.ContentFaults, testing::IsEmpty());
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

// A purchase that lands before the street's first frame, when no building has its figure yet, is done at once.
TEST_F(StreetScreenTest, ABuildingBoughtBeforeItsFirstFrameOpens) {
    GameHandler::instance().SetCash(1e12);
    BusinessManager::instance().LoadBusinessesUI();
    Building(1).BuyWithCash();
    Step(0.1f, 2);
    EXPECT_FALSE(Widget(1).bEffectBuilding);
    EXPECT_TRUE(Building(1).GetNode().Find("CircleProgressBar").IsActive());
    EXPECT_TRUE(Building(2).GetNode().Find("Lock").IsActive());
    Widget(1).BusinessClick(true);
    EXPECT_EQ(Open(), Building(1).BusinessInfo->BusinessId);
}

// The street's depth: a thing on the ground at world (x, y) lies a = y + x / 2 along the avenues and b = y - x / 2
// across them, further off as either grows.
struct Ground {
    float a, b;
    static Ground Of(Vec2 world) { return {world.y + world.x / 2, world.y - world.x / 2}; }
};

Matrix ToWorld(const Node& node) { return Camera::WorldToScreenMatrix().Inverse() * node.LocalToScreen(); }

bool InPolygon(const std::vector<Vec2>& polygon, Vec2 point) {
    bool inside = false;
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y)))
            inside = !inside;
        from = to;
    }
    return inside;
}

// A business as it is drawn: the outline of its figure, in the world, and the ground that the figure stands on, which
// is the box under its three lowest corners.
struct Figure {
    std::string name;
    std::uint64_t depth = 0;
    std::vector<Vec2> outline;
    Rect bounds;
    float a0 = 0, a1 = 0, b0 = 0, b1 = 0;

    bool Overlaps(const Rect& box) const {
        if (!bounds.Overlaps(box)) return false;
        const Rect both = bounds.Intersection(box);
        for (float x = both.Min.x; x <= both.Max.x; x += 0.08f) {
            for (float y = both.Min.y; y <= both.Max.y; y += 0.08f) {
                if (InPolygon(outline, {x, y})) return true;
            }
        }
        return false;
    }
    // +1 when the point of the ground is in front of the figure, -1 behind it, 0 beside or under it.
    int Side(Vec2 world) const {
        const Ground g = Ground::Of(world);
        const bool front = g.a < a0 || g.b<b0, behind = g.a> a1 || g.b > b1;
        return front == behind ? 0 : front ? 1 : -1;
    }
};

// Each street of the rank table, with its buildings, its props and its cars: whatever is drawn over a building stands
// in front of it, and whatever stands in front of a building is drawn over it.
TEST_F(StreetScreenTest, EveryStreetIsDrawnFromTheBackToTheFront) {
    for (const auto& [rank, slots] : RankConfig::instance().m_Ranks) {
        SCOPED_TRACE("rank " + std::to_string(rank));
        Game().RankId = rank;
        MapHandler::instance().LoadMap(rank);
        BusinessManager::instance().LoadBusinessFromConfig(rank);
        BusinessManager::instance().LoadBusinessesUI();
        Step(0.05f);

        std::map<const Component*, std::uint64_t> depths;
        std::size_t sequence = 0;
        SceneWalk::Run(SceneWalk::Purpose::Drawing, [&](const Component& component, const Placement& placement) {
            depths[&component] = placement.Depth(sequence++);
        });
        std::vector<Figure> figures;
        for (BusinessHandler* building : BusinessManager::instance().Buildings()) {
            const Node& art = building->GetNode().Find("Animation").GetChild(0);
            Figure& figure = figures.emplace_back();
            figure.name = building->GetNode().Name();
            figure.depth = depths.at(&art.Get<SkeletonAnimation>());
            const Matrix toWorld = ToWorld(art);
            for (const Vec2 corner : art.Get<Collider>().Polygon()) figure.outline.push_back(toWorld * corner);
            figure.bounds = {figure.outline.front(), figure.outline.front()};
            for (const Vec2 corner : figure.outline) figure.bounds = figure.bounds.Union({corner, corner});
            const auto lowest = [&](auto better) {
                return *std::ranges::min_element(figure.outline, [&](Vec2 p, Vec2 q) { return better(p, q); });
            };
            const Vec2 front = lowest([](Vec2 p, Vec2 q) { return p.y < q.y; });
            const Vec2 left = lowest([](Vec2 p, Vec2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
            const Vec2 right = lowest([](Vec2 p, Vec2 q) { return p.x > q.x || (p.x == q.x && p.y < q.y); });
            figure.a0 = Ground::Of(front).a;
            figure.b0 = Ground::Of(front).b;
            figure.a1 = Ground::Of(right).a;
            figure.b1 = Ground::Of(left).b;
        }

        // One thing of the map: its picture's rectangle and where it stands, in the world.
        struct Thing {
            std::string name;
            const Component* drawn;
            const Node* node;
            Rect Bounds() const {
                const Matrix toWorld = ToWorld(*node);
                if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(drawn)) {
                    const Rect own = sprite->GetSprite()->LocalRect();
                    return toWorld.Bounds({own.Min / PIXELS_PER_UNIT, own.Max / PIXELS_PER_UNIT});
                }
                return toWorld.Bounds(static_cast<const SkeletonAnimation*>(drawn)->Bounds());
            }
        };
        std::vector<Thing> things;
        const Node& map = *MapHandler::instance().MapPanel->Children().front();
        for (const char* part : {"Town", "Traffic"}) {
            for (const SpriteRenderer* sprite : map.Find(part).GetAll<SpriteRenderer>())
                things.push_back({sprite->GetSprite()->Name, sprite, &sprite->GetNode()});
            for (const SkeletonAnimation* figure : map.Find(part).GetAll<SkeletonAnimation>())
                things.push_back({figure->GetNode().Name().empty() ? "a figure" : figure->GetNode().Name(), figure,
                                  &figure->GetNode()});
        }
        std::set<std::string> faults;
        const auto check = [&](const Thing& thing, const std::string& where) {
            const Rect box = thing.Bounds();
            const Vec2 at = ToWorld(*thing.node).Origin;
            for (const Figure& figure : figures) {
                if (!figure.Overlaps(box)) continue;
                const int side = figure.Side(at);
                const bool over = depths.at(thing.drawn) > figure.depth;
                if (side == 1 && !over) faults.insert(thing.name + where + " is drawn under " + figure.name);
                if (side == -1 && over)
                    faults.insert(thing.name + where + " is drawn over " + figure.name + " behind it");
            }
        };
        const auto place = [](const Node& node) {
            const Vec2 at = node.Position();
            return " at " + std::to_string(at.x) + " " + std::to_string(at.y);
        };
        for (const Thing& thing : things) {
            if (thing.node->TryGetInParents<MoveCar>()) continue;
            check(thing, place(*thing.node));
        }
        // A car along the whole of its lane.
        for (MoveCar* lane : map.GetAll<MoveCar>()) {
            const Thing car{"a car", lane->GetNode().GetAll<SkeletonAnimation>().front(),
                            &lane->GetNode().GetAll<SkeletonAnimation>().front()->GetNode()};
            const std::vector<Vec2>& ways = lane->Ways();
            const std::string from = " of the lane from " + std::to_string(ways[0].x) + " " + std::to_string(ways[0].y);
            for (std::size_t i = 0; i + 1 < ways.size(); ++i) {
                for (float t = 0; t <= 1; t += 0.1f / (ways[i + 1] - ways[i]).Length()) {
                    lane->GetNode().SetPosition(ways[i] + (ways[i + 1] - ways[i]) * t);
                    check(car, from);
                }
            }
            lane->GetNode().SetPosition(ways.front());
        }
        // And the buildings among themselves.
        for (const Figure& near : figures) {
            for (const Figure& far : figures) {
                if (&near == &far || !(near.a1 <= far.a0 || near.b1 <= far.b0) || !far.Overlaps(near.bounds)) continue;
                if (near.depth < far.depth) faults.insert(near.name + " is drawn under " + far.name + " behind it");
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty());
    }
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

// The card of the business's own capo gives the cut of the cycle that the business runs at, which was fixed when he
// was assigned, whatever his skills have grown to since.
TEST_F(StreetScreenTest, TheCapoCardShowsTheCutTheBusinessRunsAt) {
    Own(1, 3);
    BusinessModel& business = *Building(1).BusinessInfo;
    AddCapo(7, business.BusinessType, 60);
    business.ManagerId = 7;
    Widget(1).BusinessClick(true);
    Step(0.1f, 5);
    AssignManagerUI& capos = AssignManagerUI::instance();
    const Node& time = capos.GetNode().Find("ManagerActive/ProductionTime");
    struct Case {
        float ratio;
        const char* shown;  // nullptr: no line
    };
    for (const Case& test : {Case{0.5f, "-50%"}, Case{0.2f, "-80%"}, Case{0.625f, "-38%"}, Case{1, nullptr}}) {
        SCOPED_TRACE(test.ratio);
        business.TimeCrunchRatio = test.ratio;
        capos.ViewManager(Building(1));
        Step(0.1f, 5);
        ASSERT_TRUE(capos.IsShown());
        EXPECT_EQ(time.IsActive(), test.shown != nullptr);
        if (test.shown) {
            EXPECT_EQ(time.Find<Text>("ProductionTimeText").GetText(), test.shown);
        }
        Back();
        Step(0.1f, 5);
    }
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
    EXPECT_EQ(SpriteName(cash.Find("IconImage")), "icon_money");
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

namespace ostrel {
namespace {

// The longest panel, of a capo with every skill during a video boost, scrolls down to its automation, which then
// lies whole on the sheet of the board.
TEST_F(StreetScreenTest, TheDetailPanelScrollsToItsLastSection) {
    Own(1, 3);
    BusinessModel& business = *Building(1).BusinessInfo;
    AddCapo(7, business.BusinessType, 60, {SID_INCREASE_INCOME, SID_INVESTOR, SID_TIME_CRUNCHER});
    Building(1).AssignManager(7);
    VideoBoostController::instance().BoostMultiplier = 2;
    BusinessDetailPanelUI::instance().Show(business.BusinessId);
    Step(0.5f);
    Node& panel = BusinessDetailPanelUI::instance().GetNode();
    ScrollView& list = *panel.Find("Content").TryGetInParents<ScrollView>();
    const Node& automation = panel.Find("Content").GetChild(6);
    ASSERT_EQ(automation.Find<Text>("SectionTitleText").GetText(), Localize("txt_automation"));
    list.ScrollTo(automation);
    Step(0.5f);
    const Rect sheet = panel.Find("Sheet").ScreenBounds(), shown = list.GetNode().ScreenBounds();
    const Rect last = automation.ScreenBounds();
    EXPECT_GE(shown.Min.y, sheet.Min.y);
    EXPECT_GE(last.Min.y, shown.Min.y);
    EXPECT_LE(last.Max.y, shown.Max.y);
}

}  // namespace
}  // namespace ostrel
