#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Singleton.h"

namespace ostrel {

// One real-money pack of diamonds; its Id is also its index among the store's diamond products.
struct tagDiamondPackItem {
    std::uint8_t Id = 0;
    int ItemId = 300;
    std::string ItemName, ItemIcon;
    int ItemNum = 0;  // Diamonds granted.
    int Price = 0;    // Whole US dollars, for the price shown when the store has none.
};

// The shop's six diamond packs, granted when the store completes their purchase.
class ShopDiamondPackController : public Singleton<ShopDiamondPackController> {
public:
    void Init();
    void PurchaseSuccess(std::uint8_t diamondPackItemId);

    std::vector<tagDiamondPackItem> DiamondPackItems;
};

}  // namespace ostrel
