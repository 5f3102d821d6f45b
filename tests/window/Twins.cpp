/*
 * Keeps a real program and a model of it in step, and compares them. Pointer actions on the twin
 * pass through `mirror`, which repeats them in the real window with xdotool and hands the twin the
 * point that a whole pixel stands for. To compare, the twin is first brought to rest and painted,
 * which also yields the mask of pixels that stand still; then the lines are compared, and last the
 * screenshot under that mask.
 */
#include "Twins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace tests {
namespace {

constexpr auto longestAnimation = 6s;
constexpr int framesWatched = 60;

Environment withSoundTo(const Recording& recording, Environment environment) {
    // `insert` overwrites nothing, so a test that passes its own `SDL_AUDIODRIVER` keeps it and
    // records no sound here.
    environment.insert({{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", recording.file()}});
    return environment;
}

/// Leaves out what the twins may differ in: the word on the audio device, and which feedback the dice chose.
std::vector<std::string> comparable(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("No audio device"); });
    for (std::string& line : lines) {
        if (line.find("/Swfs/") != std::string::npos) std::ranges::replace_if(line, ::isdigit, '#');
    }
    return lines;
}

}  // namespace

// The members are built in the order of their declaration: the recording needs the desktop's
// folder, and the program needs both. In reverse, the program ends before its desktop does. The
// pointer hook keeps `this`, so the object must stay where it was made.
Twins::Twins(int width, int height, const Environment& environment, const std::vector<std::string>& command)
    : desktop(width, height),
      heard(desktop.folder() / "heard.raw"),
      real(desktop.start(command, withSoundTo(heard, environment))),
      picture_(static_cast<std::size_t>(width) * height) {
    twin.onPointer = [this](PointerAction action, Point at) { return mirror(action, at); };
    agree();
}

void Twins::agree() {
    restTwin();
    awaitLines();
    await("the window shows the twin's picture",
          [this] { return looksAlike(desktop.screenshot(), picture_); });
}

Verdict Twins::check(const Screen& screen) {
    // A copy, since `restTwin` paints the new picture over `picture_`.
    const Pixels before = picture_;
    const Verdict verdict = screen.check();
    if (verdict == Verdict::None) return verdict;
    restTwin();
    // The movie must differ from the picture before it and from the one after it. With one
    // comparison alone, a window that hasn't changed yet, or has already moved on, would pass for
    // a movie.
    await("the window shows a feedback movie", [&] {
        const Pixels shown = desktop.screenshot();
        return !looksAlike(shown, before) && !looksAlike(shown, picture_);
    });
    agree();
    return verdict;
}

Point Twins::mirror(PointerAction action, Point at) {
    const desktop::Viewport viewport(twin.stage().format().size, desktop.width, desktop.height);
    const Point exact = viewport.toScreen(at);
    const Point pixel{std::round(exact.x), std::round(exact.y)};

    std::vector<std::string> command{"mousemove", "--", std::to_string(std::lround(pixel.x)),
                                     std::to_string(std::lround(pixel.y))};
    if (action != PointerAction::Move) {
        command.insert(command.end(), {action == PointerAction::Press ? "mousedown" : "mouseup", "1"});
    }
    desktop.xdotool(command);

    const decoding::PixelRect& area = viewport.area();
    // The last pixel lies one short of the area's size: an area of {0, 152, 1280, 720} has the
    // rows 152 to 871. A pointer on the bar is taken to the nearest pixel of the stage.
    const stage::Rect pixels{1.0 * area.x, 1.0 * area.y, area.width - 1.0, area.height - 1.0};
    return viewport.toStage(pixels.nearest(pixel));
}

void Twins::restTwin() {
    // One sound may start another as it ends, and a clip that loops may start them for ever.
    for (int round = 0; round < 3; ++round) {
        for (const std::string& sound : twin.sounds.playing()) twin.sounds.finish(sound);
        twin.wait(longestAnimation);
    }
    // What changed while coming to rest is painted here and its parts dropped, or the loop below
    // would count them as moving.
    paintTwin();

    std::set<decoding::PixelRect> moving;
    for (int frame = 0; frame < framesWatched; ++frame) {
        twin.tick();
        for (const decoding::PixelRect& part : paintTwin()) moving.insert(part);
    }
    still_.assign(picture_.size(), colourBits);
    for (const decoding::PixelRect& part : moving) {
        for (int y = part.y; y < part.bottom(); ++y)
            std::fill_n(&still_[y * desktop.width + part.x], part.width, 0);
    }
    // With nearly all of the mask cleared, `looksAlike` would accept almost any two pictures.
    if (std::ranges::count(still_, colourBits) < std::ssize(still_) / 2) {
        throw std::runtime_error("too little of the picture stands still to be compared");
    }
}

std::vector<decoding::PixelRect> Twins::paintTwin() {
    return painter_.paint(twin.stage(), {.pixels = picture_.data(),
                                         .width = desktop.width,
                                         .height = desktop.height,
                                         .stride = desktop.width * static_cast<int>(sizeof picture_[0])});
}

bool Twins::looksAlike(const Pixels& one, const Pixels& other) const {
    for (std::size_t i = 0; i < still_.size(); ++i) {
        if ((one[i] ^ other[i]) & still_[i]) return false;
    }
    return true;
}

void Twins::awaitLines() {
    const std::vector<std::string> expected = comparable(twin.lines());
    // Waiting for the number of lines and comparing them afterwards makes a wrong line fail at
    // once, with both lists in the message, instead of running into the time limit.
    await("the program has written its lines",
          [&] { return comparable(real.lines()).size() >= expected.size(); });
    if (comparable(real.lines()) != expected) {
        throw std::runtime_error("the program wrote " + testing::PrintToString(real.lines()) + ", not " +
                                 testing::PrintToString(expected));
    }
}

void Twins::await(const std::string& what, const std::function<bool()>& condition) {
    waitUntil(what, [&] {
        // Looked at before the condition, so that a program that has ended is reported with its
        // last lines and not waited for.
        if (real.exitCode())
            throw std::runtime_error("the program ended: " + testing::PrintToString(real.lines()));
        return condition();
    });
}

}  // namespace tests
