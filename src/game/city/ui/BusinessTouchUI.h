#pragma once

#include "engine/ui/Pointer.h"

namespace ostrel {

class BusinessUI;
class Collider;

// The building itself under the finger. It is hit within the outline of the building's figure, and in the order in
// which the figures are drawn, so the figure drawn in front is the one that a tap on both finds; the widgets of every
// building, and the screens, lie over it. The capo's ring over the roof is a part of the building too. A tap opens
// the business's upgrade board, and a drag passes on to the street.
class BusinessTouchUI : public PointerTarget {
public:
    // The outline is the collider of the building's figure; without one, the target is hit within its rectangle.
    void SetBusinessUI(BusinessUI& business, Collider* outline);

private:
    bool HitsShape(Vec2 screenPoint) const override;
    void OnTap() override;

    Handle<BusinessUI> business_;
    Handle<Collider> outline_;
    bool outlined_ = false;
};

}  // namespace ostrel
