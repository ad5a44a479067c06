#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

namespace ostrel {

// A rectangle of an atlas page. Sprites last as long as the engine.
struct Sprite {
    std::string Name;
    int Texture = 0;
    Rect Uv;    // Min is the top left corner.
    Vec2 Size;  // In reference pixels, as the borders are.
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 BorderMin, BorderMax;  // Of a nine-slice: left and bottom, right and top.
    bool Opaque = false;        // No pixel of it lets through what lies below.
    // A convex polygon outside which the sprite is clear, from its top left corner as a share of its size across and
    // down; empty where it may show anywhere.
    std::vector<Vec2> Reach;

    bool IsSliced() const { return BorderMin + BorderMax != Vec2{}; }
    Rect LocalRect() const { return {-(Size * Pivot), Size - Size * Pivot}; }
};

namespace Sprites {
// Null when there is no such sprite.
const Sprite* Find(std::string_view name);
// As Find, but a missing sprite is a content fault.
const Sprite* Get(std::string_view name);
}  // namespace Sprites

}  // namespace ostrel
