#include "game/progress/ui/ConfirmUnlockPremiumTaskUI.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/core/config/Config.h"
#include "game/core/framework/AudioManager.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/ExclusiveContractController.h"
#include "game/progress/ui/RewardCell.h"

namespace ostrel {

OSTREL_COMPONENT(ConfirmUnlockPremiumTaskUI);

namespace {

// Shown when the store has no price to tell.
constexpr const char* FALLBACK_PRICE = "$9.99 USD";

// The stored amounts of the premium rewards of the levels reached, or of those ahead, summed by item in the order in
// which the items first appear.
std::vector<tagItemOnce> PremiumItems(bool reached) {
    const int level = ExclusiveContractController::instance().GetContractLevel();
    std::vector<tagItemOnce> items;
    for (const tagContractLevel& row : ExclusiveContractConfig::instance().m_PremiumContract) {
        if ((row.LevelId <= level) != reached) continue;
        const tagRewardConfig* reward = Config::instance().FindReward(row.RewardId);
        if (!reward) continue;
        for (const tagItemOnce& item : reward->RewardItemVec) {
            const auto same = std::ranges::find(items, item.ItemID, &tagItemOnce::ItemID);
            if (same == items.end()) {
                items.push_back(item);
            } else {
                same->ItemNum += item.ItemNum;
            }
        }
    }
    return items;
}

}  // namespace

void ConfirmUnlockPremiumTaskUI::OnCreate() {
    Node& lists = GetNode().Find("Lists");
    roomForLists_ = lists.Size().y;
    fullHeight_ = GetNode().Find("Frame").Size().y;
    spacing_ = roomForLists_ - GetNode().Find("Immediate").Size().y - GetNode().Find("Later").Size().y;
}

void ConfirmUnlockPremiumTaskUI::OnShow() {
    std::string price;
    OnAskPrice(price);
    GetNode().Find<Text>("UnlockButton/Label").SetText(price.empty() ? FALLBACK_PRICE : price);
    ShowRewards("Immediate", true);
    ShowRewards("Later", false);
    // Each list is as tall as its rows, within its share of the room: all of it when it is alone, half when both are
    // shown, where it scrolls. The board gives up the room that the lists leave.
    Node &now = GetNode().Find("Immediate"), &later = GetNode().Find("Later");
    const bool both = now.IsActiveSelf() && later.IsActiveSelf();
    const float share = both ? (roomForLists_ - spacing_) / 2 : roomForLists_;
    float used = both ? spacing_ : 0;
    for (Node* list : {&now, &later}) {
        if (!list->IsActiveSelf()) continue;
        Node& content = list->Find("Content");
        content.Get<Layout>().Arrange();
        const float around = list->Size().y - list->Find("List").Size().y;
        list->SetSize({list->Size().x, std::min(share, around + content.Size().y)});
        used += list->Size().y;
    }
    Node& lists = GetNode().Find("Lists");
    lists.SetSize({lists.Size().x, used});
    Node& frame = GetNode().Find("Frame");
    frame.SetSize({frame.Size().x, fullHeight_ - roomForLists_ + used});
    Bind("UnlockButton", [this] { Buy(); });
}

void ConfirmUnlockPremiumTaskUI::ShowRewards(const char* section, bool reached) {
    Node& list = GetNode().Find(section);
    Node& content = list.Find("Content");
    content.DestroyChildren();
    const std::vector<tagItemOnce> items = PremiumItems(reached);
    list.SetActive(!items.empty());
    for (const tagItemOnce& item : items)
        Instantiate<RewardCell>("Prefabs/Progress/RewardCell", content).ShowItem(item.ItemID, item.ItemNum);
}

void ConfirmUnlockPremiumTaskUI::Buy() {
    PlayClick();
    if (ExclusiveContractController::instance().IsPremiumUnlocked()) return;
    OnRequestPurchase([board = Handle<ConfirmUnlockPremiumTaskUI>(*this)](bool success) {
        if (!success || !board) return;
        PlayClick();
        board->Hide();
    });
}

}  // namespace ostrel
