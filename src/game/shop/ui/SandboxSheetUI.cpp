/*
 * Mirrors the platform's sandbox on three test sheets: Update() polls its state each frame, and
 * the buttons send the tester's answer back to it.
 */
#include "game/shop/ui/SandboxSheetUI.h"

#include <cmath>

#include "engine/runtime/Application.h"
#include "engine/ui/Text.h"
#include "platform/Sandbox.h"

namespace ostrel {

OSTREL_COMPONENT(SandboxSheetUI);

namespace {

Sandbox* Services() { return Application::GetPlatform().sandbox; }

}  // namespace

void SandboxSheetUI::Start() {
    for (const char* sheet : {"Purchase", "Review"}) GetNode().Find(sheet).Find<Text>("TitleText").SetText("TEST");
    // These taps use Services() without a null check, because Update() hides the sheets when there
    // is no sandbox.
    Bind("Purchase/Frame/Sheet/BuyButton", [] { Services()->AnswerPurchase(true); });
    Bind("Purchase/Frame/Sheet/CancelButton", [] { Services()->AnswerPurchase(false); });
    Bind("Video/CloseVideoButton", [] { Services()->CloseVideo(); });
    Bind("Review/Frame/Sheet/DismissButton", [] { Services()->DismissReview(); });
}

void SandboxSheetUI::Update() {
    Sandbox* sandbox = Services();
    const std::string product = sandbox ? sandbox->PendingPurchase() : std::string();
    // Below zero means that no video is running, so the sheet still shows at exactly 0.
    const double seconds = sandbox ? sandbox->VideoSecondsLeft() : -1;
    PurchaseSheet->SetActive(!product.empty());
    // The store's own name for what is bought, as a tester needs it.
    if (!product.empty()) ProductText->SetText("Product: " + product);
    VideoSheet->SetActive(seconds >= 0);
    // Rounded up, so 2.3 seconds read as 3 and 0 appears only at the very end.
    if (seconds >= 0) SecondsText->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
    ReviewSheet->SetActive(sandbox && sandbox->ReviewRequested());
}

}  // namespace ostrel
