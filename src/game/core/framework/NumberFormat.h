#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel {

struct NumberDetail {
    double Number = 0;
    std::string FormattedNumber, Scale;
};

// Writes amounts short enough for a label: 12.5, 1.23M, 15aa. No locale has a say in it.
namespace NumberFormat {
// With two decimals at most; and with one.
std::string Default(double unformatted);
std::string FormatLessDetails(double unformatted);
NumberDetail GetNumberDetails(double money);
NumberDetail GetNumberLessDetails(double money);

// In groups of three: 1,234,567.
std::string FormatPlusChar(std::int64_t m, std::string_view wedge = ",");
// Unabridged, to 15 significant digits (7 for a float): 0.5, 1200, 1E+15.
std::string Plain(double number);
std::string Plain(float number);
}  // namespace NumberFormat

}  // namespace ostrel
