/*
 * Turns the rectangles, sprites and triangles that components draw into quads of four vertices in
 * canvas coordinates. Every shape ends in AddQuad, and rectangles pass through AddRect first,
 * which drops or cuts what lies outside the clip. Consecutive quads of one component with the same
 * state form a piece, which the Renderer later sorts and batches. Begin must have set the
 * placement before anything is drawn, as position, clip, alpha and depth come from it.
 */
#include "engine/render/Painter.h"

#include "engine/scene/SceneWalk.h"

namespace ostrel {

namespace {

// Rounds to the nearest step: 0.5 gives 128. Values above 1 give 255; negative ones and NaN fail
// the comparison and give 0.
std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

Vec2 FromTopLeft(Vec2 point) { return {point.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - point.y}; }

// Clockwise from the top left, where y is greatest. UvCorners keeps the same order, though its v
// grows downwards, and Renderer::Write relies on it to split a quad into triangles.
std::array<Vec2, 4> Corners(const Rect& rect) {
    return {{{rect.Min.x, rect.Max.y}, rect.Max, {rect.Max.x, rect.Min.y}, rect.Min}};
}

std::array<Vec2, 4> UvCorners(const Rect& uv) { return {{uv.Min, {uv.Max.x, uv.Min.y}, uv.Max, {uv.Min.x, uv.Max.y}}}; }

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.Min) && outer.Contains(inner.Max); }

}  // namespace

const Rect& Painter::Box() const { return placement_->Box; }
float Painter::UnitsPerPixel() const { return placement_->InPixels ? 1 : 1 / PIXELS_PER_UNIT; }

// Tests the upright bounds of the box, so a rotated node near the clip may count as visible when
// it is not.
bool Painter::CanSee(float reach) const {
    const Vec2 margin{reach, reach};
    return placement_->ToScreen.Bounds({Box().Min - margin, Box().Max + margin}).Overlaps(placement_->Clip);
}

void Painter::DrawRect(const Rect& rect, const Rect& uv, const Ink& ink) {
    AddRect(placement_->ToScreen, rect, uv, ink);
}

void Painter::DrawSprite(const Sprite& sprite, const Matrix& local, Color tint, bool additive) {
    const Matrix toScreen = placement_->ToScreen * local;
    const Rect rect = sprite.LocalRect();
    const std::size_t before = vertices_.size();
    AddRect(toScreen, rect, sprite.Uv, {sprite.Texture, tint, additive, sprite.Opaque});
    // When AddRect left the sprite out, a reach would point at the vertices of whatever is drawn
    // next.
    if (sprite.Reach.empty() || vertices_.size() == before) return;
    reaches_.push_back(
        {static_cast<int>(before), static_cast<int>(reachCorners_.size()), static_cast<int>(sprite.Reach.size())});
    // The shares count from the sprite's top left: (0.5, 0.25) of a rectangle 200 by 100 lies 100
    // from the left and 25 below the top.
    for (const Vec2 share : sprite.Reach) {
        const Vec2 at =
            FromTopLeft(toScreen * Vec2{rect.Min.x + share.x * rect.Size().x, rect.Max.y - share.y * rect.Size().y});
        reachCorners_.push_back({at.x, at.y});
    }
}

void Painter::DrawTriangle(const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uvs, const Ink& ink) {
    const Matrix& toScreen = placement_->ToScreen;
    // The last corner is given twice, so the quad's second triangle has no area and a triangle
    // needs no format of its own.
    const Vec2 last = toScreen * corners[2];
    AddQuad({toScreen * corners[0], toScreen * corners[1], last, last}, {uvs[0], uvs[1], uvs[2], uvs[2]}, ink, true);
}

void Painter::AddRect(const Matrix& toScreen, const Rect& rect, const Rect& uv, const Ink& ink) {
    const Rect bounds = toScreen.Bounds(rect);
    if (rect.IsEmpty() || bounds.IsEmpty() || !bounds.Overlaps(placement_->Clip)) return;

    std::array<Vec2, 4> corners = Corners(rect), uvs = UvCorners(uv);
    // Only without rotation or skew does the clip stay a rectangle in the node's space, where it
    // can be cut. Other shapes leave the clipping to the canvas.
    const bool upright = toScreen.X.y == 0 && toScreen.Y.x == 0;
    if (upright && !Encloses(placement_->Clip, bounds)) {
        // Cutting the rectangle here, and not on the canvas, keeps a scrolling list in one batch with its neighbours.
        corners = Corners(rect.Intersection(toScreen.Inverse().Bounds(placement_->Clip)));
        // Each new corner takes the uv at its share of the old rectangle: cut at x = 50, one from
        // 0 to 200 starts a quarter of the way across its picture. Empty rectangles have returned
        // above, so there is a size to divide by.
        for (int i = 0; i < 4; ++i) {
            uvs[i] = uv.At({(corners[i].x - rect.Min.x) / rect.Size().x, (rect.Max.y - corners[i].y) / rect.Size().y});
        }
    }
    for (Vec2& corner : corners) corner = toScreen * corner;
    AddQuad(corners, uvs, ink, !upright);
}

void Painter::AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, const Ink& ink,
                      bool mayCrossClip) {
    const Rect& clip = placement_->Clip;
    const std::uint8_t alpha = ToByte(ink.Tint.a * placement_->Alpha);
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = bounds.Union({corner, corner});
    if (alpha == 0 || !bounds.Overlaps(clip)) return;

    // The clip stays unset unless the quad crosses it, so that quads under different clips can
    // still share a state.
    DrawState state{ink.Texture, placement_->Grey, ink.Additive, {}};
    if (mayCrossClip && !Encloses(clip, bounds)) {
        const Vec2 topLeft = FromTopLeft({clip.Min.x, clip.Max.y}), bottomRight = FromTopLeft({clip.Max.x, clip.Min.y});
        state.clip = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
    // Begin closes the piece, so a component's first quad always opens one with its own depth,
    // even when the state matches. It also means that back() is read only when a piece exists.
    if (!std::exchange(pieceOpen_, true) || pieces_.back().state != state) {
        pieces_.push_back({placement_->Depth(pieces_.size()), state, bounds, static_cast<int>(vertices_.size()), 0});
    }
    pieces_.back().bounds = pieces_.back().bounds.Union(bounds);
    ++pieces_.back().quadCount;
    // Only an upright quad fills its bounds.
    if (ink.Opaque && alpha == 255 && !ink.Additive && !mayCrossClip && Encloses(bounds, SCREEN_RECT))
        pieces_.back().coversScreen = true;

    Color tint = ink.Tint;
    // The weights add up to 1, so white stays white. A tint of (1, 0.5, 0) becomes 0.595 in all
    // three channels.
    if (state.grey) tint.r = tint.g = tint.b = 0.3f * tint.r + 0.59f * tint.g + 0.11f * tint.b;
    const std::uint8_t red = ToByte(tint.r), green = ToByte(tint.g), blue = ToByte(tint.b);
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = FromTopLeft(corners[i]);
        vertices_.push_back({at.x, at.y, red, green, blue, alpha, uvs[i].x, uvs[i].y});
    }
}

}  // namespace ostrel
