#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/core/framework/LocalizeManager.h"
#include "game/core/framework/NumberFormat.h"

// Puts labels together from texts, text keys and numbers.
namespace ostrel::Optimizer {

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, KeyConfigText>) {
        return Localize(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberFormat::Plain(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        static_assert(!std::is_same_v<T, char>, "write a character as a string");
        return std::to_string(static_cast<long long>(value));
    } else {
        return std::string(value);
    }
}

// Replaces {0}, {1} and so on.
std::string Format(std::string_view pattern, std::initializer_list<std::string> values);

// The pieces one after another: JoinString(Localize(KeyConfigText::txt_rank_upper), " ", 5).
template <class... Pieces>
std::string JoinString(const Pieces&... pars) {
    return (std::string() + ... + ToText(pars));
}

// When a key comes first, the rest fill the placeholders of its text.
template <class... Pieces>
std::string JoinString(KeyConfigText keyConfig, const Pieces&... pars) {
    return Format(Localize(keyConfig), {ToText(pars)...});
}

}  // namespace ostrel::Optimizer
