#include "game/progress/ui/ConfirmUnlockPremiumTaskUI.h"

#include <algorithm>

#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "game/core/config/Config.h"
#include "game/core/framework/AudioManager.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/ExclusiveContractController.h"
#include "game/progress/ui/RewardCell.h"
#include "game/shop/IAPManager.h"

namespace ostrel {

OSTREL_COMPONENT(ConfirmUnlockPremiumTaskUI);

namespace {

// The premium items of the levels reached, or of those ahead: each item once, in the order of first appearance.
std::vector<tagItemOnce> SumPremiumItems(bool reached) {
    const int level = ExclusiveContractController::instance().GetContractLevel();
    std::vector<tagItemOnce> sums;
    for (const tagContractLevel& row : ExclusiveContractConfig::instance().m_PremiumContract) {
        const tagRewardConfig* reward = Config::instance().FindReward(row.RewardId);
        if (!reward || (row.LevelId <= level) != reached) continue;
        for (const tagItemOnce& item : reward->RewardItemVec) {
            const auto sum = std::ranges::find(sums, item.ItemID, &tagItemOnce::ItemID);
            if (sum == sums.end()) {
                sums.push_back(item);
            } else {
                sum->ItemNum += item.ItemNum;
            }
        }
    }
    return sums;
}

void FillSection(Node& section, const std::vector<tagItemOnce>& items) {
    section.SetActive(!items.empty());
    auto& list = section.Find<ScrollView>("List");
    list.Content().DestroyChildren();
    for (const tagItemOnce& item : items)
        Instantiate<RewardCell>("Prefabs/Progress/RewardCell", list.Content()).ShowItem(item.ItemID, item.ItemNum);
    list.ScrollToStart();
}

}  // namespace

void ConfirmUnlockPremiumTaskUI::OnShow() {
    IAPManager& store = IAPManager::instance();
    GetNode().Find<Text>("UnlockButton/Label").SetText(store.GetPrice(store.skuUnlockPremiumTask).value_or("$9.99 USD"));
    FillSection(GetNode().Find("Immediate"), SumPremiumItems(true));
    FillSection(GetNode().Find("Later"), SumPremiumItems(false));
    Bind("UnlockButton", [this] { Buy(); });
}

void ConfirmUnlockPremiumTaskUI::Buy() {
    PlayClick();
    if (ExclusiveContractController::instance().IsPremiumUnlocked()) return;
    IAPManager::instance().UnlockPremiumTask([board = Handle<Board>(this)](const PurchaseCallback& result) {
        if (result.success && board) board->Hide();
    });
}

}  // namespace ostrel
