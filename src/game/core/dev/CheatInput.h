#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What a developer types into the resource panel, checked: a rank that exists, an amount of diamonds that can be
// added. Anything else gives none, and the panel does nothing.
namespace ostrel::CheatInput {

std::optional<std::uint8_t> ParseRank(std::string_view text, int maxRank);
std::optional<int> ParseDiamonds(std::string_view text);

}  // namespace ostrel::CheatInput
