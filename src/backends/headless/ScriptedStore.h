#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Store.h"

namespace ostrel {

// A store that does what a test says: it knows the products that it is given, at the price that the test sets,
// answers its initialisation at once unless told to stay silent, records what it is asked, and hands over the events
// that the test queues, late, failing or twice as the test likes.
class ScriptedStore : public Store {
public:
    void Initialize(const std::vector<std::string>& consumableProductIds) override {
        Registered = consumableProductIds;
        for (const std::string& id : consumableProductIds)
            if (!Unknown.contains(id)) products_.try_emplace(id, StoreProduct{id, true, "$" + Price, 0, "USD"});
        if (Answers) Events.push_back({Fails ? StoreEvent::Kind::InitializeFailed : StoreEvent::Kind::Initialized});
        if (Fails) products_.clear();
    }
    const StoreProduct* FindProduct(const std::string& productId) const override {
        const auto found = products_.find(productId);
        return found == products_.end() ? nullptr : &found->second;
    }
    void Purchase(const std::string& productId) override { Purchases.push_back(productId); }
    void ConfirmPurchase(const std::string& transactionId) override { Confirmed.push_back(transactionId); }
    std::optional<StoreEvent> Poll() override {
        if (Events.empty()) return std::nullopt;
        StoreEvent event = Events.front();
        Events.pop_front();
        return event;
    }

    // Queues the answer to the last purchase asked for.
    void Complete(const std::string& transaction) {
        Events.push_back({StoreEvent::Kind::Purchased, Last(), transaction});
    }
    void Fail(const std::string& reason) { Events.push_back({StoreEvent::Kind::PurchaseFailed, Last(), {}, reason}); }
    std::string Last() const { return Purchases.empty() ? std::string() : Purchases.back(); }

    bool Answers = true, Fails = false;
    std::string Price = "1.99";
    std::set<std::string> Unknown;  // Products that the store has never heard of.
    std::deque<StoreEvent> Events;
    std::vector<std::string> Registered, Purchases, Confirmed;

private:
    std::map<std::string, StoreProduct> products_;
};

}  // namespace ostrel
