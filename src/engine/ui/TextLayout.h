#pragma once

#include <vector>

#include "engine/ui/RichText.h"
#include "platform/Fonts.h"

namespace ostrel {

// How a text wants to be set: its face, its largest and smallest size, its case and where it sits in its box.
struct TextStyle {
    FontFace Face = FontFace::Body;
    float Size = 33, MinSize = 25;
    bool Capitals = false;
    Vec2 Align{0.5f, 0.5f};  // Where the text sits in its box, from the bottom left.
};

// Breaks a text into lines at the largest size, down to the style's minimum, at which it fits a box. A box without a
// width or a height has no limit in that direction.
class TextLayout {
public:
    // A character with its combining marks, or an inline sprite.
    struct Cluster {
        int First = 0, Length = 1;  // In the text's characters.
        Vec2 Pen;                   // On the baseline, from the bottom left of the box.
        float Size = 0;
        bool Visible = true;
    };

    TextLayout() = default;
    TextLayout(std::string_view tagged, const TextStyle& style, Vec2 box, Fonts& fonts);

    const RichText& Content() const { return text_; }
    const std::vector<Cluster>& Clusters() const { return clusters_; }
    Vec2 Extent() const { return extent_; }
    bool Overflows() const { return overflows_; }

private:
    struct Measure {
        float advance, kerning;  // At the style's full size.
        bool breakAfter, endsParagraph;
    };
    struct Line {
        int first, end;
        float width;
    };

    void FindClusters(const TextStyle& style, Fonts& fonts);
    // False when a word had to be cut.
    bool BreakLines(float width);
    float Width(int first, int end) const;
    void Place(const TextStyle& style, Vec2 box, float scale);

    RichText text_;
    std::vector<Cluster> clusters_;
    std::vector<Measure> measures_;
    std::vector<Line> lines_;
    Vec2 extent_;
    bool overflows_ = false;
};

}  // namespace ostrel
