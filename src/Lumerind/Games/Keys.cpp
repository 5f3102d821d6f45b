/*
 * Builds number ranges and limits, and reads numbers from card texts.
 */
#include "Lumerind/Games/Keys.h"

#include <charconv>

namespace Lumerind::Games {

Key range(int first, int last) {
    Key numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(number);
    return numbers;
}

int numberOf(std::string_view text) {
    const char* const end = text.data() + text.size();
    int number = 0;
    // "12" gives 12; "12a" stops before the end and gives 0, and an overflow leaves the initial 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

Limits each(int limit) {
    Limits limits;
    limits.others_ = limit;
    return limits;
}

}  // namespace Lumerind::Games
