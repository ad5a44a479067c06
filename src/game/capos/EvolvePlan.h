#pragma once

#include <cstddef>
#include <vector>

#include "game/capos/EvolveCalculator.h"

namespace ostrel {

// The evolution that the player prepares on the board: one paying capo for each condition of the capo's next star.
// The capo's own cards are set aside first, whatever the order of the conditions, and each payer's cards as it is
// chosen, in the records' CapoEligibleSelectedNumber. Only TakeCards takes any, so a board that is closed costs
// nothing.
class EvolvePlan {
public:
    using Roster = OrderedMap<int, ManagerModel>;

    // Frees every capo's cards, then sets aside the capo's own.
    EvolvePlan(Roster& managers, ManagerModel& capo);

    // Null when the capo cannot evolve: at its top star, or when the table has no row for the next one.
    const tagEvolve* Evolve() const { return evolve_; }
    std::size_t Count() const { return evolve_ ? evolve_->ArrConditions.size() : 0; }
    const tagCondition& Condition(std::size_t row) const { return evolve_->ArrConditions.at(row); }
    // The owned capos that could pay for another capo's row when the plan was made, those with the most free cards
    // first.
    const std::vector<int>& Candidates(std::size_t row) const { return candidates_.at(row); }
    // 0 for none. An Own row is paid by the capo once all its own cards are set aside.
    int Payer(std::size_t row) const;
    // A row that asks for nothing is met.
    bool IsMet(std::size_t row) const;
    bool IsMet() const;

    // Whether the candidate pays for the row already, or has the free cards for it.
    bool CanChoose(std::size_t row, int capoId) const;
    // Makes the candidate the row's only payer, or no one's when it was. False, changing nothing, when it cannot be
    // chosen.
    bool Toggle(std::size_t row, int capoId);
    // Takes every row's cards from its payer, and frees the reservations. False, taking nothing, unless every row is
    // met.
    bool TakeCards();

private:
    Roster& managers_;
    ManagerModel& capo_;
    const tagEvolve* evolve_ = nullptr;
    bool ownCardsSetAside_ = false;
    std::vector<std::vector<int>> candidates_;
    std::vector<int> payers_;  // Of the rows that another capo pays for.
};

}  // namespace ostrel
