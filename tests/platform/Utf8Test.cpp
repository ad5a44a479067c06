/*
 * Checks that text converts between UTF-8 and code points in both directions, for characters of
 * one to four bytes.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(Utf8Text, SurvivesARoundTripAndMarksBrokenBytes) {
    EXPECT_EQ(Utf8::Decode("aéกุ𝄞"), U"aéกุ𝄞");
    EXPECT_EQ(Utf8::Encode(U"aéกุ𝄞"), "aéกุ𝄞");
    // The z cuts a three-byte character short after two bytes, which give one mark together; the
    // lone 80 gives another.
    EXPECT_EQ(Utf8::Decode("\xE0\xB8z\x80"), U"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace ostrel
