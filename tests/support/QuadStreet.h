#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Geometry.h"
#include "platform/Canvas.h"

namespace ostrel {

// A rectangle in reference pixels, as the renderer writes them.
inline void AddQuad(DrawList& list, Rect rect, std::array<std::uint8_t, 4> colour, DrawState state = {}) {
    const int first = static_cast<int>(list.vertices.size());
    const auto [r, g, b, a] = colour;
    for (const Vec2 corner : {rect.Min, Vec2{rect.Max.x, rect.Min.y}, rect.Max, Vec2{rect.Min.x, rect.Max.y}})
        list.vertices.push_back({corner.x, corner.y, r, g, b, a, 0, 0});
    list.batches.push_back({state, static_cast<int>(list.indices.size()), 6});
    for (const int corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + corner);
}

// The pixels in which two pictures of one size differ.
inline int Differing(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
    int differing = 0;
    for (std::size_t pixel = 0; pixel < one.size() && pixel < other.size(); ++pixel)
        differing += one[pixel] != other[pixel];
    return differing;
}

// A street at rest under passers-by, in plain quads, for the displays that keep their picture from frame to frame:
// each change of a field is one of the ways in which a frame differs from the one before.
struct QuadStreet {
    // A car drives across the top of the screen, far from the walker, so that two apart change in one frame.
    float walked = 0, camera = 0, driven = 0;
    std::uint8_t building = 200;
    ClipRect board{};
    // The walker may pass behind the building, the same quads in another order, and a twin may walk over it, the
    // same quad twice.
    bool behind = false, twin = false;

    DrawList Draw() const {
        DrawList list;
        const float x = camera;
        const auto walker = [&] {
            AddQuad(list, {{x + 150 + walked, 700}, {x + 230 + walked, 860}}, {0, 0, 255, 160});
        };
        AddQuad(list, {{x - 100, 0}, {x + 1180, 1920}}, {40, 90, 40, 255});  // The ground,
        if (behind) walker();
        AddQuad(list, {{x + 100, 300}, {x + 500, 900}}, {building, 60, 60, 230});  // a building,
        if (!behind) walker();                                                     // one walking,
        if (twin) walker();
        AddQuad(list, {{x + 600, 200}, {x + 900, 700}}, {90, 200, 90, 255}, {.grey = true, .clip = {}});  // in grey,
        AddQuad(list, {{700 + driven, 60}, {860 + driven, 140}}, {220, 180, 0, 255});                     // a car,
        AddQuad(list, {{0, 1700}, {1080, 1920}}, {255, 255, 255, 120}, {.additive = true, .clip = {}});   // a bar,
        AddQuad(list, {{100, 1000}, {980, 1600}}, {20, 20, 20, 200}, {.clip = board});                    // a board.
        return list;
    }
};

}  // namespace ostrel
