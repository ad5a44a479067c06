#include <cmath>
#include <tuple>

#include "engine/scene/Scene.h"
#include "game/city/BusinessHandler.h"
#include "game/city/ui/PrestigeRewardUI.h"
#include "game/core/state/GameDataModel.h"
#include "game/progress/MissionConfig.h"
#include "game/progress/MissionManager.h"
#include "game/progress/ui/DetailMissionUI.h"
#include "progress/ShippedScreens.h"

namespace ostrel {
namespace {

using Tab = GameUI::BottomPanelState;

// A mission's detail board over the street, and where its Do button takes the player.
class MissionDo : public ShippedScreens {
protected:
    static DetailMissionUI& Detail() { return DetailMissionUI::instance(); }

    // The rank's one mission, of that kind and far from its goal, shown on its board.
    void Open(EventTargetType kind, int bind) {
        GameUI::instance().OpenTab(BP_Street);
        const std::uint8_t rank = SavedGame().RankId;
        MissionConfig& config = MissionConfig::instance();
        config.m_Ranks[rank] = {{1, 1, "icon_cash", static_cast<std::uint8_t>(kind), bind, 1000}};
        config.m_MapMaxJoinMissionSum[rank] = 1;
        config.m_MapMinMissionID[rank] = 1;
        config.m_MapMaxMissionID[rank] = 1;
        MissionManager::instance().Prestige(rank);
        MissionManager::instance().ShowDetailMission(1, false);
        Frames(5);
        ASSERT_TRUE(Detail().IsShown());
    }
    // How far the middle of a node is from the middle of the screen, in canvas units.
    static float OffCentre(const Node& node) {
        const Vec2 centre = node.ScreenBounds().Centre();
        return std::hypot(centre.x, centre.y);
    }
};

TEST_F(MissionDo, EachKindThatHasAPlaceLeadsThere) {
    const struct {
        EventTargetType Kind;
        std::optional<Tab> Place;
    } cases[] = {
        {ET_Collect_Cash, {}},
        {ET_Collect_Cigar, Tab::Fight},
        {ET_Spend_Cigar, Tab::Capo},
        {ET_Total_Level_Busi, {}},
        {ET_Pass_Fight, Tab::Fight},
        {ET_Open_Safe, Tab::Shop},
        {ET_Use_Instant_Fight, Tab::Fight},
        {ET_Upgrade_Capo, Tab::Capo},
        {ET_Exchange_Capo, Tab::Capo},
        {ET_Own_Capo, Tab::Capo},
        {ET_Evolve_Capo, Tab::Capo},
        {ET_Collect_Cigar_Fight_Reward, Tab::Fight},
        {ET_Open_FreeSafe, Tab::Shop},
    };
    for (const auto& [kind, place] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        Open(kind, kind == ET_Own_Capo ? 50 : 0);
        EXPECT_EQ(Shown(Detail(), "DoButton"), place.has_value());
        if (!place) continue;
        Tap(Detail(), "DoButton");
        EXPECT_FALSE(Detail().IsShown());
        EXPECT_EQ(GameUI::instance().CurrentTab(), *place);
    }
}

// A business mission brings its own business to the middle of the screen: of the street's two businesses that stand
// farthest apart, the one that it names ends nearer the middle, whichever of them the camera left from.
TEST_F(MissionDo, ABusinessMissionGlidesToItsBusiness) {
    const std::vector<BusinessHandler*> businesses = Scene::instance().Root().GetAll<BusinessHandler>();
    ASSERT_GE(businesses.size(), 2u);
    BusinessHandler *one = businesses[0], *other = businesses[1];
    const auto apart = [](BusinessHandler* a, BusinessHandler* b) {
        const Vec2 from = a->GetNode().ScreenBounds().Centre(), to = b->GetNode().ScreenBounds().Centre();
        return std::hypot(from.x - to.x, from.y - to.y);
    };
    for (BusinessHandler* a : businesses) {
        for (BusinessHandler* b : businesses) {
            if (apart(a, b) > apart(one, other)) std::tie(one, other) = std::pair{a, b};
        }
    }
    for (const EventTargetType kind : {ET_Upgrade_Busi, ET_Take_Business, ET_Automatic_Business}) {
        for (BusinessHandler* named : {one, other, one}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", business " << named->BusinessInfo->BusinessId);
            Open(kind, named->BusinessInfo->BusinessId);
            Tap(Detail(), "DoButton");
            Frames(20);
            EXPECT_EQ(GameUI::instance().CurrentTab(), Tab::Street);
            EXPECT_LT(OffCentre(named->GetNode()), OffCentre((named == one ? other : one)->GetNode()));
        }
    }
}

}  // namespace
// The next street's board stacks its rewards, the note and, when it moves on, the Go button, with no empty foot:
// the board that only informs is shorter by the Go button's band, and each part lies inside the sheet.
TEST_F(MissionDo, TheNewStreetBoardIsAsTallAsWhatItShows) {
    PrestigeRewardUI& board = PrestigeRewardUI::instance();
    const Node& frame = board.GetNode().Find("Frame");
    const auto bounds = [&](std::string_view path) { return board.GetNode().Find(path).ScreenBounds(); };
    float heights[2] = {};
    for (const auto show : {PrestigeRewardUI::EShow::ViewInfo, PrestigeRewardUI::EShow::GoToNewStreet}) {
        const bool go = show == PrestigeRewardUI::EShow::GoToNewStreet;
        board.ShowBoard(show);
        Frames(5);
        heights[go] = frame.Size().y;
        const Rect sheetNow = board.GetNode().Find("Frame/Sheet").ScreenBounds();
        ASSERT_TRUE(board.GetNode().Find("Reward1").IsActive());
        const Rect cell = bounds("Reward1"), note = bounds("NoteText");
        EXPECT_GT(cell.Min.y, note.Max.y - 1);
        EXPECT_GT(note.Min.y, sheetNow.Min.y);
        EXPECT_LT(note.Min.y - sheetNow.Min.y, go ? 260 : 60);
        if (go) {
            EXPECT_GT(note.Min.y, bounds("GoButton").Max.y);
            EXPECT_GT(bounds("GoButton").Min.y, sheetNow.Min.y);
        }
        board.HideBoard();
        Frames(5);
    }
    EXPECT_GT(heights[1], heights[0] + 100);
}

}  // namespace ostrel
