/*
 * Draws the round picture buttons. A table maps an icon to a colour and two paths, one to fill and
 * one to stroke. The button then stacks a shadow, a coloured disc and those paths into one picture
 * inside a clip, and the speaking button pairs two such clips as frames.
 */
#include "kit/Buttons.h"

#include "kit/Layout.h"
#include "kit/Svg.h"

namespace volume {
namespace {

struct Look {
    Color color;
    const char* filled;  ///< Path data.
    const char* lined;
};

Look lookOf(Icon icon) {
    constexpr const char* speaker = "M-27 -9 H-16 L-2 -21 V21 L-16 9 H-27 Z";
    switch (icon) {
        case Icon::Home:
            return {colour::purple, "M0 -27 L27 -2 H19 V23 H8 V6 H-8 V23 H-19 V-2 H-27 Z", ""};
        case Icon::Speaker:
            return {colour::teal, speaker, "M13 -11 Q21 0 13 11"};
        case Icon::Speaking:
            return {colour::pink, speaker, "M11 -9 Q16 0 11 9 M22 -19 Q35 0 22 19"};
        case Icon::Restart:
            return {colour::orange, "M-27 -25 V-5 H-7 Z", "M-17 -14 A23 23 0 1 1 -19 14"};
        case Icon::Tick:
            return {colour::green, "", "M-23 2 L-7 19 L24 -18"};
        case Icon::Left:
            return {colour::blue, "M-26 0 L-2 -23 V-9 H23 V9 H-2 V23 Z", ""};
        case Icon::Right:
            return {colour::blue, "M26 0 L2 -23 V-9 H-23 V9 H2 V23 Z", ""};
        case Icon::Rotate:
            return {colour::pink, "M-6 -2 L8 12 L-6 26 L-20 12 Z M14 0 H34 L24 13 Z",
                    "M-26 -11 A27 27 0 0 1 24 -2"};
        // Leaves the switch for the return below it, which also gives the function a result for a
        // value that no case names.
        case Icon::Cross:
            break;
    }
    return {colour::red, "", "M-18 -18 L18 18 M-18 18 L18 -18"};
}

}  // namespace

Node button(Icon icon) {
    const Look look = lookOf(icon);
    // The shadow, 5 lower with radius 54, reaches down to 59, half the height of 118, which is why
    // the picture is 10 taller than the button. The disc's radius of 51 plus half its 6 wide rim
    // comes to 54 again.
    constexpr double radius = layout::buttonSize / 2;
    return clip({Svg({layout::buttonSize, layout::buttonSize + 10})
                     .circle({0, 5}, radius, {.fill = colour::ink, .opacity = 0.2})
                     .circle({}, radius - 3, {.fill = look.color, .stroke = colour::white, .width = 6})
                     .path(look.filled, {.fill = colour::white, .stroke = colour::white})
                     .path(look.lined, pen(colour::white, *look.filled ? 8 : 13))
                     .picture()});
}

Node introButton() { return flipbook({button(Icon::Speaker), button(Icon::Speaking)}); }

}  // namespace volume
