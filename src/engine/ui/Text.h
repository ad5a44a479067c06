#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Singleton.h"
#include "engine/scene/Component.h"

namespace ostrel {

// Where labels get the text of their key. The game sets the lookup, and calls Refresh when the language changes.
class TextSource : public Singleton<TextSource> {
public:
    std::function<std::string(std::string_view key)> Lookup = [](std::string_view key) { return std::string(key); };
    void Refresh();
};

// A label in its node's rectangle. A text that is too long shrinks to the minimum size, then wraps; in a box that is
// high enough for more lines it wraps first. It understands <color=#RRGGBB>, <size=N>, <b>, <i> and <sprite=N>, which
// is the sprite "inline_N".
//
// Attributes: text, or key (follows the language); font ("display", "body"); fontSize; minSize; color; caps;
//   outline (its colour); shadow (its colour); align ("left", "center", "right"); valign ("top", "middle", "bottom");
//   grow: "width" or "height" sizes the node to the text, the width up to the size given; for use in a Stack.
class Text : public Component {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    // Shows what the builder returns, now and after every change of language, until the next SetText. The builder
    // may capture the component whose prefab this label is a part of.
    void SetBuilder(std::function<std::string()> builder);
    // The text without its tags.
    std::string PlainText() const;

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Transparent for none.
    Color GetOutline() const { return outline_; }
    void SetOutline(Color outline);

    // For typing a text out: the layout is that of the whole, and only so many characters show. Negative shows all.
    void SetVisibleCharacters(int count) { visibleCharacters_ = count; }
    int VisibleCharacters() const { return visibleCharacters_; }

    // What the text takes up as it is laid out.
    Vec2 MeasuredSize() const;
    bool Overflows() const;
    // Where its letters are painted, from the bottom left of its box: the glyphs' own pictures, which may reach
    // beyond what the layout measured. Empty when nothing is painted.
    Rect Ink() const;
    // The lines as they are laid out, top first, without tags or inline sprites.
    std::vector<std::string> Lines() const;

private:
    friend class TextSource;
    enum class Grow { None, Width, Height };
    struct Cache;

    void Configure(Attributes& attributes) override;
    void OnEnable() override;
    void Paint(Painter& painter) const override;
    bool PaintedOnlyWhenSeen() const override { return true; }
    void Show(std::string_view text);
    void Changed();
    Cache& LaidOut() const;

    std::string text_;
    std::function<std::string()> builder_;
    std::unique_ptr<Cache> cache_;
    Color color_, outline_{0, 0, 0, 0}, shadow_{0, 0, 0, 0};
    Grow grow_ = Grow::None;
    float widthLimit_ = 0;
    int visibleCharacters_ = -1;
};

}  // namespace ostrel
