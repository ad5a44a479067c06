/*
 * Turns the store's events into grants. Requests go out through BuyProductID, and the answers come
 * back when Pump polls the store, so Pump has to be called regularly. A purchase that arrives
 * before the saved game is loaded waits in one queue; once granted, its transaction id waits in a
 * second one until a save succeeds. InitializePurchasing comes first, as purchases and prices need
 * the store's Initialized event.
 */
#include "game/shop/IAPManager.h"

#include "engine/runtime/Application.h"
#include "game/core/framework/NumberFormat.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/progress/ExclusiveContractController.h"
#include "game/shop/CleanTheStreetPackController.h"
#include "game/shop/PiggyBankController.h"
#include "game/shop/ShopDiamondPackController.h"
#include "game/shop/WeekendPackController.h"
#include "platform/Analytics.h"
#include "platform/Store.h"

namespace ostrel {

namespace {

Store* TheStore() { return Application::GetPlatform().store; }

// The check for existence comes first, so that asking does not touch an instance that is not there
// yet.
bool GameLoaded() { return PersistData::Exists() && PersistData::instance().CurrenciesLive(); }

}  // namespace

IAPManager::IAPManager() {
    // The subscription is held in a member, and its handler uses this object.
    saved_ = PersistData::OnSaved.Subscribe([this] { ConfirmSaved(); });
}

void IAPManager::InitializePurchasing() {
    // Once the store has reported success, further calls do nothing; after a failure the products
    // can be registered again.
    if (IsInitialized()) return;
    Store* store = TheStore();
    if (!store) {
        Log::Developer("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable");
        return;
    }
    std::vector<std::string> products(skuDiamonds.begin(), skuDiamonds.end());
    products.push_back(skuUnlockPremiumTask);
    products.push_back(skuCleanTheStreetPack);
    products.push_back(skuWeekendSalePack);
    products.insert(products.end(), skuPiggyBanks.begin(), skuPiggyBanks.end());
    store->Initialize(products);
}

void IAPManager::BuyDiamond(int diamondPackId, PurchaseAction callback) {
    // Packs count from 0, so 0 to 5 are valid; another id is dropped without a call to the
    // callback.
    if (diamondPackId < 0 || diamondPackId >= static_cast<int>(skuDiamonds.size())) return;
    BuyProductID(skuDiamonds[diamondPackId], std::move(callback));
}

void IAPManager::BuyPiggyBank(int piggyBankLevel, PurchaseAction callback) {
    // Levels count from 1. Level 1 takes the first product, level 2 the second, and any other
    // value the third.
    const std::size_t index = piggyBankLevel == 1 ? 0 : piggyBankLevel == 2 ? 1 : 2;
    BuyProductID(skuPiggyBanks[index], std::move(callback));
}

void IAPManager::UnlockPremiumTask(PurchaseAction callback) { BuyProductID(skuUnlockPremiumTask, std::move(callback)); }

void IAPManager::BuyCleanTheStreetPack(PurchaseAction callback) {
    BuyProductID(skuCleanTheStreetPack, std::move(callback));
}

void IAPManager::BuyWeekendSalePack(PurchaseAction callback) { BuyProductID(skuWeekendSalePack, std::move(callback)); }

void IAPManager::BuyProductID(const std::string& productId, PurchaseAction callback) {
    // A second tap while the store is busy would otherwise take the first screen's answer.
    if (purchasing_) return;
    IAPCallback = std::move(callback);
    // A request that stops at this check or the next leaves a log line; its callback is not called
    // and purchasing_ stays false, so the player can try again.
    if (!IsInitialized()) {
        Log::Developer("BuyProductID FAIL. Not initialized.");
        return;
    }
    const StoreProduct* product = TheStore()->FindProduct(productId);
    if (!product || !product->availableToPurchase) {
        Log::Developer(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    Log::Developer("Purchasing product asychronously: '" + product->id + "'");
    // Blocks further requests until Handle sees this purchase succeed or fail.
    purchasing_ = true;
    TheStore()->Purchase(productId);
}

std::optional<std::string> IAPManager::GetPrice(const std::string& sku) const {
    if (!IsInitialized()) return std::nullopt;
    const StoreProduct* product = TheStore()->FindProduct(sku);
    if (!product) return std::nullopt;
    return product->localizedPriceString;
}

std::string IAPManager::FallbackPrice(float dollars) { return "$" + NumberFormat::Plain(dollars) + " USD"; }

std::string IAPManager::GetPriceOr(const std::string& sku, float dollars) const {
    return GetPrice(sku).value_or(FallbackPrice(dollars));
}

// Finds the seller by comparing the product id with the lists that were registered, so a new
// product needs a branch here as well as an entry in InitializePurchasing.
void IAPManager::AddResource(const std::string& productId) {
    for (std::size_t index = 0; index < skuDiamonds.size(); ++index)
        if (skuDiamonds[index] == productId) {
            // The place in the list is the pack number: "diamond_pack_3" is passed on as 2.
            ShopDiamondPackController::instance().PurchaseSuccess(static_cast<std::uint8_t>(index));
            break;
        }
    if (productId == skuUnlockPremiumTask)
        ExclusiveContractController::instance().PurchaseUnlockPremiumSuccess();
    else if (productId == skuCleanTheStreetPack)
        CleanTheStreetPackController::instance().PurchaseSuccess();
    else if (productId == skuWeekendSalePack)
        WeekendPackController::instance().PurchaseSuccess();
    for (const std::string& sku : skuPiggyBanks)
        if (sku == productId) {
            // The three piggy bank products share one call, which is not told which of them was
            // bought.
            PiggyBankController::instance().PurchaseSuccess();
            break;
        }
    GameHandler::instance().HandleDailyTaskEvent(DTET_Make_In_App_Purchase, 0, 1);
}

void IAPManager::TrackPurchaseAttribution(const std::string& productId, double price, const std::string& currency) {
    if (Attribution* attribution = Application::GetPlatform().attribution)
        attribution->TrackEvent(
            "af_purchase",
            {{"af_content_id", productId}, {"af_revenue", GetAttributionRevenue(price)}, {"af_currency", currency}});
}

std::string IAPManager::GetAttributionRevenue(double amount) { return NumberFormat::Plain(amount); }

void IAPManager::Pump() {
    // Empties the store's queue first, so purchases that arrive in this frame line up behind those
    // already waiting.
    if (Store* store = TheStore())
        while (const std::optional<StoreEvent> event = store->Poll()) Handle(*event);
    if (GameLoaded())
        while (!waiting_.empty()) {
            // The event is taken out of the queue before it is granted, so nothing that runs
            // during the grant can find it there and grant it again.
            const StoreEvent event = std::move(waiting_.front());
            waiting_.pop_front();
            Complete(event);
        }
}

void IAPManager::Handle(const StoreEvent& event) {
    using Kind = StoreEvent::Kind;
    switch (event.kind) {
        case Kind::Initialized: initialized_ = true; break;
        case Kind::InitializeFailed:
            Log::Developer("OnInitializeFailed InitializationFailureReason:" + event.reason);
            break;
        case Kind::PurchaseFailed:
            purchasing_ = false;
            Log::Developer("OnPurchaseFailed: FAIL. Product: '" + event.productId +
                           "', PurchaseFailureReason: " + event.reason);
            if (IAPCallback) IAPCallback(PurchaseCallback{false});
            break;
        case Kind::Purchased:
            // Cleared before the grant, because the callback that Complete runs may want to start
            // the next purchase.
            purchasing_ = false;
            // Granted before the saved game is in memory, it would be overwritten by the load.
            if (GameLoaded() && waiting_.empty())
                Complete(event);
            else
                waiting_.push_back(event);
            break;
    }
}

// The order matters: grant, report, tell the screen, then save, so that the save holds the grant
// and whatever the callback changed.
void IAPManager::Complete(const StoreEvent& event) {
    AddResource(event.productId);
    // The event carries the product id, so price and currency are looked up again. If the store no
    // longer knows the product, the grant stands and the report gets price 0 and an empty
    // currency.
    const StoreProduct* product = TheStore() ? TheStore()->FindProduct(event.productId) : nullptr;
    TrackPurchaseAttribution(event.productId, product ? product->localizedPrice : 0,
                             product ? product->isoCurrencyCode : "");
    // The callback may start another purchase: it is called on a copy.
    if (PurchaseAction callback = IAPCallback) callback(PurchaseCallback{true});
    // Confirmed only once the grant is on disk; a failed save leaves it to the next one that succeeds.
    unconfirmed_.push_back(event.transactionId);
    // The id has to be listed before this save, since ConfirmSaved confirms what is listed when a
    // save succeeds. A save made earlier, during the grant or the callback, does not confirm this
    // purchase.
    PersistData::instance().Save();
}

void IAPManager::ConfirmSaved() {
    std::vector<std::string> confirmed;
    // The list is emptied before the store is called, so an id added meanwhile waits for a save of
    // its own.
    confirmed.swap(unconfirmed_);
    if (Store* store = TheStore())
        for (const std::string& transaction : confirmed) store->ConfirmPurchase(transaction);
}

}  // namespace ostrel
