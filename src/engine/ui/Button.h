#pragma once

#include <functional>

#include "engine/ui/Pointer.h"

namespace ostrel {

// Does one thing when it is tapped, and sinks a little while it is pressed. One that is not interactable is grey, and
// still keeps taps from what lies behind it.
//
// Attributes: interactable; greyWhenOff (true); pressScale (0.94; 1 for no pressed look).
class Button : public PointerTarget {
public:
    // Replaces the action. It is dropped when its owner is destroyed.
    void OnClick(const Tracked* owner, std::function<void()> action);
    bool HasAction() const { return action_ && owner_; }

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

protected:
    void Configure(Attributes& attributes) override;
    void OnDisable() override { OnRelease(); }
    Vec2 MinimumTouchSize() const override { return {120, 120}; }
    void OnPress() override;
    void OnRelease() override;
    void OnTap() override;

private:
    Handle<const Tracked> owner_;
    std::function<void()> action_;
    float pressScale_ = 0.94f;
    bool interactable_ = true, greyWhenOff_ = true;
};

}  // namespace ostrel
