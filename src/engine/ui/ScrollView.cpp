/*
 * Moves the content by drag, fling and wheel, and brings it back within its edges. While a drag
 * lasts, OnDrag places the content and Update measures its speed; once it ends, Update calls
 * Coast, which spends that speed and springs the content back. The wheel only adds speed, so it
 * takes the same path. Clamped gives the limits in each case.
 */
#include "engine/ui/ScrollView.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"

namespace ostrel {

OSTREL_COMPONENT(ScrollView);

namespace {
// Rates of exponential decay, per second.
constexpr float FRICTION = 4, SPRING = 14, VELOCITY_SMOOTHING = 20;
constexpr float RESTING_SPEED = 12, RESTING_DISTANCE = 0.5f;
// The share of a drag beyond the edge that the content follows.
constexpr float OVERDRAG = 0.35f;
}  // namespace

void ScrollView::Configure(Attributes& attributes) {
    attributes.Read("axis", axis_, {"vertical", "horizontal", "both"});
    attributes.Read("elastic", elastic_);
    attributes.Read("wheelStep", wheelStep_);
    GetNode().SetClipping(true);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

// Content that is shorter than the view rests at its anchor.
Vec2 ScrollView::Clamped(Vec2 position) const {
    Scene::instance().ArrangeLayouts();
    const Rect view = GetNode().LocalRect(), content = Content().LocalRect();
    const Vec2 anchor = view.At(Content().Anchor());
    // A position counts from the anchor. With a view from -200 to 200, the anchor at 200 and
    // content from -1000 to 0, y runs from 0, top edges level, to 600, bottom edges level.
    const Vec2 lowest = view.Max - anchor - content.Max, highest = view.Min - anchor - content.Min;
    const auto clamp = [](float value, float low, float high) { return low < high ? std::clamp(value, low, high) : 0; };
    return {axis_ == Axis::Vertical ? position.x : clamp(position.x, lowest.x, highest.x),
            axis_ == Axis::Horizontal ? position.y : clamp(position.y, lowest.y, highest.y)};
}

Vec2 ScrollView::ToLocal(Vec2 screenPoint) const { return GetNode().LocalToScreen().Inverse() * screenPoint; }

void ScrollView::SetContentPosition(Vec2 position) {
    StopMovement();
    Content().SetPosition(position);
}

void ScrollView::ScrollTo(const Node& item) {
    const Vec2 offCentre = ToLocal(item.ScreenBounds().Centre()) - GetNode().LocalRect().Centre();
    SetContentPosition(Clamped(Content().Position() - offCentre * AxisMask()));
}

bool ScrollView::TakesDrag(Vec2 movement) const {
    if (axis_ == Axis::Both) return true;
    // A view inside one that scrolls the other way leaves it the drags that go that way.
    const ScrollView* outer = GetNode().Parent()->TryGetInParents<ScrollView>();
    return !outer || (std::abs(movement.x) > std::abs(movement.y)) == (axis_ == Axis::Horizontal);
}

void ScrollView::OnDragBegin(Vec2 position) {
    dragging_ = true;
    StopMovement();
    // Keeping the distance from pointer to content stops the content from jumping to the pointer
    // at the first move.
    grab_ = Content().Position() - ToLocal(position) * AxisMask();
}

void ScrollView::OnDrag(Vec2 position) {
    if (!dragging_) return;
    const Vec2 wanted = grab_ + ToLocal(position) * AxisMask();
    // An elastic view dragged 100 beyond its edge shows 35 of it; any other stops at the edge.
    Content().SetPosition(Lerp(Clamped(wanted), wanted, elastic_ ? OVERDRAG : 0));
}

void ScrollView::OnDragEnd(Vec2) { dragging_ = false; }

bool ScrollView::OnWheel(float notches) {
    // The speed that friction turns into one step for each notch.
    const float push = notches * wheelStep_ * FRICTION;
    // At the default step, one notch adds 160 * 4 = 640 a second, which coasts for about 640 / 4 =
    // 160.
    velocity_ += axis_ == Axis::Horizontal ? Vec2{push, 0} : Vec2{0, -push};
    return true;
}

void ScrollView::Coast(float seconds) {
    const float slowing = std::exp(-FRICTION * seconds);
    const Vec2 before = Content().Position();
    // This is the exact distance covered under decaying speed, so the length of a fling hardly
    // depends on the frame rate.
    const Vec2 moved = before + velocity_ * ((1 - slowing) / FRICTION), inside = Clamped(moved);
    // An axis that hit its edge loses its speed.
    velocity_ = velocity_ * slowing * Vec2{inside.x == moved.x ? 1.f : 0.f, inside.y == moved.y ? 1.f : 0.f};
    if (velocity_.Length() < RESTING_SPEED) velocity_ = {};

    const Vec2 beyond = elastic_ ? (before - Clamped(before)) * std::exp(-SPRING * seconds) : Vec2{};
    Content().SetPosition(beyond.Length() < RESTING_DISTANCE ? inside : inside + beyond);
}

void ScrollView::Update() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!dragging_) {
        Coast(seconds);
    } else if (seconds > 0) {
        // The longer the finger rests, the less old speed is left, so a drag that pauses before
        // its end does not fling.
        velocity_ =
            Lerp((Content().Position() - reported_) / seconds, velocity_, std::exp(-VELOCITY_SMOOTHING * seconds));
    }
    if (std::exchange(reported_, Content().Position()) != Content().Position()) OnValueChanged();
}

}  // namespace ostrel
