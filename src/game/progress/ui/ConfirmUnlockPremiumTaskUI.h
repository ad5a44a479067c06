#pragma once

#include "game/core/framework/Board.h"

namespace ostrel {

// Sells the premium track: lists what it would pay at once and what later in the season, and starts the purchase.
class ConfirmUnlockPremiumTaskUI : public Board, public Unique<ConfirmUnlockPremiumTaskUI> {
    void OnShow() override;
    void Buy();
};

}  // namespace ostrel
