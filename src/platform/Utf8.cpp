/*
 * Converts between UTF-8 bytes and code points, and answers questions about single characters from
 * fixed ranges, with no locale or stored state.
 */
#include "platform/Utf8.h"

#include <bit>

namespace ostrel::Utf8 {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;
bool Within(char32_t character, char32_t first, char32_t last) { return character >= first && character <= last; }
}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence's length. For é, bytes C3 A9, there are two, so
        // one more byte is missing, and 0x03 << 6 | 0x29 gives 0xE9.
        const int ones = std::countl_one(lead);
        char32_t character = lead & 0x7F >> ones;
        int missing = ones == 0 ? 0 : ones - 1;
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        // One leading one marks a stray continuation byte. A sequence cut short gives a single
        // replacement, and the byte that broke it is read next as a lead.
        characters += ones == 1 || ones > 4 || missing > 0 ? REPLACEMENT : character;
    }
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The cast keeps the low byte: for one following byte, 0xFF80 >> 1 is 0x7FC0, which leaves
        // the marker C0.
        const unsigned lead = following == 0 ? 0 : 0xFF80u >> following;
        bytes += static_cast<char>(lead | character >> 6 * following);
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

char32_t ToUpper(char32_t character) {
    if (Within(character, U'a', U'z') || Within(character, U'а', U'я')) return character - 0x20;
    // ÷ lies among these letters, and subtracting 0x20 would turn it into ×.
    if (Within(character, U'à', U'þ') && character != U'÷') return character - 0x20;
    if (character == U'ё') return U'Ё';
    if (character == U'œ') return U'Œ';
    return character;
}

bool IsCombining(char32_t character) {
    return Within(character, 0x300, 0x36F) || character == 0xE31 || Within(character, 0xE33, 0xE3A) ||
           Within(character, 0xE47, 0xE4E);
}

}  // namespace ostrel::Utf8
