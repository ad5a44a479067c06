/*
 * Keeps the table of diamond packs and credits the one whose purchase has completed. Init must run
 * before PurchaseSuccess, which finds the pack by its Id in that table.
 */
#include "game/shop/ShopDiamondPackController.h"

#include "game/core/config/Enums.h"
#include "game/core/hub/GameHandler.h"

namespace ostrel {

void ShopDiamondPackController::Init() {
    // The last two numbers of a row are the diamonds granted and the price in dollars.
    DiamondPackItems = {{0, II_Diamond, "lbl_few_diamonds", "diamond_pack_1", 40, 2},
                        {1, II_Diamond, "lbl_fistful_diamonds", "diamond_pack_2", 105, 5},
                        {2, II_Diamond, "lbl_many_diamonds", "diamond_pack_3", 220, 10},
                        {3, II_Diamond, "lbl_pouch_diamonds", "diamond_pack_4", 450, 20},
                        {4, II_Diamond, "lbl_box_diamonds", "diamond_pack_5", 1150, 50},
                        {5, II_Diamond, "lbl_safe_diamonds", "diamond_pack_6", 2500, 100}};
}

void ShopDiamondPackController::PurchaseSuccess(std::uint8_t diamondPackItemId) {
    // An id that matches no row, or a table not yet filled, grants nothing and shows no effect.
    for (const tagDiamondPackItem& pack : DiamondPackItems)
        if (pack.Id == diamondPackItemId) {
            GameHandler::instance().AddDiamond(pack.ItemNum);
            GameHandler::OnShowRewardEffect(IT_Diamond, II_Diamond, pack.ItemNum, 0);
            return;
        }
}

}  // namespace ostrel
