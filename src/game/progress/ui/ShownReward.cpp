/*
 * Resolves a reward id to its first item, with the amount that GameHandler works out for the
 * reward's type.
 */
#include "game/progress/ui/ShownReward.h"

#include "game/core/config/Config.h"
#include "game/core/hub/GameHandler.h"

namespace ostrel {

std::optional<ShownReward> ShownReward::Of(int rewardId) {
    Config& config = Config::instance();
    const tagRewardConfig* reward = config.FindReward(rewardId);
    if (!reward || reward->RewardItemVec.empty()) return std::nullopt;
    const tagItemOnce& first = reward->RewardItemVec.front();
    const tagItemConfig* item = config.FindItem(first.ItemID);
    // An item without a config row has no icon to show, so it counts as no reward at all.
    if (!item) return std::nullopt;
    return ShownReward{first.ItemID, GameHandler::instance().GetRewardValue(reward->RewardType, first, 0),
                       item->ItemIcon};
}

}  // namespace ostrel
