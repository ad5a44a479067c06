#include <cmath>

#include "ShippedTables.h"
#include "game/capos/ManagerCalculator.h"
#include "game/city/BusinessCalculator.h"
#include "game/core/hub/GameHandler.h"
#include "game/fights/CigarFightCalculator.h"

namespace ostrel {
namespace {

bool Finite(double value) { return std::isfinite(value) && value > 0; }

class Balance : public ShippedTables {};

// Every income level that the tables reach, and a day of it, stays a finite number of cigars.
TEST_F(Balance, CigarIncomeStaysFiniteAtEveryLevelThatTheTablesReach) {
    const CigarFightCalculator& cigars = CigarFightCalculator::instance();
    auto check = [&](const std::string& where, float level) {
        EXPECT_TRUE(Finite(cigars.GetIncomePerMin(level))) << where << " at level " << level;
        EXPECT_TRUE(Finite(cigars.GetCigarReward(24 * 60, level))) << where << " at level " << level;
        EXPECT_TRUE(Finite(cigars.GetCigarRewardFreeGift(24 * 60, level))) << where << " at level " << level;
        EXPECT_TRUE(std::isfinite(cigars.GetClaimMultiWithAdsRewardInCigarFight(level))) << where;
    };
    for (const auto& [stage, fights] : Campaign().m_CigarFightMap)
        for (const auto& [id, fight] : fights)
            check("campaign " + std::to_string(stage) + "-" + std::to_string(id), fight.LevelCigarIncome);
    for (const auto& [continent, fights] : World().m_FightMap) {
        check("the tribute of continent " + std::to_string(continent), World().m_MapLevelIncomeTribute.at(continent));
        for (const auto& [id, fight] : fights)
            check("continent " + std::to_string(continent) + ", fight " + std::to_string(id), fight.LevelCigarIncome);
    }
    // The goals that cigar missions leave to the formula, from the capo level that they bind.
    for (const auto& [rank, missions] : Missions().m_Ranks)
        for (const Mission& mission : missions)
            if ((mission.EventID == ET_Collect_Cigar || mission.EventID == ET_Spend_Cigar) &&
                mission.FinishValue == 0) {
                EXPECT_TRUE(Finite(cigars.GetCigarReward(45, static_cast<float>(mission.BindParams))))
                    << "rank " << +rank << ", mission " << mission.MissionID;
            }
}

// A capo of any rarity at its last star and level still has a price for the next level and a strength in range.
TEST_F(Balance, CapoCostsAndStrengthStayInRangeUpToTheLastLevel) {
    const ManagerCalculator& capos = ManagerCalculator::instance();
    for (std::uint8_t rarity = 1; rarity <= 3; ++rarity) {
        const std::uint8_t star = capos.GetMaxStar(rarity);
        const int top = capos.GetMaxLevel(star);
        int power = 0;
        for (int level = 1; level <= top; ++level) {
            ASSERT_TRUE(Finite(capos.NextUpgradeCost(level))) << "rarity " << +rarity << ", level " << level;
            const int next = capos.GetFightPower(level, star, rarity);
            ASSERT_GT(next, power) << "rarity " << +rarity << ", level " << level;
            ASSERT_GT(capos.GetHP(level, star, rarity), next) << "rarity " << +rarity << ", level " << level;
            power = next;
        }
        EXPECT_TRUE(Finite(capos.GetIncomeMultiplier(top, star, rarity))) << "rarity " << +rarity;
    }
}

// Prices rise along a street, and a street's last upgrades, the levels that its missions ask for, and the cash goals
// that the formula works out stay finite.
TEST_F(Balance, PricesAndCashGoalsStayFiniteAndRiseAlongEachStreet) {
    const BusinessCalculator& business = BusinessCalculator::instance();
    for (const auto& [rank, slots] : Ranks().m_Ranks) {
        SavedGame().RankId = rank;
        EXPECT_TRUE(Finite(GameHandler::instance().GetRankIncomeMultiplier(rank))) << "rank " << +rank;
        double price = 0;
        for (const tagBusinessInRankConfig& slot : slots) {
            const std::string where = "rank " + std::to_string(rank) + ", slot " + std::to_string(slot.Id);
            const double cost = slot.BuyCost > 0 ? slot.BuyCost : business.BuyCost(slot.Id, slot.AutoReqManagerLevel);
            EXPECT_TRUE(Finite(cost)) << where;
            EXPECT_GE(cost, price) << where << " costs less than the slot before it";
            price = cost;
            EXPECT_TRUE(Finite(business.BaseProfit(slot.Id) / business.TimerInSeconds(slot.Id))) << where;
        }
        for (const Mission& mission : Missions().m_Ranks.at(rank)) {
            const std::string where = "rank " + std::to_string(rank) + ", mission " + std::to_string(mission.MissionID);
            if (mission.EventID == ET_Upgrade_Busi) {
                // The price of the level that the mission asks for.
                const tagBusinessInRankConfig* slot = Ranks().GetBusiness(rank, mission.BindParams);
                if (!slot) continue;
                const double cost =
                    business.BaseCost(slot->Id) *
                    std::pow(static_cast<double>(business.CostMultiplier(slot->Id)), mission.FinishValue);
                EXPECT_TRUE(Finite(cost)) << where;
            }
            if (mission.EventID == ET_Collect_Cash && mission.FinishValue == 0) {
                // The cash that a business of slot b, run by the bound capo, earns in a while at a rank's level.
                const int b = mission.BindParams / 1000000, rem = mission.BindParams % 1000000;
                const int r = rem / 100000, s = (rem % 100000) / 1000, l = rem % 1000;
                const int level = std::max(100, 50 * rank - 20 * b - 30), seconds = 30 * b + 10 * rank + 60;
                const double goal = business.GetProfitMultiplier(level) *
                                    (GameHandler::instance().GetRankIncomeMultiplier() * seconds *
                                     ManagerCalculator::instance().GetIncomeMultiplier(l, static_cast<std::uint8_t>(s),
                                                                                       static_cast<std::uint8_t>(r)) *
                                     level) *
                                    business.BaseProfit(b) / business.TimerInSeconds(b);
                EXPECT_TRUE(Finite(goal)) << where;
            }
        }
    }
}

// The squad that a rank is balanced for grows from rank to rank, and no rank asks for more than the capos can reach.
TEST_F(Balance, EachRankAsksForAStrongerSquadThanTheOneBefore) {
    const int top = ManagerCalculator::instance().GetMaxLevel(20);
    int previous = 0;
    for (const auto& [rank, missions] : Missions().m_Ranks) {
        const int low = Missions().m_MapMinCapoLevel.at(rank), high = Missions().m_MapMaxCapoLevel.at(rank);
        EXPECT_GE(low, previous) << "rank " << +rank;
        EXPECT_LE(high, top) << "rank " << +rank;
        previous = high;
    }
}

}  // namespace
}  // namespace ostrel
