#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

namespace ostrel {

// Does one thing when it is tapped, and sinks a little while it is pressed, in 0.15 s each way. One that is not
// interactable is grey, and still keeps taps from what lies behind it.
//
// Attributes: interactable; greyWhenOff (true); pressScale (0.95; 1 for no pressed look).
class Button : public PointerTarget {
public:
    // Replaces the action. It is dropped when its owner is destroyed.
    void OnClick(const Tracked* owner, std::function<void()> action);
    bool HasAction() const { return action_ && owner_; }

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

protected:
    void Configure(Attributes& attributes) override;
    void OnDisable() override;
    Vec2 MinimumTouchSize() const override { return {120, 120}; }
    void OnPress() override;
    void OnRelease() override;
    void OnTap() override;

private:
    void SinkTo(float scale);

    Handle<const Tracked> owner_;
    std::function<void()> action_;
    Tween sink_;
    float pressScale_ = 0.95f;
    bool interactable_ = true, greyWhenOff_ = true;
};

}  // namespace ostrel
