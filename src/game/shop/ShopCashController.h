#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Singleton.h"

namespace ostrel {

// One offer of cash worth some minutes of the current income.
struct tagCashItem {
    std::uint8_t Id = 0;
    int ItemId = 100;
    std::string ItemName, ItemIcon;
    int ItemNum = 0;       // Minutes of income.
    int PriceDiamond = 0;  // 0: free by video.
};

// The shop's four cash offers, one of them free by video.
class ShopCashController : public Singleton<ShopCashController> {
public:
    void Init();
    // Pays nothing when the diamonds do not suffice.
    void Buy(std::uint8_t cashItemId, int priceDiamond, double addCash);
    // Minutes of the current income, or 100 a minute while there is none yet.
    static double CashFor(int minutes);

    std::vector<tagCashItem> cashItems;
};

}  // namespace ostrel
