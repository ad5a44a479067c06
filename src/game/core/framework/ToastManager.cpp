/*
 * Runs a toast as a chain in which the end of each stage starts the next: fade in, wait, fade out,
 * switch off. The exit prompt is subscribed to when the component is created, and shows its text
 * through the same chain.
 */
#include "game/core/framework/ToastManager.h"

#include "engine/tween/Tween.h"
#include "game/core/framework/BackSystem.h"
#include "game/core/framework/LocalizeManager.h"

namespace ostrel {

OSTREL_COMPONENT(ToastManager);

namespace {
constexpr float FADE_SECONDS = 0.3f, SHOWN_SECONDS = 1;
}

void ToastManager::OnCreate() {
    WhileAlive(BackSystem::OnExitPrompt,
               [this] { ShowingToast(Localize(KeyConfigText::lbl_press_back_again_to_exit)); });
}

void ToastManager::ShowingToast(std::string_view content) {
    txtContent->SetText(content);
    SetActive(true);
    Tween::Fade(GetNode(), 1, FADE_SECONDS).OnComplete(this, [this] {
        Delay(SHOWN_SECONDS, [this] { HiddenToast(); });
    });
}

// The node is switched off only in the fade's completion, since doing it at once would cut the
// fade short.
void ToastManager::HiddenToast() {
    Tween::Fade(GetNode(), 0, FADE_SECONDS).OnComplete(this, [this] { SetActive(false); });
}

}  // namespace ostrel
