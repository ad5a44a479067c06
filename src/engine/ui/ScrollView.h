#pragma once

#include "engine/ui/Pointer.h"

namespace ostrel {

// A clipped window on its first child, the content, which drags, flings and the wheel move. The content of a list is
// a growing Stack or Grid with anchor="top" and stretch="x".
//
// Attributes: axis ("vertical", the default, "horizontal" or "both"); elastic (true); wheelStep (pixels).
class ScrollView : public PointerTarget {
public:
    Node& Content() const { return GetNode().GetChild(0); }

    // Each of these stops a fling.
    void SetContentPosition(Vec2 position);
    // Brings a descendant of the content as near to the middle as the content's edges allow.
    void ScrollTo(const Node& item);
    void StopMovement() { velocity_ = {}; }

    // The content has moved, for whatever reason; raised once a frame.
    Event<> OnValueChanged;

private:
    enum class Axis { Vertical, Horizontal, Both };

    void Configure(Attributes& attributes) override;
    void OnDisable() override;
    void Update() override;
    void OnPress() override { StopMovement(); }
    bool TakesDrag(Vec2 movement) const override;
    void OnDragBegin(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnDragEnd(Vec2 position) override;
    bool OnWheel(float notches) override;

    Vec2 AxisMask() const { return {axis_ == Axis::Vertical ? 0.f : 1.f, axis_ == Axis::Horizontal ? 0.f : 1.f}; }
    Vec2 Clamped(Vec2 position) const;
    Vec2 ToLocal(Vec2 screenPoint) const;
    void Coast(float seconds);

    Axis axis_ = Axis::Vertical;
    bool elastic_ = true, dragging_ = false;
    float wheelStep_ = 160;
    Vec2 velocity_, grab_, reported_;
};

}  // namespace ostrel
