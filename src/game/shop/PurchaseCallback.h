#pragma once

#include <functional>

namespace ostrel {

// The result of a purchase that a screen started: true once the store has completed it.
struct PurchaseCallback {
    bool success = false;
};

using PurchaseAction = std::function<void(PurchaseCallback)>;

}  // namespace ostrel
