#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

namespace ostrel {

// A text with its tags taken out and turned into a look for each character. What is not a known tag stays as text.
struct RichText {
    // Stands in Characters for an inline sprite.
    static constexpr char32_t SPRITE = 0xFFFC;

    struct Look {
        std::optional<Color> Tint;
        float Size = 0;  // 0 is the label's own.
        int SpriteIndex = -1;
    };

    explicit RichText(std::string_view tagged = "");

    std::u32string Characters;
    std::vector<Look> Looks;
};

}  // namespace ostrel
