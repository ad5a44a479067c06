#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace ostrel {

// Draws a sprite at its own size, around its own pivot. Attributes: sprite, color, additive.
class SpriteRenderer : public Component {
public:
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    void SetSprite(std::string_view name) { sprite_ = Sprites::Get(name); }
    const Sprite* GetSprite() const { return sprite_; }

    Color Tint;

private:
    void Configure(Attributes& attributes) override;
    void Paint(Painter& painter) const override;

    const Sprite* sprite_ = nullptr;
    bool additive_ = false;
};

}  // namespace ostrel
