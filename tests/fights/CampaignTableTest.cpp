/*
 * Checks the lookups that walk the campaign's table of fights, the placing of enemies in lanes,
 * and the formulas for enemy strength. The Campaign fixture fills a small table by hand, and its
 * tests step through it with an id that the table's methods both read and move. A step that
 * succeeds returns the row and leaves the id on it; one that fails returns null and leaves the id
 * as it was. The lane and strength tests need no table.
 */
#include <gmock/gmock.h>

#include "game/fights/CigarFightConfig.h"
#include "game/fights/EnemyCalculator.h"
#include "game/fights/LaneBattle.h"

namespace ostrel {
namespace {

// Two stages: the first of three fights, the second of two.
struct Campaign : testing::Test {
    // Stage 1 gets fights 1 to 3 and stage 2 fights 1 and 2. The count per stage, the rows and the
    // highest stage are separate fields and have to agree, as stepping between stages depends on
    // all of them.
    Campaign() {
        tagCigarFightMap& map = table.m_CigarFightConfig;
        for (const auto& [stateId, fights] : {std::pair{1, 3}, std::pair{2, 2}}) {
            map.m_MaxFightIDMap[stateId] = fights;
            for (int fightId = 1; fightId <= fights; ++fightId)
                map.m_CigarFightMap[stateId][fightId] = {stateId, fightId, 2000 + fightId, 1.5f * fightId, {}};
        }
        map.m_MaxState = 2;
    }
    CigarFightConfig table;
};

TEST_F(Campaign, StepsBackAcrossStagesAndNotBeforeTheFirstFight) {
    tagFightId id{2, 1};
    const tagFightConfig* row = table.GetPreFightConfig(id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->FightID, 3);
    // Going back from the first fight of stage 2 needs the length of stage 1, which is 3.
    EXPECT_EQ(id, (tagFightId{1, 3}));

    id = {1, 1};
    EXPECT_EQ(table.GetPreFightConfig(id), nullptr);
    EXPECT_EQ(id, (tagFightId{1, 1}));

    // Past the end, the last fight of the last stage is the one just won.
    id = {3, 1};
    row = table.GetPreFightConfig(id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(id, (tagFightId{2, 2}));
}

TEST_F(Campaign, StepsForwardAcrossStagesAndStopsAtTheLastFight) {
    tagFightId id{1, 3};
    ASSERT_NE(table.GetNextFightConfig(id), nullptr);
    EXPECT_EQ(id, (tagFightId{2, 1}));

    // At the last fight there is no next one, and the id must not be moved on to {3, 1}.
    id = {2, 2};
    EXPECT_EQ(table.GetNextFightConfig(id), nullptr);
    EXPECT_EQ(id, (tagFightId{2, 2}));

    // A stage that the table does not hold gives null too, and the id is kept.
    id = {7, 1};
    EXPECT_EQ(table.GetNextFightConfig(id), nullptr);
    EXPECT_EQ(id, (tagFightId{7, 1}));
}

TEST_F(Campaign, EndsOnlyAtTheFirstFightOfTheStageAfterTheLast) {
    // Being past the last stage is not enough: {3, 1} and {4, 1} count as the end, but {3, 2} does
    // not.
    EXPECT_TRUE(table.CheckEndFight({3, 1}));
    EXPECT_TRUE(table.CheckEndFight({4, 1}));
    EXPECT_FALSE(table.CheckEndFight({3, 2}));
    EXPECT_FALSE(table.CheckEndFight({2, 1}));
    // Stage 2 has only two fights, and stage 5 does not exist. Both lookups give null.
    EXPECT_EQ(table.GetFightConfig({2, 3}), nullptr);
    EXPECT_EQ(table.GetFightConfig({5, 1}), nullptr);
}

TEST_F(Campaign, TheBossIsTheFirstEnemyMarkedAsOne) {
    tagFightConfig row;
    EXPECT_EQ(table.GetBoss(nullptr), CigarFightConfig::NO_BOSS);
    EXPECT_EQ(table.GetBoss(&row), CigarFightConfig::NO_BOSS);
    row.EnemyVec = {{101, 1, 1, 1, ET_Normal}, {102, 1, 1, 1, ET_MiniBoss}, {103, 1, 1, 1, ET_Boss}};
    // The result is an index into the row's enemies, not an enemy's id. A mini-boss counts as a
    // boss, so the one at index 1 is found before the full boss at index 2.
    EXPECT_EQ(table.GetBoss(&row), 1);
}

TEST(LaneBattleSetUp, OnlyTheFirstFiveEnemiesOfARowTakeALane) {
    std::vector<tagEnemy> row;
    for (int id = 101; id <= 107; ++id) row.push_back({id, 1, 1, 1, ET_Normal});
    LaneBattle battle;
    battle.PlaceEnemies(row);
    for (int lane = 0; lane < LANE_COUNT; ++lane) EXPECT_EQ(battle.tagEnemies[lane]->EnemyID, 101 + lane);
    // Placing a shorter row must empty the lanes it does not fill, or enemies of the earlier row
    // would fight on.
    battle.PlaceEnemies(std::span(row).first(2));
    EXPECT_EQ(battle.tagEnemies[1]->EnemyID, 102);
    EXPECT_EQ(battle.tagEnemies[2], nullptr);
}

TEST(EnemyStrength, CountsFractionalLevelsAndKeepsTheStarWithinTheRarity) {
    struct Case {
        float level;
        std::uint8_t star, rarity;
        int power;
    };
    const EnemyCalculator& enemies = EnemyCalculator::instance();
    // Levels are not rounded to whole ones: 0.5 gives 95 where 1 gives 100. Star 0 counts like
    // star 1, and with rarity 0 the star makes no difference, as both rows give 5.
    for (const Case c : std::initializer_list<Case>{{1, 1, 1, 100},
                                                    {10, 3, 2, 285},
                                                    {25, 7, 3, 1944},
                                                    {10.5f, 1, 1, 200},
                                                    {0.5f, 1, 1, 95},
                                                    {1, 0, 1, 100},
                                                    {30, 9, 2, 1490},
                                                    {5, 0, 0, 5},
                                                    {5, 3, 0, 5}}) {
        // The braces turn the star and the rarity into int, since a std::uint8_t would be printed
        // as a character.
        EXPECT_EQ(enemies.GetFightPower(c.level, c.star, c.rarity), c.power)
            << "level " << c.level << ", star " << int{c.star} << ", rarity " << int{c.rarity};
        // Health follows from power alone: a power of 285 gives 2851.
        EXPECT_EQ(enemies.GetHP(c.level, c.star, c.rarity), 10 * c.power + 1);
    }
}

}  // namespace
}  // namespace ostrel
