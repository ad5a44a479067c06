#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Canvas.h"

struct SDL_FPoint;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace ostrel {

// A rectangle of output pixels, from and to, put on screen in one piece.
struct ShownPart {
    int left, top, right, bottom;
};
// The parts as fewer, each one taking in those that it costs less to show with it than apart, where a part costs as
// much as showing that many pixels more, and each pixel one: every pixel of the parts stays in one of them.
void JoinShownParts(std::vector<ShownPart>& parts, std::int64_t each);

// The SDL renderer, the window it paints (or a picture of a fixed size, without a display), and every texture: atlas
// pages and the glyph pages of the fonts share one numbering. It letterboxes the reference screen into the output and
// knows how many output pixels a reference pixel covers, so pictures are loaded and glyphs drawn at that scale.
class SdlDisplay : public Canvas {
public:
    struct Options {
        int width = 0, height = 0;  // In window points; 0 fits the screen.
        bool offscreen = false;     // Paints into a picture, which Snapshot reads, and opens no window.
        // Where the driver can show a part of the window's back buffer, that buffer keeps the picture from frame to
        // frame and only what changed is shown again; otherwise a picture of its own keeps it, and is shown whole.
        bool keepInWindow = true;
        // Pages that the first picture draws: they are read from the disk while the window opens, at the size that a
        // window of the size asked for takes.
        std::vector<std::string> readAhead{};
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
    // The next Present paints and shows the whole picture, as when the window has been uncovered.
    void Repaint() { repaintAll_ = true; }
    // The share of the output that the last Present painted again, 0 to 1: what had changed since the one before.
    float Repainted() const { return repainted_; }
    // How many times over the output the last Present drew batches over the picture: the share of it that each batch
    // drawn was clipped to, summed.
    float Redrawn() const { return redrawn_; }

    // Glyph pages: the fonts own them, the display only paints them.
    TextureId AddTexture(SDL_Texture* texture);
    void RemoveTexture(TextureId id);
    // Called once each frame has been presented, when textures may change without harm.
    std::function<void()> AfterPresent;

private:
    // Of a page cut into square blocks of texels, which let something through: a bit for each, in rows of whole words.
    struct Opacity {
        int columns = 0, rows = 0, words = 0;
        std::vector<std::uint64_t> open{};

        bool Known() const { return !open.empty(); }
        // Whether none of the blocks from and to, counted from the top left, lets anything through.
        bool Hides(int left, int top, int right, int bottom) const;
    };
    struct PageState {
        std::string resource;
        SDL_Texture* colour = nullptr;
        SDL_Texture* grey = nullptr;
        bool half = false, failed = false;
        int lastUse = 0;
        // Read ahead for the first picture, as the loading screen's: once it is no longer drawn, it is not kept.
        bool first = false;
        // Which blocks of texels let nothing through, with the page's size.
        Opacity opaque{};
        int width = 0, height = 0;
    };

    // A batch as it is painted: its texture, and its clip and triangles in output pixels.
    struct Painted {
        SDL_Texture* texture;
        bool additive;
        int left, top, right, bottom;  // The clip.
        int firstTriangle, lastTriangle;
    };
    // The first of its three indices, the squares of the output that it may touch, the output pixels, from and to,
    // that it may touch, and the hash of what it is: its batch's state and its corners.
    struct Triangle {
        int first;
        int left, top, right, bottom;
        int x0, y0, x1, y1;
        std::uint64_t hash;
    };
    // Output pixels, from and to; empty where they are not less.
    struct Box {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool Empty() const { return left >= right || top >= bottom; }
        void Add(const Box& box);
        Box Within(const Box& box) const;
        // What is left of it beside the other, as a box: cut only where the other spans it.
        Box Less(const Box& box) const;
    };
    // An upright quad of full alpha, normally blended, whose texture lets nothing through there: the pixels that it
    // covers show it alone, whatever lies under it. Those triangles drawn before its first one are hidden there.
    struct Cover {
        Box box;
        int first;
    };
    // The covers that reach into each square, by their place in the frame's list: those of the square s are from
    // indices[starts[s]] to indices[starts[s + 1]], in the order they are painted.
    struct CoversAt {
        std::vector<int> starts, indices, filled;
        void Fill(const std::vector<Cover>& covers, int count, int columns, int side);
    };
    // Squares of the output, from and to, that are painted again over the batches from the first one on; those under
    // it are taken from the layer below, where they are kept. Only the pixels of the clip among them are painted.
    struct Squares {
        int left, top, right, bottom;
        int first;
        Box clip{};
    };
    // What the layer below holds of a square: its first batches, and the hash of what was painted over it by them.
    struct Kept {
        int batches = 0;
        std::uint64_t hash = 0;
        // For how many frames the square has changed only above what is kept, and the lowest batch that changed.
        int steady = 0, lowest = 0;
    };

    // A page's picture as it is read, beside the loop or not, with which blocks of it let nothing through.
    struct PageRead {
        SDL_Surface* surface = nullptr;
        Opacity opaque{};
    };

    // Copies the kept picture into the window by the graphics driver's own copy, where the window is painted by
    // OpenGL; null elsewhere, where it is drawn into the window as a picture.
    struct FramebufferCopy;
    // Shows parts of the window's back buffer, which nothing else then paints over.
    struct PartShow;

    SDL_Texture* Texture(TextureId id, bool grey);
    void Show();
    // How the picture is kept: in a texture of its own, or in the window itself.
    bool KeepsPicture() const { return picture_ || partShow_; }
    void Load(PageState& page, bool grey);
    // A page's picture file, full or half size, as 32-bit pixels with alpha, or no surface.
    static Opacity OpaqueBlocks(SDL_Surface* surface);
    static PageRead ReadPage(const std::string& file);
    void StartReading(const std::string& file);
    // Once the first picture's pages have gone, what was read ahead and never drawn, as a page of the other size
    // than the window took, goes too.
    void DropReadAhead();
    // Makes the texture a picture of the output's size, to paint into, unless it is one. False where none can be made.
    bool Fit(SDL_Texture*& texture);
    void DropUnused();
    // Of a quad's four corners, in output pixels, the pixels that it covers, if it covers them with nothing let
    // through; empty otherwise.
    Box Covered(const SDL_Vertex* corners, const PageState* page, const Painted& painted) const;
    void Prepare(const DrawList& frame);
    // Whether a convex polygon, in output pixels, may touch the square or the pixels about it that its samples reach.
    bool MayTouch(const SDL_FPoint* corners, int count, int x, int y) const;
    // The reach of the quad whose first vertex that is, in output pixels, into reachCorners_ and reachBox_; false
    // where it has none.
    bool Reach(const DrawList& frame, int firstVertex);
    void FindChanges();
    // Of each square that changed, the pixels that changed in it.
    void FindChangedPixels(bool all);
    void ClipToChanges(std::vector<Squares>& groups) const;
    Box SquareBox(int left, int top, int right, int bottom) const;
    // Clipped to the pixels that changed in them, or whole.
    void Group(const std::vector<std::uint8_t>& marked, std::vector<Squares>& into, bool clipped) const;
    // Returns how many pixels the batches that it drew were clipped to, summed.
    double Paint(const DrawList& frame, const Squares& squares, int from, int to);
    // A rectangle of output pixels, from and to, as the picture being painted places it.
    SDL_Rect Placed(int left, int top, int right, int bottom) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;  // Without a display.
    // The picture, kept from frame to frame so that only what changed is painted again; the window shows a copy. None
    // where the window's own back buffer keeps it.
    SDL_Texture* picture_ = nullptr;
    // Of each square, the batches at the bottom that stand still while those above them change, as the street's ground
    // under its passers-by.
    SDL_Texture* under_ = nullptr;
    bool underFailed_ = false;
    std::unique_ptr<FramebufferCopy> copy_;
    std::unique_ptr<PartShow> partShow_;
    int outputWidth_ = 0, outputHeight_ = 0;
    float scale_ = 1;
    Point offset_{0, 0};

    std::vector<PageState> pages_;  // Ids from 1.
    // Pages of the first picture being read, by their file's name, until it takes them.
    std::map<std::string, std::future<PageRead>> reading_;
    // The pages read ahead that have not yet been named.
    std::set<std::string> firstPages_;
    // Whether a page read ahead has been drawn since the last sweep, which looks again for those no longer drawn.
    bool firstDrawn_ = false;
    std::map<TextureId, SDL_Texture*> glyphPages_;  // Ids from GLYPH_IDS.
    TextureId nextGlyphPage_;
    int frame_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<bool> greyed_;
    std::vector<Painted> painted_;
    std::vector<Triangle> triangles_, lastTriangles_;
    std::vector<Cover> covers_, lastCovers_;
    CoversAt coversAt_, lastCoversAt_;
    std::vector<std::uint8_t> inOther_;
    std::vector<SDL_FPoint> reachCorners_;
    struct {
        float left, top, right, bottom;
    } reachBox_{};
    // Each square that each triangle touches, as the square and the triangle, in the order they are painted: this
    // frame's and the last one's.
    struct Touch {
        int square, triangle;
    };
    std::vector<Touch> touches_, lastTouches_;
    // The hashes of a frame's triangles, to find whether the other frame paints one of them too.
    struct Hashes {
        std::vector<std::uint64_t> slots;
        std::size_t mask = 0;
        bool highest = false;
        void Fill(const std::vector<Triangle>& triangles);
        bool Contains(std::uint64_t hash) const;
    };
    Hashes hashes_, lastHashes_;
    std::vector<std::uint64_t> sameNow_, sameBefore_;
    std::vector<Box> changedPixels_;
    std::vector<int> indices_;
    // What was painted over each square, as a hash of its triangles in order, after each batch: batch by batch, this
    // frame's and the last one's.
    int square_ = 1, columns_ = 0, rows_ = 0;
    std::vector<std::uint64_t> squares_, after_, lastAfter_;
    int lastBatches_ = 0;
    std::vector<Kept> kept_;
    std::vector<std::uint8_t> again_, againUnder_;
    std::vector<Squares> changed_, changedUnder_;
    std::vector<ShownPart> shown_;
    bool repaintAll_ = true;
    float repainted_ = 1;
    float redrawn_ = 0;
};

// Says why SDL failed, in one line.
std::string SdlFailure(const std::string& what);

}  // namespace ostrel
