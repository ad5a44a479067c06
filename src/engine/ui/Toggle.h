#pragma once

#include "engine/ui/Button.h"

namespace ostrel {

// A button with two states, which shows its child "On" or its child "Off". With radio="true", a tap only switches it
// on, and switches off the radio toggles among its siblings: that makes a row of tabs. Attributes: on, radio.
class Toggle : public Button {
public:
    bool IsOn() const { return on_; }
    // Does not raise OnChanged.
    void SetOn(bool on);

    // The player changed it. A bound action runs after this, on every tap.
    Event<bool> OnChanged;

private:
    void Configure(Attributes& attributes) override;
    void OnCreate() override { SetOn(on_); }
    void OnTap() override;

    bool on_ = false, radio_ = false;
};

}  // namespace ostrel
