/*
 * Values a fight's reward for showing and pays it out, both from the reward row, level and blitz
 * coins held in the struct. Items and Pay each look the row up anew, and a row missing from the
 * table yields an empty list or no payment.
 */
#include "game/fights/FightReward.h"

#include "game/core/config/Config.h"
#include "game/core/hub/GameHandler.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

namespace {

bool PaysBlitzCoins(const tagRewardConfig& row, int itemId) {
    return row.RewardType == RT_ConquerTheWorldFight && Config::instance().GetItemType(itemId) == IT_BlitzCoin;
}

}  // namespace

std::vector<FightReward::Item> FightReward::Items() const {
    std::vector<Item> items;
    Config& config = Config::instance();
    const tagRewardConfig* row = config.FindReward(RewardId);
    if (!row) return items;
    for (const tagItemOnce& item : row->RewardItemVec) {
        const tagItemConfig* known = config.FindItem(item.ItemID);
        if (!known) continue;
        // These amounts are for a single payment. The multiplier goes only to Pay, so a doubled
        // claim of an amount of 50 is still listed here as 50.
        const double amount = PaysBlitzCoins(*row, item.ItemID)
                                  ? BlitzCoins
                                  : GameHandler::instance().GetRewardValue(row->RewardType, item, Level);
        items.push_back({item.ItemID, known->ItemTypeID, amount});
    }
    return items;
}

void FightReward::Pay(float multi, bool bEffect) const {
    const tagRewardConfig* row = Config::instance().FindReward(RewardId);
    if (!row) return;
    // The world's blitz coins are those of the fight that was won, whatever the world map has shown since.
    if (row->RewardType == RT_ConquerTheWorldFight) ConquerTheWorldController::instance().blitzCoinReward = BlitzCoins;
    GameHandler::instance().ClaimReward(RewardId, Level, bEffect, multi);
}

}  // namespace ostrel
