/*
 * Switches between two looks on a tap; SetOn, which OnTap also uses, turns off the other radio
 * toggles beside it.
 */
#include "engine/ui/Toggle.h"

namespace ostrel {

OSTREL_COMPONENT(Toggle);

void Toggle::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes.Read("on", on_);
    attributes.Read("radio", radio_);
}

void Toggle::SetOn(bool on) {
    on_ = on;
    if (Node* look = GetNode().TryFind("On")) look->SetActive(on);
    if (Node* look = GetNode().TryFind("Off")) look->SetActive(!on);
    if (!on || !radio_ || !GetNode().Parent()) return;
    for (Node* sibling : GetNode().Parent()->Children()) {
        Toggle* other = sibling->TryGet<Toggle>();
        // The call with false returns before this loop, so it goes no further.
        if (other && other != this && other->radio_) other->SetOn(false);
    }
}

void Toggle::OnTap() {
    if (IsInteractable() && !(radio_ && on_)) {
        SetOn(!on_);
        OnChanged(on_);
    }
    Button::OnTap();
}

}  // namespace ostrel
