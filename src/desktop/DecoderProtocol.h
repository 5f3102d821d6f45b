#pragma once

#include <cstddef>
#include <cstdint>

// What the player and its picture decoder say to each other. Both come from one build, so numbers go as
// they lie in memory.
namespace desktop::decoding {

/// The descriptors that the decoder is started with: a stream socket to the player, and the memory that
/// both see, where drawn pixels are left.
inline constexpr int playerSocket = 3;
inline constexpr int pixelMemory = 4;
/// Both map this much of the memory once, so that its pages stay in place from one drawing to the next.
/// A drawing takes no more.
inline constexpr std::size_t memoryBytes = std::size_t{512} << 20;

enum class Order : std::uint32_t {
    Read,    ///< The bytes of a file follow; the reply gives the picture's size.
    Draw,    ///< A `Drawing` follows; the reply comes once the pixels are in the memory.
    Forget,  ///< Nothing follows, and there is no reply.
};

struct Header {
    Order order = Order::Read;
    std::uint32_t document = 0;  ///< The player's number for the picture.
    std::uint64_t bytes = 0;     ///< Of what follows.
};

/// Pixels of cairo's ARGB32, `width` * 4 bytes to a row, from the start of the memory.
struct Drawing {
    double matrix[6] = {};  ///< From the picture's own pixels to those of the result, as cairo has it.
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct Reply {
    std::uint32_t isRefused = 0;
    double width = 0;  ///< The picture's own size, after `Read`.
    double height = 0;
    std::uint64_t bytes = 0;  ///< Of the reason for a refusal, which follows.
};

}  // namespace desktop::decoding
