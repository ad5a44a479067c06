#include "game/core/framework/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace ostrel::NumberFormat {

namespace {

// Powers of ten with fewer integer digits than this get no suffix.
constexpr int lowestScale = 3;
// What an amount gets that cannot be written at all.
constexpr const char* BAD = "Bad";

// The suffix of each power of ten that is a multiple of 3: K, M, B, T, then aa to zz, Aa to Zz and AA to ZZ.
const std::map<int, std::string>& Scales() {
    static const std::map<int, std::string> scales = [] {
        std::map<int, std::string> table{{3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}};
        for (int letter = 0; letter < 26; ++letter) {
            const char lower = static_cast<char>('a' + letter), upper = static_cast<char>('A' + letter);
            table[15 + 3 * letter] = {lower, lower};
            table[93 + 3 * letter] = {upper, lower};
            table[171 + 3 * letter] = {upper, upper};
        }
        return table;
    }();
    return scales;
}

// Significant digits, in the way the default text of a number is written: at most `precision` of them, trailing
// zeros dropped, and the exponent form from 10^precision up and below 10^-4.
std::string Write(double number, int precision) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0) return "0";

    // to_chars, unlike printf, pays no heed to the locale.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                       std::chars_format::scientific, precision - 1);
    const std::string scientific(buffer.data(), written.ptr);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
        if (scientific[i] != '.') digits += scientific[i];
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    if (exponent >= precision || exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) text += "0";
        return text + std::to_string(magnitude);
    }
    if (exponent < 0) return text + "0." + std::string(-exponent - 1, '0') + digits;
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) return text + digits + std::string(integerDigits - digits.size(), '0');
    return text + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

// The number of integer digits of a default text, the minus sign counted as one: 1E+15 has 16.
int DigitCount(const std::string& sNum) {
    if (sNum.find('+') != std::string::npos) return std::atoi(sNum.c_str() + sNum.find('E') + 1) + 1;
    const std::size_t point = sNum.find('.');
    return static_cast<int>(point == std::string::npos ? sNum.size() : point);
}

// A plain default text rounded to so many decimals, half away from zero, with its integer digits grouped:
// "1.005" gives "1.01", "999.999" gives "1,000.00".
std::string RoundGrouped(const std::string& text, int decimals) {
    const bool negative = text[0] == '-';
    const std::size_t point = text.find('.');
    std::string whole =
        text.substr(negative ? 1 : 0, point == std::string::npos ? std::string::npos : point - (negative ? 1 : 0));
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    const bool roundUp = static_cast<int>(fraction.size()) > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');

    std::string digits = whole + fraction;
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i];
        }
    }
    whole = digits.substr(0, digits.size() - decimals);
    fraction = digits.substr(digits.size() - decimals);

    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (negative && !zero ? "-" : "") + grouped + (decimals > 0 ? "." + fraction : "");
}

// Drops the decimals that are zeros from the end: "12.50" gives "12.5", "12.00" gives "12".
std::string TrimZeros(std::string text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// The shared shape of both formatters; they differ in the number of decimals and in how they cut a mantissa.
template <class Mantissa>
NumberDetail Details(double money, int decimals, Mantissa mantissa) {
    if (!std::isfinite(money)) return {money, BAD, ""};
    // Below the smallest amount that shows; also what keeps the exponent form of tiny amounts out.
    if (std::fabs(money) < 0.005) return {money, "0", ""};

    const std::string s = Plain(money);
    const int a = DigitCount(s) - 1;
    if (a < lowestScale) return {money, TrimZeros(RoundGrouped(s, decimals)), ""};

    const auto scale = Scales().find(a - a % 3);
    const std::string suffix = scale != Scales().end() ? scale->second : "Bad: " + std::to_string(a);
    const int k = a % 3 + 1;
    return {money, mantissa(s, k), suffix};
}

// The digits of an exponent form without its point, long enough for k integer digits and two decimals.
std::string MantissaDigits(const std::string& s, int k) {
    std::string mantissa = s.substr(0, s.find('E'));
    while (static_cast<int>(mantissa.size()) < k + 3) mantissa += '0';
    std::erase(mantissa, '.');
    return mantissa;
}

}  // namespace

std::string Plain(double number) { return Write(number, 15); }
std::string Plain(float number) { return Write(number, 7); }

NumberDetail GetNumberDetails(double money) {
    return Details(money, 2, [](const std::string& s, int k) {
        if (s.find('E') != std::string::npos) {
            const std::string digits = MantissaDigits(s, k);
            std::string text = digits.substr(0, k) + "." + digits.substr(k, 2);
            if (text.ends_with(".00")) text.resize(text.size() - 3);
            return text;
        }
        // The digits are cut, never rounded: a label never shows more than the player has.
        if (k > 1) return s.substr(0, k) + (s.substr(k, 2) == "00" ? "" : "." + s.substr(k, 2));
        if (s.substr(1, 2) == "00") return s.substr(0, 1);
        return s.substr(0, 1) + "." + s[1] + (s[2] == '0' ? "" : std::string(1, s[2]));
    });
}

NumberDetail GetNumberLessDetails(double money) {
    return Details(money, 1, [](const std::string& s, int k) {
        if (s.find('E') != std::string::npos) {
            const std::string digits = MantissaDigits(s, k);
            return digits.substr(0, k) + (digits[k] == '0' ? "" : "." + digits.substr(k, 1));
        }
        return s.substr(0, k) + (s[k] == '0' ? "" : "." + s.substr(k, 1));
    });
}

std::string Default(double unformatted) {
    const NumberDetail detail = GetNumberDetails(unformatted);
    return detail.FormattedNumber + detail.Scale;
}

std::string FormatLessDetails(double unformatted) {
    const NumberDetail detail = GetNumberLessDetails(unformatted);
    return detail.FormattedNumber + detail.Scale;
}

std::string FormatPlusChar(std::int64_t m, std::string_view wedge) {
    // The sign stays out of the groups, so that -123 is not written "-,123".
    const std::uint64_t magnitude = m < 0 ? 0 - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
    std::string rest = std::to_string(magnitude), groups;
    while (rest.size() > 3) {
        groups = std::string(wedge) + rest.substr(rest.size() - 3) + groups;
        rest.resize(rest.size() - 3);
    }
    return (m < 0 ? "-" : "") + rest + groups;
}

}  // namespace ostrel::NumberFormat
