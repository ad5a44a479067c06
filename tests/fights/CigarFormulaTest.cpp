/*
 * Pins the cigar formulas for income, rewards, the claim multiplier and the price of instant
 * fights to tables of known results. The calculator is a shared instance reached through Cigars(),
 * and each result depends only on the arguments given. Income per minute is the base of the others
 * that pay out: a reward starts from it, multiplied by minutes, and grows beyond that product at
 * higher levels. Results are compared exactly, so any change in rounding shows up here.
 */
#include <gmock/gmock.h>

#include "game/fights/CigarFightCalculator.h"

namespace ostrel {
namespace {

const CigarFightCalculator& Cigars() { return CigarFightCalculator::instance(); }

struct LevelCase {
    float level;
    double value;
};

// Levels of 0 and below earn nothing. The first band follows 10 + 2 * (level - 1), so level 5
// gives 18 and level 10 gives 28. The next begins as soon as level 10 is passed: it follows 46 + 6
// * (level - 11), which gives 43 at 10.5 and 100 at 20.
TEST(CigarFormulas, IncomePerMinuteClimbsInBandsOfTenLevels) {
    for (const LevelCase c : std::initializer_list<LevelCase>{{-3, 0},
                                                              {0, 0},
                                                              {1, 10},
                                                              {5, 18},
                                                              {10, 28},
                                                              {10.5f, 43},
                                                              {11, 46},
                                                              {20, 100},
                                                              {21, 112},
                                                              {25, 131},
                                                              {30, 159},
                                                              {31, 293},
                                                              {40, 418},
                                                              {41, 770},
                                                              {51, 2020},
                                                              {100, 136063}})
        EXPECT_EQ(Cigars().GetIncomePerMin(c.level), c.value) << "level " << c.level;
}

TEST(CigarFormulas, RewardsPayTenMinutesUpToLevelTwentyAndTheMinutesAsked) {
    struct Case {
        int minutes;
        float level;
        double reward, freeGift;
    };
    // At level 20 the income is 100 a minute, and 45 minutes pay no more than 10. At level 21 it
    // is 112, and the minutes count: 45 * 112 = 5040. At level 31 ten minutes of 293 would be
    // 2930, but the reward is 3105 and the free gift 3281.
    for (const Case c : std::initializer_list<Case>{{10, 20, 1000, 1000},
                                                    {45, 20, 1000, 1000},
                                                    {10, 21, 1120, 1120},
                                                    {45, 21, 5040, 5040},
                                                    {10, 31, 3105, 3281},
                                                    {10, 51, 24058, 28379},
                                                    {10, 0, 0, 0}}) {
        EXPECT_EQ(Cigars().GetCigarReward(c.minutes, c.level), c.reward) << c.minutes << " at " << c.level;
        // The reward within a cigar fight is expected to equal the plain one in every row.
        EXPECT_EQ(Cigars().GetCigarRewardInCigarFight(c.minutes, c.level), c.reward);
        EXPECT_EQ(Cigars().GetCigarRewardFreeGift(c.minutes, c.level), c.freeGift) << c.minutes << " at " << c.level;
    }
}

TEST(CigarFormulas, TheVideoClaimMultiplierRoundsToATenthAndStopsAtThree) {
    // The multiplier stays at 1 through level 60 and is 1.2 at 61, with no 1.1 seen between them.
    // From 281 on the cap of 3 holds, as the row for level 900 shows.
    for (const auto& [level, multi] : std::initializer_list<std::pair<float, float>>{{20, 1},
                                                                                     {21, 1},
                                                                                     {60, 1},
                                                                                     {61, 1.2f},
                                                                                     {81, 1.3f},
                                                                                     {100, 1.3f},
                                                                                     {101, 1.4f},
                                                                                     {111, 1.5f},
                                                                                     {251, 2.7f},
                                                                                     {281, 3},
                                                                                     {900, 3}})
        EXPECT_EQ(Cigars().GetClaimMultiWithAdsRewardInCigarFight(level), multi) << "level " << level;
}

TEST(CigarFormulas, InstantFightsCostMoreAndMore) {
    const int prices[] = {20, 20, 20, 40, 40, 60, 60, 80, 80, 100, 120};
    for (int num = 1; num <= 11; ++num) EXPECT_EQ(Cigars().GetDiamondCostInstantFight(num), prices[num - 1]);
    EXPECT_EQ(Cigars().GetDiamondCostInstantFight(0), -100);
    EXPECT_EQ(Cigars().GetDiamondCostInstantFight(-2), -140);
}

}  // namespace
}  // namespace ostrel
