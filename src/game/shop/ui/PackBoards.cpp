/*
 * Fills the pack boards, sends their purchases to IAPManager and decides when their side buttons
 * show. PackBoard::OnShow() does the common work and asks the concrete board for its pack, store
 * id, fallback price and purchase call. The purchase result comes back later through
 * CloseOnSuccess(). The side buttons read the same controllers as the boards and check again
 * whether to show when the rank, the loaded save or the offer changes.
 */
#include "game/shop/ui/PackBoards.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Handle.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/city/ui/OfficeUI.h"
#include "game/core/config/Config.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/TimeFormat.h"
#include "game/shop/CleanTheStreetPackController.h"
#include "game/shop/IAPManager.h"
#include "game/shop/WeekendPackController.h"
#include "game/shop/ui/ShopSideButton.h"

namespace ostrel {

OSTREL_COMPONENT(ItemInPackUI);
OSTREL_COMPONENT(WeekendPackUI);
OSTREL_COMPONENT(CleanTheStreetPackUI);

void ItemInPackUI::SetInfo(const tagResourceItem& item) {
    ItemId = item.ItemId;
    ItemNum = item.ItemNum;
    if (const tagItemConfig* config = Config::instance().FindItem(ItemId)) {
        Icon->SetSprite(config->ItemIcon);
        // The builder holds its own copy of the id, so it does not reach back into this component.
        NameText->SetBuilder([id = ItemId] { return Localize("txt_item_name_" + std::to_string(id)); });
    }
    AmountText->SetText("x" + std::to_string(ItemNum));
    Bind("", [this] {
        PlayClick();
        OfficeUI::instance().ShowItemDetailPanel(ItemId, ItemNum, false);
    });
}

void PackBoard::OnShow() {
    Bind("BuyButton", [this] {
        PlayClick();
        Buy();
    });
    Node& content = GetNode().Find("Items/Content");
    // Clears the items of the last showing, which would otherwise stay in the list beside the new
    // ones.
    content.DestroyChildren();
    for (const tagResourceItem& item : Pack().PackItems)
        Instantiate<ItemInPackUI>("Prefabs/Shop/ItemInPack", content).SetInfo(item);
    GetNode().Find<Text>("BuyButton/Label").SetText(IAPManager::instance().GetPriceOr(Sku(), DefaultPrice()));
}

// A failed purchase leaves the board open for another try. The result may arrive after the player
// has closed the board, hence the check that it is still shown.
void PackBoard::CloseOnSuccess(bool success) {
    if (success && IsShown()) Hide();
}

void WeekendPackUI::OnShow() {
    PackBoard::OnShow();
    // Forces the Update() below to write the text at once, even if the seconds match those of the
    // last showing.
    shownSeconds_ = -1;
    Update();
}

void WeekendPackUI::Update() {
    const int seconds = std::max(0, static_cast<int>(WeekendPackController::instance().fTimerWaitRefresh));
    // Runs every frame but goes on only when the whole second changes. Time below zero counts as
    // 0.
    if (std::exchange(shownSeconds_, seconds) == seconds) return;
    GetNode().Find<Text>("EndText").SetBuilder([seconds] {
        return LocalizeManager::Instance().GetTextLocalize("txt_ends_in") + " " + TimeFormat::FormatWithColon(seconds);
    });
}

const PackController& WeekendPackUI::Pack() const { return WeekendPackController::instance(); }
const std::string& WeekendPackUI::Sku() const { return IAPManager::instance().skuWeekendSalePack; }
// A constant of 5 gives a price of 4.99.
float WeekendPackUI::DefaultPrice() const { return WeekendPackController::DEFAULT_PRICE_WEEKEND_SALE_PACK - 0.01f; }
void WeekendPackUI::Buy() {
    // The handle tests empty once the board is gone, so a late result does not touch a destroyed
    // board.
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
    // The board may still be open when the last pack of the day is gone, so the count is checked
    // again before buying.
    if (CleanTheStreetPackController::instance().numberPackRemain <= 0) return;
    IAPManager::instance().BuyCleanTheStreetPack(
        [board = Handle<CleanTheStreetPackUI>(*this)](PurchaseCallback result) {
            if (board) board->CloseOnSuccess(result.success);
        });
}

class ButtonCleanTheStreetPackUI : public ShopSideButton {
    void OnCreate() override {
        // Subscribed for the button's life, not just while shown, because a new count has to bring
        // back a button hidden at zero.
        WhileAlive(CleanTheStreetPackController::OnNotifyChangeNumberPack, [this](int) { Refresh(); });
        ShopSideButton::OnCreate();
    }
    void Update() override {
        const CleanTheStreetPackController& pack = CleanTheStreetPackController::instance();
        // Without a daily limit there is no countdown to show.
        const bool limited = pack.numberPackRemain != CleanTheStreetPackController::MAX_PACK_CLEAN_THE_STREET_PER_DAY;
        // The countdown appears once the count has left its daily maximum: with a maximum of 3, it
        // is hidden at 3 left and shown at 2.
        timerPlate_->SetActive(limited);
        if (limited) ShowSeconds(pack.fTimerWaitRefresh);
    }
    bool Wanted() const override {
        return PlayerRank() >= FeatureRanks().RankActiveCleanTheStreetPack &&
               CleanTheStreetPackController::instance().numberPackRemain > 0;
    }
};

OSTREL_COMPONENT(ButtonCleanTheStreetPackUI);

// The time left of the day on which the pack is offered.
class ButtonWeekendPackUI : public ShopSideButton {
    void OnCreate() override {
        timerPlate_->SetActive(true);
        WhileAlive(WeekendPackController::OnNotifyActivePack, [this](bool) { Refresh(); });
        ShopSideButton::OnCreate();
    }
    void Update() override { ShowSeconds(WeekendPackController::instance().fTimerWaitRefresh); }
    // Uses the same rank as the clean-the-street button, so a change to that rank moves both.
    bool Wanted() const override {
        return PlayerRank() >= FeatureRanks().RankActiveCleanTheStreetPack &&
               WeekendPackController::instance().validShow == 1;
    }
};

OSTREL_COMPONENT(ButtonWeekendPackUI);

}  // namespace ostrel
