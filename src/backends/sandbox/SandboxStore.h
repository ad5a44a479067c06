#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "platform/Store.h"

namespace ostrel {

// A store that takes no money and reaches nothing: it knows every product that it is given, at a test price in US
// dollars, and holds each purchase until a person answers it with Buy or Cancel. A purchase that is bought but never
// confirmed is reported again when the store is next initialised, as a real store does.
class SandboxStore : public Store {
public:
    void Initialize(const std::vector<std::string>& consumableProductIds) override;
    const StoreProduct* FindProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& transactionId) override { unconfirmed_.erase(transactionId); }
    std::optional<StoreEvent> Poll() override;

    // Empty when no purchase waits for an answer.
    const std::string& PendingPurchase() const { return pending_; }
    void Answer(bool buy);

private:
    std::map<std::string, StoreProduct> products_;
    std::map<std::string, std::string> unconfirmed_;  // Transaction to product.
    std::deque<StoreEvent> events_;
    std::string pending_;
    int transactions_ = 0;
};

}  // namespace ostrel
