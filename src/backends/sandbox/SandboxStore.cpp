/*
 * Acts out purchases in two steps: Purchase only marks a product as pending, and Answer turns it
 * into a bought or cancelled event for Poll to hand out. Bought transactions stay in unconfirmed_
 * until ConfirmPurchase erases them.
 */
#include "backends/sandbox/SandboxStore.h"

namespace ostrel {

void SandboxStore::Initialize(const std::vector<std::string>& consumableProductIds) {
    // A repeated id keeps its existing entry, so pointers from FindProduct stay valid across a
    // second Initialize.
    for (const std::string& id : consumableProductIds)
        products_.try_emplace(id, StoreProduct{id, true, "Free (test)", 0, "USD"});
    events_.push_back({StoreEvent::Kind::Initialized});
    // These follow Initialized in the text order of their transactions, so "sandbox-10" is
    // reported before "sandbox-2".
    for (const auto& [transaction, product] : unconfirmed_)
        events_.push_back({StoreEvent::Kind::Purchased, product, transaction});
}

const StoreProduct* SandboxStore::FindProduct(const std::string& productId) const {
    const auto found = products_.find(productId);
    return found == products_.end() ? nullptr : &found->second;
}

void SandboxStore::Purchase(const std::string& productId) {
    // One purchase waits at a time; a second fails at once and leaves the first pending.
    if (!pending_.empty()) {
        events_.push_back({StoreEvent::Kind::PurchaseFailed, productId, {}, "ExistingPurchasePending"});
        return;
    }
    pending_ = productId;
}

void SandboxStore::Answer(bool buy) {
    if (pending_.empty()) return;
    if (buy) {
        const std::string transaction = "sandbox-" + std::to_string(++transactions_);
        unconfirmed_.emplace(transaction, pending_);
        events_.push_back({StoreEvent::Kind::Purchased, pending_, transaction});
    } else {
        events_.push_back({StoreEvent::Kind::PurchaseFailed, pending_, {}, "UserCancelled"});
    }
    pending_.clear();
}

std::optional<StoreEvent> SandboxStore::Poll() {
    if (events_.empty()) return std::nullopt;
    StoreEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

}  // namespace ostrel
