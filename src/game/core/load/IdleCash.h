#pragma once

#include <cstdint>
#include <functional>

#include "engine/runtime/DateTime.h"
#include "game/core/state/GameDataModel.h"

namespace ostrel {

// The time away that earns offline income, in seconds.
struct AwayTime {
    double idle = 0;   // Since the save, within the cap; never below 0.
    double boost = 0;  // The first part of it, while the video boost still ran.
    int cap = 0;       // Owned capos times 30 minutes.
};
AwayTime MeasureAwayTime(DateTime saved, DateTime now, DateTime boostEnd, int ownedCapos);

// What multiplies a cycle's profit, besides the business itself.
struct IdleRates {
    double rankMultiplier = 1;
    std::function<double(const ManagerModel&)> capoMultiplier;
    // The income skill's factor, for the skill slot (from 1) that holds it.
    std::function<double(const ManagerModel&, std::uint8_t slot)> incomeSkill;
};

// Adds the cycles that each business completed while the game was closed to its stored profit, doubled while boosted,
// and moves its timer on. A business that runs without a capo of its level finishes one cycle at most, and one whose
// cycle had finished before the save (its timer at the full cycle) earns nothing more. Returns the total.
double CalculateIdleCash(std::deque<BusinessModel>& businesses, const OrderedMap<int, ManagerModel>& capos,
                         double idleTime, double offlineTimeVideoBoost, const IdleRates& rates);

}  // namespace ostrel
