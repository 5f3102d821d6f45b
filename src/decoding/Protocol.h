#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

// What the player and its picture decoder say to each other. Both come from one build, so numbers go as
// they lie in memory. The player trusts none of what comes back: see `Decoder`.
namespace decoding {

/// The descriptors that the decoder is started with: a stream socket to the player, and the memory that
/// both see, where drawn pixels are left.
inline constexpr int playerSocket = 3;
inline constexpr int pixelMemory = 4;
/// The size of the memory, which the player seals: both map all of it once, so that its pages stay in place
/// from one drawing to the next. A drawing takes no more.
inline constexpr std::size_t memoryBytes = std::size_t{512} << 20;
/// Of it, what the decoder makes ready as it starts: room for a full-screen backdrop.
inline constexpr std::size_t readyBytes = std::size_t{8} << 20;

/// What a picture file may have, and what its own size may be.
inline constexpr std::size_t mostFileBytes = std::size_t{16} << 20;
inline constexpr double mostSide = 8192;
inline constexpr double mostPixels = 4096.0 * 4096;
/// Of the reason for a refusal.
inline constexpr std::size_t mostReasonBytes = 500;

using Clock = std::chrono::steady_clock;

/// What the player waits for the reply to an order: far longer than any sound picture takes to read or
/// draw, and short enough that a hostile one only holds up the screen.
inline constexpr Clock::duration mostOrderTime = std::chrono::seconds(2);

enum class Order : std::uint32_t {
    Read,    ///< A `Trial` and the bytes of a file follow; the reply gives the picture's size.
    Draw,    ///< A `Drawing` follows; the reply comes once the pixels are in the memory.
    Forget,  ///< Nothing follows, and there is no reply.
};

struct Header {
    Order order = Order::Read;
    std::uint32_t document = 0;  ///< The player's number for the picture.
    std::uint64_t number = 0;    ///< Of the order, counted from 1; its reply carries it back.
    std::uint64_t bytes = 0;     ///< Of what follows.
};

/// The size at which a picture that is read is drawn once on trial, so that one that is too slow to draw
/// there is refused while its movie loads. A side of 0 is the picture's own.
struct Trial {
    double width = 0;
    double height = 0;
};

/// Pixels of cairo's ARGB32, `width` * 4 bytes to a row, from the start of the memory.
struct Drawing {
    double matrix[6] = {};  ///< From the picture's own pixels to those of the result, as cairo has it.
    std::int32_t width = 0;
    std::int32_t height = 0;
};

/// The decoder's first words, once it is ready, are a reply numbered 0. What follows it, if anything, names
/// the steps of its confinement that the kernel lacks; or, if it is refused, the step that failed, and why.
struct Reply {
    std::uint64_t number = 0;     ///< Of the order that it answers.
    std::uint32_t isRefused = 0;  ///< 1, or `outOfMemory`, if it is not done.
    double width = 0;             ///< The picture's own size, after `Read`.
    double height = 0;
    std::uint64_t bytes = 0;  ///< Of the reason for a refusal, which follows.
};

/// Whether a picture's own size is one that may be shown.
bool isPictureSize(double width, double height);
/// The bytes from one row of the pixels of `drawing` to the next. None if it has no pixels, or more than
/// the memory holds.
std::optional<int> strideOf(const Drawing& drawing);
/// A refusal for want of memory, which is no fault of the picture: no reason follows, and the decoder ends.
inline constexpr std::uint32_t outOfMemory = 2;

/// Sends or receives all of `bytes` over `socket`, or gives up once `deadline` has passed or the other end
/// has gone. False if it gave up.
bool sendAll(int socket, const void* from, std::size_t bytes,
             Clock::time_point deadline = Clock::time_point::max());
bool receiveAll(int socket, void* into, std::size_t bytes,
                Clock::time_point deadline = Clock::time_point::max());

}  // namespace decoding
