/*
 * Draws a sprite into its node's rectangle. Paint settles the box, Fitted lays the whole sprite
 * over it, and the fill amount cuts that down. One of four helpers then draws a fan of triangles,
 * tiles, nine slices or a single rectangle. They map points to the texture through UvAt, which
 * turns y over: it runs upwards in the node and downwards in the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace ostrel {

OSTREL_COMPONENT(Image);

namespace {

// The texture coordinate of a point, when the whole sprite is laid over the rectangle.
Vec2 UvAt(const Sprite& sprite, const Rect& whole, Vec2 point) {
    return sprite.Uv.At({(point.x - whole.Min.x) / whole.Size().x, (whole.Max.y - point.y) / whole.Size().y});
}

void PaintWithin(Painter& painter, const Sprite& sprite, const Rect& whole, const Rect& window,
                 const Painter::Ink& ink) {
    const Rect part = whole.Intersection(window);
    if (part.IsEmpty()) return;
    painter.DrawRect(
        part, {UvAt(sprite, whole, {part.Min.x, part.Max.y}), UvAt(sprite, whole, {part.Max.x, part.Min.y})}, ink);
}

void PaintTiled(Painter& painter, const Sprite& sprite, const Rect& box, const Painter::Ink& ink) {
    for (float top = box.Max.y; top > box.Min.y; top -= sprite.Size.y) {
        for (float left = box.Min.x; left < box.Max.x; left += sprite.Size.x) {
            // Tiles start at the top left. In a box 250 wide, a sprite 100 wide has its third tile
            // cut to the left half.
            PaintWithin(painter, sprite, {{left, top - sprite.Size.y}, {left + sprite.Size.x, top}}, box, ink);
        }
    }
}

void PaintSliced(Painter& painter, const Sprite& sprite, const Rect& box, const Painter::Ink& ink) {
    if (box.IsEmpty()) return;
    // Borders that do not fit are squeezed.
    const Vec2 borders = sprite.BorderMin + sprite.BorderMax;
    // Borders of 30 and 30 in a box 40 wide give 40 / 60, so each shrinks to 20 and the middle to
    // nothing. With room to spare the factor is 1.
    const Vec2 squeeze{box.Size().x / std::max(borders.x, box.Size().x),
                       box.Size().y / std::max(borders.y, box.Size().y)};
    // Four points on a diagonal: x of one and y of another give each corner of the nine parts.
    const Vec2 edges[] = {box.Min, box.Min + sprite.BorderMin * squeeze, box.Max - sprite.BorderMax * squeeze, box.Max};

    const Rect whole{{}, sprite.Size};
    const Vec2 uvs[] = {UvAt(sprite, whole, {}), UvAt(sprite, whole, sprite.BorderMin),
                        UvAt(sprite, whole, sprite.Size - sprite.BorderMax), UvAt(sprite, whole, sprite.Size)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.DrawRect({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                             {{uvs[x].x, uvs[y + 1].y}, {uvs[x + 1].x, uvs[y].y}}, ink);
        }
    }
}

// One triangle for each eighth of the turn, from the middle to the rectangle's edge.
void PaintRadial(Painter& painter, const Sprite& sprite, const Rect& whole, float amount, const Painter::Ink& ink) {
    const auto rim = [&](float turn) {
        const Vec2 direction{std::sin(turn * 2 * PI), std::cos(turn * 2 * PI)};
        // Dividing by the longer component reaches the edge: an eighth of a turn gives (0.5, 0.5)
        // of the size from the middle, the top right corner.
        return whole.Centre() + direction * whole.Size() / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (float turn = 0; turn < amount; turn += 0.125f) {
        // Steps of an eighth put a vertex on each corner passed. An amount of 0.3 draws two full
        // triangles and one from 0.25 to 0.3.
        const Vec2 centre = whole.Centre(), from = rim(turn), to = rim(std::min(turn + 0.125f, amount));
        painter.DrawTriangle({centre, from, to},
                             {UvAt(sprite, whole, centre), UvAt(sprite, whole, from), UvAt(sprite, whole, to)}, ink);
    }
}

}  // namespace

void Image::Configure(Attributes& attributes) {
    if (std::string name; attributes.Read("sprite", name)) SetSprite(name);
    attributes.Read("color", color_);
    attributes.Read("additive", additive_);
    attributes.Read("amount", amount_);
    attributes.Read("fit", fit_, {"contain", "stretch", "cover", "tile"});
    attributes.Read("fill", fill_, {"horizontal", "vertical", "radial"});
    // Comes after the sprite is read, as the size is taken from it.
    if (GetNode().Size() == Vec2{}) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite_) GetNode().SetSize(sprite_->Size);
}

Rect Image::Fitted(const Rect& box) const {
    if (fit_ == Fit::Stretch || fit_ == Fit::Tile || sprite_->IsSliced()) return box;
    const float across = box.Size().x / sprite_->Size.x, up = box.Size().y / sprite_->Size.y;
    // A 200 by 100 sprite in a 100 by 100 box becomes 100 by 50 to contain, and stays 200 by 100
    // to cover.
    const Vec2 half = sprite_->Size * (fit_ == Fit::Cover ? std::max(across, up) : std::min(across, up)) / 2;
    return {box.Centre() - half, box.Centre() + half};
}

void Image::Paint(Painter& painter) const {
    if (!sprite_ || amount_ <= 0) return;
    const Vec2 pivot = GetNode().Pivot();
    const bool sized = painter.Box().Size() != Vec2{};
    const Rect box = sized ? painter.Box() : Rect{-(sprite_->Size * pivot), sprite_->Size - sprite_->Size * pivot};
    const Rect whole = Fitted(box);
    const Painter::Ink ink{sprite_->Texture, color_, additive_, sprite_->Opaque};
    if (whole.IsEmpty()) return;
    if (fill_ == Fill::Radial && amount_ < 1) return PaintRadial(painter, *sprite_, whole, amount_, ink);

    Rect filled = whole.Intersection(box);
    // Min stays, so the fill grows from the left or the bottom. A covering sprite has been cut to
    // the box by now, so the amount counts on the visible part.
    filled.Max = filled.At(fill_ == Fill::Vertical ? Vec2{1, amount_} : Vec2{amount_, 1});
    if (fit_ == Fit::Tile) {
        PaintTiled(painter, *sprite_, filled, ink);
    } else if (sprite_->IsSliced()) {
        PaintSliced(painter, *sprite_, filled, ink);
    } else {
        // Gets `whole` as well, so that a partly filled picture is cut off and not squashed.
        PaintWithin(painter, *sprite_, whole, filled, ink);
    }
}

}  // namespace ostrel
