#include "game/city/ui/BusinessTouchUI.h"

#include "engine/scene/Collider.h"
#include "game/city/CameraMovement.h"
#include "game/city/ui/BusinessUI.h"

namespace ostrel {

OSTREL_COMPONENT(BusinessTouchUI);

void BusinessTouchUI::SetBusinessUI(BusinessUI& business, Collider* outline) {
    business_ = business;
    outline_ = outline;
    outlined_ = outline != nullptr;
}

bool BusinessTouchUI::HitsShape(Vec2 screenPoint) const {
    if (!business_) return false;
    const Collider* outline = outline_.Get();
    return !outlined_ || (outline && outline->Contains(screenPoint));
}

void BusinessTouchUI::OnTap() {
    // Not while a take-over fight holds the camera, nor while another tab covers the street.
    if (!CameraMovement::Exists() || !CameraMovement::instance().CanMovementCamera()) return;
    if (BusinessUI* business = business_.Get()) business->BusinessClick(true);
}

}  // namespace ostrel
