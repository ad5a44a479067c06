#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ostrel {

// The collect-all button: every building pays out, one after another, and the button rests for a second and a half,
// its sweep showing how long.
class ButtonCollectCashUI : public Component {
public:
    void Collect();

private:
    static constexpr float COOL_DOWN = 1.5f;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    Child<Button> CollectCashButton{this, ""};
    Child<Image> FillImage{this, "Fill"};
    float fTimeWaiting = 0;
    bool bEnable = false;
};

}  // namespace ostrel
