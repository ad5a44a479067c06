/*
 * Turns the text of an element's attributes into typed values. Take finds an attribute by name and
 * marks it as read, and the typed reads then parse its text. A missing attribute leaves the
 * caller's value as it was, so a default set beforehand holds, whereas text that does not parse
 * ends in a ContentError from Fail. RequireAllRead belongs after the last read, as it throws for
 * an attribute that has not been asked for by then.
 */
#include "engine/scene/Attributes.h"

#include <charconv>

namespace ostrel {

namespace {

// Runs of separators count as one, so "4, 8" gives "4" and "8", and empty text gives no word.
// After the last word end is npos: substr then stops at the end of the text, and the next search
// returns npos, which ends the loop.
template <class Visit>
void ForEachWord(std::string_view text, std::string_view separators, Visit visit) {
    for (std::size_t at = text.find_first_not_of(separators); at != text.npos;) {
        const std::size_t end = text.find_first_of(separators, at);
        visit(text.substr(at, end - at));
        at = text.find_first_not_of(separators, end);
    }
}

template <class Number, class... Base>
bool Parse(std::string_view text, Number& number, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    // The number must take up the whole text: "12px" stops at the p and fails, as do empty text
    // and a leading space.
    return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> NAMED[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF4A4A},    {"green", 0x2FA84A}, {"lime", 0x7CF08A},
        {"blue", 0x3C9BE8},  {"yellow", 0xFFE04A}, {"orange", 0xF2A224}, {"cyan", 0x4FE8E0},  {"grey", 0x9A9AA4},
    };
    for (const auto& [name, rgb] : NAMED) {
        if (name == text) return Color::Hex(rgb);
    }
    // Eight digits carry the alpha in their last two: "#FF000080" gives the colour FF0000 with an
    // alpha of 128 / 255. Other lengths, such as "#FFF", parse as a number but are refused at the
    // end.
    std::uint32_t bits = 0;
    if (!text.starts_with('#') || !Parse(text.substr(1), bits, 16)) return std::nullopt;
    if (text.size() == 7) return Color::Hex(bits);
    if (text.size() == 9) return Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
    return std::nullopt;
}

// The first attribute of that name wins. The result points into the list, and is null when the
// name is absent.
const std::string* Attributes::Take(std::string_view name) {
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (list_[i].first.size() != name.size() || list_[i].first != name) continue;
        // One bit stands for each of the first 64 attributes, and the bound keeps the shift within
        // the word. Later ones are still found, but RequireAllRead passes over them.
        if (i < 64) read_ |= std::uint64_t{1} << i;
        return &list_[i].second;
    }
    return nullptr;
}

bool Attributes::Read(std::string_view name, std::string& value) {
    const std::string* text = Take(name);
    if (text) value = *text;
    return text;
}

bool Attributes::Read(std::string_view name, bool& value) { return Read(name, value, {"false", "true"}); }

bool Attributes::Read(std::string_view name, int& value) {
    const std::string* text = Take(name);
    if (text && !Parse(*text, value)) Fail(std::string(name) + " must be a whole number");
    return text;
}

bool Attributes::Read(std::string_view name, float& value) {
    const std::string* text = Take(name);
    if (text && !Parse(*text, value)) Fail(std::string(name) + " must be a number");
    return text;
}

bool Attributes::Read(std::string_view name, std::vector<float>& value) {
    const std::string* text = Take(name);
    if (!text) return false;
    value.clear();
    // A colon or comma separates as a space does, so "1:2" is two numbers. Text with separators
    // alone gives an empty list and still counts as present.
    ForEachWord(*text, " ,:\n", [&](std::string_view word) {
        if (!Parse(word, value.emplace_back())) Fail(std::string(name) + " must be numbers");
    });
    return true;
}

bool Attributes::Read(std::string_view name, Vec2& value) {
    std::vector<float> numbers;
    if (!Read(name, numbers)) return false;
    if (numbers.empty() || numbers.size() > 2) Fail(std::string(name) + " must be one number or two");
    // With a single number, front and back are the same element, so "2" gives {2, 2}.
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Attributes::Read(std::string_view name, std::vector<Vec2>& value) {
    std::vector<float> numbers;
    if (!Read(name, numbers)) return false;
    // An odd count is refused first, because the loop below reads numbers[i + 1].
    if (numbers.size() % 2 != 0) Fail(std::string(name) + " must be pairs of numbers");
    value.clear();
    for (std::size_t i = 0; i < numbers.size(); i += 2) value.push_back({numbers[i], numbers[i + 1]});
    return true;
}

bool Attributes::Read(std::string_view name, Color& value) {
    const std::string* text = Take(name);
    if (!text) return false;
    const std::optional<Color> color = ParseColor(*text);
    // Fail throws, so the colour is there to be read on the next line.
    if (!color) Fail(std::string(name) + " must be a colour such as #FFF3D6");
    value = *color;
    return true;
}

bool Attributes::Read(std::string_view name, std::vector<std::string>& value) {
    const std::string* text = Take(name);
    if (!text) return false;
    value.clear();
    // Commas and colons do not separate here, so they may be part of a word.
    ForEachWord(*text, " \n", [&](std::string_view word) { value.emplace_back(word); });
    return true;
}

// The result is the place in names, so their order must match what the caller makes of the number.
// The match is exact, upper and lower case included. Nothing is returned after Fail, because it
// always throws.
std::optional<int> Attributes::ReadChoice(std::string_view name, std::initializer_list<std::string_view> names) {
    const std::string* text = Take(name);
    if (!text) return std::nullopt;
    const auto found = std::ranges::find(names, *text);
    if (found != names.end()) return static_cast<int>(found - names.begin());

    std::string cause = std::string(name) + " must be one of:";
    for (const std::string_view choice : names) (cause += ' ') += choice;
    Fail(cause);
}

void Attributes::Fail(const std::string& cause) const { throw ContentError(std::string(place_) + ": " + cause); }

void Attributes::RequireAllRead() const {
    for (std::size_t i = 0; i < list_.size() && i < 64; ++i) {
        if (!(read_ >> i & 1)) Fail("unknown attribute " + list_[i].first);
    }
}

}  // namespace ostrel
