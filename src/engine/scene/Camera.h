#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

// Looks at the world from its node's position. Without one, the world's origin is in the middle of the screen.
class Camera : public Component {
public:
    static constexpr float DEFAULT_SIZE = SCREEN_SIZE.y / 2 / PIXELS_PER_UNIT;

    static Camera& Main();
    static Matrix WorldToScreenMatrix();
    static Vec2 WorldToScreen(Vec2 point) { return WorldToScreenMatrix() * point; }
    static Vec2 ScreenToWorld(Vec2 point) { return WorldToScreenMatrix().Inverse() * point; }

    // Half the height of the view, in world units.
    float OrthographicSize = DEFAULT_SIZE;

private:
    void OnCreate() override;
};

}  // namespace ostrel
