#pragma once

#include <string>
#include <string_view>

namespace ostrel::Utf8 {

// A malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

// Capitals for the Latin and Cyrillic letters; other characters stay as they are.
char32_t ToUpper(char32_t character);
// Whether the character is drawn as a part of the one before it, as Thai vowel and tone marks are.
bool IsCombining(char32_t character);

}  // namespace ostrel::Utf8
