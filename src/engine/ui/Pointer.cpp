#include "engine/ui/Pointer.h"

#include "engine/scene/Collider.h"
#include "engine/scene/SceneWalk.h"
#include "engine/ui/Button.h"

namespace ostrel {

OSTREL_COMPONENT(Blocker);

namespace {

// How far a press may wander and still be a tap, in reference pixels.
constexpr float DRAG_THRESHOLD = 20;

bool IsInside(const Rect& box, const Matrix& toScreen, Vec2 minimumSize, Vec2 screenPoint) {
    const Rect bounds = toScreen.Bounds(box);
    if (bounds.IsEmpty()) return false;
    const Rect padded{bounds.Centre() - minimumSize / 2, bounds.Centre() + minimumSize / 2};
    if (!bounds.Union(padded).Contains(screenPoint)) return false;
    return !bounds.Contains(screenPoint) || box.Contains(toScreen.Inverse() * screenPoint);
}

bool IsButton(const PointerTarget* target) { return dynamic_cast<const Button*>(target) != nullptr; }

Collider* FrontCollider(Vec2 screenPoint) {
    const std::vector<Collider*> hits = Collider::RayCast(Camera::ScreenToWorld(screenPoint));
    return hits.empty() ? nullptr : hits.front();
}

// The first target on the node or above it for which the test holds.
template <class Test>
PointerTarget* Bubble(Node* node, Test test) {
    for (; node; node = node->Parent()) {
        for (PointerTarget* target : node->GetOwn<PointerTarget>()) {
            if (test(*target)) return target;
        }
    }
    return nullptr;
}

// Offers a gesture to the topmost hit and its ancestors. Controls that stand in the world pass it on to what lies
// behind them, so that the map can be moved from anywhere.
template <class Test>
PointerTarget* Offer(Vec2 screenPoint, Test takes) {
    for (PointerTarget* hit : Pointer::RayCast(screenPoint)) {
        if (PointerTarget* taker = Bubble(&hit->GetNode(), takes)) return taker;
        if (!hit->GetNode().IsInWorld()) break;
    }
    return nullptr;
}

}  // namespace

std::vector<PointerTarget*> Pointer::RayCast(Vec2 screenPoint) { return std::move(RayCastEach({screenPoint})[0]); }

std::vector<std::vector<PointerTarget*>> Pointer::RayCastEach(const std::vector<Vec2>& screenPoints) {
    // Each point keeps its own sequence, so that equal depths stay in the order of the walk.
    std::vector<std::vector<std::pair<std::uint64_t, PointerTarget*>>> depths(screenPoints.size());
    SceneWalk::Run(SceneWalk::Purpose::Picking, [&](Component& component, const Placement& placement) {
        PointerTarget* target = dynamic_cast<PointerTarget*>(&component);
        if (!target) return;
        for (std::size_t point = 0; point < screenPoints.size(); ++point) {
            const Vec2 screenPoint = screenPoints[point];
            if (placement.Clip.Contains(screenPoint) &&
                IsInside(placement.Box, placement.ToScreen, target->MinimumTouchSize(), screenPoint) &&
                target->HitsShape(screenPoint))
                depths[point].emplace_back(placement.Depth(depths[point].size()), target);
        }
    });
    std::vector<std::vector<PointerTarget*>> all(screenPoints.size());
    for (std::size_t point = 0; point < screenPoints.size(); ++point) {
        std::ranges::sort(depths[point], std::greater{});
        std::vector<PointerTarget*>& hits = all[point];
        for (const auto& hit : depths[point]) hits.push_back(hit.second);
        if (hits.empty()) continue;

        // A button speaks for its node, and one that is hit squarely comes before one that is only near.
        const Vec2 screenPoint = screenPoints[point];
        const Node* topNode = &hits.front()->GetNode();
        std::stable_partition(hits.begin(), hits.end(),
                              [&](PointerTarget* hit) { return &hit->GetNode() == topNode && IsButton(hit); });
        std::stable_partition(hits.begin(), std::ranges::find_if_not(hits, IsButton),
                              [&](PointerTarget* hit) { return hit->GetNode().ScreenBounds().Contains(screenPoint); });
    }
    return all;
}

void Pointer::Press(Vec2 position) {
    Cancel();
    position_ = pressedAt_ = position;
    down_ = wentDown_ = true;
    pressedCollider_ = FrontCollider(position);
    const std::vector<PointerTarget*> hits = RayCast(position);
    pressed_ = hits.empty() ? nullptr : hits.front();
    if (pressed_) pressed_->OnPress();
}

void Pointer::Move(Vec2 position) {
    const bool wasStill = (position_ - pressedAt_).Length() <= DRAG_THRESHOLD;
    position_ = position;
    if (down_ && wasStill && !dragged_ && (position - pressedAt_).Length() > DRAG_THRESHOLD) BeginDrag();
    if (dragged_ && dragged_->IsEnabled()) dragged_->OnDrag(position);
}

void Pointer::BeginDrag() {
    pressedCollider_ = {};
    dragged_ =
        Offer(pressedAt_, [this](const PointerTarget& target) { return target.TakesDrag(position_ - pressedAt_); });
    if (!dragged_) return;
    if (const Handle<PointerTarget> pressed = std::exchange(pressed_, {})) pressed->OnRelease();
    dragged_->OnDragBegin(pressedAt_);
}

void Pointer::Release(Vec2 position) {
    if (!down_) return;
    Move(position);
    const std::vector<PointerTarget*> hits = RayCast(position);
    const Handle<PointerTarget> tapped = !hits.empty() && hits.front() == pressed_.Get() ? pressed_ : nullptr;
    const Handle<Collider> collider =
        pressedCollider_ && FrontCollider(position) == pressedCollider_.Get() ? pressedCollider_ : nullptr;
    Cancel();

    // The collider goes first, so that its listener still finds the interface that lay over it.
    if (collider) collider->OnTap();
    if (tapped && tapped->IsEnabled()) tapped->OnTap();
}

void Pointer::Cancel() {
    down_ = false;
    pressedCollider_ = {};
    if (const Handle<PointerTarget> pressed = std::exchange(pressed_, {})) pressed->OnRelease();
    const Handle<PointerTarget> dragged = std::exchange(dragged_, {});
    if (dragged && dragged->IsEnabled()) dragged->OnDragEnd(position_);
}

void Pointer::Wheel(Vec2 position, float notches) {
    Offer(position, [notches](PointerTarget& target) { return target.OnWheel(notches); });
}

}  // namespace ostrel
