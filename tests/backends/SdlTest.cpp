#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "backends/host/Resources.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlDisplay.h"
#include "backends/sdl/SdlFonts.h"
#include "engine/scene/Geometry.h"
#include "support/QuadStreet.h"

namespace ostrel {
namespace {

TEST(SdlFonts, EveryLanguageFindsAFaceForEachOfItsCharacters) {
    SdlFonts fonts(nullptr);
    const std::u32string samples[] = {
        U"The boss's safe",    U"Le coffre-fort du patron",
        U"Brankas bos",        U"La cassaforte del capo",
        U"ボスの金庫を開ける", U"보스의 금고를 여세요",
        U"O cofre do chefão",  U"Сейф босса",
        U"¡La caja fuerte!",   U"ตู้เซฟของบอสใหญ่",
    };
    for (const std::u32string& sample : samples) {
        for (const FontFace face : {FontFace::Display, FontFace::Body}) {
            for (const char32_t character : sample) {
                EXPECT_TRUE(fonts.HasGlyph(face, character)) << static_cast<std::uint32_t>(character);
                if (character != U' ') {
                    EXPECT_GT(fonts.Advance(face, std::u32string(1, character)), 0);
                }
            }
        }
    }
    EXPECT_FALSE(fonts.HasGlyph(FontFace::Body, U'\U0001F9FF'));
}

TEST(SdlFonts, ALineEndsAfterASpaceOrAMarkedThaiWordEndButNeverWithinAWordNorBeforeWhatMustNotBeginALine) {
    SdlFonts fonts(nullptr);
    const struct {
        std::u32string text;
        std::vector<bool> breaks;
    } cases[] = {
        {U"ab cd", {false, false, true, false, true}},
        // Thai has no spaces between words: the texts mark each word's end with a zero-width space.
        {U"ตู้เซฟ\u200Bบอส", {false, false, false, false, false, false, true, false, false, true}},
        // Between two ideographs or kana a line may end,
        {U"金庫", {true, true}},
        // but never before a long-vowel mark or a small kana, full-width or half-width, unless after a space,
        {U"スーパー", {false, true, false, true}},
        {U"ちょっと", {false, false, true, true}},
        {U"ｶｰﾄﾞ", {false, true, false, true}},
        {U"ok ー", {false, false, true, true}},
        // nor before closing punctuation, nor after an opening bracket.
        {U"た。「は」！", {false, true, false, false, false, true}},
        {U"金库，（好）", {true, false, true, false, false, true}},
        // A name kept on one line: a no-break space, and the word joiner between ideographs or kana.
        {U"a\u00A0b c", {false, false, false, true, true}},
        {U"金\u2060庫 タ\u2060ク", {false, false, false, true, false, false, true}},
        {U"", {}},
    };
    for (const auto& [text, breaks] : cases) EXPECT_EQ(fonts.LineBreaks(text), breaks);
}

TEST(SdlFonts, LayoutsDoNotDependOnTheWindowButGlyphsAreDrawnAtItsDensity) {
    SdlFonts measuring(nullptr);
    const float advance = measuring.Advance(FontFace::Body, U"W");
    EXPECT_GT(advance, measuring.Advance(FontFace::Body, U"i"));
    EXPECT_NE(measuring.Kerning(FontFace::Display, U'A', U'V'), 1.f);

    std::vector<GlyphImage> glyphs;
    for (const int width : {270, 1080}) {
        SdlDisplay display({width, width * 16 / 9, true});
        SdlFonts fonts(&display);
        EXPECT_EQ(fonts.Advance(FontFace::Body, U"W"), advance);
        glyphs.push_back(fonts.Rasterise(FontFace::Body, U"W", 80, 0));
        const GlyphImage outlined = fonts.Rasterise(FontFace::Body, U"W", 80, 4);
        EXPECT_NEAR(outlined.width - glyphs.back().width, 8, 2);
        EXPECT_NEAR(outlined.left, -4, 0.01);
    }
    // The same size on the reference screen, from four times the pixels on the larger window, whose glyph page is four
    // times as wide: so the glyph takes the same share of its page, and a page holds as many glyphs at either scale.
    EXPECT_NEAR(glyphs[0].width, glyphs[1].width, 4);
    EXPECT_NEAR(glyphs[0].top, glyphs[1].top, 4);
    EXPECT_LT(glyphs[0].top, -40);
    EXPECT_NEAR((glyphs[1].u1 - glyphs[1].u0) / (glyphs[0].u1 - glyphs[0].u0), 1, 0.1);
}

MATCHER_P(IsColour, hex, "") {
    const std::uint32_t rgb = arg & 0xFFFFFF;
    *result_listener << "is " << std::hex << rgb;
    for (const int shift : {16, 8, 0}) {
        if (std::abs(static_cast<int>(rgb >> shift & 255) - static_cast<int>(hex >> shift & 255)) > 2) return false;
    }
    return true;
}

TEST(SdlDisplay, PaintsBatchesWithStraightAlphaAndTheirGreyAdditiveAndClippedStates) {
    // A tenth of the reference screen, so one output pixel is ten reference pixels.
    SdlDisplay display({108, 192, true});
    ASSERT_FLOAT_EQ(display.Scale(), 0.1f);
    DrawList list;
    AddQuad(list, {{0, 0}, {540, 960}}, {255, 0, 0, 255});
    AddQuad(list, {{0, 0}, {540, 480}}, {0, 0, 255, 128}, {.additive = true, .clip = {}});
    AddQuad(list, {{540, 0}, {1080, 960}}, {0, 255, 0, 255}, {.grey = true, .clip = {}});
    AddQuad(list, {{0, 960}, {540, 1920}}, {255, 255, 255, 128});
    AddQuad(list, {{540, 960}, {1080, 1920}}, {255, 255, 0, 255}, {.clip = {540, 1440, 1080, 1920}});
    display.Present(list);

    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = display.Pixels(width, height);
    ASSERT_EQ(width, 108);
    const auto at = [&](int x, int y) { return pixels.at(y / 10 * width + x / 10); };
    EXPECT_THAT(at(270, 700), IsColour(0xFF0000u));
    EXPECT_THAT(at(270, 200), IsColour(0xFF0080u));   // Half the blue added to the red.
    EXPECT_THAT(at(800, 500), IsColour(0x969696u));   // Green's luminance.
    EXPECT_THAT(at(270, 1400), IsColour(0x808080u));  // Half white over the black of the letterbox.
    EXPECT_THAT(at(800, 1200), IsColour(0x000000u));
    EXPECT_THAT(at(800, 1700), IsColour(0xFFFF00u));
}

TEST(SdlDisplay, LetterboxesThePortraitScreenIntoAWideWindow) {
    SdlDisplay display({400, 200, true});
    EXPECT_FLOAT_EQ(display.Scale(), 200 / 1920.f);
    EXPECT_NEAR(display.Offset().x, (400 - 1080 * display.Scale()) / 2, 1);
    const SdlDisplay::Point middle = display.ToReference(200, 100);
    EXPECT_NEAR(middle.x, 540, 6);
    EXPECT_NEAR(middle.y, 960, 6);

    DrawList list;
    AddQuad(list, {{0, 0}, {1080, 1920}}, {255, 255, 255, 255});
    display.Present(list);
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = display.Pixels(width, height);
    EXPECT_THAT(pixels[100 * width + 200], IsColour(0xFFFFFFu));
    EXPECT_THAT(pixels[100 * width + 10], IsColour(0x000000u));
}

// Presents a frame to a display that keeps its picture and to one that paints it whole, each frame drawn for its own
// display, and expects the two to show the same pixels.
template <typename Draw>
void PresentToBoth(SdlDisplay& kept, SdlDisplay& whole, const Draw& draw, const std::string& when) {
    kept.Present(draw(kept));
    whole.Repaint();
    whole.Present(draw(whole));
    int width = 0, height = 0;
    const std::vector<std::uint32_t> shown = kept.Pixels(width, height), painted = whole.Pixels(width, height);
    EXPECT_EQ(Differing(shown, painted), 0) << when;
}

// A street at rest under passers-by, as the display keeps it from frame to frame: each frame, what it shows is what a
// display that paints the whole frame shows, pixel for pixel, while it paints again only the pixels that changed.
TEST(SdlDisplay, PaintsAgainOnlyWhatChangedAndShowsWhatPaintingAllWouldShow) {
    SdlDisplay kept({108, 192, true}), whole({108, 192, true});
    const auto same = [&](const QuadStreet& street, const std::string& when) {
        PresentToBoth(
            kept, whole, [&](SdlDisplay&) { return street.Draw(); }, when);
        return kept.Repainted();
    };
    QuadStreet street;
    EXPECT_EQ(same(street, "the first frame"), 1);
    EXPECT_EQ(same(street, "a frame like the one before"), 0);
    // Long enough for the ground and the building under the walker to be kept below what changes. The walker, 8 x 16
    // pixels here, covers nine of the 8-pixel squares, 3% of the output; what it left and what it now covers, 1%.
    for (int step = 1; step <= 40; ++step) {
        street.walked = step * 3.7f;
        EXPECT_LT(same(street, "walked " + std::to_string(step)), 0.015f) << step;
    }
    struct Change {
        const char* what;
        std::function<void(QuadStreet&)> make;
    };
    const Change changes[] = {
        {"the building under the walker changes", [](QuadStreet& street) { street.building = 120; }},
        {"the walker walks on", [](QuadStreet& street) { street.walked += 5; }},
        {"the car and the walker move at once",
         [](QuadStreet& street) {
             street.driven -= 41.5f;
             street.walked += 3;
         }},
        {"the camera moves", [](QuadStreet& street) { street.camera = -37.5f; }},
        {"the board is clipped",
         [](QuadStreet& street) {
             street.board = {0, 0, 1080, 1300};
         }},
        {"the board comes whole again", [](QuadStreet& street) { street.board = {}; }},
        {"the walker goes behind the building", [](QuadStreet& street) { street.behind = true; }},
        {"the walker comes out in front as it walks on",
         [](QuadStreet& street) {
             street.behind = false;
             street.walked += 2;
         }},
        {"a twin walks over the walker", [](QuadStreet& street) { street.twin = true; }},
        {"both walk on", [](QuadStreet& street) { street.walked += 3; }},
        {"the twin goes", [](QuadStreet& street) { street.twin = false; }},
        {"the walker leaves the building", [](QuadStreet& street) { street.walked = 500; }},
    };
    for (const Change& change : changes) {
        change.make(street);
        same(street, change.what);
        same(street, std::string(change.what) + ", a frame later");
    }
    // A picture that was covered is painted whole again.
    kept.Repaint();
    EXPECT_EQ(same(street, "uncovered"), 1);
}

// What changed is put on screen in as few parts as pay: a part costs as many pixels more as it is given.
TEST(ShownParts, JoinWhereOnePartCostsLessThanTwoAndKeepEveryPixel) {
    struct Case {
        const char* what;
        std::int64_t each;
        std::vector<ShownPart> parts, joined;
    };
    const Case cases[] = {
        {"two far apart", 100, {{0, 0, 10, 10}, {1000, 1000, 1010, 1010}}, {{0, 0, 10, 10}, {1000, 1000, 1010, 1010}}},
        {"two side by side", 100, {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"one inside another", 1, {{0, 0, 100, 100}, {10, 10, 20, 20}}, {{0, 0, 100, 100}}},
        {"two rows, and a third far below",
         200,
         {{0, 0, 50, 10}, {0, 12, 50, 20}, {0, 500, 50, 510}},
         {{0, 0, 50, 20}, {0, 500, 50, 510}}},
        // From the top down, the far one lies between them.
        {"two apart with a far one between",
         100,
         {{0, 0, 10, 10}, {1000, 5, 1010, 15}, {0, 10, 10, 20}},
         {{0, 0, 10, 20}, {1000, 5, 1010, 15}}},
        {"none", 100, {}, {}},
    };
    const auto sorted = [](std::vector<ShownPart> parts) {
        std::ranges::sort(parts, {}, [](const ShownPart& part) { return std::tuple{part.top, part.left}; });
        return parts;
    };
    const auto same = [](const ShownPart& one, const ShownPart& other) {
        return std::tie(one.left, one.top, one.right, one.bottom) ==
               std::tie(other.left, other.top, other.right, other.bottom);
    };
    for (const Case& test : cases) {
        std::vector<ShownPart> parts = test.parts;
        JoinShownParts(parts, test.each);
        parts = sorted(parts);
        const std::vector<ShownPart> joined = sorted(test.joined);
        ASSERT_EQ(parts.size(), joined.size()) << test.what;
        for (std::size_t part = 0; part < parts.size(); ++part)
            EXPECT_TRUE(same(parts[part], joined[part])) << test.what;
    }

    // Scattered parts, as what changes in a frame: each lies within one that is shown, the whole costs no more than
    // showing them apart, and no two that are left would cost less as one.
    const auto cost = [](const std::vector<ShownPart>& parts, std::int64_t each) {
        std::int64_t total = 0;
        for (const ShownPart& part : parts)
            total += each + static_cast<std::int64_t>(part.right - part.left) * (part.bottom - part.top);
        return total;
    };
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        const auto between = [&](int from, int to) { return std::uniform_int_distribution(from, to)(random); };
        std::vector<ShownPart> parts(between(1, 40));
        for (ShownPart& part : parts) {
            part.left = between(0, 1000);
            part.top = between(0, 1800);
            part.right = part.left + between(1, 80);
            part.bottom = part.top + between(1, 120);
        }
        const std::int64_t each = std::int64_t{1} << between(4, 18);
        std::vector<ShownPart> joined = parts;
        JoinShownParts(joined, each);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_LE(cost(joined, each), cost(parts, each));
        for (const ShownPart& part : parts) {
            EXPECT_TRUE(std::ranges::any_of(joined, [&](const ShownPart& shown) {
                return shown.left <= part.left && shown.top <= part.top && shown.right >= part.right &&
                       shown.bottom >= part.bottom;
            }));
        }
        for (std::size_t one = 0; one < joined.size(); ++one) {
            for (std::size_t other = one + 1; other < joined.size(); ++other) {
                const ShownPart& a = joined[one];
                const ShownPart& b = joined[other];
                const ShownPart both{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                                     std::max(a.bottom, b.bottom)};
                EXPECT_GE(cost({both}, each), cost({a, b}, each));
            }
        }
    }
}

// A PNG file of 8-bit RGBA rows, each led by its filter byte, stored without compression.
std::string Png(std::uint32_t width, std::uint32_t height, const std::string& rows) {
    const auto big = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const auto chunk = [&](const std::string& type, const std::string& data) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (const char byte : type + data) {
            crc ^= static_cast<std::uint8_t>(byte);
            for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
        return big(static_cast<std::uint32_t>(data.size())) + type + data + big(~crc);
    };
    std::string deflated = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (const char byte : rows) {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    for (std::size_t at = 0; at < rows.size(); at += 65535) {
        const std::size_t length = std::min<std::size_t>(65535, rows.size() - at);
        deflated += static_cast<char>(at + length == rows.size());
        for (const std::size_t value : {length, ~length}) {
            deflated += static_cast<char>(value & 255);
            deflated += static_cast<char>(value >> 8 & 255);
        }
        deflated += rows.substr(at, length);
    }
    deflated += big(b << 16 | a);
    return std::string("\x89PNG\r\n\x1A\n", 8) +
           chunk("IHDR", big(width) + big(height) + std::string("\x08\x06\x00\x00\x00", 5)) + chunk("IDAT", deflated) +
           chunk("IEND", "");
}

// A panel that lets nothing through hides what moves under it: those pixels are not painted again, and once the panel
// goes they show what lies there now. One that lets some of it through, or shows a texel that does, is painted again.
TEST(SdlDisplay, AnOpaquePanelHidesWhatMovesUnderIt) {
    // A page whose outer ring of eight texels lets everything through, and whose middle nothing.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ostrel-framed-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Atlases");
    std::string rows;
    for (int y = 0; y < 64; ++y) {
        rows += '\0';  // Each row unfiltered.
        for (int x = 0; x < 64; ++x) {
            const bool ring = x < 8 || y < 8 || x >= 56 || y >= 56;
            rows += ring ? std::string("\xFF\xFF\xFF\x00", 4) : std::string("\xC0\xA0\x80\xFF", 4);
        }
    }
    std::ofstream(folder / "Atlases" / "framed.png", std::ios::binary) << Png(64, 64, rows);
    Resources::AddFolder(folder);

    struct Panel {
        const char* what;
        std::uint8_t alpha;
        float uvFrom, uvTo;  // Of the page, across and down.
        bool textured, additive;
        bool hides;
    };
    const Panel panels[] = {
        {"a paper panel of the page's middle", 255, 10 / 64.f, 54 / 64.f, true, false, true},
        // As the middle of a nine-sliced board, a few texels stretched over the whole panel.
        {"a panel of eight texels", 255, 12 / 64.f, 20 / 64.f, true, false, true},
        {"a plain panel", 255, 0, 0, false, false, true},
        {"a panel half let through", 200, 10 / 64.f, 54 / 64.f, true, false, false},
        {"a panel that shows the ring", 255, 0, 1, true, false, false},
        {"a glowing panel", 255, 10 / 64.f, 54 / 64.f, true, true, false},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.what);
        SdlDisplay kept({108, 192, true}), whole({108, 192, true});
        const auto draw = [&](SdlDisplay& display, float walked, bool shown) {
            DrawList list;
            AddQuad(list, {{0, 0}, {1080, 1920}}, {40, 90, 40, 255});
            AddQuad(list, {{300 + walked, 800}, {380 + walked, 960}}, {0, 0, 255, 160});
            if (shown) {
                AddQuad(list, {{100, 600}, {980, 1400}}, {255, 255, 255, panel.alpha},
                        {.texture = panel.textured ? display.Page("Atlases/framed") : 0,
                         .additive = panel.additive,
                         .clip = {}});
                for (std::size_t corner = list.vertices.size() - 4; corner < list.vertices.size(); ++corner) {
                    Vertex& vertex = list.vertices[corner];
                    vertex.u = vertex.x < 500 ? panel.uvFrom : panel.uvTo;
                    vertex.v = vertex.y < 1000 ? panel.uvFrom : panel.uvTo;
                }
            }
            return list;
        };
        const auto same = [&](float walked, bool shown, const std::string& when) {
            PresentToBoth(
                kept, whole, [&](SdlDisplay& display) { return draw(display, walked, shown); }, when);
            return kept.Repainted();
        };
        same(0, true, "the first frame");
        for (int step = 1; step <= 40; ++step) {
            const float repainted = same(step * 7.3f, true, "walked " + std::to_string(step));
            if (panel.hides) {
                EXPECT_EQ(repainted, 0) << step;
            } else {
                EXPECT_GT(repainted, 0) << step;
            }
        }
        // Out from under the panel, only what shows of the walker is painted again.
        const float out = same(700, true, "the walker comes out beside the panel");
        EXPECT_GT(out, 0);
        EXPECT_LT(out, 0.02f);
        same(400, false, "the panel goes");
        same(400, false, "a frame later");
    }

    // Something that moves on the paper panel, as the rays of a prize, while the walker goes on under it: once the
    // panel has stood for a while it is kept below, and the rays alone are drawn again over it, until it goes.
    SdlDisplay kept({108, 192, true}), whole({108, 192, true});
    const auto draw = [&](SdlDisplay& display, int step, bool shown) {
        DrawList list;
        AddQuad(list, {{0, 0}, {1080, 1920}}, {40, 90, 40, 255});
        AddQuad(list, {{300 + step * 9.f, 800}, {380 + step * 9.f, 960}}, {0, 0, 255, 160});
        if (shown) {
            AddQuad(list, {{100, 600}, {980, 1400}}, {255, 255, 255, 255},
                    {.texture = display.Page("Atlases/framed"), .clip = {}});
            for (std::size_t corner = list.vertices.size() - 4; corner < list.vertices.size(); ++corner) {
                Vertex& vertex = list.vertices[corner];
                vertex.u = vertex.x < 500 ? 10 / 64.f : 54 / 64.f;
                vertex.v = vertex.y < 1000 ? 10 / 64.f : 54 / 64.f;
            }
            const auto glow = static_cast<std::uint8_t>(60 + step % 2 * 120);
            AddQuad(list, {{400, 850}, {700, 1000}}, {255, 220, 120, glow}, {.additive = true, .clip = {}});
        }
        return list;
    };
    const auto same = [&](int step, bool shown, const std::string& when) {
        PresentToBoth(
            kept, whole, [&](SdlDisplay& display) { return draw(display, step, shown); }, when);
        return kept.Redrawn();
    };
    for (int step = 0; step <= 40; ++step) same(step, true, "under the rays, step " + std::to_string(step));
    for (int step = 41; step <= 44; ++step) {
        const float drawn = same(step, true, "kept below, step " + std::to_string(step));
        EXPECT_GT(kept.Repainted(), 0) << step;
        EXPECT_LE(drawn, kept.Repainted() * 1.001f) << "the walker or the panel drawn again under the rays, " << step;
    }
    same(45, false, "the panel goes, the walker where it has walked");
    same(46, false, "a frame later");

    // A picture clear but for its middle, as a beam of light in its box, says where it may show: as it drifts, only
    // the squares that its middle leaves or reaches are painted again, and what they show is what painting all shows.
    SdlDisplay reached({108, 192, true}), all({108, 192, true});
    const auto beam = [&](SdlDisplay& display, float drift) {
        DrawList list;
        AddQuad(list, {{0, 0}, {1080, 1920}}, {40, 90, 40, 255});
        AddQuad(list, {{100 + drift, 400}, {740 + drift, 1040}}, {255, 255, 255, 255},
                {.texture = display.Page("Atlases/framed"), .additive = true, .clip = {}});
        for (std::size_t corner = list.vertices.size() - 4; corner < list.vertices.size(); ++corner) {
            Vertex& vertex = list.vertices[corner];
            vertex.u = vertex.x < 400 + drift ? 0.f : 1.f;
            vertex.v = vertex.y < 700 ? 0.f : 1.f;
        }
        // The middle, eight texels in from each side, is 80 pixels in from the quad's.
        list.reaches.push_back({static_cast<int>(list.vertices.size()) - 4, 0, 4});
        for (const auto& [x, y] : {std::pair{180.f, 480.f}, {660.f, 480.f}, {660.f, 960.f}, {180.f, 960.f}})
            list.reachCorners.push_back({x + drift, y});
        return list;
    };
    for (int step = 0; step <= 6; ++step) {
        PresentToBoth(
            reached, all, [&](SdlDisplay& display) { return beam(display, step * 20.f); },
            "drifted " + std::to_string(step));
    }
    // The middle, 48 x 48 pixels, moves two to the right: what it leaves and what it reaches, and the squares about
    // them, lie well within the quad's 64 x 64.
    EXPECT_GT(reached.Repainted(), 0);
    EXPECT_LT(reached.Repainted(), 56.f * 64 / (108 * 192));
    std::filesystem::remove_all(folder);
}

// How a page comes to be read: when it is first drawn, read ahead once the display is there, or while it opens.
enum class Read { WhenDrawn, Ahead, WhileOpening };

// The colour at the middle of a display of that width that shows the atlas page in full, plain or grey.
std::uint32_t PageColour(int width, const std::string& page, bool grey, Read read = Read::WhenDrawn) {
    const std::vector<std::string> first{page, "Atlases/none"};
    SdlDisplay display(
        {width, width * 16 / 9, true, true, read == Read::WhileOpening ? first : std::vector<std::string>{}});
    if (read == Read::Ahead) display.ReadAhead(first);
    DrawList list;
    AddQuad(list, {{0, 0}, {1080, 1920}}, {255, 255, 255, 255},
            {.texture = display.Page(page), .grey = grey, .clip = {}});
    for (Vertex& corner : list.vertices) {
        corner.u = corner.x / 1080;
        corner.v = corner.y / 1920;
    }
    display.Present(list);
    int outputWidth = 0, outputHeight = 0;
    const std::vector<std::uint32_t> pixels = display.Pixels(outputWidth, outputHeight);
    return pixels.at(outputHeight / 2 * outputWidth + outputWidth / 2);
}

TEST(SdlDisplay, ASmallWindowDrawsTheHalfSizePagesAndAGreyBatchAGreyCopy) {
    // Two pages of one atlas, told apart by their colour, painted and saved by a display of their own.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ostrel-pages-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "Atlases");
    for (const auto& [file, colour] : {std::pair{"full.png", std::array<std::uint8_t, 4>{255, 0, 0, 255}},
                                       std::pair{"full.half.png", std::array<std::uint8_t, 4>{0, 0, 255, 255}}}) {
        SdlDisplay painter({64, 114, true});
        DrawList list;
        AddQuad(list, {{0, 0}, {1080, 1920}}, colour);
        painter.Present(list);
        painter.Snapshot(folder / "Atlases" / file);
    }
    Resources::AddFolder(folder);

    EXPECT_THAT(PageColour(1080, "Atlases/full", false), IsColour(0xFF0000u));
    // Half scale exactly, as in a window of 540 x 960, shows each pixel of the half page as one on screen.
    EXPECT_THAT(PageColour(540, "Atlases/full", false), IsColour(0x0000FFu));
    EXPECT_THAT(PageColour(548, "Atlases/full", false), IsColour(0xFF0000u));
    EXPECT_THAT(PageColour(270, "Atlases/full", false), IsColour(0x0000FFu));
    EXPECT_THAT(PageColour(1080, "Atlases/full", true), IsColour(0x4C4C4Cu));  // Red's luminance.
    // Read ahead, the page is the one of the size that the window takes; one that is missing costs nothing.
    for (const Read read : {Read::Ahead, Read::WhileOpening}) {
        EXPECT_THAT(PageColour(540, "Atlases/full", false, read), IsColour(0x0000FFu));
        EXPECT_THAT(PageColour(1080, "Atlases/full", false, read), IsColour(0xFF0000u));
        EXPECT_THAT(PageColour(1080, "Atlases/full", true, read), IsColour(0x4C4C4Cu));
    }
    std::filesystem::remove_all(folder);
}

// An Ogg stream as far as its length goes: a first page that holds the Vorbis identification header, and a last
// page that holds the position of the last sample.
std::string OggStream(std::uint32_t rate, std::uint64_t lastSample, std::size_t between = 100) {
    const auto little = [](std::uint64_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 255);
        return out;
    };
    std::string identification = std::string("\x01vorbis", 7) + little(0, 4) + '\x02' + little(rate, 4);
    identification.resize(30, '\0');
    const std::string firstPage = std::string("OggS\0\x02", 6) + little(0, 8) + little(7, 4) + little(0, 4) +
                                  little(0, 4) + '\x01' + static_cast<char>(identification.size()) + identification;
    const std::string lastPage =
        std::string("OggS\0\x04", 6) + little(lastSample, 8) + little(7, 4) + little(9, 4) + little(0, 4) + '\0';
    return firstPage + std::string(between, 'x') + lastPage;
}

TEST(OggVorbisLength, IsTheLastSamplesPositionOverTheRate) {
    EXPECT_FLOAT_EQ(OggVorbisLength(OggStream(44100, 88200)).value(), 2.f);
    EXPECT_FLOAT_EQ(OggVorbisLength(OggStream(48000, 12000)).value(), 0.25f);
    EXPECT_EQ(OggVorbisLength("RIFF....WAVE"), std::nullopt);
    EXPECT_EQ(OggVorbisLength(OggStream(0, 100)), std::nullopt);
    EXPECT_EQ(OggVorbisLength(OggStream(44100, 88200).substr(0, 40)), std::nullopt);
}

TEST(SdlAudio, ClipLengthsComeFromBothEndsOfTheFileShortOrLong) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ostrel-clips";
    std::filesystem::create_directories(folder / "Sounds");
    // A short clip, a long piece of music whose last page lies megabytes past its first, and one just past the size
    // that is read whole.
    for (const auto& [clip, between] : {std::pair{"short", std::size_t{100}}, std::pair{"music", std::size_t{3} << 20},
                                        std::pair{"edge", std::size_t{4096 + 65536 - 60}}})
        std::ofstream(folder / "Sounds" / (std::string(clip) + ".ogg"), std::ios::binary)
            << OggStream(44100, 88200, between);
    std::ofstream(folder / "Sounds" / "broken.ogg", std::ios::binary) << std::string(200000, 'x');
    Resources::AddFolder(folder);
    SdlAudio audio;
    for (const char* clip : {"short", "music", "edge"}) EXPECT_FLOAT_EQ(audio.ClipLength(clip).value(), 2.f) << clip;
    EXPECT_EQ(audio.ClipLength("broken"), std::nullopt);
    EXPECT_EQ(audio.ClipLength("missing"), std::nullopt);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ostrel
