#pragma once

#include "engine/runtime/Singleton.h"
#include "game/capos/EvolveConfig.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

// Decides whose spare cards may pay for a capo's next star, and keeps every capo's can-evolve mark. Cards that are
// spoken for are counted in each record's CapoEligibleSelectedNumber, so that no card pays twice. A capo pays only
// once it is owned.
class EvolveCalculator : public Singleton<EvolveCalculator> {
public:
    using Roster = OrderedMap<int, ManagerModel>;

    // Null at the capo's top star, and when the table has no row for the next one.
    const tagEvolve* GetNextEvolve(const ManagerModel& capo) const;
    // What the Own conditions take together.
    static int OwnCards(const tagEvolve& evolve);
    static int Unreserved(const ManagerModel& capo) { return capo.CapoNumber - capo.CapoEligibleSelectedNumber; }
    // Frees every capo's cards, then sets aside what all the Own conditions take together, whatever their order. False
    // when there are too few for that; those that there are stay set aside.
    bool ReserveOwnCards(Roster& managers, ManagerModel& capo, const tagEvolve& evolve) const;
    // Whether the payer is of the type or family and the rarity that another capo's condition asks for, whatever its
    // cards. The capo itself may be one. Nobody suits an Own condition or one that asks for nothing.
    bool Suits(const ManagerModel& payer, const ManagerModel& capo, const tagCondition& condition) const;
    // Whether it suits and has enough cards that are not spoken for.
    bool CanPay(const ManagerModel& payer, const ManagerModel& capo, const tagCondition& condition) const;

    // Recomputes the mark of every owned capo. It overwrites the reservations.
    void SetNotifyEvolve(Roster& managers) const;
    void SetNotifyEvolve() const { SetNotifyEvolve(SavedGame().Managers); }

private:
    bool CanEvolve(Roster& managers, ManagerModel& capo) const;
    // The one with the fewest sufficient cards, the earliest of equals. Those that share both type and family with the
    // capo come only when no other can pay.
    ManagerModel* CheapestPayer(Roster& managers, const ManagerModel& capo, const tagCondition& condition) const;
};

}  // namespace ostrel
