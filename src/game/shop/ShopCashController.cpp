/*
 * Sells cash for diamonds and converts minutes of income into an amount of cash. Init fills the
 * table of offers, while Buy works with the price and the cash its caller passes and does not
 * consult the table.
 */
#include "game/shop/ShopCashController.h"

#include "game/core/config/Enums.h"
#include "game/core/hub/GameHandler.h"

namespace ostrel {

void ShopCashController::Init() {
    cashItems = {{0, II_Cash, "lbl_cash_for_10_minutes", "cash_1h", 10, 0},
                 {1, II_Cash, "lbl_cash_for_1_hour", "cash_1h", 60, 20},
                 {2, II_Cash, "lbl_cash_for_4_hours", "cash_4h", 240, 40},
                 {3, II_Cash, "lbl_cash_for_24_hours", "cash_24h", 1440, 100}};
}

void ShopCashController::Buy(std::uint8_t, int priceDiamond, double addCash) {
    GameHandler& hub = GameHandler::instance();
    // The diamonds go first, so a refused payment leaves the cash untouched.
    if (!hub.SpendDiamond(priceDiamond)) return;
    hub.AddCash(addCash);
    GameHandler::OnShowRewardEffect(IT_Cash, II_Cash, addCash, 0);
}

double ShopCashController::CashFor(int minutes) {
    // An income of 50 a second over 10 minutes gives 50 * 600 = 30000; with no income the same 10
    // minutes give 1000.
    const double cash = GameHandler::instance().CurrentProfitPerSecond * static_cast<int>(minutes * 60);
    return cash == 0 ? minutes * 100.0 : cash;
}

}  // namespace ostrel
