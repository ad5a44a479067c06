/*
 * Pins down the exact texts that labels show for numbers and durations. Most tests walk a table of
 * inputs with their expected texts, so a new edge case is one more row. NumberFormat has a scaled
 * form with suffixes, a grouped form and a plain one, and TimeFormat has three styles for seconds.
 * Optimizer fills placeholders and joins pieces of different types into one text.
 */
#include <gmock/gmock.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "game/core/framework/NumberFormat.h"
#include "game/core/framework/Optimizer.h"
#include "game/core/framework/TimeFormat.h"

namespace ostrel {
namespace {

// One row of a table: an amount and the exact text expected for it.
struct Case {
    double amount;
    const char* text;
};

// The range is chosen before rounding, so 999.999 becomes "1,000" and not "1K". From 10^15 the
// suffix is a double letter for every three powers of ten: aa at 15, bb at 18, on to Aa at 93, AA
// at 171 and ZZ at 246. At 10^249 the letters run out and the text says "Bad" with the exponent.
TEST(NumberFormatTest, DefaultShowsTwoDecimalsAtMost) {
    const Case cases[] = {
        // Below 1000: rounded, half away from zero on the 15-digit text, in groups of three.
        {0, "0"},
        {0.5, "0.5"},
        {12, "12"},
        {12.5, "12.5"},
        {12.34, "12.34"},
        {1.005, "1.01"},
        {2.675, "2.68"},
        {0.005, "0.01"},
        {999.994, "999.99"},
        {999.999, "1,000"},
        // Too small to show, and small enough for an exponent with a minus.
        {0.0049, "0"},
        {1e-7, "0"},
        // From 1000: a suffix for each power of 1000, and the digits cut.
        {1000, "1K"},
        {1001, "1K"},
        {1010, "1.01K"},
        {1050, "1.05K"},
        {1100, "1.1K"},
        {1500, "1.5K"},
        {1999.99, "1.99K"},
        {10000, "10K"},
        {10500, "10.50K"},
        {12500, "12.50K"},
        {999999, "999.99K"},
        {1234567.89, "1.23M"},
        {123456789, "123.45M"},
        {4.5e9, "4.5B"},
        {7.77e12, "7.77T"},
        // From 10^15 the default text is an exponent form.
        {1e15, "1aa"},
        {1234567890123456, "1.23aa"},
        {1.5e16, "15aa"},
        {5e20, "500bb"},
        {2.5e93, "2.50Aa"},
        {1e171, "1AA"},
        {1e248, "100ZZ"},
        {1e249, "1Bad: 249"},
        // What is not a number at all.
        {std::numeric_limits<double>::quiet_NaN(), "Bad"},
        {std::numeric_limits<double>::infinity(), "Bad"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::Default(c.amount), c.text) << c.amount;
}

// The same split holds with one decimal: below 1000 the amount is rounded, so 999.96 gives
// "1,000", and above it is cut, so 1050 gives "1K" and 1.57e15 gives "1.5aa". A negative zero
// shows no sign.
TEST(NumberFormatTest, LessDetailsShowsOneDecimalAtMost) {
    const Case cases[] = {
        {0.05, "0.1"},    {12.34, "12.3"},    {999.96, "1,000"}, {1010, "1K"}, {1050, "1K"},
        {1100, "1.1K"},   {1234, "1.2K"},     {12500, "12.5K"},  {10, "10"},   {123456, "123.4K"},
        {1.5e16, "15aa"}, {1.57e15, "1.5aa"}, {0.001, "0"},      {-0.0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::FormatLessDetails(c.amount), c.text) << c.amount;
}

TEST(NumberFormatTest, DetailsKeepTheNumberAndTheSuffixApart) {
    const NumberDetail detail = NumberFormat::GetNumberDetails(1234567.89);
    // Number keeps the full amount, not the 1.23 that is shown with the suffix.
    EXPECT_EQ(detail.Number, 1234567.89);
    EXPECT_EQ(detail.FormattedNumber, "1.23");
    EXPECT_EQ(detail.Scale, "M");
    EXPECT_EQ(NumberFormat::GetNumberDetails(999).Scale, "");
}

TEST(NumberFormatTest, GroupsDigitsWithTheWedge) {
    EXPECT_EQ(NumberFormat::FormatPlusChar(0), "0");
    EXPECT_EQ(NumberFormat::FormatPlusChar(999), "999");
    EXPECT_EQ(NumberFormat::FormatPlusChar(1000), "1,000");
    EXPECT_EQ(NumberFormat::FormatPlusChar(1234567), "1,234,567");
    EXPECT_EQ(NumberFormat::FormatPlusChar(2147483647, " "), "2 147 483 647");
    EXPECT_EQ(NumberFormat::FormatPlusChar(-1234), "-1,234");
    // The sign does not count as a digit, or this would read "-,123".
    EXPECT_EQ(NumberFormat::FormatPlusChar(-123), "-123");
}

// A double is written with at most 15 significant digits, which hides the rounding error of 0.1 +
// 0.2. The exponent form starts at 10^15 and below 0.0001, with at least two digits in the
// exponent.
TEST(NumberFormatTest, PlainIsTheDefaultTextOfANumber) {
    const Case cases[] = {
        {0, "0"},
        {0.5, "0.5"},
        {1200, "1200"},
        {-3.25, "-3.25"},
        {0.1 + 0.2, "0.3"},
        {1e15, "1E+15"},
        {1.23456789012346e15, "1.23456789012346E+15"},
        {1e-5, "1E-05"},
        {0.0001, "0.0001"},
        {1e300, "1E+300"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::Plain(c.amount), c.text) << c.amount;
    // A float has its own limit of seven digits. Widened to double first, 0.1f would show its
    // error as 0.100000001490116.
    EXPECT_EQ(NumberFormat::Plain(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::Plain(12345678.f), "1.234568E+07");
}

// The device's conventions never reach a label: "." and "," stay what they are.
TEST(NumberFormatTest, TheLocaleHasNoSay) {
    // Copied into a string, because a later setlocale call may overwrite the text that the pointer
    // leads to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null for a locale that is not installed, so the second spelling is tried
    // before giving up.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE");
    EXPECT_EQ(NumberFormat::Default(1234.5), "1.23K");
    EXPECT_EQ(NumberFormat::Default(567.25), "567.25");
    EXPECT_EQ(NumberFormat::Default(4321.5 * 100), "432.15K");
    EXPECT_EQ(NumberFormat::Default(999.999), "1,000");
    EXPECT_EQ(NumberFormat::Plain(0.5), "0.5");
    // The locale belongs to the whole process and has to be put back before the skip below, or
    // later tests would run under it.
    std::setlocale(LC_ALL, previous.c_str());
    if (!german) GTEST_SKIP() << "no German locale on this machine; checked under the C locale only";
}

struct Span {
    double seconds;
    const char* colon;
    const char* space;
};

// With colons, a duration of a day or more changes from hours, minutes and seconds to days, hours
// and minutes. With spaces, the two largest units are shown and a zero one is left out: 190800 is
// 2 days and 5 hours, "2d  5h". Negative time counts as zero. A value within a millisecond of a
// full day counts as the day, while 59.4 is cut to 59.
TEST(TimeFormatTest, WritesDurationsInTwoStyles) {
    const Span cases[] = {
        {0, "00:00:00", "0s"},
        {-5, "00:00:00", "0s"},
        {9, "00:00:09", "9s"},
        {61, "00:01:01", "1m  1s"},
        {725, "00:12:05", "12m  5s"},
        {3600, "01:00:00", "1h"},
        {3661, "01:01:01", "1h  1m"},
        {11820, "03:17:00", "3h  17m"},
        {86399.9996, "01d:00h:00m", "1d"},
        {90000, "01d:01h:00m", "1d  1h"},
        {190800, "02d:05h:00m", "2d  5h"},
        {1036800, "12d:00h:00m", "12d"},
        {59.4, "00:00:59", "59s"},
    };
    for (const Span& c : cases) {
        EXPECT_EQ(TimeFormat::FormatWithColon(c.seconds), c.colon) << c.seconds;
        EXPECT_EQ(TimeFormat::FormatWithSpace(c.seconds), c.space) << c.seconds;
    }
}

// Whole days are dropped, not turned into hours: 90000 seconds are a day and an hour and read
// "1h", and exactly one day reads "0s".
TEST(TimeFormatTest, ShortcutLeavesDaysAndZerosOut) {
    const std::pair<float, const char*> cases[] = {
        {0, "0s"},      {45, "45s"},     {300, "5m"},    {723, "12m3s"}, {3601, "1h1s"},
        {3900, "1h5m"}, {7230, "2h30s"}, {43200, "12h"}, {90000, "1h"},  {86400, "0s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeFormat::FormatShortcut(seconds), text) << seconds;
}

TEST(OptimizerTest, FillsPlaceholdersAndJoinsPieces) {
    EXPECT_EQ(Optimizer::Format("{0} of {1}", {"3", "5"}), "3 of 5");
    EXPECT_EQ(Optimizer::Format("{1}{0}{1}", {"a", "b"}), "bab");
    // Doubled braces stand for literal ones, so "{{0}}" comes out as "{0}" and is not filled.
    EXPECT_EQ(Optimizer::Format("{{0}} is {0}", {"x"}), "{0} is x");
    // A placeholder without an argument, or with a name instead of a number, stays as it is
    // written.
    EXPECT_EQ(Optimizer::Format("{2} stays, {x} too", {"a"}), "{2} stays, {x} too");
    EXPECT_EQ(Optimizer::JoinString("Lv. ", 5, " x", 1.5, "/", 2.f), "Lv. 5 x1.5/2");
}

}  // namespace
}  // namespace ostrel
