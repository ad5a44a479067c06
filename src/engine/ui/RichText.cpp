/*
 * Cuts tagged text into plain characters and one look for each. The constructor walks the string
 * piece by piece and hands each to a Parser, which appends to the RichText it was given and keeps
 * stacks of the open colours and sizes. Characters and Looks grow together, so an index into one
 * is valid in the other.
 */
#include "engine/ui/RichText.h"

#include <charconv>

#include "engine/scene/Attributes.h"
#include "platform/Utf8.h"

namespace ostrel {

namespace {

// Only leading digits are read, so "24px" gives 24; a negative or overflowing number gives
// nothing, and its tag then stays as text.
std::optional<int> ParseNumber(std::string_view text) {
    int number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    return result.ec == std::errc{} && number >= 0 ? std::optional(number) : std::nullopt;
}

class Parser {
public:
    explicit Parser(RichText& text) : text_(text) {}

    void Add(std::string_view plain) {
        text_.Characters += Utf8::Decode(plain);
        text_.Looks.resize(text_.Characters.size(), {tints_.back(), sizes_.back()});
    }

    // Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") return true;
        if (tag == "/color") return Close(tints_);
        if (tag == "/size") return Close(sizes_);

        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (const auto color = tag.starts_with("color=") ? ParseColor(value) : std::nullopt) {
            tints_.push_back(color);
        } else if (const auto size = tag.starts_with("size=") ? ParseNumber(value) : std::nullopt) {
            sizes_.push_back(static_cast<float>(*size));
        } else if (const auto index = tag.starts_with("sprite=") ? ParseNumber(value) : std::nullopt) {
            text_.Characters += RichText::SPRITE;
            text_.Looks.push_back({std::nullopt, sizes_.back(), *index});
        } else {
            return false;
        }
        return true;
    }

private:
    template <class T>
    static bool Close(std::vector<T>& open) {
        // The bottom entry is the default and stays, so back() is valid even after a closing tag
        // that had nothing to close.
        if (open.size() > 1) open.pop_back();
        return true;
    }

    RichText& text_;
    std::vector<std::optional<Color>> tints_{std::nullopt};
    std::vector<float> sizes_{0};
};

}  // namespace

RichText::RichText(std::string_view tagged) {
    Parser parser(*this);
    while (!tagged.empty()) {
        const std::size_t close = tagged.front() == '<' ? tagged.find('>') : tagged.npos;
        if (close != tagged.npos && parser.Apply(tagged.substr(1, close - 1))) {
            tagged.remove_prefix(close + 1);
        } else {
            // The search starts at 1 to get past a '<' that opens no tag: "<2 <b>x" gives "<2 ",
            // then the tag, then "x".
            const std::string_view plain = tagged.substr(0, tagged.find('<', 1));
            parser.Add(plain);
            tagged.remove_prefix(plain.size());
        }
    }
}

}  // namespace ostrel
