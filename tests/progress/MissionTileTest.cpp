#include <gmock/gmock.h>

#include "backends/headless/FixedFonts.h"
#include "engine/scene/Scene.h"
#include "game/core/state/GameDataModel.h"
#include "game/progress/MissionBase.h"
#include "game/progress/MissionConfig.h"
#include "game/progress/MissionManager.h"
#include "progress/ShippedScreens.h"

namespace ostrel {
namespace {

// Letters about as wide as those of the game's own face: the figures and small letters a little over half their
// size, M and W nearly a whole one, so that a number of wide letters needs more room than one of figures.
class ProportionalFonts : public FixedFonts {
public:
    float Advance(FontFace, std::u32string_view cluster) override {
        const char32_t c = cluster.empty() ? U' ' : cluster.front();
        if (c == U'M' || c == U'W') return 0.95f;
        if (c >= U'A' && c <= U'Z') return 0.7f;
        if (c == U'.' || c == U' ') return 0.28f;
        if (c == U'/') return 0.4f;
        return 0.56f;
    }
};

// The shipped mission bar over the street, with three tiles, the narrowest that it makes.
class MissionTile : public ShippedScreens {
protected:
    MissionTile() {
        platform.fonts = &fonts;
        GameUI::instance().OpenTab(BP_Street);
        const std::uint8_t rank = SavedGame().RankId;
        MissionConfig& config = MissionConfig::instance();
        config.m_Ranks[rank] = {{1, 1, "icon_cash", ET_Collect_Cash, 0, 1},
                                {2, 1, "icon_cash", ET_Collect_Cash, 0, 1},
                                {3, 1, "icon_cash", ET_Collect_Cash, 0, 1}};
        config.m_MapMaxJoinMissionSum[rank] = 3;
        config.m_MapMinMissionID[rank] = 1;
        config.m_MapMaxMissionID[rank] = 3;
        MissionManager::instance().Prestige(rank);
        Frames(10);
    }
    // The game goes before the letters that it is set in.
    ~MissionTile() override { engine.reset(); }

    static Node& Tile(int id) {
        return Scene::instance().Root().Find("Main/OverStreet/Missions/Bar/MissionPanel/Tiles/Mission_" +
                                             std::to_string(id));
    }

    ProportionalFonts fonts;
};

// The longest numbers of the short form, on the goal and on the way to it, stay on one line inside the bar, the
// widest letters too.
TEST_F(MissionTile, ALongProgressFitsItsBar) {
    const struct {
        double Value, Goal;
        const char* Shown;
    } cases[] = {
        {55.9e21, 69e21, "55.9cc/69cc"},           {888.8e237, 999.9e237, "888.8WW/999.9WW"},
        {123.4e207, 987.6e207, "123.4MM/987.6MM"}, {888.8e159, 999.9e159, "888.8Ww/999.9Ww"},
        {888.8e12, 888.8e15, "888.8T/888.8aa"},    {12.3e3, 999.9e3, "12.3K/999.9K"},
    };
    for (const auto& one : cases) {
        MissionBase& mission = *MissionManager::instance().GetMission(2);
        mission.missionData->FinishValue = one.Goal;
        mission.missionData->Value = one.Value;
        MissionBase::OnHandleOnceMissionChangeEvent(2);
        Frames(2);
        const Node& bar = Tile(2).Find("Running/BarText");
        const Text& text = bar.Get<Text>();
        SCOPED_TRACE(one.Shown);
        EXPECT_EQ(text.GetText(), one.Shown);
        EXPECT_FALSE(text.Overflows());
        EXPECT_EQ(text.Lines().size(), 1u);
        EXPECT_LE(text.MeasuredSize().x, bar.Size().x);
    }
}

}  // namespace
}  // namespace ostrel
