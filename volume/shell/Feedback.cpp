/*
 * Makes the short movies that answer a right or a wrong result. A friend on a plate rises and
 * speaks; for a cheer, confetti bursts around it as well. The parts are then gathered under one
 * root that starts the jingle on frame 1, while the spoken words wait until frame 14, when the
 * plate has come to rest.
 */
#include <cmath>
#include <numbers>

#include "kit/Motion.h"
#include "shell/Shell.h"

namespace volume {
namespace {

/// A friend on a round plate, who rises into view, says `words`, and is gone on `lastFrame`.
Node messenger(const Node& figure, const std::string& words, Color color, int lastFrame) {
    // The plate shoots 20 above its resting place on frame 6 and settles on frame 10. The key at
    // lastFrame - 6 holds it opaque until the fade, so lastFrame must stay above 16 to keep the
    // keys in order.
    const Node plate = disc(470, {.fill = lighter(color, 0.88), .stroke = color, .width = 14});
    const Node whole = clip({plate, figure.at({0, -50}), text(words, 54, {380, 80}).at({0, 116})});
    return clip({whole.keyed({{.frame = 1, .y = 120, .alpha = 0},
                              {.frame = 6, .y = -20, .alpha = 1},
                              {.frame = 10, .y = 0},
                              {.frame = lastFrame - 6, .alpha = 1},
                              {.frame = lastFrame, .alpha = 0}})})
        .lasting(lastFrame, {lastFrame})
        .cueing(14, spoken(words));
}

/// Feedback plays in the middle of the screen, and never takes the pointer.
Node feedback(const std::vector<Node>& parts, int frames, const Sound& jingle) {
    Node root = clip().lasting(frames).cueing(1, jingle);
    for (const Node& part : parts) root.children.push_back(part.untouchable().at(layout::board.centre()));
    return root;
}

Node cheer(const std::string& friendGlyph, const std::string& words, const Node& confetti,
           const std::vector<int>& tune) {
    constexpr int frames = 66;
    constexpr int pieces = 14;
    Node burst = clip().lasting(frames, {frames});
    for (int piece = 0; piece < pieces; ++piece) {
        // The pieces end evenly spaced on an ellipse, every second one at 0.82 of the reach; an
        // even number of pieces keeps that alternation unbroken all the way round. Piece 0 ends at
        // x = 620: it is already at 527 on frame 16, then drifts the rest of the way and fades
        // from frame 54.
        const double angle = 2 * std::numbers::pi * piece / pieces;
        const double reach = piece % 2 == 0 ? 1 : 0.82;
        const Point end{620 * reach * std::cos(angle), 330 * reach * std::sin(angle)};
        burst.children.push_back(
            confetti.keyed({{.frame = 4, .x = 0, .y = 0, .alpha = 0},
                            {.frame = 16, .x = 0.85 * end.x, .y = 0.85 * end.y, .alpha = 1},
                            {.frame = frames - 12, .alpha = 1},
                            {.frame = frames, .x = end.x, .y = end.y, .alpha = 0}}));
    }
    return feedback(
        {burst, messenger(bobbing(emoji(friendGlyph, 200), 26, 16), words, colour::green, frames)}, frames,
        melody(tune, 0.1));
}

Node encouragement(const std::string& friendGlyph, const std::string& words, int frames) {
    return messenger(swaying(emoji(friendGlyph, 200)), words, colour::blue, frames);
}

}  // namespace

std::vector<Node> cheerMovies() {
    return {cheer("🐰", "Well done!", smilingStar(96), {12, 16, 19, 24}),
            cheer("🐼", "That's right!", emoji("🎈", 96), {7, 12, 16, 19}),
            cheer("🦁", "You did it!", emoji("🎉", 96), {12, 19, 16, 24}),
            cheer("🐵", "Wonderful!", emoji("🌼", 96), {12, 14, 16, 24})};
}

std::vector<Node> failMovies() {
    // The second message fades out exactly on frame 82, and its root runs two frames longer, so
    // that frame is still reached. Change these lengths together.
    const Sound gentle = melody({7, 4, 7}, 0.13);
    // The player takes a clip of class `wrong` away on its 82nd frame.
    return {feedback({encouragement("🦉", "Try again!", 60)}, 60, gentle),
            feedback({encouragement("🐢", "Look again!", 82).ofClass("wrong")}, 84, gentle)};
}

}  // namespace volume
