#pragma once

#include "engine/runtime/Singleton.h"
#include "game/capos/ExchangePicks.h"
#include "game/core/state/OwedGrant.h"

namespace ostrel {

// Trades the picked spare cards for a drawn capo. From the moment the cards are taken the capo is owed: Claim grants
// it, or else the next save does, and never both.
class CardExchange : public Singleton<CardExchange> {
public:
    // Takes every picked card, reports the exchange and draws the capo, whose id it returns. 0, taking nothing, when
    // the picks fall short of the goal.
    int Exchange(const ExchangePicks& picks);
    // False when the capo was granted already.
    bool Claim() { return owed_.Pay(); }

private:
    OwedGrant owed_;
};

}  // namespace ostrel
