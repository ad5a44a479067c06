#include "game/core/dev/CheatInput.h"

#include <charconv>
#include <limits>

namespace ostrel::CheatInput {

namespace {

// The whole text as a decimal number; none when anything else stands there or it does not fit.
std::optional<long long> Whole(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::uint8_t> ParseRank(std::string_view text, int maxRank) {
    const std::optional<long long> rank = Whole(text);
    if (!rank || *rank < 1 || *rank > maxRank || *rank > std::numeric_limits<std::uint8_t>::max()) return std::nullopt;
    return static_cast<std::uint8_t>(*rank);
}

std::optional<int> ParseAmount(std::string_view text) {
    const std::optional<long long> amount = Whole(text);
    if (!amount || *amount < 1 || *amount >= std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*amount);
}

}  // namespace ostrel::CheatInput
