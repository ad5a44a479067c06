#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {

// The reference screen. Back ends letterbox it into whatever window they have.
inline constexpr float SCREEN_WIDTH = 1080;
inline constexpr float SCREEN_HEIGHT = 1920;

using TextureId = int;

// Positions are reference pixels from the top left; the colour multiplies the texture, with straight alpha.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

// What a batch may paint in, in reference pixels from the top left.
struct ClipRect {
    float left = 0, top = 0, right = SCREEN_WIDTH, bottom = SCREEN_HEIGHT;
    bool operator==(const ClipRect&) const = default;
};

// Everything that must stay the same within one draw call.
struct DrawState {
    TextureId texture = 0;
    bool grey = false;
    bool additive = false;
    ClipRect clip;
    bool operator==(const DrawState&) const = default;
};

// A run of the draw list's indices that one draw call paints.
struct DrawBatch {
    DrawState state;
    int firstIndex = 0;
    int indexCount = 0;
};

// One frame as triangles, in painting order.
// Of a quad whose picture is clear over much of it, as a beam of light, the convex polygon outside which it changes no
// pixel: its corners, from the first, in reference pixels from the top left as the vertices are.
struct QuadReach {
    int firstVertex;
    int firstCorner, cornerCount;
};

struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<DrawBatch> batches;
    // By their quads' first vertices, from the lowest.
    std::vector<QuadReach> reaches;
    struct Corner {
        float x, y;
    };
    std::vector<Corner> reachCorners;
    // The pages, and whether grey, of what lies under a picture that covers the whole screen: nothing of it is painted,
    // but a canvas may have them ready for when that picture goes, as a loading screen does.
    std::vector<DrawState> hidden;
};

// Paints draw lists.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Names an atlas page such as "Atlases/kit_0". This is cheap: the picture is read when it is first drawn or
    // hidden, at the scale that suits the window, and may be dropped while it is neither.
    virtual TextureId Page(const std::string& resource) = 0;
    virtual void Present(const DrawList& frame) = 0;
};

}  // namespace ostrel
