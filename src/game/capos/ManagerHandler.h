#pragma once

#include "engine/runtime/Event.h"

namespace ostrel {

struct ManagerModel;

// Makes one capo stronger and tells the rest of the game. A screen that shows a capo keeps one, and decides when a
// change is allowed.
class ManagerHandler {
public:
    // The caller has asked ManagerCalculator::CanUpgrade.
    void Upgrade() const;
    // Takes no cards: the caller has. Does nothing at the top star.
    void UpgradeStar() const;
    // The kind of the business that the capo runs; 0 when it is free.
    int ManagerWorkingInBusiness() const;

    static inline StaticEvent<int /*managerId*/, bool /*bUpgradeLevel*/, bool /*bUpgradeStar*/> OnHandleUpgradeManager;

    // The saved record itself.
    ManagerModel* ManagerInfo = nullptr;
};

}  // namespace ostrel
