#include "stage/Trace.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace stage {
namespace {

/// The characters that a terminal doesn't show as themselves: the controls, which break a line or steer
/// the terminal, the separators of lines and paragraphs, and the invisible marks of format, which can turn
/// a part of a line around or hide it. Each range runs from its first to its last.
constexpr std::array<std::pair<char32_t, char32_t>, 22> unshown{{
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
}};

bool isShown(char32_t character) {
    return std::ranges::none_of(unshown, [character](const auto& range) {
        return range.first <= character && character <= range.second;
    });
}

/// A character in UTF-8, and the number of its bytes.
struct Character {
    char32_t number;
    std::size_t length;
};

/// The character that `text` begins with. None for a byte that isn't the start of a whole one: a stray
/// byte, a sequence cut short, a character written longer than it need be, half of a UTF-16 pair, or a
/// number beyond Unicode.
std::optional<Character> characterAt(std::string_view text) {
    const auto byteAt = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byteAt(0);
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || text.size() < length) return std::nullopt;
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byteAt(at) & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byteAt(at) & 0x3F);
    }
    constexpr std::array<char32_t, 5> least{0, 0, 0x80, 0x800, 0x10000};
    const bool isCharacter =
        character >= least[length] && character <= 0x10FFFF && !(character >= 0xD800 && character <= 0xDFFF);
    if (!isCharacter) return std::nullopt;
    return Character{character, length};
}

}  // namespace

std::string printable(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto character = characterAt(text);
        const std::size_t length = character ? character->length : 1;
        result += character && isShown(character->number) ? text.substr(0, length) : "?";
        text.remove_prefix(length);
    }
    return result;
}

}  // namespace stage
