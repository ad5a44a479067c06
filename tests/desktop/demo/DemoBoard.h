#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ostrel {

// Counts the taps on its button, keeps the count across runs, and spins a square for as long as it stands.
class DemoBoard : public Component {
public:
    static constexpr const char* TAPS_KEY = "demo_taps";

protected:
    void OnCreate() override;
    void OnApplicationQuit() override;

private:
    void Show();

    Child<Text> Count{this, "Count"};
    Child<Image> Backdrop{this, "Backdrop"};
    Child<Node> Spinner{this, "Spinner"};
    int taps_ = 0;
};

// Puts the scene into the running Engine; the environment's OSTREL_DEMO_PREFAB names another, for tests of a broken
// one.
void StartDemo();

}  // namespace ostrel
