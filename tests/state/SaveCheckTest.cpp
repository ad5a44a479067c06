/*
 * Builds one game that FindNonsense accepts, then spoils a copy of it in one way per case and
 * expects a complaint. The answer is an optional, where nullopt means that the game makes sense.
 * The config singletons are cut down first, so that the limits the game is held to are small and
 * known here. The sound game sits on many of those limits on purpose, which pins down both sides
 * of them.
 */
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
    // Rank 1 gets three entries. The two businesses of the sound game fit, and the case that
    // resizes them to four goes over.
    RankConfig::instance().m_Ranks[1].resize(3);
    // The catalogue knows capos 4 and 9, but the sound game holds a record for 4 alone. That keeps
    // two faults apart: 5 is missing from the catalogue, while 9 is a real capo that this game has
    // no record of, so no business, squad or black market may name it.
    ManagerConfig::instance().m_Managers.resize(2);
    ManagerConfig::instance().m_Managers[0].ManagerId = 4;
    ManagerConfig::instance().m_Managers[1].ManagerId = 9;

    GameDataModel sound;
    sound.RankId = 1;
    // Size alone is no fault: a huge finite balance passes, while NaN, infinity and amounts below
    // zero are refused in the cases.
    sound.CurrentBalance = 1e300;
    // The key and the record's own id must agree. The case that files ManagerId 4 under key 9 is
    // refused, although the catalogue knows both numbers.
    sound.Managers[4].ManagerId = 4;
    // Makes 6 a kind that the table knows. Both businesses use it, and the case that sets kind 0
    // is refused.
    BusinessConfig::instance().m_BusinessMap[6] = {};
    sound.Businesses.emplace_back().ManagerId = 4;
    // A business may name no manager: 0 passes here without a record.
    sound.Businesses.emplace_back().ManagerId = 0;
    for (BusinessModel& business : sound.Businesses) {
        business.BusinessId = 6;
        business.TimerInSeconds = 3;
        business.TimeCrunchRatio = 0.5f;
    }
    for (const std::uint8_t safe : {1, 2, 3}) sound.Safes[safe].Id = safe;
    // Both -1 and 0 pass as places without a capo. Any other number needs a record in Managers,
    // which is why 9, 255 and 5 fail in the squad cases.
    sound.CigarFight.CapoIds = {4, -1, 0, -1, -1};
    sound.Managers[4].Skills = {1, 2, 3};
    // Full health, exactly 1, is still allowed; the cases refuse 2, -0.5 and NaN.
    sound.Managers[4].CurRatioHP_ConquerTheWorld = 1;
    sound.Managers[4].CurAddRatioDodge_CTW = 0.4f;
    // The highest tier that passes; the case with 4 is refused.
    sound.Managers[4].MaxTierBoosterCrit_CTW = 3;
    sound.ConquerTheWorldData.BlackMarketCapos = {4};
    // Must come before the lines and cases that use Continents.at(), which throws for an entry
    // that does not exist. The cases reach as far as continent 7.
    sound.ConquerTheWorldData.InitContinents();
    sound.ConquerTheWorldData.Continents.at(1).TotalIncome = 99.9;
    // Takes in both ends of the range, 0 and 1, and a value between them. The cases go just
    // outside it with -1 and 1.5, and try NaN in the last place of another continent.
    sound.ConquerTheWorldData.Continents.at(1).CurRatioHPEnemy = {0, 0.5f, 1, 1, 0};
    // An empty stash is sound; only a count below zero is refused.
    sound.Stashs[900] = {.Id = 900, .ItemId = 900, .Value = 0};
    EXPECT_EQ(FindNonsense(sound), std::nullopt);

    // Each entry pairs the words printed on a failure with a function that does a single kind of
    // damage. The sound game has passed just above, so a complaint about a copy can come only from
    // that damage.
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
        {"more businesses than the street has",
         [](GameDataModel& game) { game.Businesses.resize(4, game.Businesses.front()); }},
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
        {"a skill of no id", [](GameDataModel& game) { game.Managers.at(4).Skills[1] = 0; }},
        {"a skill beyond the three", [](GameDataModel& game) { game.Managers.at(4).Skills[2] = 4; }},
        {"a capo's world health that is no number",
         [](GameDataModel& game) { game.Managers.at(4).CurRatioHP_ConquerTheWorld = NAN; }},
        {"a capo's world health below nothing",
         [](GameDataModel& game) { game.Managers.at(4).CurRatioHP_ConquerTheWorld = -0.5f; }},
        {"a capo's world health above full",
         [](GameDataModel& game) { game.Managers.at(4).CurRatioHP_ConquerTheWorld = 2; }},
        {"a booster's bonus below zero", [](GameDataModel& game) { game.Managers.at(4).CurAddRatioHP_CTW = -1; }},
        {"a booster's bonus without end",
         [](GameDataModel& game) { game.Managers.at(4).CurAddRatioFightPower_CTW = INFINITY; }},
        {"a booster of no tier", [](GameDataModel& game) { game.Managers.at(4).MaxTierBoosterHP_CTW = 4; }},
        {"a black market that offers a capo of no record",
         [](GameDataModel& game) { game.ConquerTheWorldData.BlackMarketCapos.push_back(9); }},
        {"a tribute that is no number",
         [](GameDataModel& game) { game.ConquerTheWorldData.Continents.at(2).TotalIncome = NAN; }},
        {"a tribute owed", [](GameDataModel& game) { game.ConquerTheWorldData.Continents.at(7).TotalIncome = -1e9; }},
        {"a tribute's time below zero",
         [](GameDataModel& game) { game.ConquerTheWorldData.Continents.at(1).CurrentTimer = -1; }},
        {"a tribute's time without end",
         [](GameDataModel& game) { game.ConquerTheWorldData.Continents.at(1).CurrentTimer = INFINITY; }},
        {"an enemy's health that is no number",
         [](GameDataModel& game) { game.ConquerTheWorldData.Continents.at(3).CurRatioHPEnemy[4] = NAN; }},
        {"an enemy's health below nothing",
         [](GameDataModel& game) { game.ConquerTheWorldData.Continents.at(1).CurRatioHPEnemy[0] = -1; }},
        {"an enemy's health above full",
         [](GameDataModel& game) { game.ConquerTheWorldData.Continents.at(1).CurRatioHPEnemy[2] = 1.5f; }},
        {"a campaign's income that is no number", [](GameDataModel& game) { game.CigarFight.TotalIncome = NAN; }},
        {"a campaign's income owed", [](GameDataModel& game) { game.CigarFight.TotalIncome = -5; }},
        {"a campaign's time below zero", [](GameDataModel& game) { game.CigarFight.CurrentTimer = -1; }},
        {"a campaign's family bonus without end",
         [](GameDataModel& game) { game.CigarFight.FamilyBonusMulti = INFINITY; }},
        {"a stash count below zero", [](GameDataModel& game) { game.Stashs.at(900).Value = -1; }},
        {"no golden safe",
         [](GameDataModel& game) {
             // Safes 1 and 3 come back under their right ids, so the gap at 2 is the only thing
             // left to find.
             game.Safes.clear();
             game.Safes[1].Id = 1;
             game.Safes[3].Id = 3;
         }},
    };
    for (const auto& [what, spoil] : cases) {
        // A fresh copy for every case; damage left over from an earlier one would hide a check
        // that no longer works.
        GameDataModel game = sound;
        spoil(game);
        EXPECT_NE(FindNonsense(game), std::nullopt) << what;
    }
}

}  // namespace
}  // namespace ostrel
