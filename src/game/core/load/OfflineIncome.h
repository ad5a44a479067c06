#pragma once

namespace ostrel {

// What the businesses earned while the game was closed.
struct OfflineIncome {
    double totalIdleAmount = 0;
    double diffInSeconds = 0;  // The time away, within the cap.
    int maxIdleTimeInSeconds = 0;
    int totalCapoUnlock = 0;
};

// Adds the income since the last save to each business's stored profit.
OfflineIncome PayOfflineIncome();
// The same for that many seconds away, the first of which were boosted. Returns the total.
double CalculateIdleCash(double idleTime, double offlineTimeVideoBoost);

}  // namespace ostrel
