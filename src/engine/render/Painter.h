#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "platform/Canvas.h"

namespace ostrel {

struct Placement;

// What a component draws with, in its node's own space. It leaves out what cannot be seen.
class Painter {
public:
    struct Ink {
        TextureId Texture;
        Color Tint;
        bool Additive = false;
        bool Opaque = false;  // The texture lets nothing through where it is drawn.
    };

    // The node's rectangle.
    const Rect& Box() const;
    // 1 below a canvas, 0.01 in the world.
    float UnitsPerPixel() const;
    // Whether anything within that distance of the node's rectangle could be seen.
    bool CanSee(float reach) const;

    // The top left corner of the rectangle shows uv.Min.
    void DrawRect(const Rect& rect, const Rect& uv, const Ink& ink);
    void DrawSprite(const Sprite& sprite, const Matrix& local, Color tint, bool additive);
    void DrawTriangle(const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uvs, const Ink& ink);

private:
    friend class Renderer;

    // Quads that follow each other and share a state.
    struct Piece {
        std::uint64_t depth;
        DrawState state;
        Rect bounds;
        int firstVertex, quadCount;
        int nextInBatch = -1;
        bool coversScreen = false;  // A quad of it hides everything drawn before.
    };

    void Begin(const Placement& placement) {
        placement_ = &placement;
        pieceOpen_ = false;
    }
    void AddRect(const Matrix& toScreen, const Rect& rect, const Rect& uv, const Ink& ink);
    void AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Ink& ink, bool mayCrossClip);

    const Placement* placement_ = nullptr;
    bool pieceOpen_ = false;
    std::vector<Vertex> vertices_;
    std::vector<Piece> pieces_;
    std::vector<QuadReach> reaches_;
    std::vector<DrawList::Corner> reachCorners_;
};

}  // namespace ostrel
