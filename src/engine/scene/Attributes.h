#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

namespace ostrel {

// A prefab, skeleton or sprite list that is broken, or that lacks what code expects of it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "#RRGGBB", "#RRGGBBAA" or a plain name such as "white".
std::optional<Color> ParseColor(std::string_view text);

// The attributes of one element, for the components on it to read. Each Read leaves the value alone and returns
// false when the attribute is absent, and throws ContentError when it is malformed.
class Attributes {
public:
    using List = std::vector<std::pair<std::string, std::string>>;

    // The place is "FILE:LINE", for messages.
    Attributes(const List& list, std::string_view place) : list_(list), place_(place) {}

    bool Read(std::string_view name, std::string& value);
    bool Read(std::string_view name, bool& value);
    bool Read(std::string_view name, int& value);
    bool Read(std::string_view name, float& value);
    // "x y", or one number for both.
    bool Read(std::string_view name, Vec2& value);
    bool Read(std::string_view name, Color& value);
    // Numbers parted by spaces, commas or colons.
    bool Read(std::string_view name, std::vector<float>& value);
    bool Read(std::string_view name, std::vector<Vec2>& value);
    // Words parted by spaces.
    bool Read(std::string_view name, std::vector<std::string>& value);

    // An enumeration, by the names of its values in order.
    template <class Enum>
    bool Read(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
        const std::optional<int> index = ReadChoice(name, names);
        if (index) value = static_cast<Enum>(*index);
        return index.has_value();
    }

    [[noreturn]] void Fail(const std::string& cause) const;
    // An attribute that nothing has read is a misspelling.
    void RequireAllRead() const;

private:
    const std::string* Take(std::string_view name);
    std::optional<int> ReadChoice(std::string_view name, std::initializer_list<std::string_view> names);

    const List& list_;
    std::string_view place_;
    std::uint64_t read_ = 0;
};

}  // namespace ostrel
