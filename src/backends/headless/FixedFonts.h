#pragma once

#include "platform/Fonts.h"

namespace ostrel {

// Every cluster is a box half as wide as the font size, and a line may end after a space: layouts that can be worked
// out by hand.
class FixedFonts : public Fonts {
public:
    static constexpr float ADVANCE = 0.5f;

    float Advance(FontFace, std::u32string_view) override { return ADVANCE; }
    float Kerning(FontFace, char32_t, char32_t) override { return 0; }

    GlyphImage Rasterise(FontFace, std::u32string_view, int size, int outline) override {
        const float width = size * ADVANCE, height = size * 0.7f, rim = outline;
        return {0, -rim, -height - rim, width + 2 * rim, height + 2 * rim, 0, 0, 1, 1};
    }
    int Generation() const override { return 0; }

    std::vector<bool> LineBreaks(std::u32string_view text) override {
        std::vector<bool> breaks;
        for (const char32_t character : text) breaks.push_back(character == U' ' || character == U'\n');
        return breaks;
    }
    bool HasGlyph(FontFace, char32_t) override { return true; }
};

}  // namespace ostrel
