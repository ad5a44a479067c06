/*
 * Reads a sprite, a tint and an additive flag from the attributes and hands them to the painter,
 * drawing nothing while no sprite is set.
 */
#include "engine/scene/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace ostrel {

OSTREL_COMPONENT(SpriteRenderer);

void SpriteRenderer::Configure(Attributes& attributes) {
    if (std::string name; attributes.Read("sprite", name)) SetSprite(name);
    attributes.Read("color", Tint);
    attributes.Read("additive", additive_);
}

void SpriteRenderer::Paint(Painter& painter) const {
    if (sprite_) painter.DrawSprite(*sprite_, Matrix{}.Scaled(painter.UnitsPerPixel()), Tint, additive_);
}

}  // namespace ostrel
