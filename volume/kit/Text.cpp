/*
 * Turns numbers, colours and bytes into short text in a fixed form.
 */
#include "kit/Text.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <sstream>

namespace volume {
namespace {

std::string hexDigits(std::uint64_t value, int count) {
    std::ostringstream text;
    text << std::hex << std::setfill('0') << std::setw(count) << value;
    return text.str();
}

}  // namespace

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

std::string decimal(double number) {
    std::ostringstream text;
    // Adding 0.0 turns a negative zero into a plain one, so -0.001 gives "0" and not "-0".
    text << std::round(number * 100) / 100 + 0.0;
    return text.str();
}

std::string hex(stage::Color color) { return "#" + hexDigits(color, 6); }

std::string digest(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;  // FNV-1a
    // Without the cast, a char above 127 could be negative and flip the upper bits too.
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    return hexDigits(hash, 16);
}

}  // namespace volume
