#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ostrel {

// A product as the store sells it once it is ready.
struct StoreProduct {
    std::string id;
    std::string price;  // As the store writes it, currency sign included: "$4.99".
    double priceValue = 0;
    std::string currency;  // ISO 4217: "USD".
    bool available = true;
};

// What the store has to say. It is read between frames, so none of it reaches the game in the middle of one.
struct StoreEvent {
    enum class Kind { Ready, InitialiseFailed, Purchased, PurchaseFailed };
    Kind kind = Kind::Ready;
    std::string productId{};  // Of a purchase.
    std::string reason{};     // Of a failure, by its name.
};

// The store's in-app purchasing. Every product that the game sells is consumable: it can be bought again and again.
class Store {
public:
    virtual ~Store() = default;

    // Registers the products and starts talking to the store, which answers Ready or InitialiseFailed.
    virtual void Initialise(const std::vector<std::string>& consumables) = 0;
    virtual std::optional<StoreEvent> Poll() = 0;
    // None until the store is ready, and for a product that it does not know.
    virtual std::optional<StoreProduct> Product(const std::string& id) = 0;
    // Answered by Purchased or PurchaseFailed.
    virtual void Purchase(const std::string& id) = 0;
    // Tells the store that a purchase has been granted, so that nothing stays pending with it.
    virtual void Confirm(const std::string& id) = 0;
};

}  // namespace ostrel
