// The drive's players read amounts off the screen to choose what to buy and whom to seat: a misread scale sends them
// saving for a business forever, or seating the wrong capo.
#include <gtest/gtest.h>

#include <cmath>

#include "ShownNumbers.h"
#include "game/core/framework/NumberFormat.h"

namespace ostrel {
namespace {

TEST(ShownNumbers, WholeNumbersAreReadFromTheirFirstDigit) {
    const std::pair<const char*, int> cases[] = {
        {"RANK 7", 7}, {"Lv.23", 23}, {"12/20", 12}, {"x56", 56}, {"Free", 0}, {"", 0},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ShownNumber(text), number) << text;
}

TEST(ShownNumbers, AmountsKeepTheirScale) {
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12.5}, {"1,204", 1204}, {"x272", 272},     {"35.62K", 35.62e3},     {"1.23M", 1.23e6},
        {"4B", 4e9},    {"2T", 2e12},    {"1.5aa", 1.5e15}, {"4.67bb", 4.67e18},     {"79.14ee", 79.14e27},
        {"3Bb", 3e96},  {"2AA", 2e171},  {"9zz", 9e90},     {"410.84ee", 410.84e27}, {"3.01dd/s", 3.01e24},
    };
    for (const auto& [text, amount] : cases) {
        const std::optional<double> read = ShownAmount(text);
        ASSERT_TRUE(read) << text;
        EXPECT_NEAR(*read / amount, 1, 1e-12) << text;
    }
    EXPECT_FALSE(ShownAmount("Free"));
    EXPECT_FALSE(ShownAmount(""));
}

// What the game writes, at every scale it has, reads back within the rounding of its two decimals.
TEST(ShownNumbers, WhatTheGameWritesReadsBack) {
    for (int power = 0; power <= 240; ++power) {
        const double amount = 1.2345 * std::pow(10.0, power);
        const std::string shown = NumberFormat::Default(amount);
        const std::optional<double> read = ShownAmount(shown);
        ASSERT_TRUE(read) << shown;
        EXPECT_NEAR(*read / amount, 1, 0.01) << shown;
    }
}

}  // namespace
}  // namespace ostrel
