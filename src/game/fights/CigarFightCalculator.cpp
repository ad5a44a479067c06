/*
 * Turns an income level into cigars per minute, and that rate into rewards. Up to level 20 the
 * rate follows two straight lines; above, it grows by a power per level and a further step per
 * band of ten levels. The rewards there scale the rate by minutes and by a coefficient per band,
 * so a change to GetIncomePerMin moves the cigar rewards too.
 */
#include "game/fights/CigarFightCalculator.h"

#include <array>
#include <cmath>

#include "game/core/config/ConstValue.h"
#include "game/core/state/PersistData.h"
#include "game/progress/MissionConfig.h"

namespace ostrel {

namespace {

// Above this level every amount grows by bands of ten levels.
constexpr float LAST_LINEAR_LEVEL = 20;
constexpr float INCOME_STEP_PER_BAND = 1.771793f;
constexpr float CLAIM_MULTI_STEP_PER_BAND = 1.043396f;
constexpr int LINEAR_REWARD_MINUTES = 10;

// Levels past 20: k counts from 0 at level 21, and i is its band.
float LevelPastLinear(float level) { return (level - LAST_LINEAR_LEVEL) - 1; }
// Integer division makes levels 21 to 30 band 0 and 31 to 40 band 1; a level between 20 and 21
// truncates to band 0 as well.
int Band(float level) { return static_cast<int>(LevelPastLinear(level)) / 10; }

double Reward(int minutes, float level, float coefficient) {
    const double perMinute = CigarFightCalculator::instance().GetIncomePerMin(level);
    if (level <= LAST_LINEAR_LEVEL) return perMinute * LINEAR_REWARD_MINUTES;
    return std::trunc(perMinute * minutes * std::pow(static_cast<double>(coefficient), Band(level)));
}

}  // namespace

double CigarFightCalculator::GetIncomePerMin(float level) const {
    if (level <= 0) return 0;
    if (level <= 10) return 2 * (level - 1) + 10;
    // Level 10 gives 28, level 11 jumps to 46 and level 20 reaches 100.
    if (level <= LAST_LINEAR_LEVEL) return 6 * (level - 11) + 46;
    const double base =
        std::pow(static_cast<double>(INCOME_STEP_PER_BAND), Band(level)) * ConstValueCigarFight::BASE_INCOME;
    return std::trunc(base * std::pow(static_cast<double>(ConstValueCigarFight::INCOME_MULTIPLIER),
                                      static_cast<double>(LevelPastLinear(level))));
}

double CigarFightCalculator::GetCigarReward(int minutes, float level) const {
    return Reward(minutes, level, ConstValueCigarFight::BASE_COEF_CIGAR_REWARD);
}

double CigarFightCalculator::GetCigarRewardFreeGift(int minutes, float level) const {
    return Reward(minutes, level, ConstValueCigarFight::COEF_CIGAR_REWARD_FREE_GIFT);
}

double CigarFightCalculator::GetCigarRewardMission() const {
    const MissionConfig& missions = MissionConfig::instance();
    const std::uint8_t rank = SavedGame().RankId;
    const int min = missions.m_MapMinCapoLevel.at(rank), max = missions.m_MapMaxCapoLevel.at(rank);
    // A third of the way up the rank's range: 10 to 25 would give level 15.
    const float level = min + static_cast<float>(max - min) / 3;
    return GetCigarReward(LINEAR_REWARD_MINUTES, level);
}

float CigarFightCalculator::GetClaimMultiWithAdsRewardInCigarFight(float level) const {
    if (level <= LAST_LINEAR_LEVEL) return 1;
    const auto step = static_cast<float>(std::pow(static_cast<double>(CLAIM_MULTI_STEP_PER_BAND), Band(level)));
    // To one decimal, halves to the even digit (the default rounding mode).
    const auto rounded = static_cast<float>(std::nearbyint(static_cast<double>(step) * 10) / 10);
    // Band 3 gives 1.136, rounded to 1.1, and so pays 1; band 4, from level 61, gives 1.185 and is
    // the first to pay 1.2.
    if (rounded < 1.2f) return 1;
    return rounded < 3 ? rounded : 3;
}

int CigarFightCalculator::GetDiamondCostInstantFight(int num) const {
    static constexpr std::array<int, 9> FIRST_PRICES{20, 20, 20, 40, 40, 60, 60, 80, 80};
    if (num >= 1 && num <= static_cast<int>(FIRST_PRICES.size())) return FIRST_PRICES[num - 1];
    // Goes on from the table's last 80: the tenth costs 100, the eleventh 120.
    return 20 * num - 100;
}

}  // namespace ostrel
