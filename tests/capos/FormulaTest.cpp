/*
 * Pins the capo formulas to worked values: income, fight power, hit points, level costs, stars,
 * level caps and skill levels. Most are pure functions of level, star and rarity, so the tests
 * call them straight on the shared calculator without setting anything up; the last test asks
 * questions about a roster instead. Rarities run from 1 to 3, and values outside that range are
 * tried too, since the formulas answer them with a fallback. Skill levels and their requirements
 * are checked against each other as inverses.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "Roster.h"
#include "game/capos/ManagerCalculator.h"

namespace ostrel {
namespace {

const ManagerCalculator& Formulas() { return ManagerCalculator::instance(); }

struct Capo {
    int level;
    std::uint8_t star, rarity;
};

TEST(CapoFormulas, IncomeMultiplierGrowsByLevelThenByFactor) {
    struct Case {
        Capo capo;
        double income;
    };
    // At its first star a capo earns 2 a level if rare, 4 if epic and 20 if legendary, which holds
    // up to level 7: 6 x 2 = 12, 7 x 4 = 28, 7 x 20 = 140. A second star on a rare capo makes 12
    // into 18. By level 20 growth is far steeper, 272 where 2 a level would give 40.
    for (const Case& c : {
             Case{{1, 1, 1}, 2},
             {{6, 1, 1}, 12},
             {{7, 1, 1}, 14},
             {{6, 2, 1}, 18},
             {{20, 1, 1}, 272},
             {{1, 2, 1}, 3},  // 1.5 x 2, not truncated below level 7
             {{1, 3, 2}, 4},
             {{7, 3, 2}, 28},
             {{1, 5, 3}, 20},
             {{6, 5, 3}, 120},
             {{7, 5, 3}, 140},
             {{1, 4, 3}, 10},  // a star below the first halves it
             {{3, 9, 0}, 3},
             {{7, 9, 0}, 7},  // no rarity: one a level, stars ignored
         }) {
        // The unary plus prints the one-byte values as numbers; without it they would come out as
        // characters.
        EXPECT_EQ(Formulas().GetIncomeMultiplier(c.capo.level, c.capo.star, c.capo.rarity), c.income)
            << c.capo.level << ' ' << +c.capo.star << ' ' << +c.capo.rarity;
    }
}

TEST(CapoFormulas, EstimatedIncomeTakesATypicalStarAndRarity) {
    // Levels 1 and 20 give what a rare capo with one star earns. Level 20 is also the cap for one
    // star, and the estimate nearly doubles at 21.
    for (const auto& [level, income] : {std::pair{1, 2.0}, {20, 272.0}, {21, 510.0}, {41, 59384.0}}) {
        EXPECT_EQ(Formulas().EstimateIncomeMultiplier(level), income) << level;
    }
}

TEST(CapoFormulas, FightPowerAddsMoreInEachBlockOfTenLevels) {
    struct Case {
        Capo capo;
        int power;
    };
    // A rare capo gains 10 a level up to level 10, then 20, 30 and 40 in the next blocks. Level 10
    // gives 100 + 9 x 10 = 190 and level 11 gives 210. Level 20 would be 390, and the second star
    // raises it by a fifth to 468. Without a rarity the same pattern runs in ones: 1 + 9 + 2 x 2 =
    // 14.
    for (const Case& c : {Case{{1, 1, 1}, 100},
                          {{10, 1, 1}, 190},
                          {{11, 1, 1}, 210},
                          {{20, 2, 1}, 468},
                          {{40, 2, 1}, 1308},
                          {{1, 3, 2}, 150},
                          {{1, 5, 3}, 250},
                          {{1, 6, 3}, 300},
                          {{12, 0, 0}, 14}}) {
        EXPECT_EQ(Formulas().GetFightPower(c.capo.level, c.capo.star, c.capo.rarity), c.power) << c.capo.level;
        EXPECT_EQ(Formulas().GetHP(c.capo.level, c.capo.star, c.capo.rarity), c.power * 10 + 1);
    }
}

TEST(CapoFormulas, LevelCostDoublesEveryTenLevelsFromThirtyOne) {
    // Levels 2 to 10 cost 10 times the level, while level 1 costs 5. Level 11 doubles the price to
    // 200, and 40 more a level leads to 560 at level 20. After the next doubling to 1120 the cost
    // grows by about 4 percent a level, reaching 1594 at level 30. The pairs 30 and 31, and 40 and
    // 41, show the later doublings.
    for (const auto& [level, cost] : {std::pair{1, 5.0},
                                      {2, 20.0},
                                      {10, 100.0},
                                      {11, 200.0},
                                      {20, 560.0},
                                      {21, 1120.0},
                                      {30, 1594.0},
                                      {31, 3315.0},
                                      {40, 4719.0},
                                      {41, 9816.0},
                                      {100, 3177316.0}}) {
        EXPECT_EQ(Formulas().NextUpgradeCost(level), cost) << level;
    }
}

TEST(CapoFormulas, LevelCostOutgrowsSixtyFourBitsAndStaysWhole) {
    // Unsigned 64-bit integers end near 1.8e19 and this cost is about 1.2e30, so costs have to
    // stay in double and must not pass through an integer on the way.
    const double cost = Formulas().NextUpgradeCost(600);
    EXPECT_GT(cost, std::ldexp(1.0, 64));
    EXPECT_DOUBLE_EQ(cost, 1.175498302041688347e30);
    EXPECT_EQ(cost, std::trunc(cost));
}

TEST(CapoFormulas, StarsByRarityAndLevelCapsByStar) {
    EXPECT_EQ(Formulas().GetInitStar(1), 1);
    EXPECT_EQ(Formulas().GetInitStar(2), 3);
    EXPECT_EQ(Formulas().GetInitStar(3), 5);
    EXPECT_EQ(Formulas().GetInitStar(4), 0);
    EXPECT_EQ(Formulas().GetMaxStar(1), 2);
    EXPECT_EQ(Formulas().GetMaxStar(2), 5);
    EXPECT_EQ(Formulas().GetMaxStar(3), 20);
    EXPECT_EQ(Formulas().GetMaxStar(0), 0);
    // The cap rises by 20 levels a star up to star 5 and by 40 after that: 100 + 40 = 140 at star
    // 6 and 100 + 15 x 40 = 700 at star 20.
    for (const auto& [star, cap] : {std::pair{1, 20}, {2, 40}, {5, 100}, {6, 140}, {20, 700}}) {
        EXPECT_EQ(Formulas().GetMaxLevel(star), cap) << star;
    }
}

TEST(CapoFormulas, SkillLevelsFollowTheCapoLevel) {
    struct Case {
        std::uint8_t slot;
        int level;
        std::uint8_t rarity, skill;
    };
    // Most thresholds are tried from both sides, such as levels 24 and 25 for the first skill of a
    // rare capo. A slot the rarity does not have stays at 0 at any level tried. The third
    // legendary skill starts at level 25 and gains one every 60 levels, so level 685 = 25 + 11 x
    // 60 gives skill level 12.
    for (const Case& c :
         {Case{1, 1, 1, 1}, {1, 24, 1, 1}, {1, 25, 1, 2}, {1, 40, 1, 2},   {2, 40, 1, 0},  {1, 24, 2, 1},
          {1, 25, 2, 2},    {1, 65, 2, 3}, {2, 14, 2, 0}, {2, 15, 2, 1},   {2, 45, 2, 2},  {2, 85, 2, 3},
          {3, 100, 2, 0},   {1, 44, 3, 1}, {1, 45, 3, 2}, {1, 105, 3, 3},  {2, 15, 3, 1},  {2, 65, 3, 2},
          {3, 24, 3, 0},    {3, 25, 3, 1}, {3, 85, 3, 2}, {3, 685, 3, 12}, {4, 100, 3, 0}, {1, 50, 0, 0}}) {
        EXPECT_EQ(Formulas().GetLevelOfSkill(c.slot, c.level, c.rarity), c.skill)
            << +c.slot << ' ' << c.level << ' ' << +c.rarity;
    }
    EXPECT_EQ(Formulas().GetMaxLevelOfSkill(1, 1), 2);
    EXPECT_EQ(Formulas().GetMaxLevelOfSkill(2, 2), 3);
    EXPECT_EQ(Formulas().GetMaxLevelOfSkill(3, 3), 12);
    EXPECT_EQ(Formulas().GetMaxLevelOfSkill(1, 0), 0);
}

TEST(CapoFormulas, SkillRequirementsInvertTheSkillLevels) {
    // A rare or epic capo has no third skill and a capo without rarity has none at all, so no
    // level is enough.
    EXPECT_EQ(Formulas().GetReqLevelCapoOfSkill(3, 1, 1), ManagerCalculator::NEVER);
    EXPECT_EQ(Formulas().GetReqLevelCapoOfSkill(3, 1, 2), ManagerCalculator::NEVER);
    EXPECT_EQ(Formulas().GetReqLevelCapoOfSkill(1, 1, 0), ManagerCalculator::NEVER);
    // The requirement is not cut off at the highest skill level: a rare capo's first skill ends at
    // 2, yet level 3 is answered with 50.
    EXPECT_EQ(Formulas().GetReqLevelCapoOfSkill(1, 3, 1), 50);
    EXPECT_EQ(Formulas().GetReqLevelCapoOfSkill(2, 3, 2), 85);
    EXPECT_EQ(Formulas().GetReqLevelCapoOfSkill(3, 12, 3), 685);
    // Each reachable skill level comes exactly at its requirement.
    for (std::uint8_t rarity = 1; rarity <= 3; ++rarity) {
        for (std::uint8_t slot = 1; slot <= 3; ++slot) {
            for (std::uint8_t skill = 1; skill <= Formulas().GetMaxLevelOfSkill(slot, rarity); ++skill) {
                const int level = Formulas().GetReqLevelCapoOfSkill(slot, skill, rarity);
                if (level == ManagerCalculator::NEVER) continue;
                EXPECT_EQ(Formulas().GetLevelOfSkill(slot, level, rarity), skill);
                // A first skill is there from level 1, and no level below that exists to compare
                // with.
                if (level > 1) {
                    EXPECT_EQ(Formulas().GetLevelOfSkill(slot, level - 1, rarity), skill - 1);
                }
            }
        }
    }
}

TEST(CapoFormulas, RosterQuestionsCountOwnedAndMissingCapos) {
    Roster roster;
    roster.Add(7, 2, 1, 1).Level = 30;
    roster.Add(3, 1, 1, 1, 0, false).Level = 12;
    roster.Add(9, 2, 2, 3, 0, false).Level = 5;
    roster.Add(1, 3, 3, 2).Level = 12;
    // Capo 9 is listed although it is not owned; the rarity alone decides.
    EXPECT_THAT(Formulas().GetListCapos(roster.Managers(), 2), testing::ElementsAre(7, 9));
    EXPECT_THAT(Formulas().GetListCapos(roster.Managers(), 4), testing::IsEmpty());
    // The level asked for counts as reached: 30, 12 and 12 make three, one of them on a capo that
    // is not owned.
    EXPECT_EQ(Formulas().GetNumberCapoHasHigherLevel(roster.Managers(), 12), 3);
    EXPECT_EQ(Formulas().GetNumberCapoHasHigherLevel(roster.Managers(), 31), 0);
}

}  // namespace
}  // namespace ostrel
