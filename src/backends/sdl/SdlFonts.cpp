#include "backends/sdl/SdlFonts.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <linebreak.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <utility>

#include "backends/sdl/SdlDisplay.h"
#include "platform/Utf8.h"

namespace ostrel {
namespace {

// Advances are measured in pixels at this size, then given per unit of size.
constexpr int MEASURE_SIZE = 64;
// A glyph page's side at a scale of 1 or more. Below that, glyphs are smaller and so are the pages, which hold as many
// glyphs at any scale and so are dropped as often.
constexpr int PAGE_SIZE = 1024, SMALLEST_PAGE = 256, PADDING = 1;
// What a page holds around and between its glyphs: white that lets everything through.
constexpr Uint32 CLEAR = 0x00FFFFFF;
// Past this many glyph pages, all are dropped after the frame and drawn again as they are needed.
constexpr std::size_t PAGES_KEPT = 6;

struct Candidate {
    const char* name;
    const char* script;
};

// From the packages fonts-yanone-kaffeesatz, fonts-roboto-slab, fonts-tlwg-garuda-otf and fonts-wqy-microhei.
constexpr Candidate DISPLAY = {"opentype/yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf", nullptr};
constexpr Candidate BODY = {"opentype/roboto/slab/RobotoSlab-Regular.otf", nullptr};
constexpr Candidate THAI = {"opentype/tlwg/Garuda.otf", "Thai"};
constexpr Candidate EAST_ASIAN = {"truetype/wqy/wqy-microhei.ttc", nullptr};

// Small kana and the long-vowel marks lengthen or soften the sound before them, so Japanese never begins a line with
// one. The break-finder lets a line end before them as it does between any two kana; only a space may stand between.
bool NeverBeginsALine(char32_t character) {
    constexpr std::u32string_view SMALL_KANA_AND_LONG_VOWEL = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
    // Then the small katakana for Ainu, and the half-width small katakana and long-vowel mark.
    return SMALL_KANA_AND_LONG_VOWEL.find(character) != std::u32string_view::npos ||
           (character >= U'\u31F0' && character <= U'\u31FF') || (character >= U'\uFF67' && character <= U'\uFF70');
}

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000' || character == U'\u200B' || character == U'\n';
}

int PageSide(float scale) {
    const auto side = static_cast<unsigned>(std::ceil(PAGE_SIZE * std::min(scale, 1.f)));
    return std::max(SMALLEST_PAGE, static_cast<int>(std::bit_ceil(side)));
}

std::string FindFont(const char* name) {
    for (const char* folder : {"/usr/share/fonts/", "/usr/local/share/fonts/"}) {
        const std::string path = std::string(folder) + name;
        if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) return path;
    }
    return "";
}

// The whole file, mapped read-only, with its size; null where it cannot be.
std::pair<const void*, std::size_t> MapFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {nullptr, 0};
    struct stat status {};
    void* bytes = MAP_FAILED;
    if (fstat(descriptor, &status) == 0 && status.st_size > 0)
        bytes = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (bytes == MAP_FAILED) return {nullptr, 0};
    return {bytes, static_cast<std::size_t>(status.st_size)};
}

}  // namespace

SdlFonts::SdlFonts(SdlDisplay* display) : display_(display) {
    if (TTF_Init() != 0) throw std::runtime_error(SdlFailure("cannot draw text"));
    init_linebreak();
    std::map<const Candidate*, int> found;
    for (const Candidate* candidate : {&DISPLAY, &BODY, &THAI, &EAST_ASIAN}) {
        const std::string path = FindFont(candidate->name);
        if (path.empty()) continue;
        found[candidate] = static_cast<int>(files_.size());
        files_.push_back({path, candidate->script});
    }
    if (!found.contains(&BODY)) throw std::runtime_error("the font Roboto Slab is missing: install fonts-roboto-slab");
    for (const auto& [face, order] : {std::pair{FontFace::Display, std::vector{&DISPLAY, &BODY, &THAI, &EAST_ASIAN}},
                                      std::pair{FontFace::Body, std::vector{&BODY, &THAI, &EAST_ASIAN}}}) {
        for (const Candidate* candidate : order) {
            if (found.contains(candidate)) chains_[face].push_back(found[candidate]);
        }
    }
    if (display_) {
        scale_ = display_->Scale();
        display_->AfterPresent = [this] { AfterFrame(); };
    }
}

SdlFonts::~SdlFonts() {
    if (display_) display_->AfterPresent = nullptr;
    DropPages();
    for (const auto& [key, font] : open_) TTF_CloseFont(font);
    for (const File& file : files_) {
        if (file.bytes) munmap(const_cast<void*>(file.bytes), file.size);
    }
    TTF_Quit();
}

int SdlFonts::Choose(FontFace face, char32_t character) {
    const std::vector<int>& chain = chains_.at(face);
    for (const int file : chain) {
        if (TTF_GlyphIsProvided32(Open(file, MEASURE_SIZE, 0), character)) return file;
    }
    return chain.front();
}

TTF_Font* SdlFonts::Open(int file, int pixels, int outline) {
    TTF_Font*& font = open_[{file, pixels, outline}];
    if (font) return font;
    File& source = files_[file];
    // Read through a stream, every table and glyph of the font would be a seek and a read.
    if (!source.bytes) std::tie(source.bytes, source.size) = MapFile(source.path);
    font = source.bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(source.bytes, static_cast<int>(source.size)), 1, pixels)
                        : TTF_OpenFont(source.path.c_str(), pixels);
    if (!font) throw std::runtime_error(SdlFailure("cannot read the font " + source.path));
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (source.script) TTF_SetFontScriptName(font, source.script);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    return font;
}

float SdlFonts::Advance(FontFace face, std::u32string_view cluster) {
    if (cluster.empty()) return 0;
    float& advance = advances_[{face, std::u32string(cluster)}];
    if (advance == 0) {
        int width = 0;
        TTF_SizeUTF8(Open(Choose(face, cluster.front()), MEASURE_SIZE, 0), Utf8::Encode(cluster).c_str(), &width,
                     nullptr);
        advance = static_cast<float>(width) / MEASURE_SIZE;
    }
    return advance;
}

float SdlFonts::Kerning(FontFace face, char32_t left, char32_t right) {
    const int file = Choose(face, left);
    if (file != Choose(face, right)) return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(Open(file, MEASURE_SIZE, 0), left, right)) / MEASURE_SIZE;
}

bool SdlFonts::HasGlyph(FontFace face, char32_t character) {
    for (const int file : chains_.at(face)) {
        if (TTF_GlyphIsProvided32(Open(file, MEASURE_SIZE, 0), character)) return true;
    }
    return false;
}

std::vector<bool> SdlFonts::LineBreaks(std::u32string_view text) {
    std::vector<char> breaks(text.size());
    if (!text.empty()) {
        static_assert(sizeof(utf32_t) == sizeof(char32_t));
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());
    }
    std::vector<bool> allowed(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        allowed[i] = breaks[i] == LINEBREAK_MUSTBREAK ||
                     (breaks[i] == LINEBREAK_ALLOWBREAK &&
                      !(i + 1 < text.size() && NeverBeginsALine(text[i + 1]) && !IsSpace(text[i])));
    }
    return allowed;
}

GlyphImage SdlFonts::Rasterise(FontFace face, std::u32string_view cluster, int size, int outline) {
    if (!display_ || cluster.empty()) return {};
    const int pixels = std::max(1, static_cast<int>(std::lround(size * scale_)));
    const int rim = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * scale_))) : 0;
    const int file = Choose(face, cluster.front());
    const Key key{file, std::u32string(cluster), pixels, rim};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(Open(file, pixels, rim), Utf8::Encode(cluster).c_str(), {255, 255, 255, 255});
    if (!surface) return glyphs_[key] = {};
    GlyphImage glyph = Pack(*surface);
    SDL_FreeSurface(surface);
    // The picture's top edge is the font's ascent above the baseline, or higher where a glyph rises above it, as an
    // accented capital does; an outline grows it on every side.
    TTF_Font* plain = Open(file, pixels, 0);
    int top = TTF_FontAscent(plain);
    for (const char32_t character : cluster) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(plain, character, &minX, &maxX, &minY, &maxY, &advance) == 0) top = std::max(top, maxY);
    }
    glyph.left = -rim / scale_;
    glyph.top = -(top + rim) / scale_;
    return glyphs_[key] = glyph;
}

GlyphImage SdlFonts::Pack(const SDL_Surface& original) {
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&original), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!surface) return {};
    const int side = PageSide(scale_);
    const int width = std::min(surface->w, side - 2 * PADDING);
    const int height = std::min(surface->h, side - 2 * PADDING);
    Page* page = pages_.empty() ? nullptr : &pages_.back();
    if (page && page->x + width + 2 * PADDING > side) {
        page->x = 0;
        page->y += page->shelf;
        page->shelf = 0;
    }
    if (!page || page->y + height + 2 * PADDING > side) {
        // A new page is not cleared: each glyph is written with the clear ring around it, all that filtering reads
        // beside it, and nothing reads the texels that no glyph took.
        SDL_Texture* texture = SDL_CreateTexture(display_->NativeRenderer(), SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, side, side);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        pages_.push_back({texture, display_->AddTexture(texture)});
        page = &pages_.back();
    }
    const SDL_Rect place{page->x + PADDING, page->y + PADDING, width, height};
    const int ringed = width + 2 * PADDING;
    std::vector<Uint32> texels(static_cast<std::size_t>(ringed) * (height + 2 * PADDING), CLEAR);
    for (int row = 0; row < height; ++row) {
        std::memcpy(&texels[static_cast<std::size_t>(row + PADDING) * ringed + PADDING],
                    static_cast<const Uint8*>(surface->pixels) + row * surface->pitch, width * sizeof(Uint32));
    }
    const SDL_Rect ring{page->x, page->y, ringed, height + 2 * PADDING};
    SDL_UpdateTexture(page->texture, &ring, texels.data(), ringed * static_cast<int>(sizeof(Uint32)));
    SDL_FreeSurface(surface);
    page->x += width + 2 * PADDING;
    page->shelf = std::max(page->shelf, height + 2 * PADDING);

    const float perPixel = 1.f / static_cast<float>(side);
    return {page->id,
            0,
            0,
            width / scale_,
            height / scale_,
            place.x * perPixel,
            place.y * perPixel,
            (place.x + width) * perPixel,
            (place.y + height) * perPixel};
}

void SdlFonts::AfterFrame() {
    if (display_->Scale() == scale_ && pages_.size() <= PAGES_KEPT) return;
    scale_ = display_->Scale();
    DropPages();
    ++generation_;
}

void SdlFonts::DropPages() {
    for (const Page& page : pages_) {
        if (display_) display_->RemoveTexture(page.id);
        SDL_DestroyTexture(page.texture);
    }
    pages_.clear();
    glyphs_.clear();
}

}  // namespace ostrel
