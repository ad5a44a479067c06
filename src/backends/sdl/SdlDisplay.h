#pragma once

#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace ostrel {

// The SDL renderer, the window it paints (or a picture of a fixed size, without a display), and every texture: atlas
// pages and the glyph pages of the fonts share one numbering. It letterboxes the reference screen into the output and
// knows how many output pixels a reference pixel covers, so pictures are loaded and glyphs drawn at that scale.
class SdlDisplay : public Canvas {
public:
    struct Options {
        int width = 0, height = 0;  // In window points; 0 fits the screen.
        bool offscreen = false;     // Paints into a picture, which Snapshot reads, and opens no window.
    };

    // Throws std::runtime_error with one line that names the cause.
    explicit SdlDisplay(const Options& options);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    TextureId Page(const std::string& resource) override;
    // Starts reading these pages from the disk, beside whatever comes next, such as building the scene, so that the
    // first picture that shows them need not wait for them.
    void ReadAhead(const std::vector<std::string>& resources);
    void Present(const DrawList& frame) override;

    // What was last presented, as 0xAARRGGBB rows from the top, and as a PNG file. Throw std::runtime_error.
    std::vector<std::uint32_t> Pixels(int& width, int& height);
    void Snapshot(const std::string& path);

    SDL_Window* NativeWindow() const { return window_; }
    SDL_Renderer* NativeRenderer() const { return renderer_; }
    // Output pixels per reference pixel, and where the reference screen starts in the output.
    float Scale() const { return scale_; }
    struct Point {
        float x, y;
    };
    Point Offset() const { return offset_; }
    // From window points, as the mouse reports them, to reference pixels from the top left.
    Point ToReference(float x, float y) const;
    // Re-measures the output; called when the window changes size.
    void Resize();

    // Glyph pages: the fonts own them, the display only paints them.
    TextureId AddTexture(SDL_Texture* texture);
    void RemoveTexture(TextureId id);
    // Called once each frame has been presented, when textures may change without harm.
    std::function<void()> AfterPresent;

private:
    struct PageState {
        std::string resource;
        SDL_Texture* colour = nullptr;
        SDL_Texture* grey = nullptr;
        bool half = false, failed = false;
        int lastUse = 0;
    };

    SDL_Texture* Texture(TextureId id, bool grey);
    void Load(PageState& page, bool grey);
    void DropUnused();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;  // Without a display.
    int outputWidth_ = 0, outputHeight_ = 0;
    float scale_ = 1;
    Point offset_{0, 0};

    std::vector<PageState> pages_;  // Ids from 1.
    // Pages of the first picture being read, by their file's name, until it takes them.
    std::map<std::string, std::future<SDL_Surface*>> reading_;
    std::map<TextureId, SDL_Texture*> glyphPages_;  // Ids from GLYPH_IDS.
    TextureId nextGlyphPage_;
    int frame_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<bool> greyed_;
};

// Says why SDL failed, in one line.
std::string SdlFailure(const std::string& what);

}  // namespace ostrel
