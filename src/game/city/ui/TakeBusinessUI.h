#pragma once

#include "game/core/framework/Board.h"

namespace ostrel {

class BusinessHandler;

// The board of a business for sale: its name, picture and type, and, as its rank's table says, a button that buys it
// with cash, one that takes it by a street fight, or both. It also hears how the take-over fight ended.
class TakeBusinessUI : public Board, public Unique<TakeBusinessUI> {
private:
    void OnCreate() override;
    void OnShow() override;
    void ShowBoard(int businessId);
    void BuyWithCashClick();
    void TakeWithFight();
    BusinessHandler* Business() const;

    int businessId_ = 0;
};

}  // namespace ostrel
