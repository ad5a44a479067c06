/*
 * Reads numbers out of shown text from the first digit on, either as a plain whole number or as an
 * amount scaled by a power of ten from its suffix.
 */
#include "ShownNumbers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace ostrel {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

int ShownNumber(std::string_view text) {
    const std::size_t digit = text.find_first_of("0123456789");
    if (digit == text.npos) return 0;
    int number = 0;
    // A comma or a point ends the run: "1,204" gives 1.
    for (std::size_t at = digit; at < text.size() && IsDigit(text[at]); ++at) number = number * 10 + (text[at] - '0');
    return number;
}

std::optional<double> ShownAmount(std::string_view text) {
    std::size_t at = text.find_first_of("0123456789");
    if (at == text.npos) return std::nullopt;
    std::string digits;
    for (; at < text.size() && (IsDigit(text[at]) || text[at] == '.' || text[at] == ','); ++at) {
        if (text[at] != ',') digits += text[at];
    }
    const std::string_view suffix = text.substr(at, 2);
    const auto letter = [&](std::size_t i) { return static_cast<unsigned char>(suffix[i]); };
    int power = 0;
    if (suffix.size() == 2 && std::isalpha(letter(0)) && std::tolower(letter(0)) == std::tolower(letter(1))) {
        // Each step of the second letter adds three to the power: "aa" is 15, "zz" 90, "Aa" 93,
        // "Zz" 168 and "AA" 171.
        const int from = std::islower(letter(0)) ? 15 : std::islower(letter(1)) ? 93 : 171;
        power = from + 3 * (std::tolower(letter(1)) - 'a');
    } else if (!suffix.empty()) {
        // The index plus one counts the thousands, so "35.62K" gets power 3 and gives 35620; a
        // single lower-case letter leaves the power at 0.
        static constexpr std::string_view SHORT = "KMBT";
        if (const std::size_t scale = SHORT.find(suffix[0]); scale != SHORT.npos)
            power = 3 * static_cast<int>(scale + 1);
    }
    return std::strtod(digits.c_str(), nullptr) * std::pow(10.0, power);
}

}  // namespace ostrel
