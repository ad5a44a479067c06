#pragma once

#include "engine/runtime/Singleton.h"

namespace ostrel {

struct ManagerModel;
struct tagCondition;
struct tagEvolve;

// Decides whose spare cards may pay for a capo's next star. Cards that are spoken for are counted in each record's
// CapoEligibleSelectedNumber, so that no card pays twice.
class EvolveCalculator : public Singleton<EvolveCalculator> {
public:
    // Null at the capo's top star, and when the table has no row for the next one.
    const tagEvolve* GetNextEvolve(const ManagerModel& capo) const;
    // Frees every capo's cards, then sets aside what all the Own conditions take together. False when there are too
    // few for that; those that there are stay set aside.
    bool ReserveOwnCards(ManagerModel& capo, const tagEvolve& evolve) const;
    // Whether the payer is of the type or family and the rarity that the condition asks for, whatever its cards.
    bool Suits(const ManagerModel& payer, const ManagerModel& capo, const tagCondition& condition) const;
    // Whether it suits and has enough cards that are not spoken for.
    bool CanPay(const ManagerModel& payer, const ManagerModel& capo, const tagCondition& condition) const;

    // Recomputes the mark of every owned capo. It overwrites the reservations.
    void SetNotifyEvolve() const;

private:
    bool CanEvolve(ManagerModel& capo) const;
    ManagerModel* CheapestPayer(const ManagerModel& capo, const tagCondition& condition) const;
};

}  // namespace ostrel
