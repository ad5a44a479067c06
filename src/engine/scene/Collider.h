#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace ostrel {

// A shape in the world that rays and taps can hit: the node's rectangle, or a polygon.
// Attributes: physicsLayer, polygon ("x y, x y, ...").
class Collider : public Component {
public:
    // The active colliders under a point of the world, frontmost first; on any layer when none is named.
    static std::vector<Collider*> RayCast(Vec2 worldPoint, std::string_view physicsLayer = "");

    bool Contains(Vec2 screenPoint) const;
    // The outline in the node's own units; empty for the node's rectangle.
    const std::vector<Vec2>& Polygon() const { return polygon_; }
    // A point on the screen that lies in the middle of the shape.
    Vec2 ScreenCentre() const;

    // Pressed and released on the frontmost collider without a drag between, whatever UI lies over it.
    Event<> OnTap;
    std::string PhysicsLayer;

private:
    void Configure(Attributes& attributes) override;
    std::vector<Vec2> polygon_;
};

}  // namespace ostrel
