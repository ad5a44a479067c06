#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What a developer types into the resource panel, checked: a rank that exists, an amount (of diamonds, cards, cigars
// or stash items) from 1 to below the int range. Anything else gives none, and the panel does nothing.
namespace ostrel::CheatInput {

std::optional<std::uint8_t> ParseRank(std::string_view text, int maxRank);
std::optional<int> ParseAmount(std::string_view text);

}  // namespace ostrel::CheatInput
