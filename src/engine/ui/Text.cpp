/*
 * Draws a label from glyph pictures that are laid out and rasterised on demand. A new text goes
 * through Show to Changed, which forgets the box; LaidOut then lays out again when the box differs
 * from the node's size, and forgets the generation; Paint and Ink rasterise when the generation
 * differs from the fonts'. So each step invalidates the next, and a change that alters the layout
 * has to reset the box. Colours are applied while painting and need neither.
 */
#include "engine/ui/Text.h"

#include "engine/render/Painter.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextLayout.h"
#include "platform/Utf8.h"

namespace ostrel {

OSTREL_COMPONENT(Text);

namespace {

constexpr float OUTLINE_SHARE = 0.08f;
constexpr float SHADOW_DROP = 3;

// 33 gives 24, and 60 gives 30 rather than 45.
float SmallestSize(float size) { return std::min(30.f, std::floor(size * 0.75f)); }

Fonts& PlatformFonts() { return *Application::GetPlatform().fonts; }

}  // namespace

// The layout and the glyph pictures are made only when somebody looks, so a label costs little to change.
struct Text::Cache {
    struct Quad {
        int character;
        Rect rect, uv;
        TextureId texture;
        std::optional<Color> tint;
    };

    void Rasterise(bool outlined);
    void AddGlyph(std::vector<Quad>& quads, const TextLayout::Cluster& cluster, int outline) const;
    void AddSprite(const TextLayout::Cluster& cluster);

    TextStyle style;
    TextLayout layout;
    // The node size the layout was made for; empty means that it has to be made again.
    std::optional<Vec2> box;
    // The fonts' generation that the quads belong to; empty forces Rasterise.
    std::optional<int> generation;
    std::vector<Quad> outlines, faces;
};

void Text::Cache::Rasterise(bool outlined) {
    // Read before the glyphs are made: should making them change it, the next look rasterises
    // again instead of using stale pictures.
    generation = PlatformFonts().Generation();
    outlines.clear();
    faces.clear();
    for (const TextLayout::Cluster& cluster : layout.Clusters()) {
        // Sprites go to the faces alone and get no outline.
        if (layout.Content().Looks[cluster.First].SpriteIndex >= 0) {
            AddSprite(cluster);
        } else if (cluster.Visible) {
            AddGlyph(faces, cluster, 0);
            if (outlined)
                AddGlyph(outlines, cluster, std::max(2, static_cast<int>(std::lround(cluster.Size * OUTLINE_SHARE))));
        }
    }
}

void Text::Cache::AddGlyph(std::vector<Quad>& quads, const TextLayout::Cluster& cluster, int outline) const {
    const RichText& content = layout.Content();
    const GlyphImage glyph = PlatformFonts().Rasterise(
        style.Face, std::u32string_view(content.Characters).substr(cluster.First, cluster.Length),
        static_cast<int>(std::lround(cluster.Size)), outline);
    // top counts downwards from the baseline: with top -24 and height 30, the picture begins 6
    // below it.
    const Vec2 bottomLeft = cluster.Pen + Vec2{glyph.left, -glyph.top - glyph.height};
    quads.push_back({cluster.First,
                     {bottomLeft, bottomLeft + Vec2{glyph.width, glyph.height}},
                     {{glyph.u0, glyph.v0}, {glyph.u1, glyph.v1}},
                     glyph.texture,
                     content.Looks[cluster.First].Tint});
}

void Text::Cache::AddSprite(const TextLayout::Cluster& cluster) {
    const Sprite* sprite = Sprites::Get("inline_" + std::to_string(layout.Content().Looks[cluster.First].SpriteIndex));
    // Without a picture nothing is painted, though the layout has kept its room.
    if (!sprite) return;
    const Vec2 centre = cluster.Pen + Vec2{cluster.Size, cluster.Size} / 2;
    // The longer side fills the square: 64 by 32 at size 40 becomes 40 by 20.
    const Vec2 half = sprite->Size * (cluster.Size / 2 / std::max(sprite->Size.x, sprite->Size.y));
    // A tint of its own keeps the label's colour off the picture.
    faces.push_back({cluster.First, {centre - half, centre + half}, sprite->Uv, sprite->Texture, Color{}});
}

void TextSource::Refresh() {
    for (Text* text : Scene::instance().Root().GetAll<Text>()) {
        if (text->builder_) text->Show(text->builder_());
    }
}

// Defined here, where Cache is complete, as unique_ptr needs that to delete it.
Text::Text() : cache_(std::make_unique<Cache>()) {}
Text::~Text() = default;

void Text::Configure(Attributes& attributes) {
    TextStyle& style = cache_->style;
    attributes.Read("font", style.Face, {"display", "body"});
    attributes.Read("fontSize", style.Size);
    if (!attributes.Read("minSize", style.MinSize)) style.MinSize = SmallestSize(style.Size);
    attributes.Read("caps", style.Capitals);
    int across = 1, up = 1;
    attributes.Read("align", across, {"left", "center", "right"});
    attributes.Read("valign", up, {"bottom", "middle", "top"});
    style.Align = Vec2{static_cast<float>(across), static_cast<float>(up)} / 2;

    attributes.Read("color", color_);
    attributes.Read("outline", outline_);
    attributes.Read("shadow", shadow_);
    attributes.Read("grow", grow_, {"none", "width", "height"});
    // Kept before growing changes the node's width, or each text would be limited by the one
    // before.
    widthLimit_ = GetNode().Size().x;
    attributes.Read("text", text_);
    // A key wins over text. It is captured by copy, since the builder outlives this call, and
    // Lookup is fetched anew each time.
    if (std::string key; attributes.Read("key", key)) SetBuilder([key] { return TextSource::instance().Lookup(key); });
}

void Text::SetOutline(Color outline) {
    // The outline's glyphs are drawn once with the others, or not at all.
    if ((outline.a > 0) != (outline_.a > 0)) cache_->generation.reset();
    outline_ = outline;
}

void Text::OnEnable() {
    // Changed does not size the node while the label is disabled, so that is made up for here.
    if (grow_ != Grow::None) Changed();
}

void Text::SetText(std::string_view text) {
    // Otherwise the next Refresh would put the builder's text back.
    builder_ = nullptr;
    Show(text);
}

void Text::SetBuilder(std::function<std::string()> builder) {
    builder_ = std::move(builder);
    Show(builder_());
}

void Text::Show(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Changed();
}

void Text::Changed() {
    cache_->box.reset();
    if (grow_ == Grow::None || !IsEnabled()) return;
    const Vec2 size = GetNode().Size();
    // A height of 0 is no limit, so Extent tells the height that the wrapped text needs.
    const Vec2 room = grow_ == Grow::Width ? Vec2{widthLimit_, size.y} : Vec2{size.x, 0};
    const Vec2 extent = TextLayout(text_, cache_->style, room, PlatformFonts()).Extent();
    GetNode().SetSize(grow_ == Grow::Width ? Vec2{extent.x, size.y} : Vec2{size.x, extent.y});
}

Text::Cache& Text::LaidOut() const {
    const Vec2 box = GetNode().Size();
    if (cache_->box != box) {
        cache_->box = box;
        cache_->layout = TextLayout(text_, cache_->style, box, PlatformFonts());
        cache_->generation.reset();
    }
    return *cache_;
}

std::string Text::PlainText() const {
    std::u32string characters = RichText(text_).Characters;
    std::erase(characters, RichText::SPRITE);
    return Utf8::Encode(characters);
}

Vec2 Text::MeasuredSize() const { return LaidOut().layout.Extent(); }
bool Text::Overflows() const { return LaidOut().layout.Overflows(); }

Rect Text::Ink() const {
    Cache& cache = LaidOut();
    if (cache.generation != PlatformFonts().Generation()) cache.Rasterise(outline_.a > 0);
    std::optional<Rect> ink;
    for (const Cache::Quad& quad : cache.faces) {
        // Quads are in text order, so the first one too far ends the loop; a count of 3 shows
        // characters 0 to 2.
        if (visibleCharacters_ >= 0 && quad.character >= visibleCharacters_) break;
        ink = ink ? ink->Union(quad.rect) : quad.rect;
    }
    return ink.value_or(Rect{});
}

std::vector<std::string> Text::Lines() const {
    const TextLayout& layout = LaidOut().layout;
    const std::u32string& characters = layout.Content().Characters;
    std::vector<std::u32string> lines;
    std::optional<float> baseline;
    for (const TextLayout::Cluster& cluster : layout.Clusters()) {
        if (cluster.Pen.y != baseline) lines.emplace_back();
        baseline = cluster.Pen.y;
        for (int i = cluster.First; i < cluster.First + cluster.Length; ++i)
            if (characters[i] != RichText::SPRITE) lines.back() += characters[i];
    }
    std::vector<std::string> encoded;
    for (const std::u32string& line : lines) encoded.push_back(Utf8::Encode(line));
    return encoded;
}

void Text::Paint(Painter& painter) const {
    const bool boxed = !painter.Box().IsEmpty();
    // Asked before LaidOut, so that a label out of sight costs no layout.
    if (text_.empty() || (boxed && !painter.CanSee(cache_->style.Size * 2))) return;
    Cache& cache = LaidOut();
    const bool outlined = outline_.a > 0;
    if (cache.generation != PlatformFonts().Generation()) cache.Rasterise(outlined);

    const auto draw = [&](const std::vector<Cache::Quad>& quads, Color color, float drop, bool tagsTint) {
        const Vec2 offset = painter.Box().Min - Vec2{0, drop};
        for (const Cache::Quad& quad : quads) {
            if (visibleCharacters_ >= 0 && quad.character >= visibleCharacters_) break;
            Color tint = tagsTint ? quad.tint.value_or(color) : color;
            // Fading the label fades everything: at alpha 0.5 a shadow of 0.6 is drawn at 0.3.
            // Glyphs without a tint already carry the alpha of color_ and must not be multiplied
            // twice.
            if (!tagsTint || quad.tint) tint.a *= color_.a;
            painter.DrawRect({quad.rect.Min + offset, quad.rect.Max + offset}, quad.uv, {quad.texture, tint});
        }
    };
    // An outlined text casts the shadow of its wider outline.
    if (shadow_.a > 0) draw(outlined ? cache.outlines : cache.faces, shadow_, SHADOW_DROP, false);
    if (outlined) draw(cache.outlines, outline_, 0, false);
    draw(cache.faces, color_, 0, true);
}

}  // namespace ostrel
