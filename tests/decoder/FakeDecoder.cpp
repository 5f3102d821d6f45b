// A picture decoder that speaks the protocol but answers as the first word of each file it is given says,
// so that the player can be shown every hostile reply. A file that begins with "sound" is a 10x10 picture
// that draws opaque red, as do the others where they draw at all. What the next decoder to start does is
// told by a file that `nextStartOf` names, and each start is counted in `startsOf`.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <thread>

#include "decoding/Protocol.h"
#include "support/FakeDecoder.h"

namespace {

using namespace decoding;
using namespace std::chrono_literals;

/// How this decoder was told to start.
std::string start;

/// `isTrickled` to send the first byte at once, and the rest a while later, if it was told to start so.
bool reply(Reply answer, const std::string& reason = {}, bool isTrickled = true) {
    std::string said(reinterpret_cast<const char*>(&answer), sizeof answer);
    said += reason;
    if (start == "trickles" && isTrickled) {
        if (!sendAll(playerSocket, said.data(), 1)) return false;
        std::this_thread::sleep_for(1800ms);
        said.erase(0, 1);
    }
    if (start == "chatters" && answer.number != 0) said += "stray";
    return sendAll(playerSocket, said.data(), said.size());
}

/// What to do with a read of `mode`, tried at `trial`. False to go silent.
bool answerRead(std::uint64_t number, const std::string& mode, const Trial& trial) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (mode == "nan") return reply({.number = number, .width = nan, .height = 10});
    if (mode == "negative") return reply({.number = number, .width = -10, .height = 10});
    if (mode == "huge") return reply({.number = number, .width = 1e9, .height = 1e9});
    if (mode == "longReason")
        return reply({.number = number, .isRefused = 1, .bytes = std::uint64_t{1} << 40});
    if (mode == "endlessReason") return reply({.number = number, .isRefused = 1, .bytes = ~std::uint64_t{0}});
    if (mode == "forgedLine") {
        const std::string forged = "no\nerror: Index.json: forged";
        return reply({.number = number, .isRefused = 1, .bytes = forged.size()}, forged);
    }
    if (mode == "garbled") return reply({.number = number, .isRefused = 7});
    if (mode == "starved") return reply({.number = number, .isRefused = outOfMemory}) && false;
    if (mode == "starvedWithReason")
        return reply({.number = number, .isRefused = outOfMemory, .bytes = 2}, "no");
    if (mode == "outOfTurn") return reply({.number = number + 7, .width = 10, .height = 10});
    if (mode == "late" || start == "readsLate" || (mode == "slowAtOwnSize" && trial.width == 0))
        std::this_thread::sleep_for(3s);
    if (mode == "sleepy") std::this_thread::sleep_for(700ms);
    if (mode == "twice") reply({.number = number, .width = 10, .height = 10});
    if (mode == "exit") return false;
    return reply({.number = number, .width = 10, .height = 10}, {}, false);
}

/// What to do with a drawing of a picture of `mode`. False to go silent. The faults of drawing come only
/// at a size larger than its own, so that its trial as it is read passes.
bool answerDraw(std::uint64_t number, const std::string& mode, const Drawing& drawing, bool isFirst,
                unsigned char* pixels) {
    const bool isLarger = drawing.width > 10;
    if (mode == "shrinks") ftruncate(pixelMemory, 0);
    if (mode == "grows") ftruncate(pixelMemory, memoryBytes * 2);
    if (mode == "drawNan" && isLarger)
        return reply({.number = number, .width = std::numeric_limits<double>::quiet_NaN()});
    if (mode == "drawLate" && isLarger) std::this_thread::sleep_for(3s);
    // Slow to draw small, and too slow to draw any larger.
    if (mode == "tiring") std::this_thread::sleep_for(drawing.width > 20 ? 3000ms : 400ms);
    // Writes to every page of the last quarter of the memory, which no small drawing needs.
    if (mode == "hoards") {
        for (std::size_t at = memoryBytes / 4 * 3; at < memoryBytes; at += 4096) pixels[at] = 1;
    }
    if (mode == "drawExit" && isLarger) return false;
    if (mode == "slowDraw" || mode == "slowHalf") std::this_thread::sleep_for(700ms);
    if (mode == "drawStrangeReason" && isLarger) {
        const std::string strange =
            "\x9b"
            "2J \u202egnp.live \xff";
        return reply({.number = number, .isRefused = 1, .bytes = strange.size()}, strange);
    }
    if (mode == "drawStarved" && isLarger)
        return reply({.number = number, .isRefused = outOfMemory}) && false;
    const std::size_t count = static_cast<std::size_t>(drawing.width) * drawing.height;
    // Red the first time and blue after, so that a drawing made again shows.
    const std::uint32_t colour = mode == "redOnce" && !isFirst ? 0xFF0000FF : 0xFFFF0000;
    auto* const drawn = reinterpret_cast<std::uint32_t*>(pixels);
    std::fill_n(drawn, std::min(count, memoryBytes / 4), colour);
    // Its right half clear.
    if (mode == "slowHalf" && count <= memoryBytes / 4) {
        for (int y = 0; y < drawing.height; ++y)
            std::fill_n(drawn + y * drawing.width + drawing.width / 2, drawing.width - drawing.width / 2, 0);
    }
    return reply({.number = number});
}

/// Read once, unless it begins with "every": "silent" never to say that it is ready, "dies" to go at the
/// first order, "unconfined" to say that a step of its confinement failed, "garbles" to say nonsense as it is
/// ready, "deaf" to take no order, "readsLate" to be too slow to read, "trickles" to send its greeting and
/// each drawing a byte at first and the rest later, "chatters" to follow each reply with what nobody asked
/// for.
std::string nextStart() {
    const std::filesystem::path told = tests::nextStartOf(getppid());
    std::ofstream(tests::startsOf(getppid()), std::ios::app) << "started\n";
    std::string said;
    std::ifstream(told) >> said;
    if (said != "every") {
        std::filesystem::remove(told);
        return said;
    }
    std::ifstream(told) >> said >> said;
    return said;
}

}  // namespace

int main() {
    void* mapped = mmap(nullptr, memoryBytes, PROT_READ | PROT_WRITE, MAP_SHARED, pixelMemory, 0);
    if (mapped == MAP_FAILED) return 1;
    auto* pixels = static_cast<unsigned char*>(mapped);
    start = nextStart();
    if (start == "silent") pause();
    if (start == "unconfined") {
        const std::string step = "Landlock: Invalid argument";
        reply({.isRefused = 1, .bytes = step.size()}, step);
        return 1;
    }
    if (!reply({.number = start == "garbles" ? 9U : 0U})) return 1;
    if (start == "deaf") pause();

    std::map<std::uint32_t, std::string> modes;
    std::map<std::uint32_t, int> drawings;
    Header header;
    while (receiveAll(playerSocket, &header, sizeof header)) {
        std::string payload(header.bytes, '\0');
        if (!receiveAll(playerSocket, payload.data(), payload.size()) || start == "dies") return 1;
        if (header.order == Order::Read) {
            Trial trial;
            std::memcpy(&trial, payload.data(), std::min(payload.size(), sizeof trial));
            const std::string file = payload.substr(sizeof(Trial));
            const std::string mode = file.substr(0, std::min(file.find_first_of(" \n"), file.size()));
            modes[header.document] = mode;
            if (!answerRead(header.number, mode, trial)) return 0;
        } else if (header.order == Order::Draw) {
            Drawing drawing;
            std::memcpy(&drawing, payload.data(), std::min(payload.size(), sizeof drawing));
            const bool isFirst = drawings[header.document]++ == 0;
            if (!answerDraw(header.number, modes[header.document], drawing, isFirst, pixels)) return 0;
        }
    }
    return 0;
}
