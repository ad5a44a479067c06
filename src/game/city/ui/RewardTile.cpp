/*
 * Fills a reward tile from the item table and reports whether the item was found.
 */
#include "game/city/ui/RewardTile.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/Config.h"
#include "game/core/framework/NumberFormat.h"

namespace ostrel {

bool ShowRewardTile(Node& tile, int itemId, double amount) {
    const tagItemConfig* item = Config::instance().FindItem(itemId);
    // Set both ways, so a tile hidden earlier for an unknown item comes back when it is reused for
    // a known one.
    tile.SetActive(item != nullptr);
    if (!item) return false;
    tile.Find<Image>("Icon").SetSprite(item->ItemIcon);
    const bool multiplier = item->ItemTypeID == IT_IncomeMultiplier;
    tile.Find<Text>("AmountText").SetText((multiplier ? "x" : "") + NumberFormat::Default(amount));
    return true;
}

}  // namespace ostrel
