#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Singleton.h"
#include "game/shop/PurchaseCallback.h"
#include "platform/Store.h"

namespace ostrel {

// The one door between the player's real-money purchases and the store. It registers every product at start, starts
// a purchase for a screen and keeps that screen's callback, grants each completed purchase through the controller that
// sells it, saves, and only then confirms the purchase to the store, so that a purchase is never both confirmed and
// lost. It shows nothing itself.
//
//     IAPManager::instance().BuyWeekendSalePack([](PurchaseCallback result) { if (result.success) ...; });
class IAPManager : public Singleton<IAPManager> {
public:
    IAPManager();

    // Registers the products and asks the store to start.
    void InitializePurchasing();
    bool IsInitialized() const { return initialized_; }

    void BuyDiamond(int diamondPackId, PurchaseAction callback);
    void BuyPiggyBank(int piggyBankLevel, PurchaseAction callback);
    void UnlockPremiumTask(PurchaseAction callback);
    void BuyCleanTheStreetPack(PurchaseAction callback);
    void BuyWeekendSalePack(PurchaseAction callback);
    void BuyProductID(const std::string& productId, PurchaseAction callback);
    // True from the moment a purchase is handed to the store until the store reports its result.
    bool IsPurchasing() const { return purchasing_; }

    // The store's own price text, or nothing while it has not answered or knows no such product.
    std::optional<std::string> GetPrice(const std::string& sku) const;
    // "$" and the list price, for when the store has no price to give: FallbackPrice(9.99f) is "$9.99 USD".
    static std::string FallbackPrice(float dollars);
    std::string GetPriceOr(const std::string& sku, float dollars) const;

    void AddResource(const std::string& productId);
    static void TrackPurchaseAttribution(const std::string& productId, double price, const std::string& currency);
    static std::string GetAttributionRevenue(double amount);

    // Hands over what the store has said since the last frame.
    void Pump();

    std::array<std::string, 6> skuDiamonds{"diamond_pack_1_x2", "diamond_pack_2", "diamond_pack_3",
                                           "diamond_pack_4",    "diamond_pack_5", "diamond_pack_6"};
    std::string skuUnlockPremiumTask = "unlock_premium_task";
    std::string skuCleanTheStreetPack = "clean_the_street_pack";
    std::string skuWeekendSalePack = "weekend_sale_pack";
    std::array<std::string, 3> skuPiggyBanks{"piggy_bank_pack_1", "piggy_bank_pack_2", "piggy_bank_pack_3"};

    PurchaseAction IAPCallback;

private:
    void Handle(const StoreEvent& event);
    void Complete(const StoreEvent& event);
    void ConfirmSaved();

    bool initialized_ = false, purchasing_ = false;
    // Completed purchases that wait for the saved game to be loaded before they are granted.
    std::deque<StoreEvent> waiting_;
    // Granted purchases that wait for a save that succeeds before they are confirmed.
    std::vector<std::string> unconfirmed_;
    Subscription saved_;
};

}  // namespace ostrel
