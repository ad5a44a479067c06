/*
 * Shows the market's offers and a dialog that confirms one purchase. Each row passes its offer's
 * Id on a tap to the dialog, which looks the offer up again and, once confirmed, hands the Id to
 * ConquerTheWorldController to spend the coins and pay out the item. That spending raises
 * OnUpdateBlitzCoin, which renews the balance on the panel. Drawing new capos changes the offers
 * in the config, so the panel rebuilds its rows afterwards.
 */
#include "game/world/ui/BlackMarketUI.h"

#include <algorithm>

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "game/capos/ui/CapoCard.h"
#include "game/core/config/Config.h"
#include "game/core/config/ConstValue.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/world/ConquerTheWorldController.h"

namespace ostrel {

OSTREL_COMPONENT(BlackMarketPanelUI);
OSTREL_COMPONENT(ConfirmBuyItemInBlackMarketUI);

namespace {

// The pointer leads into the config's own vector and is null for an unknown id. It is meant for
// use on the spot; the dialog keeps the Id and the price instead.
const tagItemInBlackMarket* FindOffer(int id) {
    const std::vector<tagItemInBlackMarket>& offers = Config::instance().m_BlackMarkets;
    const auto offer = std::ranges::find(offers, id, &tagItemInBlackMarket::Id);
    return offer == offers.end() ? nullptr : &*offer;
}

std::string ItemIcon(int itemId) {
    const tagItemConfig* item = Config::instance().FindItem(itemId);
    return item ? item->ItemIcon : "";
}

// A capo's bust with his business type and family.
void ShowCapo(Node& view, int capoId) {
    view.Find<Image>("Avatar").SetSprite(CapoCard::Portrait(capoId));
    // A capo without a record still gets his portrait, while the two marks stay as the prefab has
    // them.
    if (const ManagerModel* capo = PersistData::instance().GetManager(capoId)) {
        CapoCard::ShowType(view.Find<Image>("ManageTypeImage"), capo->ManagerType);
        CapoCard::ShowFamily(view.Find<Image>("CountryImage"), capo->Country);
    }
}

}  // namespace

// --- The market

void BlackMarketPanelUI::OnCreate() {
    Bind("RefreshCaposButton", [this] { RefreshCapos(); });
}

void BlackMarketPanelUI::OnShow() {
    WhileShown(ConquerTheWorldController::OnUpdateBlitzCoin, [this] { UpdateBlitzCoinUI(); });
    ReloadUI();
}

void BlackMarketPanelUI::OnHide() { ContentTransf->DestroyChildren(); }

// Starts by removing the old rows, so it can be called again while the panel is open without
// doubling them.
void BlackMarketPanelUI::ReloadUI() {
    ContentTransf->DestroyChildren();
    for (const tagItemInBlackMarket& offer : Config::instance().m_BlackMarkets) {
        Node* row = nullptr;
        if (offer.TypeId == BMIT_Normal) {
            row = &Instantiate("Prefabs/World/MarketItem", *ContentTransf);
            row->Find<Image>("ItemImage").SetSprite(ItemIcon(offer.ItemId));
            row->Find<Text>("ItemNumText").SetText("x" + std::to_string(offer.ItemNum));
        } else if (offer.TypeId == BMIT_LegendaryCapo) {
            row = &Instantiate("Prefabs/World/MarketCapo", *ContentTransf);
            ShowCapo(*row, offer.ItemId);
        } else {
            // Offers of other types get no row, and past this point row is always set.
            continue;
        }
        row->SetName("Offer" + std::to_string(offer.Id));
        row->Find<Text>("Price/AmountText").SetText(NumberFormat::FormatPlusChar(offer.BlitzCoinCost));
        // The click handler keeps its own copy of the Id, since it runs long after the loop's
        // reference is gone.
        const int id = offer.Id;
        row->Get<Button>().OnClick(this, [this, id] { BuyItem(id); });
    }
    UpdateBlitzCoinUI();
    RefreshCaposDiamondCostText->SetText(std::to_string(ConstValueCTW::BLACK_MARKET_REFRESH_CAPOS_DIAMOND_COST));
    // Greyed, and still tapped: without the diamonds the tap does nothing.
    RefreshCaposButton->SetGrey(
        !GameHandler::instance().CanBuyDiamond(ConstValueCTW::BLACK_MARKET_REFRESH_CAPOS_DIAMOND_COST));
}

void BlackMarketPanelUI::UpdateBlitzCoinUI() {
    BlitzCoinText->SetText(NumberFormat::FormatPlusChar(GameHandler::instance().GetBlitzCoin()));
}

void BlackMarketPanelUI::BuyItem(int id) {
    PlayClick();
    ConfirmBuyItemInBlackMarketUI::instance().Show(id);
}

void BlackMarketPanelUI::RefreshCapos() {
    PlayClick();
    // The grey button still takes taps, so the diamonds are checked here too. The controller does
    // the spending, and ReloadUI then greys the button anew for the diamonds that are left.
    if (!GameHandler::instance().CanBuyDiamond(ConstValueCTW::BLACK_MARKET_REFRESH_CAPOS_DIAMOND_COST)) return;
    ConquerTheWorldController::instance().RefreshBlackMarketCapos();
    ReloadUI();
}

// --- The confirmation

void ConfirmBuyItemInBlackMarketUI::OnCreate() {
    Bind("BuyButton", [this] { Buy(); });
}

void ConfirmBuyItemInBlackMarketUI::Show(int index) {
    const tagItemInBlackMarket* offer = FindOffer(index);
    // An unknown id leaves the dialog closed and the earlier Index and price untouched.
    if (!offer) return;
    Index = index;
    BlitzCoin = offer->BlitzCoinCost;
    // Named with its class because Show(int) hides the base's Show inside this one.
    Board::Show();
    const bool capo = offer->TypeId == BMIT_LegendaryCapo;
    // The same dialog serves both kinds of offer, so each pair is switched on or off every time;
    // otherwise the picture of the offer before could remain.
    LegendaryCapoItemGO->SetActive(capo);
    LegendaryCapoItemNumGO->GetNode().SetActive(capo);
    NomalItemGO->SetActive(!capo);
    NomalItemNumGO->GetNode().SetActive(!capo);
    if (capo) {
        ShowCapo(*LegendaryCapoItemGO, offer->ItemId);
        LegendaryCapoItemNumGO->SetSprite(CapoCard::Avatar(offer->ItemId));
        const ManagerModel* record = PersistData::instance().GetManager(offer->ItemId);
        ItemName->SetText(record ? record->Name : "");
    } else {
        NomalItemGO->Find<Image>("ItemImage").SetSprite(ItemIcon(offer->ItemId));
        NomalItemNumGO->SetSprite(ItemIcon(offer->ItemId));
        const tagItemConfig* item = Config::instance().FindItem(offer->ItemId);
        ItemName->SetText(item ? item->ItemName : "");
    }
    NumText->SetText(std::to_string(offer->ItemNum));
    BlitzCoinText->SetText(NumberFormat::Default(BlitzCoin));
}

void ConfirmBuyItemInBlackMarketUI::Buy() {
    PlayClick();
    // Compares with the price shown when the dialog opened. Without enough coins the dialog stays
    // open and nothing is spent.
    if (GameHandler::instance().GetBlitzCoin() < BlitzCoin) return;
    ConquerTheWorldController::instance().BuyItemInBlackMarket(Index);
    Hide();
}

}  // namespace ostrel
