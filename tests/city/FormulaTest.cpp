/*
 * Checks the city's formulas: the cycle, profit and price of each slot, the milestones, the price
 * of a new business, and how many levels the cash can pay for. Most results are pure functions of
 * their arguments, but some read shared state, such as the rank, the current cash or the profit
 * per second, which the test sets just before the call.
 */
#include <bit>
#include <cmath>

#include "CityFixture.h"
#include "game/capos/ManagerCalculator.h"
#include "game/city/BusinessCalculator.h"

namespace ostrel {
namespace {

using FormulaTest = CityFixture;

const BusinessCalculator& Formulas() { return BusinessCalculator::instance(); }

TEST_F(FormulaTest, SlotsSetCycleProfitAndPrice) {
    struct Slot {
        int index;
        float seconds;
        double profit, cost;
    };
    const double profit10 = 1.9073486328125e22, cost10 = std::bit_cast<double>(0x44B4D7167CB2FB95ull);
    // Up to slot 10 the cycle doubles per slot, the profit grows 250 times and the price 300
    // times. After it the factors are 1.25, 62.5 and 75, so slot 11 takes 1024 x 1.25 = 1280
    // seconds.
    const Slot slots[] = {
        {1, 2, 5, 5},
        {2, 4, 1250, 1500},
        {10, 1024, profit10, cost10},
        {11, 1280, profit10 * 62.5, cost10 * 75},
        {12, 1600, profit10 * 62.5 * 62.5, cost10 * 75 * 75},
    };
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.index);
        EXPECT_EQ(Formulas().TimerInSeconds(slot.index), slot.seconds);
        EXPECT_EQ(Formulas().BaseProfit(slot.index), slot.profit);
        EXPECT_EQ(Formulas().BaseCost(slot.index), slot.cost);
    }
    // The late branch of the price takes over from 5 x 300^9 as double arithmetic gives it, not from the nearest.
    EXPECT_NE(cost10, 9.8415e22);
    EXPECT_EQ(Formulas().BaseCost(10), 5.0 * std::pow(300.0, 9.0));
    EXPECT_EQ(Formulas().CostMultiplier(1), 1.1f);
    EXPECT_EQ(Formulas().CostMultiplier(10), 1.19f);
}

TEST_F(FormulaTest, MilestonesDoubleTheProfit) {
    const std::pair<int, double> multipliers[] = {{0, 1},  {24, 1},  {25, 2},  {49, 2},   {50, 4},
                                                  {99, 4}, {100, 8}, {149, 8}, {150, 16}, {200, 32}};
    for (const auto& [level, multiplier] : multipliers) EXPECT_EQ(Formulas().GetProfitMultiplier(level), multiplier);

    // The milestone above is strictly higher and the one below may be the level itself: 25 lies
    // between 50 and 25. Below 25 the lower bound is 0.
    const std::tuple<int, int, int> milestones[] = {{0, 25, 0},    {24, 25, 0},   {25, 50, 25},   {49, 50, 25},
                                                    {50, 100, 50}, {99, 100, 50}, {100, 150, 100}};
    for (const auto& [level, above, below] : milestones) {
        SCOPED_TRACE(level);
        EXPECT_EQ(BusinessHandler::SupLevel(level), above);
        EXPECT_EQ(BusinessHandler::InfLevel(level), below);
    }
}

TEST_F(FormulaTest, ThePriceOfABusinessIsAnHourOfThePreviousOnesIncome) {
    EXPECT_EQ(Formulas().BuyCost(1, 30), 50);
    // Rank 1: the level 50 - 40 - 30 is raised to 100, where the milestones give 8. Rank 10: level 430 gives 512.
    const std::pair<int, double> ranks[] = {{1, 8 * 100}, {10, 512 * 430}};
    for (const auto& [rank, levelTimesMilestone] : ranks) {
        Game().RankId = static_cast<std::uint8_t>(rank);
        const double income = GameHandler::instance().GetRankIncomeMultiplier() * 3600.0 *
                              ManagerCalculator::instance().EstimateIncomeMultiplier(7);
        // The previous slot is the first, which earns 5 in 2 seconds.
        EXPECT_DOUBLE_EQ(Formulas().BuyCost(2, 7), income * levelTimesMilestone * 5 / 2) << rank;
    }
}

TEST_F(FormulaTest, LevelsCostTheirSumAndTheCashSaysHowMany) {
    BusinessHandler& business = Build(AddBusiness(1, 2, 1));
    const double r = 1.1f;
    EXPECT_EQ(business.NextStoreCost(), std::trunc(5 * r));
    // 5 x (r + r^2 + r^3) is 18.205...
    EXPECT_EQ(business.TotalStoreCost(3), 18);

    // The count uses prices before truncation: 5 buys nothing because the level costs 5.5, and 18
    // buys only two because three cost 18.205. Four cost 25.53, hence 3 at 25 and 4 at 26.
    const std::pair<double, int> cash[] = {{5, 0}, {11, 1}, {18, 2}, {18.3, 3}, {25, 3}, {26, 4}};
    for (const auto& [amount, levels] : cash) {
        GameHandler::instance().CurrentCash = amount;
        EXPECT_EQ(Formulas().GetMaxStepUpgrade(5, 1.1f, 1, 1), levels) << amount;
    }
    // An investor who divides prices by 2 makes 36.4 of cash worth what 18.2 was.
    GameHandler::instance().CurrentCash = 18.3;
    EXPECT_EQ(Formulas().GetMaxStepUpgrade(5, 1.1f, 1, 2), 5);
}

TEST_F(FormulaTest, MissionCashIsTenSecondsOfIncome) {
    GameHandler::instance().CurrentProfitPerSecond = 12.5;
    EXPECT_EQ(Formulas().GetMissionRewardCash(), 125);
}

TEST_F(FormulaTest, ACapoThatRunsNothingEarnsNothing) {
    AddCapo(7, 1, 20);
    Build(AddBusiness(1, 2, 3));
    EXPECT_EQ(Formulas().GetProfit(7, 30), 0);
    EXPECT_FALSE(Formulas().HasAutomation(7));
    // The lookup goes by BusinessId, which is 2 here, and an id that no business has gives 0.
    EXPECT_EQ(Formulas().GetAutoReqLevel(2), 10);
    EXPECT_EQ(Formulas().GetAutoReqLevel(3), 0);
}

}  // namespace
}  // namespace ostrel
