/*
 * Holds the player's own choice of payers, checked by EvolveCalculator's rules and booked in the
 * same reservations. The constructor fixes the rows and candidate lists, Toggle moves bookings
 * between payers, and TakeCards turns them into spent cards. The plan keeps references to the
 * roster and the capo, so both must outlive it, and a call to SetNotifyEvolve on that roster would
 * overwrite its bookings.
 */
#include "game/capos/EvolvePlan.h"

#include <algorithm>

namespace ostrel {

EvolvePlan::EvolvePlan(Roster& managers, ManagerModel& capo)
    : managers_(managers), capo_(capo), evolve_(EvolveCalculator::instance().GetNextEvolve(capo)) {
    const EvolveCalculator& rules = EvolveCalculator::instance();
    if (!evolve_) {
        for (auto& [id, other] : managers) other.CapoEligibleSelectedNumber = 0;
        return;
    }
    // Must precede the candidate search, because CanPay counts only cards that are still free.
    ownCardsSetAside_ = rules.ReserveOwnCards(managers, capo, *evolve_);
    payers_.assign(Count(), 0);
    for (const tagCondition& condition : evolve_->ArrConditions) {
        std::vector<const ManagerModel*> able;
        for (const auto& [id, payer] : managers) {
            if (rules.CanPay(payer, capo, condition)) able.push_back(&payer);
        }
        std::ranges::stable_sort(able, std::greater(),
                                 [](const ManagerModel* payer) { return EvolveCalculator::Unreserved(*payer); });
        std::vector<int>& ids = candidates_.emplace_back();
        for (const ManagerModel* payer : able) ids.push_back(payer->ManagerId);
    }
}

int EvolvePlan::Payer(std::size_t row) const {
    if (Condition(row).Own != 0) return ownCardsSetAside_ ? capo_.ManagerId : 0;
    return payers_.at(row);
}

bool EvolvePlan::IsMet(std::size_t row) const { return Condition(row).CardCount() == 0 || Payer(row) != 0; }

bool EvolvePlan::IsMet() const {
    if (!evolve_) return false;
    for (std::size_t row = 0; row < Count(); ++row) {
        if (!IsMet(row)) return false;
    }
    return true;
}

bool EvolvePlan::CanChoose(std::size_t row, int capoId) const {
    const tagCondition& condition = Condition(row);
    if (condition.Own != 0 || condition.CardCount() == 0) return false;
    const ManagerModel* payer = managers_.Find(capoId);
    // The present payer stays choosable even when its booking leaves it short. With 5 cards all
    // booked for this row, CanPay fails, yet the player must be able to release it.
    return payers_.at(row) == capoId || (payer && EvolveCalculator::instance().CanPay(*payer, capo_, condition));
}

bool EvolvePlan::Toggle(std::size_t row, int capoId) {
    if (!CanChoose(row, capoId)) return false;
    const int cards = Condition(row).CardCount();
    int& payer = payers_.at(row);
    // The old payer's cards are freed both when it is dropped and when another replaces it.
    if (payer != 0) managers_.at(payer).CapoEligibleSelectedNumber -= cards;
    if (payer == capoId) {
        payer = 0;
    } else {
        payer = capoId;
        managers_.at(payer).CapoEligibleSelectedNumber += cards;
    }
    return true;
}

bool EvolvePlan::TakeCards() {
    if (!IsMet()) return false;
    for (std::size_t row = 0; row < Count(); ++row) {
        // A row that asks for nothing has payer 0 and is passed over. One capo may pay several
        // rows, and each takes its share: 5 cards less 2 and 3 leave 0.
        if (const int payer = Payer(row)) {
            ManagerModel& paying = managers_.at(payer);
            paying.CapoNumber = std::max(0, paying.CapoNumber - Condition(row).CardCount());
        }
    }
    for (auto& [id, capo] : managers_) capo.CapoEligibleSelectedNumber = 0;
    return true;
}

}  // namespace ostrel
