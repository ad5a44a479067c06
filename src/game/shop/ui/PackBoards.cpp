#include "game/shop/ui/PackBoards.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/TimeFormat.h"
#include "game/progress/ui/RewardCell.h"
#include "game/shop/CleanTheStreetPackController.h"
#include "game/shop/IAPManager.h"
#include "game/shop/WeekendPackController.h"

namespace ostrel {

OSTREL_COMPONENT(WeekendPackUI);
OSTREL_COMPONENT(CleanTheStreetPackUI);

void PackBoard::OnShow() {
    Bind("BuyButton", [this] {
        PlayClick();
        Buy();
    });
    Node& content = GetNode().Find("Items/Content");
    content.DestroyChildren();
    for (const tagResourceItem& item : Pack().PackItems)
        Instantiate<RewardCell>("Prefabs/Progress/RewardCell", content).ShowItem(item.ItemId, item.ItemNum);
    GetNode().Find<Text>("BuyButton/Label").SetText(IAPManager::instance().GetPriceOr(Sku(), DefaultPrice()));
}

void PackBoard::CloseOnSuccess(bool success) {
    if (success && IsShown()) Hide();
}

void WeekendPackUI::OnShow() {
    PackBoard::OnShow();
    shownSeconds_ = -1;
    Update();
}

void WeekendPackUI::Update() {
    const int seconds = std::max(0, static_cast<int>(WeekendPackController::instance().fTimerWaitRefresh));
    if (std::exchange(shownSeconds_, seconds) == seconds) return;
    GetNode().Find<Text>("EndText").SetBuilder([seconds] {
        return LocalizeManager::Instance().GetTextLocalize("txt_ends_in") + " " + TimeFormat::FormatWithColon(seconds);
    });
}

const PackController& WeekendPackUI::Pack() const { return WeekendPackController::instance(); }
const std::string& WeekendPackUI::Sku() const { return IAPManager::instance().skuWeekendSalePack; }
float WeekendPackUI::DefaultPrice() const { return WeekendPackController::DEFAULT_PRICE_WEEKEND_SALE_PACK - 0.01f; }
void WeekendPackUI::Buy() {
    IAPManager::instance().BuyWeekendSalePack([board = Handle<WeekendPackUI>(*this)](PurchaseCallback result) {
        if (board) board->CloseOnSuccess(result.success);
    });
}

const PackController& CleanTheStreetPackUI::Pack() const { return CleanTheStreetPackController::instance(); }
const std::string& CleanTheStreetPackUI::Sku() const { return IAPManager::instance().skuCleanTheStreetPack; }
float CleanTheStreetPackUI::DefaultPrice() const {
    return CleanTheStreetPackController::DEFAULT_PRICE_CLEAN_THE_STREET_PACK - 0.01f;
}
void CleanTheStreetPackUI::Buy() {
    if (CleanTheStreetPackController::instance().numberPackRemain <= 0) return;
    IAPManager::instance().BuyCleanTheStreetPack(
        [board = Handle<CleanTheStreetPackUI>(*this)](PurchaseCallback result) {
            if (board) board->CloseOnSuccess(result.success);
        });
}

}  // namespace ostrel
