/*
 * Checks the functions that build the records of a new game and those that bring a loaded game up
 * to date with the configuration tables. The tests of the second kind fill a default GameDataModel
 * by hand, pass it to one function, and compare both what must change and what must stay. Owned
 * items, raised levels and conquered continents survive such a pass, while gaps and positions past
 * the end are repaired. The expected starting values are written out here, so a change to the new
 * game's table needs a matching change in this test.
 */
#include "game/core/load/FillIn.h"

#include <gmock/gmock.h>

#include <set>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/ManagerConfig.h"
#include "game/core/config/Config.h"
#include "game/fights/CigarFightConfig.h"
#include "game/world/ConquerTheWorldConfig.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class FillInTest : public testing::Test {
protected:
    // Declared before the engine, which is constructed with it: members are built in this order
    // and destroyed in reverse, so the platform outlives the engine.
    HeadlessPlatform platform;
    Engine engine{platform};
    // A fixed moment, so that each stamp can be compared exactly instead of against a moving
    // clock.
    const DateTime now{2027, 1, 4, 9, 0, 0, DateTimeKind::Local};
};

TEST_F(FillInTest, ANewPlayerStartsWithTheTableOfANewGame) {
    const GameDataModel game = NewGameRecords(1, now);
    EXPECT_EQ(game.RankId, 1);
    EXPECT_EQ(game.CurrentBalance, 50);
    EXPECT_EQ(game.CurrentCigar, 0);
    EXPECT_EQ(game.CurrentDiamond, 20);
    EXPECT_EQ(game.TimeStamp, now);
    EXPECT_THAT(game.ListBottomUnlock, ElementsAre(0, 0, 1, 0, 0));
    EXPECT_EQ(game.DailyTaskDayId, 1);

    // The expected columns of one safe. The rows below are compared in step with the map, so their
    // order counts as well as their values.
    struct Safe {
        int id;
        const char* name;
        int item;
        std::vector<std::uint8_t> drops;
        int every, rarity;
    };
    const Safe safes[]{{1, "Free Safe", 0, {90, 9, 1}, 255, 1},
                       {2, "Golden Safe", 602, {88, 11, 1}, 10, 2},
                       {3, "Mystery Safe", 603, {0, 89, 11}, 10, 3}};
    // This has to stop the test on a mismatch, because the loop below advances an iterator once
    // for each expected row without checking for the end.
    ASSERT_EQ(game.Safes.size(), 3u);
    auto entry = game.Safes.begin();
    for (const Safe& safe : safes) {
        EXPECT_EQ(entry->first, safe.id);
        // The post-increment moves on to the next safe while the reference stays on the current
        // one.
        const SafeModel& model = (entry++)->second;
        EXPECT_EQ(model.Id, safe.id);
        EXPECT_EQ(model.Name, safe.name);
        EXPECT_EQ(model.ItemId, safe.item);
        EXPECT_EQ(model.DropRate, safe.drops);
        EXPECT_EQ(model.NumberOpenGuaranteedCapo, safe.every);
        EXPECT_EQ(model.NumberOpenGuaranteedCapoRarity, safe.rarity);
        // Three counters that start at zero, compared through their sum.
        EXPECT_EQ(model.NumberOpened + model.AccumulationKey + model.DiamondCost, 0);
    }

    EXPECT_EQ(game.CigarFight.TimeClaim, now);
    EXPECT_EQ(game.CigarFight.TimeStamp, now);
    EXPECT_EQ(game.CigarFight.StateId, 1);
    EXPECT_EQ(game.CigarFight.FightId, 1);
    EXPECT_EQ(game.CigarFight.MaxTimer, 1800);
    EXPECT_EQ(game.CigarFight.CapoIds, EMPTY_SQUAD);
    EXPECT_EQ(game.ExclusiveContract.ContractLevelPremium, 255);
    EXPECT_EQ(game.PiggyBankData.Level, 1);
    EXPECT_EQ(game.ConquerTheWorldData.CapoIds, EMPTY_SQUAD);
    // Collected in the order of iteration, so the check after the loop covers the order of the
    // seven continents and not just their presence.
    std::vector<int> keys;
    for (const auto& [id, continent] : game.ConquerTheWorldData.Continents) {
        keys.push_back(id);
        EXPECT_EQ(continent.Id, id);
        EXPECT_EQ(continent.FightId, 1);
        EXPECT_THAT(continent.CurRatioHPEnemy, ElementsAre(1, 1, 1, 1, 1));
        // Claim times of continents are in UTC, unlike the local stamps compared above; only the
        // kind is checked here, not the moment.
        EXPECT_EQ(continent.TimeClaim.Kind(), DateTimeKind::Utc);
    }
    EXPECT_THAT(keys, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(FillInTest, TheFirstFightsBackgroundIsOneOfThree) {
    std::set<int> maps;
    // The map is drawn when the model is constructed, so each pass builds a new one. With even
    // draws, the chance that 200 passes miss one of three maps is about 3 x (2/3)^200, far too
    // small to make the test flicker. Comparing whole sets also rejects a fourth value.
    for (int i = 0; i < 200; ++i) maps.insert(CigarFightModel(now).MapId);
    EXPECT_EQ(maps, (std::set<int>{0, 1, 2}));
}

TEST_F(FillInTest, NewStashRowsAreAddedAndOwnedOnesKept) {
    GameDataModel game;
    game.Stashs[602] = {9, 1, 602, 2, 14};
    // The row for 602 differs from the owned record in its first and fourth values (1 and 0
    // against 9 and 2), so overwriting the record would show. The row for 701 has four values; the
    // fifth one of the new record starts at 0.
    AddMissingStash(game, {{1, 1, 602, 0}, {2, 2, 701, 3}});
    EXPECT_EQ(game.Stashs.at(602), (ItemInStashModel{9, 1, 602, 2, 14}));
    EXPECT_EQ(game.Stashs.at(701), (ItemInStashModel{2, 2, 701, 3, 0}));
}

TEST_F(FillInTest, ACaposRecordTakesItsRowWithTheStarThatItsRarityAllows) {
    tagManagerConfig row;
    row.ManagerId = 12;
    row.Name = "Sal";
    row.ManagerType = 2;
    row.Country = 3;
    row.Unlocked = true;
    row.Level = 4;
    row.BusinessTarget = 7;
    row.CapoNumber = 2;
    row.Skills = {1, 3};
    struct Case {
        std::uint8_t rarity, star, expected;
    };
    // The star is held between limits that depend on the rarity: with rarity 2 a star of 0 is
    // raised to 3, with rarity 3 a star of 25 is lowered to 20, and 9 lies within the limits and
    // stays.
    for (const Case c : {Case{2, 0, 3}, Case{3, 25, 20}, Case{3, 9, 9}}) {
        row.RarityType = c.rarity;
        row.Star = c.star;
        const ManagerModel capo = BuildCapo(row);
        EXPECT_EQ(capo.Star, c.expected) << int(c.rarity) << " " << int(c.star);
        // The highest level follows from the corrected star, not from the one in the row: for the
        // row with 25 it is looked up for 20. The highest star depends on the rarity alone.
        EXPECT_EQ(capo.MaxLevel, ManagerCalculator::instance().GetMaxLevel(c.expected));
        EXPECT_EQ(capo.MaxStar, ManagerCalculator::instance().GetMaxStar(c.rarity));
    }
    // The row still holds the last case, rarity 3 with star 9; the remaining fields are plain
    // copies that do not depend on either.
    const ManagerModel capo = BuildCapo(row);
    EXPECT_EQ(capo.ManagerId, 12);
    EXPECT_EQ(capo.Name, "Sal");
    EXPECT_EQ(capo.ManagerType, 2);
    EXPECT_EQ(capo.Country, 3);
    EXPECT_TRUE(capo.Unlocked);
    EXPECT_EQ(capo.Level, 4);
    EXPECT_EQ(capo.BusinessTarget, 7);
    EXPECT_EQ(capo.CapoNumber, 2);
    EXPECT_THAT(capo.Skills, ElementsAre(1, 3));
    // The value -1 stands for health that has not been set yet; InitWhenUpdateNewVersion replaces
    // it, as a later test shows.
    EXPECT_EQ(capo.CurRatioHP_ConquerTheWorld, -1);
}

// Rows have to be matched by id. Two records against two rows would look complete to a comparison
// of sizes, and capo 2 would never be added.
TEST_F(FillInTest, MissingCaposAreAddedWhateverTheCounts) {
    GameDataModel game;
    game.Managers[1].ManagerId = 1;
    game.Managers[1].Level = 30;
    game.Managers[99].ManagerId = 99;  // No longer in the catalogue, so there are as many records as rows.
    std::vector<tagManagerConfig> catalogue(2);
    catalogue[0].ManagerId = 1;
    catalogue[1].ManagerId = 2;
    // The builder is passed in, so this test needs no real capo tables. It gives level 1, which
    // tells a new record from the owned one at level 30.
    AddMissingCapos(game, catalogue, [](const tagManagerConfig& row) {
        ManagerModel capo;
        capo.ManagerId = row.ManagerId;
        capo.Level = 1;
        return capo;
    });
    EXPECT_EQ(game.Managers.size(), 3u);
    EXPECT_EQ(game.Managers.at(1).Level, 30);
    EXPECT_EQ(game.Managers.at(2).Level, 1);
    EXPECT_EQ(game.Managers.at(2).CurRatioHP_ConquerTheWorld, -1);
}

TEST_F(FillInTest, AnOlderFileGetsTheWorldAndTheHealthItLacks) {
    GameDataModel game;
    // Unset health becomes full for an unlocked capo and zero for a locked one; health of 0.5 is
    // already set and must not be healed by loading.
    for (const auto& [id, unlocked, health] :
         {std::tuple{1, true, -1.0f}, std::tuple{2, false, -1.0f}, std::tuple{3, true, 0.5f}}) {
        game.Managers[id].Unlocked = unlocked;
        game.Managers[id].CurRatioHP_ConquerTheWorld = health;
    }
    InitWhenUpdateNewVersion(game);
    EXPECT_EQ(game.Managers.at(1).CurRatioHP_ConquerTheWorld, 1.0f);
    EXPECT_EQ(game.Managers.at(2).CurRatioHP_ConquerTheWorld, 0.0f);
    EXPECT_EQ(game.Managers.at(3).CurRatioHP_ConquerTheWorld, 0.5f);
    EXPECT_EQ(game.ConquerTheWorldData.Continents.size(), 7u);

    // The second call shows that the step can run on a game that already has its continents: it
    // must not build them anew and lose a conquest.
    game.ConquerTheWorldData.Continents.at(3).IsColony = true;
    InitWhenUpdateNewVersion(game);
    EXPECT_TRUE(game.ConquerTheWorldData.Continents.at(3).IsColony);
}

TEST_F(FillInTest, ACampaignPositionPastItsStageGoesBackToItsLastFight) {
    tagCigarFightMap campaign;
    campaign.m_MaxState = 3;
    campaign.m_MaxFightIDMap = {{1, 8}, {2, 6}, {3, 8}};
    struct Case {
        int stage, fight, expected;
    };
    // Stage 2 has 6 fights, so fight 9 goes back to 6, while 6 and 3 are kept. Stage 4 is past the
    // last stage and has no entry in the map, so its fight 9 stays as it is.
    for (const Case c : {Case{2, 9, 6}, Case{2, 6, 6}, Case{2, 3, 3}, Case{4, 9, 9}}) {
        GameDataModel game;
        game.CigarFight.StateId = c.stage;
        game.CigarFight.FightId = c.fight;
        UpdateCigarFight(game, campaign);
        EXPECT_EQ(game.CigarFight.FightId, c.expected) << c.stage << " " << c.fight;
    }
}

// Builds a market whose first row is an ordinary item (type 2, item 901), followed by the given
// number of capo offers (type 1) whose item id 0 is still to be filled in.
std::vector<tagItemInBlackMarket> Market(int capoOffers) {
    std::vector<tagItemInBlackMarket> rows{{1, 2, 901, 5, 10}};
    for (int i = 0; i < capoOffers; ++i) rows.push_back({2 + i, 1, 0, 1, 100});
    return rows;
}

// Picks the capo ids out of the rows in row order, so that they can be compared with the saved
// list position by position.
std::vector<int> Offered(const std::vector<tagItemInBlackMarket>& rows) {
    std::vector<int> ids;
    for (const tagItemInBlackMarket& row : rows) {
        if (row.TypeId == 1) ids.push_back(row.ItemId);
    }
    return ids;
}

TEST_F(FillInTest, TheBlackMarketOffersTheSavedCaposOrDrawsNewOnes) {
    GameDataModel game;
    // The even ids, six of the twelve, have rarity 3 and can be drawn; the odd ones have rarity 2
    // and must never turn up in a new draw.
    for (int id = 1; id <= 12; ++id) game.Managers[id].RarityType = static_cast<std::uint8_t>(id % 2 == 0 ? 3 : 2);
    game.ConquerTheWorldData.BlackMarketCapos = {8, 2, 6};

    // Three offers match the three saved ids, so these are put back in their saved order, 8, 2, 6,
    // and the ordinary item is left alone.
    std::vector<tagItemInBlackMarket> rows = Market(3);
    UpdateBlackMarket(game, rows);
    EXPECT_THAT(Offered(rows), ElementsAre(8, 2, 6));
    EXPECT_EQ(rows[0].ItemId, 901);

    // Four offers no longer match three saved ids, so the whole list is drawn again and stored in
    // the game, where the next load will find it.
    rows = Market(4);
    UpdateBlackMarket(game, rows);
    const std::vector<int> drawn = game.ConquerTheWorldData.BlackMarketCapos;
    EXPECT_EQ(Offered(rows), drawn);
    ASSERT_EQ(drawn.size(), 4u);
    // A set drops repeats, so a size of 4 means that no capo is offered twice.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 4u);
    for (const int id : drawn) EXPECT_EQ(game.Managers.at(id).RarityType, 3) << id;
}

TEST_F(FillInTest, ColoniesTakeTheTributeOfTheTable) {
    GameDataModel game;
    game.ConquerTheWorldData.InitContinents();
    game.ConquerTheWorldData.Continents.at(1).IsColony = true;
    game.ConquerTheWorldData.Continents.at(2).IsColony = true;
    tagConquerTheWorldFightMap world;
    // Continent 1 is a colony with a row, 2 a colony without one, and 3 has a row but is no
    // colony; only 1 may change. Hours become seconds: 8 x 3600 = 28800.
    world.m_MapMaxIdleTimeInHourTribute = {{1, 8}, {3, 4}};
    world.m_MapLevelIncomeTribute = {{1, 2.5f}, {3, 1}};
    UpdateConquerTheWorld(game, world);
    const auto& continents = game.ConquerTheWorldData.Continents;
    EXPECT_EQ(continents.at(1).MaxTimer, 28800);
    EXPECT_EQ(continents.at(1).LevelIncome, 2.5f);
    EXPECT_EQ(continents.at(2).MaxTimer, 0);  // No cap in the table.
    EXPECT_EQ(continents.at(3).MaxTimer, 0);  // Not a colony.
}

}  // namespace
}  // namespace ostrel
