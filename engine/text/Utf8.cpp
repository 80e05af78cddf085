/*
 * Decodes UTF-8 by taking one character at a time off the front of a view until it is empty. Each
 * step removes at least one byte, so the loop ends on any input.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// The first character that needs a sequence of 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> kFirstOfLength{0x80, 0x800, 0x10000};

int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

char32_t takeCharacter(std::string_view& text) {
    const int length = leadingOnes(text.front());
    // Drops the length bits: 0xC3 has two leading ones and leaves 3, and a following 0xA9 then
    // makes 3 << 6 | 0x29 = 0xE9.
    char32_t character = static_cast<unsigned char>(text.front()) & (0xFF >> length);
    text.remove_prefix(1);
    if (length == 0) {
        return character;
    }
    if (length == 1 || length > 4) {
        return kReplacement;
    }
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks a sequence stays in the text and starts the next character.
        if (text.empty() || leadingOnes(text.front()) != 1) {
            return kReplacement;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms, such as 0xC0 0x80 for 0.
    return character >= kFirstOfLength[length - 2] && character <= kLastCharacter ? character : kReplacement;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += takeCharacter(text);
    }
    return characters;
}

} // namespace engine
