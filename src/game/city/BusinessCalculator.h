#pragma once

#include "engine/runtime/Singleton.h"

namespace ostrel {

struct BusinessModel;

// The formulas of a street's economy. A busiIndex is a slot of the street, counted from 1; a busiId is a kind.
class BusinessCalculator : public Singleton<BusinessCalculator> {
public:
    float TimerInSeconds(int busiIndex) const;
    float CostMultiplier(int busiIndex) const;
    double BaseProfit(int busiIndex) const;
    double BaseCost(int busiIndex) const;
    // An hour of the previous slot's income on the current rank, under a typical capo of that level.
    double BuyCost(int busiIndex, int autoReqCapolevel) const;
    // Doubles at each milestone.
    double GetProfitMultiplier(int busiLevel) const;
    // How many levels the player's cash buys at once, milestones aside.
    int GetMaxStepUpgrade(double BaseCose, float CostMultiplier, int level, double skillValue) const;

    // What a cycle pays at that level before any capo is counted.
    double GetProfitWithoutCapo(const BusinessModel& business, int busiLevel) const;
    // What the capo's business would pay per cycle if the capo had that level, skills aside; 0 for a free capo.
    double GetProfit(int managerId, int managerLevel) const;
    // Whether the capo runs a business and has the level that automates it.
    bool HasAutomation(int managerId) const;
    // 0 when the street has no such business.
    int GetAutoReqLevel(int busiId) const;
    double GetMissionRewardCash() const;
};

}  // namespace ostrel
