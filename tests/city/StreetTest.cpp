/*
 * Checks the path from a rank's table to a street that earns. LoadBusinessFromConfig writes the
 * rank's slots into Game().Businesses as saved records, LoadBusinessesUI puts up a building for
 * each record, and buying, prestige and the income sum then work on those same records. The
 * managers and tables are singletons, so a table has to be altered before the records are loaded
 * from it. Many expected values are read from the tables and calculators themselves, so those
 * checks follow the data when it changes.
 */
#include "CityFixture.h"
#include "game/capos/ManagerCalculator.h"
#include "game/capos/SkillManager.h"
#include "game/city/BusinessCalculator.h"
#include "game/city/RankConfig.h"
#include "game/shop/VideoBoostController.h"
#include "support/BareStreet.h"

namespace ostrel {
namespace {

class StreetTest : public CityFixture {
protected:
    // The kinds are loaded before the ranks because a slot carries its kind's entry in
    // businessConfig.
    StreetTest() {
        BusinessConfig::instance().Init();
        RankConfig::instance().Init();
        SkillManager::instance().Init();
        UseBareStreet(platform.Disk);
    }

    // The rank's slots, made up to that many from those of the longest street.
    static void Streets(std::uint8_t rank, std::size_t slots) {
        auto& ranks = RankConfig::instance().m_Ranks;
        // operator[] adds an entry for a missing rank, so it has to run before the loop walks the
        // same map.
        std::vector<tagBusinessInRankConfig>& street = ranks[rank];
        for (const auto& [id, other] : ranks) {
            for (const tagBusinessInRankConfig& slot : other) {
                // If the tables hold fewer distinct kinds than asked for, the loops just end and
                // the street stays shorter, so a caller has to check the size.
                if (street.size() >= slots) return;
                // This also covers the pass over the street itself: its own slots are always
                // found, so push_back never runs while the inner loop iterates over the vector
                // that would grow.
                if (std::ranges::find(street, slot.BusinessId, &tagBusinessInRankConfig::BusinessId) != street.end())
                    continue;
                street.push_back(slot);
                // The copy brings the Id it had in its old rank. It is renumbered by position, so
                // the sixth slot gets Id 6.
                street.back().Id = static_cast<int>(street.size());
            }
        }
    }
};

TEST_F(StreetTest, ARankFillsTheSavedStreetFromItsTable) {
    Game().RankId = 2;
    BusinessManager::instance().LoadBusinessFromConfig(2);
    const std::vector<tagBusinessInRankConfig>& slots = RankConfig::instance().m_Ranks.at(2);
    ASSERT_EQ(Game().Businesses.size(), slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const BusinessModel& business = Game().Businesses[i];
        const tagBusinessInRankConfig& slot = slots[i];
        SCOPED_TRACE(slot.Id);
        EXPECT_EQ(business.Id, slot.Id);
        EXPECT_EQ(business.BusinessId, slot.BusinessId);
        EXPECT_EQ(business.Name, slot.businessConfig.Name);
        EXPECT_EQ(business.BusinessType, slot.businessConfig.Type);
        EXPECT_EQ(business.PosX, slot.PosX);
        EXPECT_EQ(business.ProfitPosY, slot.ProfitPosY);
        // A cost of 0 in the table means that the price is calculated from the slot's Id and
        // manager level; another value, such as 50, is taken as it stands.
        const double price = slot.BuyCost != 0
                                 ? slot.BuyCost
                                 : BusinessCalculator::instance().BuyCost(slot.Id, slot.AutoReqManagerLevel);
        EXPECT_EQ(business.BuyCost, price);
        EXPECT_EQ(business.TimerInSeconds, BusinessCalculator::instance().TimerInSeconds(slot.Id));
        EXPECT_EQ(business.BaseProfit, BusinessCalculator::instance().BaseProfit(slot.Id));
        EXPECT_EQ(business.BaseCost, BusinessCalculator::instance().BaseCost(slot.Id));
        EXPECT_EQ(business.CostMultiplier, BusinessCalculator::instance().CostMultiplier(slot.Id));
        EXPECT_EQ(business.BusinessLevel, 0);
        EXPECT_EQ(business.ProfitMultiplier, 1);
        EXPECT_EQ(business.TimeCrunchRatio, 1);
    }
    // A rank without slots empties the street instead of leaving rank 2's records in it.
    BusinessManager::instance().LoadBusinessFromConfig(99);
    EXPECT_TRUE(Game().Businesses.empty());
}

TEST_F(StreetTest, TheStreetStandsInSlotOrderAndOnlyTheNextIsForSale) {
    Streets(1, 10);
    BusinessManager& manager = BusinessManager::instance();
    manager.LoadBusinessFromConfig(1);
    ASSERT_EQ(Game().Businesses.size(), 10u);
    manager.LoadBusinessesUI();
    EXPECT_EQ(manager.NextIDUnlock, 1);
    const std::vector<BusinessHandler*> buildings = manager.Buildings();
    ASSERT_EQ(buildings.size(), 10u);
    EXPECT_EQ(buildings.front()->GetNode().Name(), Game().Businesses.front().Name);
    EXPECT_EQ(buildings.front()->GetNode().Position(), (Vec2{Game().Businesses[0].PosX, Game().Businesses[0].PosY}));

    // Exactly the price, so this also shows that cash equal to the cost is enough.
    GameHandler::instance().SetCash(Game().Businesses[0].BuyCost);
    buildings.front()->BuyWithCash();
    // The purchase itself moves the sale on to slot 2, without another LoadBusinessesUI.
    EXPECT_EQ(manager.NextIDUnlock, 2);

    // Levels written straight into the records are seen at the next LoadBusinessesUI. With no slot
    // left to buy, NextIDUnlock is 0, and the second call replaces the buildings, so there are 10
    // and not 20.
    for (BusinessModel& business : Game().Businesses) business.BusinessLevel = 1;
    manager.LoadBusinessesUI();
    EXPECT_EQ(manager.NextIDUnlock, 0);
    EXPECT_EQ(manager.Buildings().size(), 10u);
    EXPECT_EQ(manager.CalculateTotalLevelOfBusinesses(), 10);
}

TEST_F(StreetTest, APrestigeTakesTheOldStreetDownBeforeItsRecordsGo) {
    BusinessManager& manager = BusinessManager::instance();
    manager.LoadBusinessFromConfig(1);
    manager.LoadBusinessesUI();
    AddCapo(7, Game().Businesses[0].BusinessType, 30);
    Game().Businesses[0].BusinessLevel = 1;
    Game().Businesses[0].ManagerId = 7;
    // The upgrade id and the mission panel are moved off their resting values, so that the checks
    // below can tell that Prestige resets them.
    manager.CurUpgradeBusinessId = Game().Businesses[0].BusinessId;
    manager.SetActiveMissionPanel(false);
    Engine::Current().Frame(0.1f);

    std::size_t standing = 99;
    std::string oldFirst;
    const Subscription clearing = BusinessManager::OnClearBusinesses.Subscribe([&] {
        // Only the first event counts, since a later one could find the new street. The name
        // doubles as the mark that it has come.
        if (!oldFirst.empty()) return;
        oldFirst = Game().Businesses.front().Name;
        standing = manager.Buildings().size();
    });
    Game().RankId = 2;
    manager.Prestige(2);
    // The listener saw rank 1's buildings and records together, so the event has to go out before
    // either is cleared.
    EXPECT_EQ(standing, RankConfig::instance().m_Ranks.at(1).size());
    EXPECT_EQ(oldFirst, RankConfig::instance().m_Ranks.at(1).front().businessConfig.Name);
    EXPECT_EQ(manager.CurUpgradeBusinessId, 0);
    EXPECT_TRUE(manager.IsActiveMissionPanel());
    EXPECT_EQ(manager.Buildings().size(), RankConfig::instance().m_Ranks.at(2).size());
    // The panel's children are counted too, since old nodes left in it would not show in
    // Buildings().
    EXPECT_EQ(Panel().ChildCount(), static_cast<int>(RankConfig::instance().m_Ranks.at(2).size()));
    // Every capo is free on the new street, and keeps his record.
    for (const BusinessModel& business : Game().Businesses) EXPECT_EQ(business.ManagerId, 0);
    EXPECT_EQ(Game().Managers.at(7).Level, 30);
    Engine::Current().Frame(0.1f);
}

TEST_F(StreetTest, TheMissionPanelHearsOfEachChangeOnce) {
    int heard = 0;
    const Subscription listen = BusinessManager::OnHandleActiveMissionPanel.Subscribe([&](bool) { ++heard; });
    BusinessManager::instance().SetActiveMissionPanel(false);
    // The same value again is no change, so the listener is not called and the count stays at 1.
    BusinessManager::instance().SetActiveMissionPanel(false);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(BusinessManager::instance().IsActiveMissionPanel());
    BusinessManager::instance().SetActiveMissionPanel(true);
    EXPECT_EQ(heard, 2);
    // An id of zero or below gives an empty name rather than a failure.
    EXPECT_EQ(BusinessManager::instance().GetBusinessName(0), "");
    EXPECT_EQ(BusinessManager::instance().GetBusinessName(-3), "");
    EXPECT_NE(BusinessManager::instance().GetBusinessName(1), "");
}

TEST_F(StreetTest, TheIncomeIsTheSumOfEachBusinessPerSecond) {
    // Profit 10 a cycle of 2 s, without a capo.
    BusinessModel& plain = AddBusiness(1, 2, 2);
    plain.BaseProfit = 5;
    plain.TimerInSeconds = 2;
    // Profit 100 a level and cycle, in 4 s cut by half, with a capo.
    BusinessModel& run = AddBusiness(2, 4, 1);
    run.BaseProfit = 100;
    run.TimerInSeconds = 4;
    // 4 s * 0.5 is 2 s, so 100 a cycle comes to 50 a second before the capo's factors.
    run.TimeCrunchRatio = 0.5f;
    const ManagerModel& capo = AddCapo(7, 1, 60, {1});
    run.ManagerId = 7;
    // Not owned, so not counted.
    AddBusiness(3, 5, 0).ProfitStorage = 1000;
    // The factors are asked of their own calculators, so the test fixes how they combine and not
    // how large they are. With all of them at 1 the sum would be 5 + 50 = 55.
    const double g = ManagerCalculator::instance().GetIncomeMultiplier(capo);
    const double f = SkillManager::instance().GetFactor(&capo, run, SID_INCREASE_INCOME);
    const double rank = GameHandler::instance().GetRankIncomeMultiplier();
    BusinessManager::instance().UpdateTotalProfitPerSecond();
    EXPECT_DOUBLE_EQ(GameHandler::instance().CurrentProfitPerSecond, (5 + f * g * 100 / 2) * rank);
    VideoBoostController::instance().BoostMultiplier = 2;
    // The total is a stored value, so the new boost shows only after another update. It multiplies
    // the whole sum, the business without a capo included: 55 would become 110.
    BusinessManager::instance().UpdateTotalProfitPerSecond();
    EXPECT_DOUBLE_EQ(GameHandler::instance().CurrentProfitPerSecond, (5 + f * g * 100 / 2) * rank * 2);
}

}  // namespace
}  // namespace ostrel
