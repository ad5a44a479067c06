/*
 * Works out prices, cycle lengths and payouts from a slot, a level or a business. The slot curves
 * depend on their argument alone, while the other formulas read rank, cash, video boost and capos
 * from their singletons at the moment of the call, so their results go stale as play goes on.
 * Nothing is stored here or changed elsewhere.
 */
#include "game/city/BusinessCalculator.h"

#include <cmath>

#include "game/capos/ManagerCalculator.h"
#include "game/city/BusinessManager.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/shop/VideoBoostController.h"

namespace ostrel {

// The values at slot 10, where the early curves hand over to the gentler late ones. The price is 5 x 300^9 as double
// arithmetic works it out, one unit in the last place above the nearest double, so that both branches meet.
static constexpr double BASE_PROFIT_AT_10 = 1.9073486328125e22;
static constexpr double BASE_COST_AT_10 = 9.841500000000001e22;

// Doubles per slot up to 1024 seconds at slot 10, then grows by a quarter: slot 11 takes 1280.
float BusinessCalculator::TimerInSeconds(int busiIndex) const {
    if (busiIndex <= 10) return static_cast<float>(std::pow(2.0, static_cast<double>(busiIndex)));
    return static_cast<float>(1024.0 * std::pow(1.25, static_cast<double>(busiIndex - 10)));
}

// Slot 1 gives 1.10 and slot 10 gives 1.19. The result has to stay above 1, since
// GetMaxStepUpgrade divides by its logarithm.
float BusinessCalculator::CostMultiplier(int busiIndex) const {
    const float step = static_cast<float>(busiIndex) * 0.01f;
    return step + 1.09f;
}

double BusinessCalculator::BaseProfit(int busiIndex) const {
    if (busiIndex <= 10) return 5.0 * std::pow(250.0, static_cast<double>(busiIndex - 1));
    return BASE_PROFIT_AT_10 * std::pow(62.5, static_cast<double>(busiIndex - 10));
}

// Rises 1.2 times as fast per slot as BaseProfit on both branches (300 to 250, then 75 to 62.5),
// so later slots take more cycles to earn back a level.
double BusinessCalculator::BaseCost(int busiIndex) const {
    if (busiIndex <= 10) return 5.0 * std::pow(300.0, static_cast<double>(busiIndex - 1));
    return BASE_COST_AT_10 * std::pow(75.0, static_cast<double>(busiIndex - 10));
}

double BusinessCalculator::BuyCost(int busiIndex, int autoReqCapolevel) const {
    // The first slot has no previous one to take an income from, hence a fixed price.
    if (busiIndex == 1) return 50.0;
    // The level assumed for the previous slot: rank 5 and slot 3 give 250 - 60 - 30 = 160, while
    // rank 3 and slot 4 give 40, raised to 100.
    int level = 50 * SavedGame().RankId - 20 * busiIndex - 30;
    if (level <= 100) level = 100;
    const double rank = GameHandler::instance().GetRankIncomeMultiplier();
    const double capo = ManagerCalculator::instance().EstimateIncomeMultiplier(autoReqCapolevel);
    const double milestone = GetProfitMultiplier(level);
    const double profit = BaseProfit(busiIndex - 1);
    const double seconds = TimerInSeconds(busiIndex - 1);
    return ((((rank * 3600.0) * capo) * level) * milestone) * profit / seconds;
}

double BusinessCalculator::GetProfitMultiplier(int busiLevel) const {
    if (busiLevel < 25) return 1.0;
    if (busiLevel < 50) return 2.0;
    if (busiLevel < 100) return 4.0;
    // Integer division makes the steps: 100 to 149 give 8, 150 to 199 give 16.
    return 4.0 * std::pow(2.0, static_cast<double>((busiLevel - 100) / 50 + 1));
}

// Solves the geometric sum of level prices for the number of levels. The shrink term is negative,
// so subtracting covered adds to the power. With base cost 5, multiplier 1.1, level 0, skill 1 and
// cash 20, log(1.4) / log(1.1) is 3.53, so 3 levels, which cost 16.55.
int BusinessCalculator::GetMaxStepUpgrade(double BaseCose, float CostMultiplier, int level, double skillValue) const {
    const double base = CostMultiplier;
    const double power = std::pow(base, static_cast<double>(level));
    const double shrink = static_cast<double>(1.0f - CostMultiplier);
    const double covered = ((GameHandler::instance().CurrentCash * skillValue) * shrink) / BaseCose;
    return static_cast<int>(std::log(power - covered) / std::log(base) - level);
}

double BusinessCalculator::GetProfitWithoutCapo(const BusinessModel& business, int busiLevel) const {
    double profit = business.BaseProfit * busiLevel;
    profit = profit * business.ProfitMultiplier;
    profit = profit * GameHandler::instance().GetRankIncomeMultiplier();
    return profit * VideoBoostController::instance().BoostMultiplier;
}

double BusinessCalculator::GetProfit(int managerId, int managerLevel) const {
    const BusinessModel* business = BusinessManager::instance().FindBusinessOfManager(managerId);
    if (!business) return 0.0;
    double profit = GetProfitWithoutCapo(*business, business->BusinessLevel);
    if (business->ManagerId > 0) {
        const ManagerModel* capo = PersistData::instance().GetManager(business->ManagerId);
        // The level comes from the caller but star and rarity from the saved capo, so a level can
        // be previewed without changing the capo.
        profit = profit * ManagerCalculator::instance().GetIncomeMultiplier(managerLevel, capo->Star, capo->RarityType);
    }
    return profit;
}

bool BusinessCalculator::HasAutomation(int managerId) const {
    const BusinessModel* business = BusinessManager::instance().FindBusinessOfManager(managerId);
    if (!business || business->ManagerId <= 0) return false;
    return PersistData::instance().GetManager(business->ManagerId)->Level >= business->AutoReqManagerLevel;
}

int BusinessCalculator::GetAutoReqLevel(int busiId) const {
    const BusinessModel* business = BusinessManager::instance().FindBusiness(busiId);
    return business ? business->AutoReqManagerLevel : 0;
}

// Ten seconds of current income: 500 per second pays 5000.
double BusinessCalculator::GetMissionRewardCash() const {
    return GameHandler::instance().CurrentProfitPerSecond * 10.0;
}

}  // namespace ostrel
