/*
 * Checks the production cycle of a business frame by frame: time adds up to the end of the cycle,
 * the profit goes into storage, and then the business either waits to be collected or is restarted
 * by a capo of sufficient level. The fixture's cycle lasts one second, so the steps are chosen to
 * end just before or after it. The timer, the storage and the capo live in the saved record, and
 * the handler reads them anew, so a test can change them between frames.
 */
#include "CityFixture.h"
#include "game/capos/ManagerCalculator.h"
#include "game/shop/VideoBoostController.h"

namespace ostrel {
namespace {

using ProductionTest = CityFixture;

TEST_F(ProductionTest, ACycleEndsOnTheFrameThatReachesItAndDropsTheRest) {
    BusinessModel& record = AddBusiness(1, 2, 1);
    BusinessHandler& business = Build(record);
    const double profit = 10 * GameHandler::instance().GetRankIncomeMultiplier();
    int ended = 0;
    const Subscription count = BusinessHandler::OnUpdateProfitBusiness.Subscribe([&](int id) {
        EXPECT_EQ(id, 2);
        ++ended;
    });
    Step(0.4f, 2);
    EXPECT_FLOAT_EQ(record.TimerCurrent, 0.8f);
    EXPECT_EQ(ended, 0);
    // The third frame brings the time to 1.2 s. The timer is cut to 1 and the other 0.2 s are
    // lost, not carried into the next cycle.
    Step(0.4f);
    EXPECT_EQ(record.TimerCurrent, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(record.ProfitStorage, profit);
    // Without a capo it waits, full, until collected.
    Step(0.4f, 5);
    EXPECT_FALSE(business.StartTimer);
    EXPECT_EQ(record.TimerCurrent, 1);
    EXPECT_EQ(record.ProfitStorage, profit);

    const double cash = GameHandler::instance().CurrentCash;
    business.CollectProfit();
    EXPECT_EQ(GameHandler::instance().CurrentCash, cash + profit);
    EXPECT_EQ(record.ProfitStorage, 0);
    // Collecting raises the same event as the end of a cycle, hence the second count.
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(business.StartTimer);
    EXPECT_EQ(record.TimerCurrent, 0);
}

TEST_F(ProductionTest, AnAutomatedCycleTakesAFrameMoreAndPilesUp) {
    BusinessModel& record = AddBusiness(1, 2, 1);
    // Level 10 is just what the fixture's business requires for automation.
    AddCapo(7, 1, 10);
    record.ManagerId = 7;
    BusinessHandler& business = Build(record);
    Step(0.4f, 3);  // 1.2 s: the first cycle ends.
    EXPECT_FALSE(business.StartTimer);
    Step(0.4f);  // Restarts, and adds no time.
    EXPECT_TRUE(business.StartTimer);
    EXPECT_EQ(record.TimerCurrent, 0);
    Step(0.4f, 3);  // Four frames to a cycle.
    const double oneCycle = business.GetProfit(1);
    EXPECT_DOUBLE_EQ(record.ProfitStorage, 2 * oneCycle);

    // Collecting leaves the running cycle alone.
    Step(0.4f, 2);
    const float running = record.TimerCurrent;
    business.CollectProfit();
    EXPECT_EQ(record.TimerCurrent, running);
    EXPECT_EQ(record.ProfitStorage, 0);
}

TEST_F(ProductionTest, ACapoWhoReachesTheLevelStartsAWaitingBusiness) {
    BusinessModel& record = AddBusiness(1, 2, 1);
    ManagerModel& capo = AddCapo(7, 1, 9);
    record.ManagerId = 7;
    // The record looks like one loaded with a full cycle that nobody collected.
    record.ProfitStorage = 30;
    record.TimerCurrent = 1;
    BusinessHandler& business = Build(record);
    Step(0.1f, 3);
    EXPECT_FALSE(business.StartTimer);
    capo.Level = 10;
    Step(0.1f);
    EXPECT_TRUE(business.StartTimer);
    EXPECT_EQ(record.TimerCurrent, 0);
    // The restart leaves the uncollected profit in storage for the next cycle to add to.
    EXPECT_EQ(record.ProfitStorage, 30);
}

TEST_F(ProductionTest, ABusinessNotOwnedNeverProduces) {
    BusinessModel& record = AddBusiness(1, 2, 0);
    AddCapo(7, 1, 50);
    record.ManagerId = 7;
    BusinessHandler& business = Build(record);
    // Level 0 stops production even with a capo far above the required level, and collecting does
    // not start it either.
    Step(1, 5);
    business.CollectProfit();
    Step(1, 5);
    EXPECT_FALSE(business.StartTimer);
    EXPECT_EQ(record.ProfitStorage, 0);
}

TEST_F(ProductionTest, AGameLeftMidCycleResumesWhereItStood) {
    BusinessModel& record = AddBusiness(1, 2, 1);
    record.TimerCurrent = 0.7f;
    Build(record);
    Step(0.1f, 2);
    // The first frame goes on from the saved 0.7 s instead of starting the cycle again.
    EXPECT_FLOAT_EQ(record.TimerCurrent, 0.9f);
}

TEST_F(ProductionTest, ProfitIsCountedWithTheCapoAndTheBoostOfTheCycleEnd) {
    BusinessModel& record = AddBusiness(1, 2, 4);
    record.ProfitMultiplier = 2;
    BusinessHandler& business = Build(record);
    const double rank = GameHandler::instance().GetRankIncomeMultiplier();
    EXPECT_DOUBLE_EQ(business.GetProfit(4), 10 * 4 * 2 * rank);

    // A capo whose skills are for another kind still brings his income multiplier.
    const ManagerModel& capo = AddCapo(7, 1, 20, {1, 2, 3}, 9);
    record.ManagerId = 7;
    const double income = ManagerCalculator::instance().GetIncomeMultiplier(20, capo.Star, capo.RarityType);
    EXPECT_DOUBLE_EQ(business.GetProfit(4), 10 * 4 * 2 * rank * income);
    EXPECT_DOUBLE_EQ(business.GetProfit(4, 0), 10 * 4 * 2 * rank);

    // A boost that starts a frame before the end doubles the whole cycle.
    record.ManagerId = 0;
    Step(0.1f);
    // The time stands at 0.9 s here, so the next frame of 0.2 s ends the cycle with the boost on.
    // The profit is worked out once, at that moment, and not piled up over the cycle.
    Step(0.4f, 2);
    VideoBoostController::instance().BoostMultiplier = 2;
    Step(0.2f);
    EXPECT_DOUBLE_EQ(record.ProfitStorage, 10 * 4 * 2 * rank * 2);
}

TEST_F(ProductionTest, TheCollectAllPaysSlotAfterSlot) {
    BusinessModel& first = AddBusiness(1, 2, 1);
    BusinessModel& second = AddBusiness(2, 4, 1);
    BusinessModel& third = AddBusiness(3, 5, 1);
    const BusinessHandler& three = Build(third);
    const BusinessHandler& two = Build(second);
    EXPECT_EQ(three.GetDelayTimeAutoCollect(), 0);
    first.ProfitStorage = 1;
    second.ProfitStorage = 1;
    // Each lower slot with profit in storage adds 0.2 s. The first slot has no building here, so
    // the wait is counted from the saved records.
    EXPECT_FLOAT_EQ(three.GetDelayTimeAutoCollect(), 0.4f);
    first.ProfitStorage = 0;
    EXPECT_FLOAT_EQ(three.GetDelayTimeAutoCollect(), 0.2f);
    // A building's own storage does not delay it: slot 2 holds profit, but nothing before it does.
    EXPECT_EQ(two.GetDelayTimeAutoCollect(), 0);
}

TEST_F(ProductionTest, ACapoIsBusyOnlyElsewhere) {
    BusinessModel& first = AddBusiness(1, 2, 1);
    BusinessModel& second = AddBusiness(2, 4, 1);
    AddCapo(7, 1, 10);
    first.ManagerId = 7;
    const BusinessHandler& one = Build(first);
    const BusinessHandler& two = Build(second);
    EXPECT_EQ(one.ManagerIsWorking(7), 0);
    // The answer is the BusinessId of the other business that he runs, not its slot. It is 0 for
    // his own business and for a capo who runs none.
    EXPECT_EQ(two.ManagerIsWorking(7), 2);
    EXPECT_EQ(two.ManagerIsWorking(8), 0);
}

}  // namespace
}  // namespace ostrel
