/*
 * Shows a tap count that is loaded at creation, raised by the button and written back when the
 * application quits. Show sets both the text and the backdrop from taps_, so it must follow each
 * change.
 */
#include "DemoBoard.h"

#include <cstdlib>

#include "engine/runtime/Application.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"

namespace ostrel {

OSTREL_COMPONENT(DemoBoard);

namespace {
constexpr Color SHADES[] = {{0.12f, 0.16f, 0.22f, 1}, {0.30f, 0.14f, 0.30f, 1}, {0.10f, 0.30f, 0.28f, 1}};
}  // namespace

void DemoBoard::OnCreate() {
    taps_ = Prefs().GetInt(TAPS_KEY);
    Bind("TapButton", [this] {
        ++taps_;
        Show();
    });
    Tween::Rotate(*Spinner, 360, 2).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::FOREVER);
    Show();
}

void DemoBoard::Show() {
    Count->SetText("Taps: " + std::to_string(taps_));
    // The shades repeat every three taps: 4 taps give 4 % 3 = 1, the second shade.
    Backdrop->SetColor(SHADES[taps_ % std::size(SHADES)]);
}

void DemoBoard::OnApplicationQuit() {
    Prefs().SetInt(TAPS_KEY, taps_);
    Prefs().Save();
}

void StartDemo() {
    const char* prefab = std::getenv("OSTREL_DEMO_PREFAB");
    // An empty name counts as unset.
    Instantiate(prefab && *prefab ? prefab : "Prefabs/Demo", Scene::instance().Root());
}

}  // namespace ostrel
