/*
 * Forwards the premium contract's purchase and price requests to IAPManager for as long as the
 * component lives.
 */
#include "game/shop/ui/StoreLinkUI.h"

#include "game/progress/ui/ConfirmUnlockPremiumTaskUI.h"
#include "game/shop/IAPManager.h"

namespace ostrel {

OSTREL_COMPONENT(StoreLinkUI);

void StoreLinkUI::OnCreate() {
    WhileAlive(ConfirmUnlockPremiumTaskUI::OnRequestPurchase, [](std::function<void(bool)> done) {
        // The asker's callback is copied into the store's, and hears only success or failure.
        IAPManager::instance().UnlockPremiumTask([done](PurchaseCallback result) { done(result.success); });
    });
    WhileAlive(ConfirmUnlockPremiumTaskUI::OnAskPrice, [](std::string& price) {
        price = IAPManager::instance().GetPrice(IAPManager::instance().skuUnlockPremiumTask).value_or("");
    });
}

}  // namespace ostrel
