/*
 * Works out what the businesses earned while the player was away. MeasureAwayTime limits the
 * absence and the boosted part of it, and CalculateIdleCash takes both, advances each running
 * business, adds its earnings to its storage and returns the sum. It changes the timers in place,
 * so a second call for the same absence would count that time again.
 */
#include "game/core/load/IdleCash.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/config/ConstValue.h"

namespace ostrel {

namespace {

constexpr std::uint8_t INCOME_SKILL = 1;

// A float that stays finite.
float ToFloat(double seconds) {
    const auto value = static_cast<float>(seconds);
    return std::isinf(value) ? std::copysign(std::numeric_limits<float>::max(), value) : value;
}

int Cycles(double seconds, double cycle) {
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // The cast drops the unfinished part: 25 seconds at a cycle of 10 give 2.
    return static_cast<int>(std::clamp(seconds / cycle, 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

double CycleProfit(const BusinessModel& business, const ManagerModel* capo, const IdleRates& rates) {
    double profit = business.BaseProfit * business.BusinessLevel * business.ProfitMultiplier * rates.rankMultiplier;
    if (!capo) return profit;
    profit *= rates.capoMultiplier(*capo);
    const bool suits = capo->BusinessTarget == business.BusinessId ||
                       (capo->BusinessTarget == 0 && capo->ManagerType == business.BusinessType);
    if (!suits) return profit;
    // Slots are passed on as a byte counted from 1, so 255 is the last one that fits.
    const std::size_t slots = std::min<std::size_t>(capo->Skills.size(), 255);
    for (std::size_t i = 0; i < slots; ++i) {
        if (capo->Skills[i] == INCOME_SKILL) return profit * rates.incomeSkill(*capo, static_cast<std::uint8_t>(i + 1));
    }
    return profit;
}

}  // namespace

AwayTime MeasureAwayTime(DateTime saved, DateTime now, DateTime boostEnd, int ownedCapos) {
    AwayTime away;
    away.cap = static_cast<int>(std::min<std::int64_t>(
        std::int64_t{ownedCapos} * ConstValueCapo::TIME_IDLE_CAPO_IN_MINUTE * 60, std::numeric_limits<int>::max()));
    // A clock set back earns nothing, and takes nothing either.
    away.idle = std::clamp((now - saved).TotalSeconds(), 0.0, static_cast<double>(std::max(away.cap, 0)));
    // The boost cannot outlast the idle time. With 7200 seconds idle, a boost ending 3000 seconds
    // after the save gives 3000, and one that ended before the save gives 0.
    away.boost = std::clamp((boostEnd - saved).TotalSeconds(), 0.0, away.idle);
    return away;
}

double CalculateIdleCash(std::deque<BusinessModel>& businesses, const OrderedMap<int, ManagerModel>& capos,
                         double idleTime, double offlineTimeVideoBoost, const IdleRates& rates) {
    double total = 0;
    for (BusinessModel& business : businesses) {
        if (!(business.TimerCurrent > 0) && business.ManagerId < 1) continue;
        const float fullCycle = business.TimerInSeconds * business.TimeCrunchRatio;
        const double cycle = fullCycle;
        // Written as a negation so that NaN is skipped as well as zero, before anything is divided
        // by the cycle.
        if (!(cycle > 0)) continue;
        const ManagerModel* capo = business.ManagerId >= 1 ? capos.Find(business.ManagerId) : nullptr;
        const bool runsItself = capo && capo->Level >= business.AutoReqManagerLevel;

        // A cycle that finished before the save has been paid into the storage already.
        if (business.TimerCurrent >= cycle) {
            if (!runsItself) continue;
            business.TimerCurrent = 0;
        }
        const double timer = business.TimerCurrent;
        if (timer + idleTime < cycle) {
            business.TimerCurrent = business.TimerCurrent + ToFloat(idleTime);
            continue;
        }

        const double p = CycleProfit(business, capo, rates);
        const double p2 = p + p;
        double credit = 0;
        if (!runsItself) {
            // Without a capo of the needed level just one cycle is paid, doubled if it ended
            // within the boost. At a cycle of 10 and a timer of 4, a boost of 6 doubles it and one
            // of 5 does not. The full timer then marks it as paid.
            credit = timer + offlineTimeVideoBoost < cycle ? p : p2;
            business.TimerCurrent = fullCycle;
        } else {
            // With a cycle of 10, a timer of 4, 31 seconds idle and 17 boosted, n is 3 and nb is
            // 2. Two cycles pay double and one single, five profits in all, and the timer stands
            // at 5.
            const int n = Cycles(timer + idleTime, cycle);
            const int nb = Cycles(timer + offlineTimeVideoBoost, cycle);
            credit = p2 * nb + p * (n - nb);
            business.TimerCurrent = static_cast<float>(std::fmod(timer + idleTime, cycle));
        }
        business.ProfitStorage = credit + business.ProfitStorage;
        total = total + credit;
    }
    return total;
}

}  // namespace ostrel
