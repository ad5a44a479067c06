/*
 * Hit-tests node shapes by taking a screen point back into the node's own units, where the
 * rectangle or polygon is defined.
 */
#include "engine/scene/Collider.h"

#include "engine/scene/SceneWalk.h"

namespace ostrel {

OSTREL_COMPONENT(Collider);

void Collider::Configure(Attributes& attributes) {
    attributes.Read("physicsLayer", PhysicsLayer);
    attributes.Read("polygon", polygon_);
}

std::vector<Collider*> Collider::RayCast(Vec2 worldPoint, std::string_view physicsLayer) {
    const Vec2 screenPoint = Camera::WorldToScreen(worldPoint);
    return PickFrontToBack<Collider>([&](const Collider& collider, const Placement&) {
        return (physicsLayer.empty() || collider.PhysicsLayer == physicsLayer) && collider.Contains(screenPoint);
    });
}

bool Collider::Contains(Vec2 screenPoint) const {
    const Vec2 point = GetNode().LocalToScreen().Inverse() * screenPoint;
    if (polygon_.empty()) return GetNode().LocalRect().Contains(point);

    // A ray to the right crosses the outline an odd number of times from the inside.
    bool inside = false;
    // Starting from the last corner closes the outline.
    Vec2 from = polygon_.back();
    for (const Vec2 to : polygon_) {
        // The first test skips level edges, so the division is never by zero, and counts a corner
        // shared by a rising pair of edges once.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < Lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

Vec2 Collider::ScreenCentre() const {
    // A polygon's centre is the mean of its corners: (0,0), (3,0) and (0,3) give (1,1).
    Vec2 centre = polygon_.empty() ? GetNode().LocalRect().Centre() : Vec2{};
    for (const Vec2 corner : polygon_) centre += corner / static_cast<float>(polygon_.size());
    return GetNode().LocalToScreen() * centre;
}

}  // namespace ostrel
