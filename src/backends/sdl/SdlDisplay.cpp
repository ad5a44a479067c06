#include "backends/sdl/SdlDisplay.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <X11/Xlib.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <tuple>

#include "backends/host/Resources.h"

namespace ostrel {
namespace {

constexpr TextureId GLYPH_IDS = 1 << 20;
// Up to this scale the half-size pages look as sharp as the full ones, and cost a quarter of the memory and of the time
// to load: at half scale exactly, as in a window of 540 x 960, each of their pixels is one pixel on screen.
constexpr float HALF_PAGES_UP_TO = 0.5f;
// In frames: a page that has not been drawn for a minute is dropped, and loaded again when it is next drawn.
constexpr int PAGE_KEPT = 3600, PAGE_SWEEP = 600;
// In frames: the first picture's pages, as the loading screen's, are let go once not drawn for a second.
constexpr int FIRST_PAGES_KEPT = 60;
// Of the screen's usable height, when no size is asked for.
constexpr float WINDOW_SHARE = 0.9f;
// The side of the squares whose changes are followed, in reference pixels: 17 x 30 of them cover the screen.
constexpr float SQUARE = 64;
// What changed is painted again as about this many rectangles, since each is a pass over the draw list.
constexpr std::size_t MOST_RECTANGLES = 32;
// In frames: a square that has changed only above its lowest batches for so long keeps them in the layer below.
constexpr int STEADY_FRAMES = 30;
// In pixels, what showing one more part of the back buffer costs beside the pixels that it shows: under an X server
// that draws with the processor, a part costs some 40 us of the program's and the server's time, whatever its size,
// and each pixel a quarter of a nanosecond more, at the server.
constexpr std::int64_t SHOW_RECTANGLE = 1 << 17;
// The side, in texels, of the blocks of a page whose opacity is known: a quad hides what lies under it only over whole
// blocks that let nothing through. Blocks much larger would leave the middle of a board's nine-sliced panel, stretched
// from a few texels, unknown.
constexpr int OPAQUE_BLOCK = 4;
// Starts the record of what a square shows where a quad covers it whole.
constexpr std::uint64_t COVERED = 0x5EA1ED0F5C0FFEE5ull;

// Hands the free pages of the heap back to the system.
void GiveBackMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    hash ^= word * 0x9E3779B97F4A7C15ull;
    return ((hash << 27) | (hash >> 37)) * 0xBF58476D1CE4E5B9ull;
}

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

}  // namespace

// Of a picture of 32-bit pixels with alpha, which blocks let something through.
SdlDisplay::Opacity SdlDisplay::OpaqueBlocks(SDL_Surface* surface) {
    SDL_LockSurface(surface);
    Opacity opacity;
    opacity.columns = (surface->w + OPAQUE_BLOCK - 1) / OPAQUE_BLOCK;
    opacity.rows = (surface->h + OPAQUE_BLOCK - 1) / OPAQUE_BLOCK;
    opacity.words = (opacity.columns + 63) / 64;
    opacity.open.assign(static_cast<std::size_t>(opacity.words) * std::max(opacity.rows, 1), 0);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        std::uint64_t* open = &opacity.open[static_cast<std::size_t>(y / OPAQUE_BLOCK) * opacity.words];
        for (int x = 0; x < surface->w; ++x) {
            if (row[x] >> 24 != 0xFF) open[x / OPAQUE_BLOCK / 64] |= std::uint64_t{1} << (x / OPAQUE_BLOCK % 64);
        }
    }
    SDL_UnlockSurface(surface);
    return opacity;
}

bool SdlDisplay::Opacity::Hides(int left, int top, int right, int bottom) const {
    if (left >= right || top >= bottom) return false;
    const int first = left / 64, last = (right - 1) / 64;
    for (int y = top; y < bottom; ++y) {
        const std::uint64_t* row = &open[static_cast<std::size_t>(y) * words];
        for (int word = first; word <= last; ++word) {
            std::uint64_t mask = ~std::uint64_t{0};
            if (word == first) mask &= mask << (left % 64);
            if (word == last) mask &= ~std::uint64_t{0} >> (63 - (right - 1) % 64);
            if (row[word] & mask) return false;
        }
    }
    return true;
}

namespace {

bool PaintsThroughOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

// An OpenGL function of the driver's, by its name; false where the driver has none.
template <typename Function>
bool FindGl(Function& function, const char* name) {
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
}

std::string PageFile(const std::string& resource, bool half) {
    if (half && Resources::Locate(resource + ".half.png")) return resource + ".half.png";
    return resource + ".png";
}

}  // namespace

// Drawing the kept picture into the window as a textured rectangle runs a fragment program over every pixel of it:
// where the processor draws, that cost as much as painting half of a busy street again. A framebuffer copy between
// pictures of one size and kind costs some two fifths of it.
struct SdlDisplay::FramebufferCopy {
    PFNGLBLITFRAMEBUFFERPROC blit = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bind = nullptr;
    void(APIENTRY* getIntegers)(GLenum, GLint*) = nullptr;
    GLboolean(APIENTRY* isEnabled)(GLenum) = nullptr;
    void(APIENTRY* enable)(GLenum) = nullptr;
    void(APIENTRY* disable)(GLenum) = nullptr;
    GLenum(APIENTRY* error)() = nullptr;

    // Null unless the renderer paints through desktop OpenGL, with framebuffer objects.
    static std::unique_ptr<FramebufferCopy> For(SDL_Renderer* renderer) {
        if (!PaintsThroughOpenGl(renderer)) return nullptr;
        auto copy = std::make_unique<FramebufferCopy>();
        if (!FindGl(copy->blit, "glBlitFramebuffer") && !FindGl(copy->blit, "glBlitFramebufferEXT")) return nullptr;
        if (!FindGl(copy->bind, "glBindFramebuffer") && !FindGl(copy->bind, "glBindFramebufferEXT")) return nullptr;
        if (!FindGl(copy->getIntegers, "glGetIntegerv") || !FindGl(copy->isEnabled, "glIsEnabled") ||
            !FindGl(copy->enable, "glEnable") || !FindGl(copy->disable, "glDisable") ||
            !FindGl(copy->error, "glGetError"))
            return nullptr;
        return copy;
    }

    // Copies the picture that the renderer paints into, whole, into the window. False when the driver refused, and
    // nothing was copied.
    bool Copy(SDL_Renderer* renderer, int width, int height) {
        // What the renderer has been asked to paint is painted first, into its framebuffer, which stays bound.
        if (SDL_RenderFlush(renderer) != 0) return false;
        while (error() != GL_NO_ERROR) {
        }
        GLint from = 0;
        getIntegers(GL_FRAMEBUFFER_BINDING, &from);
        if (from == 0) return false;
        // The renderer's own record of the clip stays true.
        const bool clipped = isEnabled(GL_SCISSOR_TEST);
        if (clipped) disable(GL_SCISSOR_TEST);
        bind(GL_READ_FRAMEBUFFER, static_cast<GLuint>(from));
        bind(GL_DRAW_FRAMEBUFFER, 0);
        blit(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        const bool copied = error() == GL_NO_ERROR;
        bind(GL_FRAMEBUFFER, static_cast<GLuint>(from));
        if (clipped) enable(GL_SCISSOR_TEST);
        return copied;
    }
};

// Under an X server, through its OpenGL extension, a rectangle of the back buffer can be put on screen without a swap,
// which leaves the back buffer as it was: it keeps the picture, only what changed is painted into it again and only
// that is sent to the screen.
struct SdlDisplay::PartShow {
    using Drawable = unsigned long;
    Display* (*currentDisplay)() = nullptr;
    Drawable (*currentDrawable)() = nullptr;
    const char* (*extensions)(Display*, int) = nullptr;
    void (*copy)(Display*, Drawable, int, int, int, int) = nullptr;

    static std::unique_ptr<PartShow> For(SDL_Renderer* renderer) {
        if (!PaintsThroughOpenGl(renderer)) return nullptr;
        auto show = std::make_unique<PartShow>();
        if (!FindGl(show->currentDisplay, "glXGetCurrentDisplay") ||
            !FindGl(show->currentDrawable, "glXGetCurrentDrawable") ||
            !FindGl(show->extensions, "glXQueryExtensionsString"))
            return nullptr;
        // Over EGL, or on another system, there is no current X display.
        Display* display = show->currentDisplay();
        if (!display || !show->currentDrawable()) return nullptr;
        const char* names = show->extensions(display, DefaultScreen(display));
        const std::string_view wanted = "GLX_MESA_copy_sub_buffer";
        for (std::string_view rest = names ? names : ""; !rest.empty();) {
            const std::size_t end = std::min(rest.find(' '), rest.size());
            if (rest.substr(0, end) == wanted)
                return FindGl(show->copy, "glXCopySubBufferMESA") ? std::move(show) : nullptr;
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        return nullptr;
    }

    // A rectangle of output pixels from the top left, as the window's own, which counts rows from the bottom.
    void Show(int left, int top, int width, int height, int outputHeight) const {
        copy(currentDisplay(), currentDrawable(), left, outputHeight - top - height, width, height);
    }
};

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
    // Opening the window takes about as long as reading the first picture's pages: they are read meanwhile, at the
    // size that the window asked for takes. Should the window's output come out of another size, it reads them again.
    if (options.width > 0 && options.height > 0) {
        const float scale = std::min(options.width / SCREEN_WIDTH, options.height / SCREEN_HEIGHT);
        for (const std::string& resource : options.readAhead)
            StartReading(PageFile(resource, scale <= HALF_PAGES_UP_TO));
    }
    // Should the window not open, what is being read goes with it.
    struct Unread {
        SdlDisplay* display;
        ~Unread() {
            if (display) display->DropReadAhead();
        }
    } unread{this};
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
    if (!options.offscreen && options.keepInWindow) partShow_ = PartShow::For(renderer_);
    if (!options.offscreen && !partShow_) copy_ = FramebufferCopy::For(renderer_);
    if (options.offscreen) {
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!target_ || SDL_SetRenderTarget(renderer_, target_) != 0)
            throw std::runtime_error(SdlFailure("cannot draw a picture"));
    }
    Resize();
    unread.display = nullptr;
    ReadAhead(options.readAhead);
}

SdlDisplay::~SdlDisplay() {
    DropReadAhead();
    for (PageState& page : pages_) {
        if (page.colour) SDL_DestroyTexture(page.colour);
        if (page.grey) SDL_DestroyTexture(page.grey);
    }
    if (target_) SDL_DestroyTexture(target_);
    if (picture_) SDL_DestroyTexture(picture_);
    if (under_) SDL_DestroyTexture(under_);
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
    square_ = std::max(8, static_cast<int>(std::lround(SQUARE * scale)));
    columns_ = (std::max(outputWidth_, 1) + square_ - 1) / square_;
    rows_ = (std::max(outputHeight_, 1) + square_ - 1) / square_;
    repaintAll_ = true;
    kept_.clear();
    // Without it, as when the window has no size, every frame is painted whole into the window itself.
    if (!target_ && !partShow_) Fit(picture_);
    // The layer below is made when a square first keeps batches in it.
    if (under_) Fit(under_);
    underFailed_ = false;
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

bool SdlDisplay::Fit(SDL_Texture*& texture) {
    int width = 0, height = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    if (texture && width == outputWidth_ && height == outputHeight_) return true;
    if (texture) SDL_DestroyTexture(std::exchange(texture, nullptr));
    if (outputWidth_ > 0 && outputHeight_ > 0) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outputWidth_,
                                    outputHeight_);
    }
    if (!texture) return false;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return true;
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
    pages_.back().first = firstPages_.erase(resource) > 0;
    return static_cast<TextureId>(pages_.size());
}

TextureId SdlDisplay::AddTexture(SDL_Texture* texture) {
    glyphPages_[nextGlyphPage_] = texture;
    return nextGlyphPage_++;
}

void SdlDisplay::RemoveTexture(TextureId id) { glyphPages_.erase(id); }

SdlDisplay::PageRead SdlDisplay::ReadPage(const std::string& file) {
    const std::optional<std::string> path = Resources::Locate(file);
    SDL_Surface* loaded = path ? IMG_Load(path->c_str()) : nullptr;
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!surface) return {};
    return {surface, OpaqueBlocks(surface)};
}

void SdlDisplay::StartReading(const std::string& file) {
    IMG_Init(IMG_INIT_PNG);
    if (!reading_.contains(file))
        reading_.emplace(file, std::async(std::launch::async, [file] { return ReadPage(file); }));
}

void SdlDisplay::ReadAhead(const std::vector<std::string>& resources) {
    for (const std::string& resource : resources) {
        const auto named = std::ranges::find(pages_, resource, &PageState::resource);
        if (named != pages_.end()) {
            named->first = true;
        } else {
            firstPages_.insert(resource);
        }
        StartReading(PageFile(resource, scale_ <= HALF_PAGES_UP_TO));
    }
}

void SdlDisplay::DropReadAhead() {
    for (auto& [file, reading] : reading_) {
        if (SDL_Surface* surface = reading.get().surface) SDL_FreeSurface(surface);
    }
    reading_.clear();
}

void SdlDisplay::Load(PageState& page, bool grey) {
    const bool half = scale_ <= HALF_PAGES_UP_TO;
    const std::string file = PageFile(page.resource, half);
    PageRead read;
    if (const auto reading = reading_.find(file); reading != reading_.end()) {
        read = reading->second.get();
        reading_.erase(reading);
    } else {
        read = ReadPage(file);
    }
    SDL_Surface* surface = read.surface;
    if (!surface) {
        page.failed = true;
        return;
    }
    page.width = surface->w;
    page.height = surface->h;
    page.opaque = std::move(read.opaque);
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
    firstDrawn_ = firstDrawn_ || page.first;
    if (!(grey ? page.grey : page.colour) && !page.failed) Load(page, grey);
    return grey ? page.grey : page.colour;
}

void SdlDisplay::DropUnused() {
    firstDrawn_ = false;
    bool dropped = false, firstGone = false;
    for (PageState& page : pages_) {
        // The first picture's pages, once drawn, are dropped as soon as they are no longer drawn.
        const bool gone = page.first && page.lastUse > 0 && frame_ - page.lastUse >= FIRST_PAGES_KEPT;
        if (page.first && page.lastUse > 0 && !gone) firstDrawn_ = true;
        if (frame_ - page.lastUse < PAGE_KEPT && !gone) continue;
        if (gone) page.first = false;
        firstGone = firstGone || gone;
        dropped = dropped || page.colour || page.grey;
        page.opaque = {};
        if (page.colour) SDL_DestroyTexture(std::exchange(page.colour, nullptr));
        if (page.grey) SDL_DestroyTexture(std::exchange(page.grey, nullptr));
    }
    if (firstGone && !reading_.empty()) {
        DropReadAhead();
        dropped = true;
    }
    // Where the driver keeps textures in the process's own memory, as one that draws on the processor does, a page
    // let go leaves a hole in the heap among what loading the street left there, which the allocator would keep; so
    // does what the frames between two sweeps let go.
    if (dropped || frame_ % PAGE_SWEEP == 0) GiveBackMemory();
}

// The vertices in output pixels, each batch's texture and clip, and what is painted over each square.
void SdlDisplay::Prepare(const DrawList& frame) {
    vertices_.resize(frame.vertices.size());
    for (std::size_t i = 0; i < frame.vertices.size(); ++i) {
        const Vertex& from = frame.vertices[i];
        vertices_[i] = {{offset_.x + from.x * scale_, offset_.y + from.y * scale_},
                        {from.r, from.g, from.b, from.a},
                        {from.u, from.v}};
    }
    greyed_.assign(vertices_.size(), false);
    painted_.clear();
    std::swap(triangles_, lastTriangles_);
    std::swap(covers_, lastCovers_);
    covers_.clear();
    std::swap(touches_, lastTouches_);
    triangles_.clear();
    touches_.clear();
    squares_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
    after_.clear();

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
        const auto left = static_cast<int>(std::floor(offset_.x + state.clip.left * scale_));
        const auto top = static_cast<int>(std::floor(offset_.y + state.clip.top * scale_));
        const auto right = static_cast<int>(std::ceil(offset_.x + state.clip.right * scale_));
        const auto bottom = static_cast<int>(std::ceil(offset_.y + state.clip.bottom * scale_));
        Painted painted{texture,
                        state.additive,
                        std::max(left, 0),
                        std::max(top, 0),
                        std::min(right, outputWidth_),
                        std::min(bottom, outputHeight_),
                        static_cast<int>(triangles_.size()),
                        0};
        std::uint64_t kind = Mix(Mix(state.texture, state.grey * 2 + state.additive), painted.left);
        kind = Mix(Mix(Mix(kind, painted.top), painted.right), painted.bottom);
        const PageState* page =
            state.texture > 0 && state.texture < GLYPH_IDS ? &pages_.at(state.texture - 1) : nullptr;
        int quadStart = 0;
        std::uint64_t quadHash = 0;
        bool reached = false;
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            // Quads come as their corners 0, 1, 2 and 0, 2, 3.
            if (first % 6 == 0) {
                quadStart = static_cast<int>(triangles_.size());
                reached = Reach(frame, indices[first]);
            }
            Box covered{};
            if (first % 6 == 3 && !state.additive && (state.texture == 0 || page) &&
                (state.texture == 0 || state.texture < GLYPH_IDS)) {
                const int corner = indices[first - 3];
                if (indices[first - 2] == corner + 1 && indices[first - 1] == corner + 2 && indices[first] == corner &&
                    indices[first + 1] == corner + 2 && indices[first + 2] == corner + 3) {
                    covered = Covered(&vertices_[corner], page, painted);
                    if (!covered.Empty()) covers_.push_back({covered, quadStart});
                }
            }
            float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            std::uint64_t hash = kind;
            for (std::size_t corner = first; corner < first + 3; ++corner) {
                const SDL_Vertex& vertex = vertices_[indices[corner]];
                x0 = std::min(x0, vertex.position.x);
                y0 = std::min(y0, vertex.position.y);
                x1 = std::max(x1, vertex.position.x);
                y1 = std::max(y1, vertex.position.y);
                static_assert(sizeof(SDL_Vertex) == 20);
                std::uint32_t words[5];
                std::memcpy(words, &vertex, sizeof words);
                hash = Mix(
                    Mix(Mix(hash, words[0] | std::uint64_t{words[1]} << 32), words[2] | std::uint64_t{words[3]} << 32),
                    words[4]);
            }
            quadHash = first % 6 == 0 ? hash : Mix(quadHash, hash);
            // Outside it, the quad shows nothing.
            if (reached) {
                x0 = std::max(x0, reachBox_.left);
                y0 = std::max(y0, reachBox_.top);
                x1 = std::min(x1, reachBox_.right);
                y1 = std::min(y1, reachBox_.bottom);
            }
            // Beyond the output, or not a number: it paints nothing.
            if (!(x0 < painted.right && y0 < painted.bottom && x1 > painted.left && y1 > painted.top)) continue;
            // A pixel may be touched by a triangle that covers its centre, or whose samples reach into it.
            const int l = std::max(painted.left, static_cast<int>(std::floor(x0)) - 1);
            const int t = std::max(painted.top, static_cast<int>(std::floor(y0)) - 1);
            const int r = std::min(painted.right, static_cast<int>(std::ceil(x1)) + 1);
            const int b = std::min(painted.bottom, static_cast<int>(std::ceil(y1)) + 1);
            const Triangle triangle{batch.firstIndex + static_cast<int>(first),
                                    l / square_,
                                    t / square_,
                                    (r - 1) / square_,
                                    (b - 1) / square_,
                                    l,
                                    t,
                                    r,
                                    b,
                                    hash};
            // A long thin triangle, as a beam of light across the street, touches few of the squares of its box.
            const SDL_FPoint corners[] = {vertices_[indices[first]].position, vertices_[indices[first + 1]].position,
                                          vertices_[indices[first + 2]].position};
            const auto touches = [&](int x, int y) {
                return MayTouch(corners, 3, x, y) &&
                       (!reached || MayTouch(reachCorners_.data(), static_cast<int>(reachCorners_.size()), x, y));
            };
            const bool wide = triangle.right > triangle.left + 1 || triangle.bottom > triangle.top + 1;
            for (int y = triangle.top; y <= triangle.bottom; ++y) {
                for (int x = triangle.left; x <= triangle.right; ++x) {
                    if (wide && !touches(x, y)) continue;
                    std::uint64_t& square = squares_[static_cast<std::size_t>(y) * columns_ + x];
                    square = Mix(square, hash);
                    touches_.push_back({y * columns_ + x, static_cast<int>(triangles_.size())});
                }
            }
            triangles_.push_back(triangle);
            // A square that the quad covers whole shows it alone, whatever was painted there before: what it shows
            // from here on is told by the quad, so that what moves under it is not taken for a change above it.
            if (!covered.Empty()) {
                for (int y = (covered.top + square_ - 1) / square_; y * square_ < covered.bottom; ++y) {
                    for (int x = (covered.left + square_ - 1) / square_; x * square_ < covered.right; ++x) {
                        const Box whole = SquareBox(x, y, x, y);
                        if (whole.right > covered.right || whole.bottom > covered.bottom) continue;
                        squares_[static_cast<std::size_t>(y) * columns_ + x] = Mix(COVERED, quadHash);
                    }
                }
            }
        }
        painted.lastTriangle = static_cast<int>(triangles_.size());
        painted_.push_back(painted);
        after_.insert(after_.end(), squares_.begin(), squares_.end());
    }
    // A window's picture is painted upside down, as the window itself is, so that each triangle covers the same pixels
    // as it would there; it is shown turned over.
    if (picture_) {
        for (SDL_Vertex& vertex : vertices_) vertex.position.y = static_cast<float>(outputHeight_) - vertex.position.y;
    }
}

bool SdlDisplay::MayTouch(const SDL_FPoint* corners, int count, int x, int y) const {
    const float left = static_cast<float>(x * square_ - 1), right = static_cast<float>((x + 1) * square_ + 1);
    const float top = static_cast<float>(y * square_ - 1), bottom = static_cast<float>((y + 1) * square_ + 1);
    for (int edge = 0; edge < count; ++edge) {
        const SDL_FPoint& a = corners[edge];
        const SDL_FPoint& b = corners[(edge + 1) % count];
        const SDL_FPoint& c = corners[(edge + 2) % count];
        const auto side = [&](float px, float py) { return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x); };
        const float inside = side(c.x, c.y);
        if (inside == 0) return true;
        // Every corner of the square beyond this edge: the polygon is all on the other side.
        if (side(left, top) * inside < 0 && side(right, top) * inside < 0 && side(left, bottom) * inside < 0 &&
            side(right, bottom) * inside < 0)
            return false;
    }
    return true;
}

bool SdlDisplay::Reach(const DrawList& frame, int firstVertex) {
    if (frame.reaches.empty()) return false;
    const auto found = std::ranges::lower_bound(frame.reaches, firstVertex, {}, &QuadReach::firstVertex);
    if (found == frame.reaches.end() || found->firstVertex != firstVertex) return false;
    reachCorners_.clear();
    reachBox_ = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int corner = found->firstCorner; corner < found->firstCorner + found->cornerCount; ++corner) {
        const DrawList::Corner& at = frame.reachCorners[corner];
        const SDL_FPoint point{offset_.x + at.x * scale_, offset_.y + at.y * scale_};
        reachCorners_.push_back(point);
        reachBox_ = {std::min(reachBox_.left, point.x), std::min(reachBox_.top, point.y),
                     std::max(reachBox_.right, point.x), std::max(reachBox_.bottom, point.y)};
    }
    return true;
}

SdlDisplay::Box SdlDisplay::Covered(const SDL_Vertex* corners, const PageState* page, const Painted& painted) const {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        if (corners[i].color.a != 255) return {};
        x0 = std::min(x0, corners[i].position.x);
        y0 = std::min(y0, corners[i].position.y);
        x1 = std::max(x1, corners[i].position.x);
        y1 = std::max(y1, corners[i].position.y);
    }
    if (!(x0 < x1 && y0 < y1)) return {};
    // Upright: each corner on two sides, and the texture laid along them, u with x and v with y.
    float uLeft = NAN, uRight = NAN, vTop = NAN, vBottom = NAN;
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint& at = corners[i].position;
        const bool left = at.x == x0, top = at.y == y0;
        if (!left && at.x != x1) return {};
        if (!top && at.y != y1) return {};
        float& u = left ? uLeft : uRight;
        float& v = top ? vTop : vBottom;
        if ((!std::isnan(u) && u != corners[i].tex_coord.x) || (!std::isnan(v) && v != corners[i].tex_coord.y))
            return {};
        u = corners[i].tex_coord.x;
        v = corners[i].tex_coord.y;
    }
    // The pixels whose centres it covers.
    Box box{static_cast<int>(std::ceil(x0)), static_cast<int>(std::ceil(y0)), static_cast<int>(std::floor(x1)),
            static_cast<int>(std::floor(y1))};
    box = box.Within({painted.left, painted.top, painted.right, painted.bottom});
    if (!page || box.Empty()) return box;
    if (!page->opaque.Known() || uLeft == uRight || vTop == vBottom) return {};
    // The whole blocks within the texels that it shows, which must all let nothing through; a pixel's samples reach
    // half a texel about its centre, so a texel's margin is left within them.
    const float texelLeft = std::min(uLeft, uRight) * page->width, texelRight = std::max(uLeft, uRight) * page->width;
    const float texelTop = std::min(vTop, vBottom) * page->height;
    const float texelBottom = std::max(vTop, vBottom) * page->height;
    const int columns = page->opaque.columns, rows = page->opaque.rows;
    const int left = std::max(0, static_cast<int>(std::ceil(texelLeft / OPAQUE_BLOCK)));
    const int top = std::max(0, static_cast<int>(std::ceil(texelTop / OPAQUE_BLOCK)));
    const int right = std::min(columns, static_cast<int>(std::floor(texelRight / OPAQUE_BLOCK)));
    const int bottom = std::min(rows, static_cast<int>(std::floor(texelBottom / OPAQUE_BLOCK)));
    if (!page->opaque.Hides(left, top, right, bottom)) return {};
    // Those texels, with the margin, where they lie on the output.
    const auto along = [](float texel, float from, float to, float uFrom, float uTo, float size) {
        return from + (texel / size - uFrom) / (uTo - uFrom) * (to - from);
    };
    const float width = static_cast<float>(page->width), height = static_cast<float>(page->height);
    const float ax = along(static_cast<float>(left * OPAQUE_BLOCK + 1), x0, x1, uLeft, uRight, width);
    const float bx = along(static_cast<float>(right * OPAQUE_BLOCK - 1), x0, x1, uLeft, uRight, width);
    const float ay = along(static_cast<float>(top * OPAQUE_BLOCK + 1), y0, y1, vTop, vBottom, height);
    const float by = along(static_cast<float>(bottom * OPAQUE_BLOCK - 1), y0, y1, vTop, vBottom, height);
    return box.Within({static_cast<int>(std::ceil(std::min(ax, bx))), static_cast<int>(std::ceil(std::min(ay, by))),
                       static_cast<int>(std::floor(std::max(ax, bx))), static_cast<int>(std::floor(std::max(ay, by)))});
}

void SdlDisplay::Box::Add(const Box& box) {
    if (box.Empty()) return;
    if (Empty()) {
        *this = box;
        return;
    }
    *this = {std::min(left, box.left), std::min(top, box.top), std::max(right, box.right),
             std::max(bottom, box.bottom)};
}

SdlDisplay::Box SdlDisplay::Box::Less(const Box& box) const {
    Box rest = *this;
    if (box.Empty() || rest.Empty()) return rest;
    if (box.left <= rest.left && box.right >= rest.right) {
        if (box.top <= rest.top && box.bottom > rest.top) rest.top = std::min(rest.bottom, box.bottom);
        if (box.bottom >= rest.bottom && box.top < rest.bottom) rest.bottom = std::max(rest.top, box.top);
    }
    if (box.top <= rest.top && box.bottom >= rest.bottom) {
        if (box.left <= rest.left && box.right > rest.left) rest.left = std::min(rest.right, box.right);
        if (box.right >= rest.right && box.left < rest.right) rest.right = std::max(rest.left, box.left);
    }
    return rest.Empty() ? Box{} : rest;
}

SdlDisplay::Box SdlDisplay::Box::Within(const Box& box) const {
    return {std::max(left, box.left), std::max(top, box.top), std::min(right, box.right), std::min(bottom, box.bottom)};
}

// The pixels of these squares, from and to, within the output.
SdlDisplay::Box SdlDisplay::SquareBox(int left, int top, int right, int bottom) const {
    return {left * square_, top * square_, std::min((right + 1) * square_, outputWidth_),
            std::min((bottom + 1) * square_, outputHeight_)};
}

// A pixel shows the same as in the last frame when the same triangles cover it, in the same order: where the triangles
// that both frames paint over a square come in the same order, only the pixels that a triangle of one frame alone may
// touch can differ, and they are all that is painted again of it. Where they come in another order, the square is.
void SdlDisplay::FindChangedPixels(bool all) {
    const int count = columns_ * rows_;
    std::swap(hashes_, lastHashes_);
    hashes_.Fill(triangles_);
    // The covers of each square, in the order they are painted, found by square: kept for the next frame too.
    std::swap(coversAt_, lastCoversAt_);
    coversAt_.Fill(covers_, count, columns_, square_);
    changedPixels_.assign(count, Box{});
    if (all) return;
    sameNow_.assign(count, 0);
    sameBefore_.assign(count, 0);
    // What a triangle of one frame alone touches, less what quads drawn over it in that frame hide: there a pixel
    // shows the same quad in both frames, or that quad is of one frame alone and counted itself.
    const auto follow = [&](const std::vector<Touch>& touches, const std::vector<Triangle>& triangles,
                            const std::vector<Cover>& covers, const CoversAt& at, const Hashes& other,
                            std::vector<std::uint64_t>& same) {
        // Whether each triangle is painted in the other frame too, looked up once however many squares it touches.
        inOther_.resize(triangles.size());
        for (std::size_t triangle = 0; triangle < triangles.size(); ++triangle)
            inOther_[triangle] = other.Contains(triangles[triangle].hash);
        for (const Touch& touch : touches) {
            const Triangle& triangle = triangles[touch.triangle];
            if (inOther_[touch.triangle]) {
                same[touch.square] = Mix(same[touch.square], triangle.hash);
                continue;
            }
            const int x = touch.square % columns_, y = touch.square / columns_;
            Box box = Box{triangle.x0, triangle.y0, triangle.x1, triangle.y1}.Within(SquareBox(x, y, x, y));
            // Only the covers that reach into the square can hide any of it, and only those drawn after it.
            const int* from = at.indices.data() + at.starts[touch.square];
            const int* to = at.indices.data() + at.starts[touch.square + 1];
            from = std::upper_bound(from, to, touch.triangle,
                                    [&](int triangle, int cover) { return triangle < covers[cover].first; });
            for (; from != to && !box.Empty(); ++from) box = box.Less(covers[*from].box);
            changedPixels_[touch.square].Add(box);
        }
    };
    follow(touches_, triangles_, covers_, coversAt_, lastHashes_, sameNow_);
    follow(lastTouches_, lastTriangles_, lastCovers_, lastCoversAt_, hashes_, sameBefore_);
}

// Open addressing, at most half full: the hashes are mixed already, so their low bits place them. A slot holds the
// hash plus one, and 0 where it is free; a hash of all ones is told by its own flag.
void SdlDisplay::Hashes::Fill(const std::vector<Triangle>& triangles) {
    std::size_t size = 16;
    while (size < 2 * triangles.size()) size *= 2;
    slots.assign(size, 0);
    mask = size - 1;
    highest = false;
    for (const Triangle& triangle : triangles) {
        if (triangle.hash == ~std::uint64_t{0}) {
            highest = true;
            continue;
        }
        std::size_t slot = triangle.hash & mask;
        while (slots[slot] != 0 && slots[slot] != triangle.hash + 1) slot = (slot + 1) & mask;
        slots[slot] = triangle.hash + 1;
    }
}

bool SdlDisplay::Hashes::Contains(std::uint64_t hash) const {
    if (hash == ~std::uint64_t{0}) return highest;
    if (slots.empty()) return false;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        if (slots[slot] == hash + 1) return true;
        if (slots[slot] == 0) return false;
    }
}

void SdlDisplay::CoversAt::Fill(const std::vector<Cover>& covers, int count, int columns, int side) {
    starts.assign(static_cast<std::size_t>(count) + 1, 0);
    // Counted first, each square's share then laid out after the squares before it, each in the covers' order.
    const auto each = [&](const auto& visit) {
        for (std::size_t cover = 0; cover < covers.size(); ++cover) {
            const Box& box = covers[cover].box;
            if (box.Empty()) continue;
            for (int y = box.top / side; y <= (box.bottom - 1) / side; ++y) {
                for (int x = box.left / side; x <= (box.right - 1) / side; ++x) visit(y * columns + x, cover);
            }
        }
    };
    each([&](int square, std::size_t) { ++starts[square + 1]; });
    for (int square = 0; square < count; ++square) starts[square + 1] += starts[square];
    indices.resize(starts[count]);
    filled.assign(starts.begin(), starts.end() - 1);
    each([&](int square, std::size_t cover) { indices[filled[square]++] = static_cast<int>(cover); });
}

// Each group of squares painted again is clipped to the pixels that changed in them; one where none did is dropped.
void SdlDisplay::ClipToChanges(std::vector<Squares>& groups) const {
    for (Squares& squares : groups) {
        squares.clip = {};
        for (int y = squares.top; y <= squares.bottom; ++y) {
            for (int x = squares.left; x <= squares.right; ++x) {
                const int square = y * columns_ + x;
                if (again_[square]) squares.clip.Add(changedPixels_[square]);
            }
        }
        squares.clip = squares.clip.Within(SquareBox(squares.left, squares.top, squares.right, squares.bottom));
    }
    std::erase_if(groups, [](const Squares& squares) { return squares.clip.Empty(); });
}

SDL_Rect SdlDisplay::Placed(int left, int top, int right, int bottom) const {
    if (picture_) return {left, outputHeight_ - bottom, right - left, bottom - top};
    return {left, top, right - left, bottom - top};
}

// The squares over which something else is painted than in the last frame, and those whose layer below no longer
// holds what it kept, or is to keep more.
void SdlDisplay::FindChanges() {
    const int count = columns_ * rows_, batches = static_cast<int>(painted_.size());
    const bool all = repaintAll_ || (!target_ && !KeepsPicture());
    kept_.resize(count);
    again_.assign(count, 0);
    againUnder_.assign(count, 0);
    FindChangedPixels(all);
    for (int square = 0; square < count; ++square) {
        const auto now = [&](int batch) { return after_[static_cast<std::size_t>(batch) * count + square]; };
        const auto before = [&](int batch) { return lastAfter_[static_cast<std::size_t>(batch) * count + square]; };
        const std::uint64_t last = lastBatches_ ? before(lastBatches_ - 1) : 0;
        if (!all && (batches ? now(batches - 1) : 0) == last) continue;
        // The lowest batch from which on the square shows something else: below it, it shows what it showed, though
        // what lay under a quad that covers it whole may have moved.
        int lowest = all ? 0 : std::min(batches, lastBatches_);
        while (lowest > 0 && now(lowest - 1) != before(lowest - 1)) --lowest;
        Kept& kept = kept_[square];
        const auto keep = [&](int below) {
            kept = {below, below ? now(below - 1) : 0};
            againUnder_[square] = below > 0;
        };
        if (kept.batches > batches || (kept.batches && kept.hash != now(kept.batches - 1))) {
            keep(std::min({kept.batches, lowest, batches}));
            if (kept.batches && kept.hash != now(kept.batches - 1)) keep(0);
        } else if (lowest > kept.batches && !underFailed_) {
            kept.lowest = kept.steady++ ? std::min(kept.lowest, lowest) : lowest;
            if (kept.steady >= STEADY_FRAMES) {
                if (under_ || Fit(under_)) {
                    keep(kept.lowest);
                } else {
                    underFailed_ = true;
                }
            }
        } else {
            kept.steady = 0;
        }
        again_[square] = 1;
        const Box whole = SquareBox(square % columns_, square / columns_, square % columns_, square / columns_);
        Box& pixels = changedPixels_[square];
        pixels = all || sameNow_[square] != sameBefore_[square] ? whole : pixels.Within(whole);
    }
    Group(againUnder_, changedUnder_, false);
    Group(again_, changed_, true);
    double painted = 0;
    for (const Squares& squares : changed_) {
        painted +=
            static_cast<double>(squares.clip.right - squares.clip.left) * (squares.clip.bottom - squares.clip.top);
    }
    repainted_ = static_cast<float>(
        std::min(1.0, painted / std::max(1.0, static_cast<double>(outputWidth_) * static_cast<double>(outputHeight_))));
    std::swap(after_, lastAfter_);
    lastBatches_ = batches;
    repaintAll_ = false;
}

// The marked squares as a few rectangles, each of squares that keep as many batches below; a rectangle may take in
// squares that are not marked, which are painted again as they were.
void SdlDisplay::Group(const std::vector<std::uint8_t>& marked, std::vector<Squares>& into, bool clipped) const {
    const int count = columns_ * rows_;
    into.clear();
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            const int square = y * columns_ + x;
            if (!marked[square]) continue;
            const int first = kept_[square].batches;
            const int from = x;
            while (x + 1 < columns_ && marked[square + x + 1 - from] && kept_[square + x + 1 - from].batches == first)
                ++x;
            // The same run in the row above grows down to this one.
            const auto above = std::ranges::find_if(into, [&](const Squares& squares) {
                return squares.bottom == y - 1 && squares.left == from && squares.right == x && squares.first == first;
            });
            if (above != into.end()) {
                above->bottom = y;
            } else {
                into.push_back({from, y, x, y, first});
            }
        }
    }
    if (clipped) {
        ClipToChanges(into);
    } else {
        for (Squares& squares : into)
            squares.clip = SquareBox(squares.left, squares.top, squares.right, squares.bottom);
    }
    const auto area = [](const Squares& squares) {
        return (squares.right - squares.left + 1) * (squares.bottom - squares.top + 1);
    };
    const auto pixels = [](const Box& box) { return (box.right - box.left) * (box.bottom - box.top); };
    const auto join = [](const Squares& a, const Squares& b) {
        Squares joined{std::min(a.left, b.left),
                       std::min(a.top, b.top),
                       std::max(a.right, b.right),
                       std::max(a.bottom, b.bottom),
                       a.first,
                       a.clip};
        joined.clip.Add(b.clip);
        return joined;
    };
    // A square may be taken into a rectangle of squares that keep as many batches below when it keeps as many too,
    // and they are what its layer below holds: counted over the squares, from the top left, for each such number.
    std::map<int, std::vector<int>> fitting;
    const int stride = columns_ + 1;
    for (const Squares& squares : into) {
        std::vector<int>& sums = fitting[squares.first];
        if (!sums.empty()) continue;
        sums.assign(static_cast<std::size_t>(stride) * (rows_ + 1), 0);
        for (int y = 0; y < rows_; ++y) {
            for (int x = 0; x < columns_; ++x) {
                const int square = y * columns_ + x, first = squares.first;
                const Kept& kept = kept_[square];
                const bool fits = kept.batches == first &&
                                  (!first || kept.hash == after_[static_cast<std::size_t>(first - 1) * count + square]);
                sums[(y + 1) * stride + x + 1] =
                    fits + sums[y * stride + x + 1] + sums[(y + 1) * stride + x] - sums[y * stride + x];
            }
        }
    }
    const auto fit = [&](const Squares& squares) {
        const std::vector<int>& sums = fitting.at(squares.first);
        const int inside =
            sums[(squares.bottom + 1) * stride + squares.right + 1] - sums[squares.top * stride + squares.right + 1] -
            sums[(squares.bottom + 1) * stride + squares.left] + sums[squares.top * stride + squares.left];
        return inside == area(squares);
    };
    // Each time the two whose joining paints the fewest pixels that have not changed.
    while (into.size() > MOST_RECTANGLES) {
        std::size_t keep = 0, drop = 0;
        int least = INT32_MAX;
        for (std::size_t a = 0; a < into.size(); ++a) {
            for (std::size_t b = a + 1; b < into.size(); ++b) {
                if (into[a].first != into[b].first) continue;
                const Squares joined = join(into[a], into[b]);
                const int more = pixels(joined.clip) - pixels(into[a].clip) - pixels(into[b].clip);
                if (more < least && fit(joined)) std::tie(least, keep, drop) = std::tuple{more, a, b};
            }
        }
        if (keep == drop) break;
        into[keep] = join(into[keep], into[drop]);
        into.erase(into.begin() + static_cast<std::ptrdiff_t>(drop));
    }
}

// Where two parts shown apart cost more than the one that holds both, they are shown as that one, until no joining
// saves anything: the pixels added are the same in the back buffer as on screen.
void JoinShownParts(std::vector<ShownPart>& parts, std::int64_t each) {
    const auto cost = [&](const ShownPart& part) {
        return each + static_cast<std::int64_t>(part.right - part.left) * (part.bottom - part.top);
    };
    const auto add = [](ShownPart& part, const ShownPart& other) {
        part = {std::min(part.left, other.left), std::min(part.top, other.top), std::max(part.right, other.right),
                std::max(part.bottom, other.bottom)};
    };
    const auto saves = [&](const ShownPart& one, const ShownPart& other) {
        ShownPart both = one;
        add(both, other);
        return cost(one) + cost(other) - cost(both);
    };
    // First from the top down, each into the one before where that saves: what is left is few, and joined pair by pair.
    std::ranges::sort(parts, {}, &ShownPart::top);
    std::size_t rows = 0;
    for (const ShownPart& part : parts) {
        if (rows > 0 && saves(parts[rows - 1], part) > 0) {
            add(parts[rows - 1], part);
        } else {
            parts[rows++] = part;
        }
    }
    parts.resize(rows);
    // For each part, the other whose joining with it saves the most, and how much.
    struct Best {
        std::int64_t saves = 0;
        std::size_t with = 0;
    };
    std::vector<Best> best(parts.size());
    const auto find = [&](std::size_t part) {
        best[part] = {};
        for (std::size_t other = 0; other < parts.size(); ++other) {
            if (other == part) continue;
            const std::int64_t saved = saves(parts[part], parts[other]);
            if (saved > best[part].saves) best[part] = {saved, other};
        }
    };
    for (std::size_t part = 0; part < parts.size(); ++part) find(part);
    for (;;) {
        std::size_t keep = 0;
        for (std::size_t part = 1; part < parts.size(); ++part) {
            if (best[part].saves > best[keep].saves) keep = part;
        }
        if (parts.empty() || best[keep].saves <= 0) break;
        const std::size_t drop = best[keep].with, last = parts.size() - 1;
        add(parts[keep], parts[drop]);
        // The last takes the place of the one taken in.
        parts[drop] = parts[last];
        best[drop] = best[last];
        parts.pop_back();
        best.pop_back();
        const std::size_t kept = keep == last ? drop : keep;
        for (Best& other : best) {
            if (other.with == last) other.with = drop;
        }
        for (std::size_t part = 0; part < parts.size(); ++part) {
            if (part == kept) continue;
            // What it joined best with has grown, or is gone.
            if (best[part].with == kept || best[part].with == drop) {
                find(part);
            } else if (const std::int64_t saved = saves(parts[part], parts[kept]); saved > best[part].saves) {
                best[part] = {saved, kept};
            }
        }
        find(kept);
    }
}

// Paints the clip of these squares again from what lies below the batch from, black or the layer below, up to the
// batch to, and nothing elsewhere.
double SdlDisplay::Paint(const DrawList& frame, const Squares& squares, int from, int to) {
    double drawn = 0;
    const int left = squares.clip.left, top = squares.clip.top;
    const int right = squares.clip.right, bottom = squares.clip.bottom;
    const SDL_Rect area = Placed(left, top, right, bottom);
    SDL_RenderSetClipRect(renderer_, &area);
    if (from > 0) {
        SDL_RenderCopy(renderer_, under_, &area, &area);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // A picture painted whole is cleared, which costs the driver less than a rectangle painted over it, and
        // nothing to make ready before the first picture.
        if (left == 0 && top == 0 && right == outputWidth_ && bottom == outputHeight_) {
            SDL_RenderClear(renderer_);
        } else {
            SDL_RenderFillRect(renderer_, &area);
        }
    }
    for (int batch = from; batch < to; ++batch) {
        const Painted& painted = painted_[batch];
        const int clipLeft = std::max(painted.left, left), clipTop = std::max(painted.top, top);
        const int clipRight = std::min(painted.right, right), clipBottom = std::min(painted.bottom, bottom);
        if (clipLeft >= clipRight || clipTop >= clipBottom) continue;
        indices_.clear();
        int lowest = INT32_MAX, highest = -1;
        for (int index = painted.firstTriangle; index < painted.lastTriangle; ++index) {
            const Triangle& triangle = triangles_[index];
            if (triangle.x1 <= left || triangle.x0 >= right || triangle.y1 <= top || triangle.y0 >= bottom) continue;
            for (int corner = triangle.first; corner < triangle.first + 3; ++corner) {
                const int vertex = frame.indices[corner];
                indices_.push_back(vertex);
                lowest = std::min(lowest, vertex);
                highest = std::max(highest, vertex);
            }
        }
        if (indices_.empty()) continue;
        // The renderer looks over every vertex that it is given: it is given those that these triangles use.
        for (int& index : indices_) index -= lowest;
        const SDL_BlendMode blend = painted.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (painted.texture) {
            SDL_SetTextureBlendMode(painted.texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        const SDL_Rect clip = Placed(clipLeft, clipTop, clipRight, clipBottom);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderGeometry(renderer_, painted.texture, vertices_.data() + lowest, highest - lowest + 1, indices_.data(),
                           static_cast<int>(indices_.size()));
        drawn += static_cast<double>(clipRight - clipLeft) * (clipBottom - clipTop);
    }
    return drawn;
}

void SdlDisplay::Present(const DrawList& frame) {
    ++frame_;
    Prepare(frame);
    // Only what changed is painted again, into the picture kept from the frame before; a window whose picture is the
    // same as before is not shown again, and keeps showing it.
    FindChanges();
    const int batches = static_cast<int>(painted_.size());
    redrawn_ = 0;
    if (!changedUnder_.empty()) {
        SDL_SetRenderTarget(renderer_, under_);
        for (const Squares& squares : changedUnder_) Paint(frame, squares, 0, squares.first);
    }
    if (!changed_.empty()) {
        SDL_SetRenderTarget(renderer_, target_ ? target_ : picture_);
        double drawn = 0;
        for (const Squares& squares : changed_) drawn += Paint(frame, squares, squares.first, batches);
        redrawn_ = static_cast<float>(drawn / (static_cast<double>(outputWidth_) * outputHeight_));
        if (picture_) Show();
        if (partShow_) {
            SDL_RenderFlush(renderer_);
            shown_.clear();
            for (const Squares& squares : changed_) {
                const Box& clip = squares.clip;
                shown_.push_back({clip.left, clip.top, clip.right, clip.bottom});
            }
            JoinShownParts(shown_, SHOW_RECTANGLE);
            for (const ShownPart& shown : shown_)
                partShow_->Show(shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top,
                                outputHeight_);
        } else if (!target_) {
            SDL_RenderPresent(renderer_);
        }
    }
    if (frame_ % PAGE_SWEEP == 0 || (firstDrawn_ && frame_ % FIRST_PAGES_KEPT == 0)) DropUnused();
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

// The kept picture, painted upside down as the window's own rows lie, into the window.
void SdlDisplay::Show() {
    // The picture is still the renderer's target here.
    if (copy_ && !copy_->Copy(renderer_, outputWidth_, outputHeight_)) copy_.reset();
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!copy_) SDL_RenderCopyEx(renderer_, picture_, nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
}

std::vector<std::uint32_t> SdlDisplay::Pixels(int& width, int& height) {
    width = outputWidth_;
    height = outputHeight_;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    // A window's own picture is gone once shown: the one kept is read.
    if (picture_) SDL_SetRenderTarget(renderer_, picture_);
    const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    if (picture_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        for (int row = 0; row < height / 2; ++row) {
            std::swap_ranges(pixels.begin() + row * width, pixels.begin() + (row + 1) * width,
                             pixels.begin() + (height - 1 - row) * width);
        }
    }
    if (read != 0) throw std::runtime_error(SdlFailure("cannot take a picture"));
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
