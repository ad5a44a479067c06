/*
 * Finds the largest size at which a text fits its box and puts each cluster in place. FindClusters
 * measures once at full size; BreakLines is then tried at smaller and smaller sizes, and Place
 * runs a single time at the end, because it scales the clusters in place. clusters_ and measures_
 * run in parallel, and a line is a range of indices into both.
 */
#include "engine/ui/TextLayout.h"

#include "platform/Utf8.h"

namespace ostrel {

namespace {

// In units of the font size.
constexpr float LINE_PITCH = 1.18f, CAP_HEIGHT = 0.71f;
constexpr float SHRINK_STEP = 2;
// Rounding must not wrap a text in a box that was sized to it.
constexpr float WIDTH_TOLERANCE = 0.5f;
constexpr char32_t ZERO_WIDTH_SPACE = 0x200B, WORD_JOINER = 0x2060;

// Two lines of size 30 take 30 * 2.18 = 65.4.
float BlockHeight(std::size_t lines, float size) {
    return lines == 0 ? 0 : size * (1 + LINE_PITCH * static_cast<float>(lines - 1));
}

}  // namespace

TextLayout::TextLayout(std::string_view tagged, const TextStyle& style, Vec2 box, Fonts& fonts) : text_(tagged) {
    // One character becomes one, so Looks still matches.
    if (style.Capitals) std::ranges::transform(text_.Characters, text_.Characters.begin(), Utf8::ToUpper);
    FindClusters(style, fonts);

    // A size of 33 with a minimum of 25 tries 33, 31, 29, 27 and 25; the last is placed even if it
    // overflows.
    for (float size = style.Size;; size = std::max(size - SHRINK_STEP, style.MinSize)) {
        const float scale = size / style.Size;
        // The box is widened in place of shrinking the measures: at 22 of 33, a width of 300
        // becomes about 451.
        const bool wordsWhole = BreakLines(box.x > 0 ? (box.x + WIDTH_TOLERANCE) / scale : INFINITY);
        // A single line is always let in: its capitals are lower than its size.
        const bool fits = lines_.size() <= 1 || box.y <= 0 || BlockHeight(lines_.size(), size) <= box.y;
        overflows_ = !fits || !wordsWhole;
        if (!overflows_ || size <= style.MinSize) {
            Place(style, box, scale);
            return;
        }
    }
}

void TextLayout::FindClusters(const TextStyle& style, Fonts& fonts) {
    const std::u32string_view characters = text_.Characters;
    const std::vector<bool> breaks = fonts.LineBreaks(characters);
    for (int first = 0, end = 0; first < std::ssize(characters); first = end) {
        for (++end; end < std::ssize(characters) && Utf8::IsCombining(characters[end]);) ++end;
        const char32_t character = characters[first];
        const float size = text_.Looks[first].Size > 0 ? text_.Looks[first].Size : style.Size;
        const bool takesNoRoom =
            character == U'\n' || character == U'\r' || character == ZERO_WIDTH_SPACE || character == WORD_JOINER;

        Measure measure{0, 0, breaks[end - 1], character == U'\n'};
        if (character == RichText::SPRITE) {
            measure.advance = size;
        } else if (!takesNoRoom) {
            measure.advance = size * fonts.Advance(style.Face, characters.substr(first, end - first));
            if (first > 0) measure.kerning = size * fonts.Kerning(style.Face, characters[first - 1], character);
        }
        measures_.push_back(measure);
        clusters_.push_back({first, end - first, {}, size, !takesNoRoom && character != U' '});
    }
}

// Spaces at the end of a line do not count.
float TextLayout::Width(int first, int end) const {
    while (end > first && !clusters_[end - 1].Visible) --end;
    float width = 0;
    // The first cluster's kerning is left out, since it refers to a character on the line before;
    // BreakLines and Place do the same.
    for (int i = first; i < end; ++i) width += measures_[i].advance + (i > first ? measures_[i].kerning : 0);
    return width;
}

bool TextLayout::BreakLines(float width) {
    lines_.clear();
    bool wordsWhole = true;
    const auto count = static_cast<int>(clusters_.size());
    for (int first = 0; first < count; first = lines_.back().end) {
        int end = first, lastBreak = first;
        for (float used = 0; end < count;) {
            const Measure& measure = measures_[end];
            used += measure.advance + (end > first ? measure.kerning : 0);
            // Spaces may hang over the edge, and a line keeps at least one cluster, so the loop
            // moves on. With advances of 10 and a width of 35, "ab cd" passes the limit at c and
            // goes back to the break after the space.
            if (used > width && clusters_[end].Visible && end > first) {
                wordsWhole &= lastBreak > first;
                if (lastBreak > first) end = lastBreak;
                break;
            }
            ++end;
            // The newline stays in the line it ends.
            if (measure.endsParagraph) break;
            if (measure.breakAfter) lastBreak = end;
        }
        lines_.push_back({first, end, Width(first, end)});
    }
    return wordsWhole;
}

void TextLayout::Place(const TextStyle& style, Vec2 box, float scale) {
    const float size = style.Size * scale;
    extent_ = {0, BlockHeight(lines_.size(), size)};
    // In a box 100 high, a block of 40 has its top at 40, 70 or 100 for bottom, middle and top.
    const float top = (box.y - extent_.y) * style.Align.y + extent_.y;
    // Centres the capitals in the line: at size 100 they leave 14.5 above and below.
    float baseline = top - size * (1 + CAP_HEIGHT) / 2;
    for (const Line& line : lines_) {
        extent_.x = std::max(extent_.x, line.width * scale);
        float x = (box.x - line.width * scale) * style.Align.x;
        for (int i = line.first; i < line.end; ++i) {
            if (i > line.first) x += measures_[i].kerning * scale;
            Cluster& cluster = clusters_[i];
            cluster.Size *= scale;
            // A sprite is centred on the capitals.
            const bool isSprite = text_.Characters[cluster.First] == RichText::SPRITE;
            cluster.Pen = {x, isSprite ? baseline + (size * CAP_HEIGHT - cluster.Size) / 2 : baseline};
            x += measures_[i].advance * scale;
        }
        baseline -= size * LINE_PITCH;
    }
}

}  // namespace ostrel
