/*
 * Runs the collect-all button as a small two-state machine. A press goes through Collect, which
 * clears bEnable, starts the countdown and the sweep, and asks BusinessManager to collect; Update
 * counts down and sets bEnable again.
 */
#include "game/city/ui/ButtonCollectCashUI.h"

#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "game/city/BusinessManager.h"
#include "game/core/framework/AudioManager.h"

namespace ostrel {

OSTREL_COMPONENT(ButtonCollectCashUI);

void ButtonCollectCashUI::OnCreate() {
    Bind("", [this] {
        PlayClick();
        Collect();
    });
}

void ButtonCollectCashUI::Start() {
    bEnable = true;
    CollectCashButton->SetInteractable(true);
    FillImage->SetFillAmount(0);
}

void ButtonCollectCashUI::Collect() {
    if (!bEnable) return;
    bEnable = false;
    fTimeWaiting = COOL_DOWN;
    CollectCashButton->SetInteractable(false);
    FillImage->SetFillAmount(1);
    Tween::Fill(*FillImage, 0, COOL_DOWN).SetEase(Ease::Linear);
    BusinessManager::instance().AutoCollectProfit();
}

// The countdown alone reopens the button; the sweep lasts equally long but is only display.
void ButtonCollectCashUI::Update() {
    if (fTimeWaiting > 0) fTimeWaiting -= Time::DeltaTime();
    if (fTimeWaiting <= 0 && !bEnable) {
        bEnable = true;
        CollectCashButton->SetInteractable(true);
    }
}

}  // namespace ostrel
