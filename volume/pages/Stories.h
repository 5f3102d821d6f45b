#pragma once

#include <string>
#include <vector>

#include "kit/Things.h"

// Short animations that show one idea. Each is a clip that is still on its first frame, tells its story from
// the second, rests on the outcome, and starts over.
namespace volume {

/// Large words or numbers on a white plate.
Node caption(const std::string& words, double size = 84);
/// The story waits on its first frame to be played, and then stays on its last.
Node onDemand(const Node& story);

/// One thing of a story, and the way it goes.
struct Journey {
    Node thing;
    Point from;
    Point to;
};
/// The things go their ways one after another, in front of `setting`; then `outcome` shows.
Node gathering(const std::vector<Journey>& journeys, const Node& setting = clip(),
               const Node& outcome = clip());
/// The parts of `figure` pop up one after another, each to a higher note. Until then each shows at the
/// opacity `waiting`.
Node appearing(const Figure& figure, int interval = 16, double waiting = 0.25);

/// Some stand in a row and others come to join them, from `approach` away. The sum shows at `sumPlace`.
Node joining(const Things& here, const Things& coming, double size = 160, Point sumPlace = {0, -200},
             Point approach = {500, 0});
/// Some of a row go away.
Node leaving(const Things& all, int gone, double size = 160, Point sumPlace = {0, -200});
/// A row parts after each of `firsts` in turn, and shows its two numbers. Its whole number shows at
/// `wholePlace`.
Node partingInTurn(const Things& all, const std::vector<int>& firsts, double size = 150,
                   Point wholePlace = {0, -330});
/// A row of things goes into pairs, to show whether its number is odd or even.
Node pairingUp(const Things& all);
/// Things appear one by one, each beneath its number.
Node counting(const Things& things, double size = 140);
/// The things jump, one after another.
Node hopping(const Figure& things);

/// Things in a row, each with `gap` to the next.
Figure lineOf(const Things& things, double size, double gap = 10);

}  // namespace volume
