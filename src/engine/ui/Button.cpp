/*
 * Shows a press by tweening the node's scale, and runs one bound action on a tap. Switching it off
 * stops new presses and taps, while a release still lets it rise.
 */
#include "engine/ui/Button.h"

namespace ostrel {

OSTREL_COMPONENT(Button);

namespace {

constexpr float SINKING_SECONDS = 0.15f;

}  // namespace

void Button::Configure(Attributes& attributes) {
    attributes.Read("greyWhenOff", greyWhenOff_);
    attributes.Read("pressScale", pressScale_);
    // Read after greyWhenOff, which SetInteractable consults.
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
    if (interactable_) SinkTo(pressScale_);
}

void Button::OnRelease() { SinkTo(1); }

void Button::OnDisable() {
    // Otherwise a button disabled while pressed would come back sunken.
    sink_.Kill();
    GetNode().pressedScale_ = 1;
}

// From wherever the last change left it.
void Button::SinkTo(float scale) {
    // Stopped first, so that two tweens do not write the scale at once. Released at 0.97 on the
    // way down, it rises from 0.97 to 1.
    sink_.Kill();
    Node& node = GetNode();
    const float from = node.pressedScale_;
    if (from == scale) return;
    sink_ = Tween::Value(node, SINKING_SECONDS,
                         [&node, from, scale](float done) { node.pressedScale_ = from + (scale - from) * done; });
}

void Button::OnTap() {
    if (!interactable_ || !HasAction()) return;
    // A copy, as the action may bind another.
    const std::function<void()> action = action_;
    action();
}

}  // namespace ostrel
