#pragma once

#include <functional>

#include "game/core/framework/Board.h"

namespace ostrel {

// Sells the premium track: lists what it would pay at once and what later in the season, and starts the purchase.
// The store gateway grants the track when the purchase completes; this board only asks, and closes on success.
class ConfirmUnlockPremiumTaskUI : public Board, public Unique<ConfirmUnlockPremiumTaskUI> {
public:
    // The purchase of "unlock_premium_task": the store answers with whether it went through, or not at all while it
    // is not ready.
    static inline StaticEvent<std::function<void(bool /*success*/)>> OnRequestPurchase;
    // The store's own price text, left empty while it has none.
    static inline StaticEvent<std::string& /*price*/> OnAskPrice;

private:
    void OnCreate() override;
    void OnShow() override;
    void ShowRewards(const char* section, bool reached);
    void Buy();

    // As the board is drawn: the room for the two lists, the gap between them, and the board's height with both full.
    float roomForLists_ = 0, spacing_ = 0, fullHeight_ = 0;
};

}  // namespace ostrel
