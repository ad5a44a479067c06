#include <cmath>

#include "CityFixture.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/SkillManager.h"
#include "game/city/BuildingAnimationController.h"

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
    EXPECT_THAT(bought, testing::ElementsAre(5));
    EXPECT_TRUE(business.StartTimer);
    EXPECT_EQ(record.TimerCurrent, 0);
    // The profit per second counts the new business.
    EXPECT_GT(GameHandler::instance().CurrentProfitPerSecond, 0);

    // A won fight costs nothing.
    BusinessModel& fought = AddBusiness(4, 8, 0);
    BusinessHandler& won = Build(fought);
    won.WinTakeWithFight();
    EXPECT_EQ(GameHandler::instance().CurrentCash, 400);
    EXPECT_EQ(fought.BusinessLevel, 1);
    EXPECT_EQ(BusinessManager::instance().NextIDUnlock, 5);
}

TEST_F(ChangeTest, AnUpgradeThatLandsOnAMilestoneDoublesTheProfit) {
    struct Case {
        int from, step, to;
        double multiplier;
    };
    const Case cases[] = {{24, 1, 25, 2}, {26, 24, 50, 2}, {26, 23, 49, 1}, {3, 2, 5, 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.from * 100 + test.step);
        Game().Businesses.clear();
        BusinessModel& record = AddBusiness(1, 2, test.from);
        BusinessHandler& business = Build(record);
        const double cost = business.TotalStoreCost(test.step), before = business.GetProfit(test.from);
        GameHandler::instance().SetCash(cost + 1);
        std::vector<std::pair<int, double>> upgrades;
        const Subscription listen = BusinessHandler::OnHandleUpgradeBusiness.Subscribe(
            [&](int step, double gain) { upgrades.emplace_back(step, gain); });
        business.Upgrade(test.step);
        EXPECT_EQ(GameHandler::instance().CurrentCash, 1);
        EXPECT_EQ(record.BusinessLevel, test.to);
        EXPECT_EQ(record.ProfitMultiplier, test.multiplier);
        ASSERT_EQ(upgrades.size(), 1u);
        EXPECT_EQ(upgrades[0].first, test.step);
        EXPECT_DOUBLE_EQ(upgrades[0].second, business.GetProfit(test.to) - before);
    }
}

TEST_F(ChangeTest, TheMaxStepStopsAtTheNextMilestone) {
    BusinessModel& record = AddBusiness(1, 2, 30);
    BusinessHandler& business = Build(record);
    BusinessManager::instance().StepUpgrade = 1;
    GameHandler::instance().SetCash(business.TotalStoreCost(40));
    EXPECT_EQ(business.UpgradeStep(), 20);
    record.BusinessLevel = 49;
    EXPECT_EQ(business.UpgradeStep(), 1);
    BusinessManager::instance().StepUpgrade = 0;
    record.BusinessLevel = 30;
    EXPECT_EQ(business.UpgradeStep(), 1);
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
    EXPECT_EQ(first.TimeCrunchRatio, static_cast<float>(1.0 / cruncher));
    EXPECT_EQ(redrawn, 1);

    two.AssignManager(7);
    EXPECT_EQ(first.ManagerId, 0);
    EXPECT_EQ(first.TimeCrunchRatio, 1);
    EXPECT_EQ(second.ManagerId, 7);
    EXPECT_EQ(second.TimeCrunchRatio, static_cast<float>(1.0 / cruncher));

    two.RecallManager();
    EXPECT_EQ(second.ManagerId, 0);
    EXPECT_EQ(second.TimeCrunchRatio, 1);
    EXPECT_EQ(redrawn, 3);
    two.RecallManager();
    EXPECT_EQ(redrawn, 3);
}

TEST_F(ChangeTest, ACapoOfAnotherKindKeepsTheCycleButBringsHisIncome) {
    BusinessModel& record = AddBusiness(1, 2, 1);
    BusinessHandler& business = Build(record);
    AddCapo(7, 1, 60, {3, 2, 1}, 9);
    business.AssignManager(7);
    EXPECT_EQ(record.TimeCrunchRatio, 1);
    EXPECT_EQ(business.TotalStoreCost(1), std::trunc(5 * static_cast<double>(1.1f)));
    const double income = ManagerCalculator::instance().GetIncomeMultiplier(*business.AssignedManager());
    EXPECT_DOUBLE_EQ(business.GetProfit(1), business.GetProfit(1, 0) * income);
}

TEST_F(ChangeTest, TheInvestorDividesTheBatchOnce) {
    BusinessModel& record = AddBusiness(1, 2, 1);
    BusinessHandler& business = Build(record);
    const ManagerModel& capo = AddCapo(7, 1, 60, {2});
    business.AssignManager(7);
    const double investor = SkillManager::instance().GetDivisor(&capo, record, SID_INVESTOR);
    const double r = 1.1f;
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
    EXPECT_THAT(listed, testing::ElementsAre(3, 1, 4));
    // Capo 3 could automate it but is busy; the others are below the level.
    record.ManagerId = 0;
    Game().Managers.at(6).Level = 9;
    EXPECT_FALSE(business.HasFreeManager());
    AddCapo(8, 2, 10);
    EXPECT_TRUE(business.HasFreeManager());
}

}  // namespace
}  // namespace ostrel
