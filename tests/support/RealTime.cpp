/*
 * Polls for conditions by the real clock, and judges a growing file of raw 16-bit samples by its
 * bytes. A Recording keeps only an offset into the file, so each question reads anew what was
 * written after it.
 */
#include "support/RealTime.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tests {
namespace {

using namespace std::chrono_literals;
using Sample = std::int16_t;

constexpr auto patience = 90s;
// Counts single samples, not bytes.
constexpr std::size_t samplesPerSecond = 2 * 44100;
constexpr int audible = 500;

}  // namespace

void waitUntil(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // The condition is tried before the deadline is looked at, so one that already holds returns
    // without sleeping.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain until " + what);
        std::this_thread::sleep_for(10ms);
    }
}

std::string contentsOf(const std::filesystem::path& file, std::uintmax_t offset) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    // For a missing file the seek does nothing and the buffer yields no bytes, so the result is
    // empty.
    bytes << in.seekg(static_cast<std::streamoff>(offset)).rdbuf();
    return std::move(bytes).str();
}

// Rounded down to a whole sample, or every later one would be read from two halves: a size of 1001
// gives 1000.
void Recording::forget() { start_ = exists(file_) ? file_size(file_) / sizeof(Sample) * sizeof(Sample) : 0; }

bool Recording::hasSound() const {
    const std::string bytes = contentsOf(file_, start_);
    std::size_t loud = 0;
    // A last odd byte, from a sample still being written, is left out.
    for (std::size_t at = 0; at + sizeof(Sample) <= bytes.size(); at += sizeof(Sample)) {
        Sample sample = 0;
        std::memcpy(&sample, &bytes[at], sizeof sample);
        if (std::abs(sample) > audible) ++loud;
    }
    // That is 8820 loud samples, which need not lie together.
    return loud >= samplesPerSecond / 10;
}

bool Recording::endsInSilence() const {
    constexpr std::size_t tail = samplesPerSecond / 2 * sizeof(Sample);
    const std::string bytes = contentsOf(file_, start_);
    // The size is tested first, as the subtraction would wrap around for a short recording. Fewer
    // than 88200 bytes do not count as silence.
    return bytes.size() >= tail && bytes.find_first_not_of('\0', bytes.size() - tail) == std::string::npos;
}

}  // namespace tests
