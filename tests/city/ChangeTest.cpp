/*
 * Checks what the player's actions do to a business: buying or winning it, upgrading it, and
 * assigning or recalling a capo. Each test adds records to the saved game, builds bare handlers
 * over them, calls the handler and then reads the record, the cash and the events raised. The
 * handlers write to the same records that the tests hold by reference, so a change shows at once
 * without stepping a frame. Prices and skill factors are compared with the formulas and the skill
 * manager rather than with fixed numbers where a capo is involved.
 */
#include <cmath>

#include "CityFixture.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/SkillManager.h"
#include "game/city/BuildingAnimationController.h"
#include "game/city/BusinessCalculator.h"
#include "game/core/config/ConstValue.h"

namespace ostrel {
namespace {

class ChangeTest : public CityFixture {
protected:
    ChangeTest() { SkillManager::instance().Init(); }
};

TEST_F(ChangeTest, BuyingASlotOwnsItAndStartsItsFirstCycle) {
    AddBusiness(1, 2, 1);
    AddBusiness(2, 4, 1);
    BusinessModel& record = AddBusiness(3, 5, 0);
    record.BuyCost = 600;
    BusinessHandler& business = Build(record);
    // The slot on sale is the one being bought, and the purchase moves the sale on to slot 4.
    BusinessManager::instance().NextIDUnlock = 3;
    GameHandler::instance().SetCash(1000);
    std::vector<int> bought, built;
    const Subscription buy =
        BusinessHandler::OnHandleBuySuccessBusiness.Subscribe([&](int id) { bought.push_back(id); });
    const Subscription done =
        BuildingAnimationController::OnHandleBuildDone.Subscribe([&](int id) { built.push_back(id); });
    business.BuyWithCash();
    EXPECT_EQ(GameHandler::instance().CurrentCash, 400);
    EXPECT_EQ(record.BusinessLevel, 1);
    EXPECT_EQ(BusinessManager::instance().NextIDUnlock, 4);
    // The event carries the BusinessId, 5, and not the slot's Id, 3.
    EXPECT_THAT(bought, testing::ElementsAre(5));
    EXPECT_TRUE(business.StartTimer);
    EXPECT_EQ(record.TimerCurrent, 0);
    // The profit per second counts the new business.
    EXPECT_GT(GameHandler::instance().CurrentProfitPerSecond, 0);

    // A won fight costs nothing.
    BusinessModel& fought = AddBusiness(4, 8, 0);
    BusinessHandler& won = Build(fought);
    won.WinTakeWithFight();
    // The record has a BuyCost of 100 from the fixture, so cash that stays at 400 shows that the
    // fight skips the payment.
    EXPECT_EQ(GameHandler::instance().CurrentCash, 400);
    EXPECT_EQ(fought.BusinessLevel, 1);
    EXPECT_EQ(BusinessManager::instance().NextIDUnlock, 5);
}

TEST_F(ChangeTest, AnUpgradeThatLandsOnAMilestoneDoublesTheProfit) {
    struct Case {
        int from, step, to;
        double multiplier;
    };
    // The stored multiplier is doubled and not worked out afresh. Every record starts at 1, so
    // landing on 50 gives 2, although the milestone table gives 4 for that level. Stopping at 49
    // changes nothing.
    const Case cases[] = {{24, 1, 25, 2}, {26, 24, 50, 2}, {26, 23, 49, 1}, {3, 2, 5, 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.from * 100 + test.step);
        Game().Businesses.clear();
        BusinessModel& record = AddBusiness(1, 2, test.from);
        BusinessHandler& business = Build(record);
        // The profit has to be taken before the upgrade, because GetProfit reads the stored
        // multiplier, which the upgrade may double.
        const double cost = business.TotalStoreCost(test.step), before = business.GetProfit(test.from);
        GameHandler::instance().SetCash(cost + 1);
        std::vector<std::pair<int, double>> upgrades;
        const Subscription listen = BusinessHandler::OnHandleUpgradeBusiness.Subscribe(
            [&](int step, double gain) { upgrades.emplace_back(step, gain); });
        business.Upgrade(test.step);
        // Prices are whole numbers, so exactly the spare 1 is left.
        EXPECT_EQ(GameHandler::instance().CurrentCash, 1);
        EXPECT_EQ(record.BusinessLevel, test.to);
        EXPECT_EQ(record.ProfitMultiplier, test.multiplier);
        ASSERT_EQ(upgrades.size(), 1u);
        EXPECT_EQ(upgrades[0].first, test.step);
        // The reported gain includes the doubling: from 24 to 25 the profit goes from 10 x 24 to
        // 10 x 25 x 2, a gain of 260 times the rank's multiplier.
        EXPECT_DOUBLE_EQ(upgrades[0].second, business.GetProfit(test.to) - before);
    }
}

TEST_F(ChangeTest, TheMaxStepStopsAtTheNextMilestone) {
    BusinessModel& record = AddBusiness(1, 2, 30);
    BusinessHandler& business = Build(record);
    BusinessManager::instance().StepUpgrade = 1;
    GameHandler::instance().SetCash(business.TotalStoreCost(40));
    // The cash pays for 40 levels, but 50 is the next milestone, so the step is 50 - 30 = 20. One
    // level below the milestone it shrinks to 1.
    EXPECT_EQ(business.UpgradeStep(), 20);
    record.BusinessLevel = 49;
    EXPECT_EQ(business.UpgradeStep(), 1);
    // With StepUpgrade at 0 the step is a single level, however much cash there is.
    BusinessManager::instance().StepUpgrade = 0;
    record.BusinessLevel = 30;
    EXPECT_EQ(business.UpgradeStep(), 1);
}

// Cash one unit in the last place below the price of a count of levels, found by walking the counts of every level of
// each slot up to level 500: the closed form offers that count, which the cash does not pay for. With the price of
// the slot's formulas and no capo.
TEST_F(ChangeTest, AtTheEdgeOfACountTheMaxStepBuysOnlyWhatTheCashPays) {
    struct Case {
        int slot, level, offered;
        double cash;
    };
    // The cash is written in hexadecimal so that each literal is the exact double; a rounded
    // decimal could fall on the other side of the price. The counts must also stay within the next
    // milestone, or that limit would hide the edge: from 50, 48 levels end at 98, short of 100. In
    // the last row not even one level can be paid.
    const Case cases[] = {
        {1, 250, 35, 0x1.b79d68adeb5ffp+44}, {2, 150, 50, 0x1.ca058faf05dffp+43}, {3, 101, 19, 0x1.36e35cad25fffp+41},
        {4, 50, 48, 0x1.2bb144f1b1e5fp+47},  {5, 25, 23, 0x1.0d997a773d45fp+47},  {6, 1, 17, 0x1.9d7bf8c9765cfp+49},
        {7, 1, 2, 0x1.0392b02b79f4fp+53},    {8, 1, 3, 0x1.f6ab99097c0ffp+61},    {9, 1, 2, 0x1.6df90b71574d9p+69},
        {10, 1, 7, 0x1.368fa5a397e34p+80},   {11, 1, 2, 0x1.01e5b750dd484p+84},   {12, 1, 3, 0x1.fceed467dc909p+90},
        {13, 1, 3, 0x1.2f796ac75e4e6p+97},   {14, 1, 2, 0x1.af37c5dd00232p+102},  {15, 1, 3, 0x1.af7eb4cfcdd4dp+109},
        {7, 1, 1, 0x1.e0b0d335fa2f5p+51},
    };
    BusinessCalculator& formulas = BusinessCalculator::instance();
    BusinessManager::instance().StepUpgrade = ConstValue::UPGRADE_xMax;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.slot * 1000 + test.level);
        Game().Businesses.clear();
        BusinessModel& record = AddBusiness(1, 2, test.level);
        // The fixture's prices are replaced by those of the real slot, because the cash in each
        // row was found for them.
        record.BaseCost = formulas.BaseCost(test.slot);
        record.CostMultiplier = formulas.CostMultiplier(test.slot);
        BusinessHandler& business = Build(record);
        GameHandler::instance().SetCash(test.cash);
        // These three checks prove that the row still sits on the edge: the closed form offers the
        // count, its real price is above the cash, and one level fewer can be paid. If a formula
        // changes, they fail first and the row needs new numbers.
        ASSERT_GE(formulas.GetMaxStepUpgrade(record.BaseCost, record.CostMultiplier, test.level, 1), test.offered);
        ASSERT_GT(business.TotalStoreCost(test.offered), test.cash);
        ASSERT_LE(business.TotalStoreCost(test.offered - 1), test.cash);

        // Whatever count is asked for, its price is taken only when the cash covers it.
        business.Upgrade(test.offered);
        EXPECT_EQ(GameHandler::instance().CurrentCash, test.cash);
        EXPECT_EQ(record.BusinessLevel, test.level);

        const int step = business.UpgradeStep();
        // The step is never below 1, even when nothing can be paid. Slot 1 at level 250 is offered
        // 35 and steps 34, while the last row steps 1 and its upgrade is refused.
        EXPECT_EQ(step, std::max(1, test.offered - 1));
        business.Upgrade(step);
        EXPECT_GE(GameHandler::instance().CurrentCash, 0);
        EXPECT_EQ(record.BusinessLevel, test.level + (test.offered > 1 ? test.offered - 1 : 0));
    }
}

TEST_F(ChangeTest, ACapoRunsOneBusinessAtATime) {
    BusinessModel& first = AddBusiness(1, 2, 1);
    BusinessModel& second = AddBusiness(2, 4, 1);
    BusinessHandler& one = Build(first);
    BusinessHandler& two = Build(second);
    // Type 1, with a time cruncher in its first slot.
    const ManagerModel& capo = AddCapo(7, 1, 60, {3});
    int redrawn = 0;
    const Subscription listen = BusinessHandler::OnUpdateManagerBusiness.Subscribe([&] { ++redrawn; });
    one.AssignManager(7);
    const double cruncher = SkillManager::instance().GetDivisor(&capo, first, SID_TIME_CRUNCHER);
    ASSERT_NE(cruncher, 1) << "the capo's skill should be unlocked at his level";
    // The ratio is kept as a float, so the expected value is narrowed too; a third, for one,
    // differs between float and double.
    EXPECT_EQ(first.TimeCrunchRatio, static_cast<float>(1.0 / cruncher));
    EXPECT_EQ(redrawn, 1);

    // Assigning a busy capo takes him from his old business first, and that business goes back to
    // its full cycle.
    two.AssignManager(7);
    EXPECT_EQ(first.ManagerId, 0);
    EXPECT_EQ(first.TimeCrunchRatio, 1);
    EXPECT_EQ(second.ManagerId, 7);
    EXPECT_EQ(second.TimeCrunchRatio, static_cast<float>(1.0 / cruncher));

    two.RecallManager();
    EXPECT_EQ(second.ManagerId, 0);
    EXPECT_EQ(second.TimeCrunchRatio, 1);
    // The move and the recall raise two events between them. Recalling when no capo is there
    // raises none.
    EXPECT_EQ(redrawn, 3);
    two.RecallManager();
    EXPECT_EQ(redrawn, 3);
}

TEST_F(ChangeTest, ACapoOfAnotherKindKeepsTheCycleButBringsHisIncome) {
    BusinessModel& record = AddBusiness(1, 2, 1);
    BusinessHandler& business = Build(record);
    // The target 9 is not this business's id, 2, so none of his three skills counts, although his
    // type matches.
    AddCapo(7, 1, 60, {3, 2, 1}, 9);
    business.AssignManager(7);
    EXPECT_EQ(record.TimeCrunchRatio, 1);
    EXPECT_EQ(business.TotalStoreCost(1), std::trunc(5 * static_cast<double>(1.1f)));
    const double income = ManagerCalculator::instance().GetIncomeMultiplier(*business.AssignedManager());
    // The second argument 0 asks for the profit without a capo, which leaves his income multiplier
    // as the only difference.
    EXPECT_DOUBLE_EQ(business.GetProfit(1), business.GetProfit(1, 0) * income);
}

TEST_F(ChangeTest, TheInvestorDividesTheBatchOnce) {
    BusinessModel& record = AddBusiness(1, 2, 1);
    BusinessHandler& business = Build(record);
    const ManagerModel& capo = AddCapo(7, 1, 60, {2});
    business.AssignManager(7);
    const double investor = SkillManager::instance().GetDivisor(&capo, record, SID_INVESTOR);
    const double r = 1.1f;
    // The sum is divided and then truncated once. With a divisor of 2, 18.205 becomes 9, while
    // truncating level by level would give 2 + 3 + 3 = 8.
    EXPECT_EQ(business.TotalStoreCost(3), std::trunc(5 * (r + r * r + r * r * r) / investor));
}

TEST_F(ChangeTest, TheListOffersFreeAndBusyCaposOfTheTypeBestFirst) {
    BusinessModel& record = AddBusiness(1, 2, 1, 2);
    AddBusiness(2, 4, 1, 2).ManagerId = 3;
    BusinessHandler& business = Build(record);
    AddCapo(1, 2, 5);
    AddCapo(2, 1, 90);
    AddCapo(3, 2, 40);
    AddCapo(4, 2, 5);
    AddCapo(5, 2, 20).Unlocked = false;
    AddCapo(6, 2, 30);
    record.ManagerId = 6;
    std::vector<int> listed;
    for (const ManagerModel* capo : business.Candidates()) listed.push_back(capo->ManagerId);
    // Capo 2 is of another type, 5 is locked and 6 already runs this business. The rest go by
    // level, and the equal levels of 1 and 4 stay in order of id.
    EXPECT_THAT(listed, testing::ElementsAre(3, 1, 4));
    // Capo 3 could automate it but is busy; the others are below the level.
    record.ManagerId = 0;
    Game().Managers.at(6).Level = 9;
    EXPECT_FALSE(business.HasFreeManager());
    // The required level itself is enough: the fixture sets it to 10.
    AddCapo(8, 2, 10);
    EXPECT_TRUE(business.HasFreeManager());
}

}  // namespace
}  // namespace ostrel
