#include "game/core/state/SaveCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "game/capos/ManagerConfig.h"
#include "game/city/BusinessConfig.h"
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
    BusinessConfig::instance().m_BusinessMap[6] = {};
    sound.Businesses.emplace_back().ManagerId = 4;
    sound.Businesses.emplace_back().ManagerId = 0;
    for (BusinessModel& business : sound.Businesses) {
        business.BusinessId = 6;
        business.TimerInSeconds = 3;
        business.TimeCrunchRatio = 0.5f;
    }
    for (const std::uint8_t safe : {1, 2, 3}) sound.Safes[safe].Id = safe;
    sound.CigarFight.CapoIds = {4, -1, 0, -1, -1};
    EXPECT_EQ(FindNonsense(sound), std::nullopt);

    const std::vector<std::pair<const char*, std::function<void(GameDataModel&)>>> cases{
        {"an unknown rank", [](GameDataModel& game) { game.RankId = 2; }},
        {"a balance that is no number", [](GameDataModel& game) { game.CurrentBalance = NAN; }},
        {"an endless pile of cigars", [](GameDataModel& game) { game.CurrentCigar = INFINITY; }},
        {"cigars owed", [](GameDataModel& game) { game.CurrentCigar = -1e300; }},
        {"diamonds owed", [](GameDataModel& game) { game.CurrentDiamond = -1; }},
        {"a capo that the catalogue lacks", [](GameDataModel& game) { game.Managers[5].ManagerId = 5; }},
        {"a capo under another's id", [](GameDataModel& game) { game.Managers[9].ManagerId = 4; }},
        {"a business run by nobody known", [](GameDataModel& game) { game.Businesses[1].ManagerId = 9; }},
        {"a profit that is no number", [](GameDataModel& game) { game.Businesses[0].ProfitStorage = NAN; }},
        {"too many missions", [](GameDataModel& game) { game.Missions.resize(256); }},
        {"a business of a kind that the table lacks", [](GameDataModel& game) { game.Businesses[0].BusinessId = 0; }},
        {"a campaign squad with a capo of no record", [](GameDataModel& game) { game.CigarFight.CapoIds[4] = 9; }},
        {"a last squad with a capo of no record",
         [](GameDataModel& game) { game.CigarFight.PreCigarFightCapoIds[0] = 255; }},
        {"a world squad with a capo of no record",
         [](GameDataModel& game) { game.ConquerTheWorldData.CapoIds[2] = 5; }},
        {"a cycle of no time", [](GameDataModel& game) { game.Businesses[1].TimeCrunchRatio = 0; }},
        {"a cycle without end", [](GameDataModel& game) { game.Businesses[0].TimerInSeconds = INFINITY; }},
        {"a profit below zero", [](GameDataModel& game) { game.Businesses[0].BaseProfit = -1; }},
        {"a price that is no number", [](GameDataModel& game) { game.Businesses[1].CostMultiplier = NAN; }},
        {"no golden safe",
         [](GameDataModel& game) {
             game.Safes.clear();
             game.Safes[1].Id = 1;
             game.Safes[3].Id = 3;
         }},
    };
    for (const auto& [what, spoil] : cases) {
        GameDataModel game = sound;
        spoil(game);
        EXPECT_NE(FindNonsense(game), std::nullopt) << what;
    }
}

}  // namespace
}  // namespace ostrel
