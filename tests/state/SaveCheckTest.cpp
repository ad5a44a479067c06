#include "game/core/state/SaveCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "game/capos/ManagerConfig.h"
#include "game/city/RankConfig.h"

namespace ostrel {
namespace {

TEST(SaveCheck, AGameThatTheTablesDoNotKnowMakesNoSense) {
    HeadlessPlatform platform;
    Engine engine(platform);
    RankConfig::instance().m_Ranks[1] = {};
    ManagerConfig::instance().m_Managers.resize(2);
    ManagerConfig::instance().m_Managers[0].ManagerId = 4;
    ManagerConfig::instance().m_Managers[1].ManagerId = 9;

    GameDataModel sound;
    sound.RankId = 1;
    sound.CurrentBalance = 1e300;
    sound.Managers[4].ManagerId = 4;
    sound.Businesses.emplace_back().ManagerId = 4;
    sound.Businesses.emplace_back().ManagerId = 0;
    EXPECT_EQ(FindNonsense(sound), std::nullopt);

    const std::vector<std::pair<const char*, std::function<void(GameDataModel&)>>> cases{
        {"an unknown rank", [](GameDataModel& game) { game.RankId = 2; }},
        {"a balance that is no number", [](GameDataModel& game) { game.CurrentBalance = NAN; }},
        {"an endless pile of cigars", [](GameDataModel& game) { game.CurrentCigar = INFINITY; }},
        {"a capo that the catalogue lacks", [](GameDataModel& game) { game.Managers[5].ManagerId = 5; }},
        {"a capo under another's id", [](GameDataModel& game) { game.Managers[9].ManagerId = 4; }},
        {"a business run by nobody known", [](GameDataModel& game) { game.Businesses[1].ManagerId = 9; }},
        {"a profit that is no number", [](GameDataModel& game) { game.Businesses[0].ProfitStorage = NAN; }},
        {"too many missions", [](GameDataModel& game) { game.Missions.resize(256); }},
    };
    for (const auto& [what, spoil] : cases) {
        GameDataModel game = sound;
        spoil(game);
        EXPECT_NE(FindNonsense(game), std::nullopt) << what;
    }
}

}  // namespace
}  // namespace ostrel
