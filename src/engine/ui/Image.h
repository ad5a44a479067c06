#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace ostrel {

// A sprite in its node's rectangle; a node without a size takes the sprite's.
//
// Attributes: sprite, color, additive, amount;
//   fit: "contain" (the default; a nine-slice stretches instead), "stretch", "cover" or "tile";
//   fill: "horizontal" (the default; a nine-slice keeps its ends), "vertical" or "radial" (clockwise from the top).
class Image : public Component {
public:
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    void SetSprite(std::string_view name) { sprite_ = Sprites::Get(name); }
    const Sprite* GetSprite() const { return sprite_; }
    void SetNativeSize();

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    float FillAmount() const { return amount_; }
    // Held to 0 to 1; not a number counts as 0.
    void SetFillAmount(float amount) { amount_ = amount > 0 ? std::min(amount, 1.f) : 0; }

private:
    enum class Fit { Contain, Stretch, Cover, Tile };
    enum class Fill { Horizontal, Vertical, Radial };

    void Configure(Attributes& attributes) override;
    void Paint(Painter& painter) const override;
    bool MayCoverScreen() const override { return sprite_ && sprite_->Opaque; }
    Rect Fitted(const Rect& box) const;

    const Sprite* sprite_ = nullptr;
    Color color_;
    float amount_ = 1;
    Fit fit_ = Fit::Contain;
    Fill fill_ = Fill::Horizontal;
    bool additive_ = false;
};

}  // namespace ostrel
