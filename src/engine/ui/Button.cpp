#include "engine/ui/Button.h"

namespace ostrel {

OSTREL_COMPONENT(Button);

void Button::Configure(Attributes& attributes) {
    attributes.Read("greyWhenOff", greyWhenOff_);
    attributes.Read("pressScale", pressScale_);
    if (bool interactable = true; attributes.Read("interactable", interactable)) SetInteractable(interactable);
}

void Button::OnClick(const Tracked* owner, std::function<void()> action) {
    owner_ = owner;
    action_ = std::move(action);
}

void Button::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable && greyWhenOff_) GetNode().SetGrey(!interactable);
}

void Button::OnPress() {
    if (interactable_) GetNode().pressedScale_ = pressScale_;
}

void Button::OnRelease() { GetNode().pressedScale_ = 1; }

void Button::OnTap() {
    if (!interactable_ || !HasAction()) return;
    // A copy, as the action may bind another.
    const std::function<void()> action = action_;
    action();
}

}  // namespace ostrel
