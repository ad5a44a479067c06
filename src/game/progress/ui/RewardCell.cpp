/*
 * Fills a cell with an item's icon and amount and binds its tap to the item's detail panel.
 * ShowReward resolves a reward to its first item and hands that to ShowItem, which can also be
 * called directly.
 */
#include "game/progress/ui/RewardCell.h"

#include "game/city/ui/OfficeUI.h"
#include "game/core/config/Config.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/Optimizer.h"
#include "game/progress/ui/ShownReward.h"

namespace ostrel {

OSTREL_COMPONENT(RewardCell);

void RewardCell::ShowReward(int rewardId) {
    const auto reward = ShownReward::Of(rewardId);
    SetActive(reward.has_value());
    if (reward) ShowItem(reward->ItemId, reward->Amount);
}

void RewardCell::ShowItem(int itemId, double amount) {
    // An unknown item leaves the icon as it was; the amount and the tap still change.
    if (const tagItemConfig* item = Config::instance().FindItem(itemId)) icon_->SetSprite(item->ItemIcon);
    amount_->SetText(Optimizer::JoinString("x", amount));
    Bind("", [itemId, amount] {
        PlayClick();
        OfficeUI::instance().ShowItemDetailPanel(itemId, amount, false);
    });
}

void RewardCell::SetMarks(bool lock, bool mask, bool check) {
    lock_->SetActive(lock);
    mask_->SetActive(mask);
    check_->SetActive(check);
}

}  // namespace ostrel
