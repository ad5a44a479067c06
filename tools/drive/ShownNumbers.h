#pragma once

#include <optional>
#include <string_view>

// The numbers that the game shows, read as a player reads them.
namespace ostrel {

// The first whole number in a text, as in "RANK 7", "Lv.23" or "3/5"; 0 for none.
int ShownNumber(std::string_view text);

// An amount as the game writes it, from its first digit on, with its thousands' commas and its short scale: "x272",
// "35.62K", "1,204", "1.5aa" (aa to zz, then Aa to Zz, then AA to ZZ after the trillions: "Bb" is not billions). None
// for a text without a digit.
std::optional<double> ShownAmount(std::string_view text);

}  // namespace ostrel
