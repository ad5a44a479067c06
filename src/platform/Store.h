#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ostrel {

// One product as the store knows it, once it has answered.
struct StoreProduct {
    std::string id;
    bool availableToPurchase = true;
    std::string localizedPriceString;  // As the store writes it, currency sign included.
    double localizedPrice = 0;         // The same price as a number.
    std::string isoCurrencyCode;       // "USD".
};

// What the store has to say. It is handed over by Poll, on the game's own loop.
struct StoreEvent {
    enum class Kind { Initialized, InitializeFailed, Purchased, PurchaseFailed };
    Kind kind = Kind::Initialized;
    std::string productId{};
    // Names a purchase until the game confirms it; the store repeats a purchase that was never confirmed.
    std::string transactionId{};
    std::string reason{};  // The name of the failure.
};

// A store of in-app purchases. Every product is consumable: it can be bought again and again.
class Store {
public:
    virtual ~Store() = default;
    // Registers the products; the answer is an Initialized or InitializeFailed event.
    virtual void Initialize(const std::vector<std::string>& consumableProductIds) = 0;
    // Null before the store has answered, and for a product that it does not know.
    virtual const StoreProduct* FindProduct(const std::string& productId) const = 0;
    // The answer is a Purchased or PurchaseFailed event.
    virtual void Purchase(const std::string& productId) = 0;
    // Tells the store that a purchase has been granted and kept, so that it stops reporting it.
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;
    virtual std::optional<StoreEvent> Poll() = 0;
};

}  // namespace ostrel
