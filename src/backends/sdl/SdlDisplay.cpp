#include "backends/sdl/SdlDisplay.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "backends/host/Resources.h"

namespace ostrel {
namespace {

constexpr TextureId GLYPH_IDS = 1 << 20;
// Up to this scale the half-size pages look as sharp as the full ones, and cost a quarter of the memory and of the time
// to load: at half scale exactly, as in a window of 540 x 960, each of their pixels is one pixel on screen.
constexpr float HALF_PAGES_UP_TO = 0.5f;
// In frames: a page that has not been drawn for a minute is dropped, and loaded again when it is next drawn.
constexpr int PAGE_KEPT = 3600, PAGE_SWEEP = 600;
// Of the screen's usable height, when no size is asked for.
constexpr float WINDOW_SHARE = 0.9f;

Uint8 Luminance(Uint8 r, Uint8 g, Uint8 b) { return static_cast<Uint8>((r * 299 + g * 587 + b * 114) / 1000); }

SDL_Renderer* CreateRenderer(SDL_Window* window, bool offscreen) {
    // Without a display the OpenGL renderer paints through EGL; where that is missing, the CPU paints.
    for (const char* driver : {offscreen ? "opengl" : "", "software"}) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        const Uint32 flags = std::string_view(driver) == "software" ? SDL_RENDERER_SOFTWARE : 0;
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_TARGETTEXTURE))
            return renderer;
    }
    return nullptr;
}

// A page's picture file, full or half size, as 32-bit pixels with alpha, or nullptr.
SDL_Surface* ReadPage(const std::string& file) {
    const std::optional<std::string> path = Resources::Locate(file);
    SDL_Surface* loaded = path ? IMG_Load(path->c_str()) : nullptr;
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    return surface;
}

std::string PageFile(const std::string& resource, bool half) {
    if (half && Resources::Locate(resource + ".half.png")) return resource + ".half.png";
    return resource + ".png";
}

}  // namespace

std::string SdlFailure(const std::string& what) {
    std::string cause = SDL_GetError();
    if (cause.empty()) cause = "unknown error";
    return what + ": " + cause;
}

SdlDisplay::SdlDisplay(const Options& options) : nextGlyphPage_(GLYPH_IDS) {
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The program handles SIGINT and SIGTERM itself, and quits through its frame loop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SdlFailure("no display"));
    // SDL falls back on drivers that show nothing; a player who asked for a window must hear that there is none.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!options.offscreen && !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display: SDL found no screen to open a window on");
    }

    int width = options.width, height = options.height;
    if (width <= 0 || height <= 0) {
        SDL_Rect usable{0, 0, 540, 960};
        SDL_GetDisplayUsableBounds(0, &usable);
        height = static_cast<int>(usable.h * WINDOW_SHARE);
        width = height * 9 / 16;
    }
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow("Ostrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) throw std::runtime_error(SdlFailure("cannot open a window"));
    SDL_SetWindowMinimumSize(window_, 180, 320);
    if (const std::optional<std::string> icon = Resources::Locate("icon.png")) {
        if (SDL_Surface* picture = IMG_Load(icon->c_str())) {
            SDL_SetWindowIcon(window_, picture);
            SDL_FreeSurface(picture);
        }
    }
    renderer_ = CreateRenderer(window_, options.offscreen);
    if (!renderer_) throw std::runtime_error(SdlFailure("cannot draw in the window"));
    if (options.offscreen) {
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!target_ || SDL_SetRenderTarget(renderer_, target_) != 0)
            throw std::runtime_error(SdlFailure("cannot draw a picture"));
    }
    Resize();
}

SdlDisplay::~SdlDisplay() {
    for (auto& [file, reading] : reading_) {
        if (SDL_Surface* surface = reading.get()) SDL_FreeSurface(surface);
    }
    for (PageState& page : pages_) {
        if (page.colour) SDL_DestroyTexture(page.colour);
        if (page.grey) SDL_DestroyTexture(page.grey);
    }
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlDisplay::Resize() {
    if (target_) {
        SDL_QueryTexture(target_, nullptr, nullptr, &outputWidth_, &outputHeight_);
    } else {
        SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    }
    const float scale = std::min(outputWidth_ / SCREEN_WIDTH, outputHeight_ / SCREEN_HEIGHT);
    offset_ = {std::round((outputWidth_ - SCREEN_WIDTH * scale) / 2),
               std::round((outputHeight_ - SCREEN_HEIGHT * scale) / 2)};
    if (scale == scale_) return;
    if ((scale <= HALF_PAGES_UP_TO) != (scale_ <= HALF_PAGES_UP_TO)) {
        for (PageState& page : pages_) {
            if (page.colour) SDL_DestroyTexture(std::exchange(page.colour, nullptr));
            if (page.grey) SDL_DestroyTexture(std::exchange(page.grey, nullptr));
            page.failed = false;
        }
    }
    scale_ = scale;
}

SdlDisplay::Point SdlDisplay::ToReference(float x, float y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    const float perPoint = target_ ? 1 : static_cast<float>(outputWidth_) / std::max(width, 1);
    return {(x * perPoint - offset_.x) / scale_, (y * perPoint - offset_.y) / scale_};
}

TextureId SdlDisplay::Page(const std::string& resource) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].resource == resource) return static_cast<TextureId>(i + 1);
    }
    pages_.push_back({resource});
    return static_cast<TextureId>(pages_.size());
}

TextureId SdlDisplay::AddTexture(SDL_Texture* texture) {
    glyphPages_[nextGlyphPage_] = texture;
    return nextGlyphPage_++;
}

void SdlDisplay::RemoveTexture(TextureId id) { glyphPages_.erase(id); }

void SdlDisplay::ReadAhead(const std::vector<std::string>& resources) {
    IMG_Init(IMG_INIT_PNG);
    for (const std::string& resource : resources) {
        const std::string file = PageFile(resource, scale_ <= HALF_PAGES_UP_TO);
        if (!reading_.contains(file))
            reading_.emplace(file, std::async(std::launch::async, [file] { return ReadPage(file); }));
    }
}

void SdlDisplay::Load(PageState& page, bool grey) {
    const bool half = scale_ <= HALF_PAGES_UP_TO;
    const std::string file = PageFile(page.resource, half);
    SDL_Surface* surface = nullptr;
    if (const auto read = reading_.find(file); read != reading_.end()) {
        surface = read->second.get();
        reading_.erase(read);
    } else {
        surface = ReadPage(file);
    }
    if (!surface) {
        page.failed = true;
        return;
    }
    if (grey) {
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                const Uint32 pixel = row[x];
                const Uint32 level = Luminance(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
                row[x] = (pixel & 0xFF000000) | level << 16 | level << 8 | level;
            }
        }
        SDL_UnlockSurface(surface);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    (grey ? page.grey : page.colour) = texture;
    page.failed = !texture;
    page.half = half;
}

SDL_Texture* SdlDisplay::Texture(TextureId id, bool grey) {
    if (id >= GLYPH_IDS) {
        const auto found = glyphPages_.find(id);
        return found == glyphPages_.end() ? nullptr : found->second;
    }
    PageState& page = pages_.at(id - 1);
    page.lastUse = frame_;
    if (!(grey ? page.grey : page.colour) && !page.failed) Load(page, grey);
    return grey ? page.grey : page.colour;
}

void SdlDisplay::DropUnused() {
    for (PageState& page : pages_) {
        if (frame_ - page.lastUse < PAGE_KEPT) continue;
        if (page.colour) SDL_DestroyTexture(std::exchange(page.colour, nullptr));
        if (page.grey) SDL_DestroyTexture(std::exchange(page.grey, nullptr));
    }
}

void SdlDisplay::Present(const DrawList& frame) {
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    vertices_.resize(frame.vertices.size());
    for (std::size_t i = 0; i < frame.vertices.size(); ++i) {
        const Vertex& from = frame.vertices[i];
        vertices_[i] = {{offset_.x + from.x * scale_, offset_.y + from.y * scale_},
                        {from.r, from.g, from.b, from.a},
                        {from.u, from.v}};
    }
    greyed_.assign(vertices_.size(), false);

    for (const DrawBatch& batch : frame.batches) {
        const DrawState& state = batch.state;
        SDL_Texture* texture = nullptr;
        if (state.texture != 0) {
            texture = Texture(state.texture, state.grey);
            if (!texture) continue;
        }
        const std::span<const int> indices(frame.indices.data() + batch.firstIndex, batch.indexCount);
        if (state.grey) {
            for (const int index : indices) {
                if (greyed_[index]) continue;
                SDL_Color& colour = vertices_[index].color;
                colour.r = colour.g = colour.b = Luminance(colour.r, colour.g, colour.b);
                greyed_[index] = true;
            }
        }
        const SDL_BlendMode blend = state.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        const auto left = static_cast<int>(std::floor(offset_.x + state.clip.left * scale_));
        const auto top = static_cast<int>(std::floor(offset_.y + state.clip.top * scale_));
        const SDL_Rect clip{left, top, static_cast<int>(std::ceil(offset_.x + state.clip.right * scale_)) - left,
                            static_cast<int>(std::ceil(offset_.y + state.clip.bottom * scale_)) - top};
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
    if (!target_) SDL_RenderPresent(renderer_);
    if (frame_ % PAGE_SWEEP == 0) DropUnused();
    if (AfterPresent) AfterPresent();
    // The pages of what is hidden are kept, and read one a frame once the frame is done, so that neither the first
    // picture nor the one after the cover waits for them.
    bool read = false;
    for (const DrawState& hidden : frame.hidden) {
        if (hidden.texture <= 0 || hidden.texture >= GLYPH_IDS) continue;
        PageState& page = pages_.at(hidden.texture - 1);
        page.lastUse = frame_;
        if (!read && !(hidden.grey ? page.grey : page.colour) && !page.failed) {
            Load(page, hidden.grey);
            read = true;
        }
    }
}

std::vector<std::uint32_t> SdlDisplay::Pixels(int& width, int& height) {
    width = outputWidth_;
    height = outputHeight_;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
        throw std::runtime_error(SdlFailure("cannot take a picture"));
    return pixels;
}

void SdlDisplay::Snapshot(const std::string& path) {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels = Pixels(width, height);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(SdlFailure("cannot write " + path));
}

}  // namespace ostrel
