#pragma once

#include "engine/runtime/Singleton.h"

namespace ostrel {

// Every amount of cigars paid for time or for a fight, all derived from the income per minute of an income level.
class CigarFightCalculator : public Singleton<CigarFightCalculator> {
public:
    double GetIncomePerMin(float level) const;

    // Up to level 20 these three pay ten minutes of income, whatever is asked for.
    double GetCigarReward(int minutes, float level) const;
    double GetCigarRewardInCigarFight(int minutes, float level) const { return GetCigarReward(minutes, level); }
    double GetCigarRewardFreeGift(int minutes, float level) const;
    double GetCigarRewardMission() const;

    // What a video adds to a campaign reward, in rewards.
    float GetClaimMultiWithAdsRewardInCigarFight(float level) const;
    // The price of the day's num-th paid instant fight.
    int GetDiamondCostInstantFight(int num) const;
};

}  // namespace ostrel
