#pragma once

#include <string_view>
#include <vector>

#include "platform/Canvas.h"

namespace ostrel {

enum class FontFace { Display, Body };

// A white picture of one cluster. Distances are reference pixels from the pen on the baseline, y downwards.
struct GlyphImage {
    TextureId texture = 0;
    float left = 0, top = 0, width = 0, height = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// Measures and rasterises clusters: a character with the marks that combine with it. A face that lacks a character
// falls back to one that has it.
class Fonts {
public:
    virtual ~Fonts() = default;

    // Distances per unit of font size, so that a layout does not depend on the window.
    virtual float Advance(FontFace face, std::u32string_view cluster) = 0;
    virtual float Kerning(FontFace face, char32_t left, char32_t right) = 0;

    // With an outline, the picture is the cluster grown by that many reference pixels on every side.
    virtual GlyphImage Rasterise(FontFace face, std::u32string_view cluster, int size, int outline) = 0;
    // Changes, between frames only, when all earlier pictures have become void.
    virtual int Generation() const = 0;

    // For each character, whether a line may end after it.
    virtual std::vector<bool> LineBreaks(std::u32string_view text) = 0;
    virtual bool HasGlyph(FontFace face, char32_t character) = 0;
};

}  // namespace ostrel
