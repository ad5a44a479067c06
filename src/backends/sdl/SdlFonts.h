#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/Fonts.h"

struct _TTF_Font;
struct SDL_Surface;
struct SDL_Texture;

namespace ostrel {

class SdlDisplay;

// Glyphs from the fonts that Debian ships: HarfBuzz shapes each cluster, and a face that lacks a character hands it
// on along a chain that covers all ten languages. Layouts are measured at one fixed size, so they do not depend on
// the window; pictures are drawn at the display's scale, so they stay sharp, and are packed into glyph pages.
class SdlFonts : public Fonts {
public:
    // Throws std::runtime_error when none of the fonts can be found. Without a display it only measures.
    explicit SdlFonts(SdlDisplay* display);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    float Advance(FontFace face, std::u32string_view cluster) override;
    float Kerning(FontFace face, char32_t left, char32_t right) override;
    GlyphImage Rasterise(FontFace face, std::u32string_view cluster, int size, int outline) override;
    int Generation() const override { return generation_; }
    std::vector<bool> LineBreaks(std::u32string_view text) override;
    bool HasGlyph(FontFace face, char32_t character) override;

private:
    struct File {
        std::string path;
        const char* script;  // For HarfBuzz, which cannot tell Thai from the characters alone.
        // The file mapped into memory on first use, for every size of it to read without a call to the system.
        const void* bytes = nullptr;
        std::size_t size = 0;
    };
    struct Page {
        SDL_Texture* texture;
        int id, x = 0, y = 0, shelf = 0;
    };
    using Key = std::tuple<int, std::u32string, int, int>;

    // The index into files_ of the first font of the face's chain that has the character.
    int Choose(FontFace face, char32_t character);
    _TTF_Font* Open(int file, int pixels, int outline);
    GlyphImage Pack(const SDL_Surface& surface);
    void AfterFrame();
    void DropPages();

    SdlDisplay* display_;
    std::vector<File> files_;
    std::map<FontFace, std::vector<int>> chains_;
    std::map<std::tuple<int, int, int>, _TTF_Font*> open_;
    std::map<std::pair<FontFace, std::u32string>, float> advances_;
    std::map<Key, GlyphImage> glyphs_;
    std::vector<Page> pages_;
    float scale_ = 1;
    int generation_ = 0;
};

}  // namespace ostrel
