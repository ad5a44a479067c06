/*
 * Finds out whether a capo can reach its next star by a trial booking on the roster. The capo's
 * own cards are reserved first, then the other conditions, largest first, each book the cheapest
 * payer that suits. The bookings live in the shared records, so a check wipes those of the check
 * before and leaves its own behind.
 */
#include "game/capos/EvolveCalculator.h"

#include <algorithm>

namespace ostrel {

const tagEvolve* EvolveCalculator::GetNextEvolve(const ManagerModel& capo) const {
    if (capo.Star >= capo.MaxStar) return nullptr;
    const auto& table = EvolveConfig::instance().MapEvolve;
    // Rows are keyed by the star to be reached: a capo at star 4 looks up row 5.
    const auto next = table.find(static_cast<std::uint8_t>(capo.Star + 1));
    return next == table.end() ? nullptr : &next->second;
}

int EvolveCalculator::OwnCards(const tagEvolve& evolve) {
    int cards = 0;
    for (const tagCondition& condition : evolve.ArrConditions) cards += condition.Own;
    return cards;
}

bool EvolveCalculator::ReserveOwnCards(Roster& managers, ManagerModel& capo, const tagEvolve& evolve) const {
    for (auto& [id, other] : managers) other.CapoEligibleSelectedNumber = 0;
    const int own = OwnCards(evolve);
    // With 3 cards against a demand of 5 this reserves 3 and the result is false; a negative count
    // reserves nothing.
    capo.CapoEligibleSelectedNumber = std::clamp(capo.CapoNumber, 0, own);
    return capo.CapoNumber >= own;
}

bool EvolveCalculator::Suits(const ManagerModel& payer, const ManagerModel& capo, const tagCondition& condition) const {
    if (!payer.Unlocked || condition.Own != 0 || payer.RarityType != condition.Rarity) return false;
    if (condition.SameManage != 0) return payer.ManagerType == capo.ManagerType;
    if (condition.SameCountry != 0) return payer.Country == capo.Country;
    return false;
}

bool EvolveCalculator::CanPay(const ManagerModel& payer, const ManagerModel& capo,
                              const tagCondition& condition) const {
    return Suits(payer, capo, condition) && Unreserved(payer) >= condition.CardCount();
}

ManagerModel* EvolveCalculator::CheapestPayer(Roster& managers, const ManagerModel& capo,
                                              const tagCondition& condition) const {
    // A payer of the capo's type is looked for in other families first, and one of its family among other types.
    const auto sharesBoth = [&](const ManagerModel& payer) {
        // Suits has already matched the one trait the condition names, so only the other trait is
        // compared here.
        return condition.SameManage != 0 ? payer.Country == capo.Country : payer.ManagerType == capo.ManagerType;
    };
    for (const bool fallback : {false, true}) {
        ManagerModel* cheapest = nullptr;
        for (auto& [id, payer] : managers) {
            if (sharesBoth(payer) != fallback || !CanPay(payer, capo, condition)) continue;
            if (!cheapest || Unreserved(payer) < Unreserved(*cheapest)) cheapest = &payer;
        }
        if (cheapest) return cheapest;
    }
    return nullptr;
}

bool EvolveCalculator::CanEvolve(Roster& managers, ManagerModel& capo) const {
    const tagEvolve* evolve = GetNextEvolve(capo);
    if (!evolve || !ReserveOwnCards(managers, capo, *evolve)) return false;
    // A copy, because the table is shared and EvolvePlan numbers its rows by the table's order.
    std::vector<tagCondition> conditions = evolve->ArrConditions;
    // Large demands go first, while the stocks are whole. Take two equally suitable payers with 5
    // and 6 free cards and demands of 2, 4 and 5. In that order 2 and 4 leave 3 and 2 cards, too
    // few for 5; from the largest down, all three are met.
    std::ranges::stable_sort(conditions,
                             [](const tagCondition& a, const tagCondition& b) { return a.CompareTo(b) < 0; });
    for (const tagCondition& condition : conditions) {
        if (condition.Own != 0 || condition.CardCount() == 0) continue;
        ManagerModel* payer = CheapestPayer(managers, capo, condition);
        if (!payer) return false;
        payer->CapoEligibleSelectedNumber += condition.CardCount();
    }
    return true;
}

void EvolveCalculator::SetNotifyEvolve(Roster& managers) const {
    for (auto& [id, capo] : managers) {
        if (capo.Unlocked) capo.NotifyEvolve = CanEvolve(managers, capo);
    }
}

}  // namespace ostrel
