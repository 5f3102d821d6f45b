/*
 * Builds little animations of counting, adding, taking away and pairing out of still pictures. A
 * builder lays its things out in a row, reads their places there, and gives the moving ones keys
 * at chosen frames, with sounds cued to match. `gathering`, `joining` and `leaving` close through
 * `endingIn`, which sets the length from the frame of the outcome, while `pairingUp` and
 * `counting` only prepare material for `gathering` and `appearing`. Frames count from the start of
 * the story, so events that must meet, such as a landing and its sound, take their times from the
 * same variables.
 */
#include "pages/Stories.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace volume {
namespace {

// How long an outcome stays. `leaving` also gives it to its crossed-out copies, which must last
// until the story ends.
constexpr int restFrames = 75;

/// The pentatonic scale, which sounds well in any order.
Sound step(int index) {
    // The index must not be negative. Index 7 gives 4 + 12 = 16, the third note an octave up;
    // after three octaves the notes start again, so that index 15 sounds like index 0.
    constexpr std::array notes{0, 2, 4, 7, 9};
    return melody({notes.at(index % 5) + 12 * (index / 5 % 3)}, 0.1);
}

Node travelling(const Journey& journey, int sets, int arrives) {
    return journey.thing.keyed({{.frame = sets, .x = journey.from.x, .y = journey.from.y},
                                {.frame = arrives, .x = journey.to.x, .y = journey.to.y}});
}

/// Ends `story` with `outcome`, which shows from `frame` on.
Node endingIn(const Node& story, const Node& outcome, int frame) {
    // Outcome and story stop at the same frame: an outcome from frame 62 on makes a story of 137
    // frames.
    return story.with(outcome.during(frame, frame + restFrames)).lasting(frame + restFrames);
}

std::string sumText(int first, const char* sign, int second, int result) {
    return std::to_string(first) + ' ' + sign + numbered(" ", second) + numbered(" = ", result);
}

}  // namespace

Node caption(const std::string& words, double size) {
    // Spaces are narrower than a label reckons.
    const Node writing = label(words, size);
    const auto spaces = static_cast<double>(std::ranges::count(words, ' '));
    // At size 84 the four spaces of "5 + 3 = 8" take about 121 off the reckoned width, and 42 come
    // back as a margin.
    const Size plate{std::round(writing.size.width - 0.36 * size * spaces + 0.5 * size),
                     std::round(1.45 * size)};
    return clip({box(plate, {.fill = colour::white, .stroke = colour::orange, .width = 5}, size / 2.5),
                 text(words, size, plate)});
}

Node onDemand(const Node& story) { return story.lasting(story.frames, {1, story.frames}); }

Figure lineOf(const Things& things, double size, double gap) {
    // The count must not be negative, since the vector takes it as an unsigned length.
    return row(std::vector<Figure>(things.count, emoji(things.glyph, size)), gap);
}

Node gathering(const std::vector<Journey>& journeys, const Node& setting, const Node& outcome) {
    constexpr int flight = 18;
    // A flight is longer than either interval, so a thing sets off while the one before is still
    // on its way.
    const int interval = journeys.size() > 8 ? 6 : 12;
    Node story = clip({setting});
    int sets = 8;
    int index = 0;
    for (const Journey& journey : journeys) {
        story = story.with(travelling(journey, sets, sets + flight)).cueing(sets + flight, step(index++));
        sets += interval;
    }
    // By now `sets` is one interval past the last start. Three journeys set off at 8, 20 and 32
    // and land at 26, 38 and 50; the outcome shows at 62.
    return endingIn(story, outcome, sets + flight);
}

Node appearing(const Figure& figure, int interval, double waiting) {
    // Three parts at an interval of 16 start at 2, 18 and 34 in a story of 123 frames, so the
    // last, settled at 42, still has time to be seen.
    const int frames = interval * static_cast<int>(figure.parts.size()) + restFrames;
    Node story = clip().lasting(frames);
    int frame = 2;
    int index = 0;
    for (const Node& part : figure.parts) {
        // The hop is reckoned from the part's own height, so that parts of a figure with several
        // rows each come back to their row.
        const double y = part.transform.y;
        const Node popping = part.keyed({{.frame = frame, .y = y, .alpha = waiting},
                                         {.frame = frame + 4, .y = y - 30, .alpha = 1},
                                         {.frame = frame + 8, .y = y}});
        story = story.with(popping).cueing(frame + 1, step(index++));
        frame += interval;
    }
    return story;
}

Node joining(const Things& here, const Things& coming, double size, Point sumPlace, Point approach) {
    constexpr int arrives = 44;
    const int total = here.count + coming.count;
    Node story = clip();
    int index = 0;
    // Both groups are laid out as one row, so the places are already those of the finished sum.
    // The parts keep their order, and the first `here.count` of them are the ones that stand
    // still.
    for (const Node& thing : row({lineOf(here, size), lineOf(coming, size)}, 40).parts) {
        const Point place = thing.position();
        story.children.push_back(
            index++ < here.count
                ? thing
                : thing.keyed({{.frame = 2, .x = place.x + approach.x, .y = place.y + approach.y, .alpha = 0},
                               {.frame = 12, .alpha = 1},
                               {.frame = arrives, .x = place.x, .y = place.y}}));
    }
    return endingIn(story.cueing(arrives, chimeSound()),
                    caption(sumText(here.count, "+", coming.count, total)).at(sumPlace), arrives + 4);
}

Node leaving(const Things& all, int gone, double size, Point sumPlace) {
    constexpr int away = 44;
    Node story = clip();
    int index = 0;
    for (const Node& thing : lineOf(all, size).parts) {
        const Point place = thing.position();
        // The last `gone` things leave: of 5 with 2 gone, indices 0 to 2 stay, and 3 and 4 go.
        if (index++ < all.count - gone) {
            story.children.push_back(thing);
            continue;
        }
        // The faded copy takes the empty place at the very frame at which the thing itself has
        // vanished, so that the row still shows how many there were.
        story.children.push_back(crossedOut(thing).faded(0.4).during(away, away + restFrames));
        story.children.push_back(
            thing.keyed({{.frame = 6, .x = place.x, .y = 0},
                         {.frame = away - 12, .alpha = 1},
                         {.frame = away, .x = place.x + 300, .y = -1.4 * size, .alpha = 0}}));
    }
    return endingIn(story.cueing(6, boingSound()),
                    caption(sumText(all.count, "−", gone, all.count - gone)).at(sumPlace), away);
}

Node partingInTurn(const Things& all, const std::vector<int>& firsts, double size, Point wholePlace) {
    constexpr int turn = 75;
    constexpr int slide = 12;
    constexpr double reach = 90;
    // This row is never changed: it keeps the home places that each turn starts from and returns
    // to.
    const Figure line = lineOf(all, size, 4);
    Node story = clip({caption(std::to_string(all.count), 110).at(wholePlace)})
                     .lasting(turn * static_cast<int>(firsts.size()) + slide);

    std::vector<Node> things = line.parts;
    int frame = slide;
    for (const int first : firsts) {
        for (int k = 0; k < all.count; ++k) {
            const double home = line.parts[k].transform.x;
            const double apart = home + (k < first ? -reach : reach);
            // Keys of later turns are appended to the same things, so their frames must rise. With
            // turns starting at 12 and 87, the first brings the things home at 86, one frame
            // before the next begins.
            things[k].keys.insert(things[k].keys.end(), {{.frame = frame, .x = home},
                                                         {.frame = frame + slide, .x = apart},
                                                         {.frame = frame + turn - slide, .x = apart},
                                                         {.frame = frame + turn - 1, .x = home}});
        }
        const auto number = [&](int from, int to, double shift) {
            // The number stands over the middle of its part, between the outer two things, and
            // shows only while the parts are apart. Each of `firsts` must lie from 1 to one less
            // than the count, or an index here falls outside the row.
            const double x = (line.parts[from].transform.x + line.parts[to].transform.x) / 2 + shift;
            return caption(std::to_string(to - from + 1))
                .at({x, -size})
                .during(frame + slide, frame + turn - slide);
        };
        story = story.with(number(0, first - 1, -reach))
                    .with(number(first, all.count - 1, reach))
                    .cueing(frame + slide, popSound());
        frame += turn;
    }
    story.children.insert(story.children.end(), things.begin(), things.end());
    return story;
}

Node pairingUp(const Things& all) {
    constexpr double size = 150;
    // Rounded up, so that an odd thing gets a box too: 7 things need 4 boxes, and the last box
    // stays half empty.
    const int places = (all.count + 1) / 2;
    const auto middles = cells(Rect::centred({380.0 * places, 0}), places, 1);
    Node boxes = clip();
    std::vector<Journey> journeys;
    for (const Node& thing : lineOf(all, size, 40).parts) {
        const auto index = journeys.size();
        const Point middle = middles.at(index / 2) + Point{0, 150};
        // Each even index opens a new box and takes its left half; the odd index after it takes
        // the right half.
        if (index % 2 == 0) boxes.children.push_back(box({350, 190}, vacant).at(middle));
        journeys.push_back(
            {thing, thing.position() - Point{0, 110}, middle + Point{index % 2 == 0 ? -80.0 : 80.0, 0}});
    }
    return gathering(
        journeys, boxes,
        caption(std::to_string(all.count) + (all.count % 2 == 0 ? " is even" : " is odd")).at({0, -130}));
}

Node counting(const Things& things, double size) {
    std::vector<Figure> counted;
    for (int number = 1; number <= things.count; ++number) {
        // As one clip, a number and its thing are a single part for `appearing`, and pop up
        // together on one note.
        counted.emplace_back(
            column({caption(std::to_string(number), 60), emoji(things.glyph, size)}).asClip());
    }
    return appearing(row(counted, 16), 18);
}

Node hopping(const Figure& things) {
    Node story = clip();
    int frame = 2;
    for (const Node& thing : things.parts) {
        const double y = thing.transform.y;
        story.children.push_back(thing.keyed(
            {{.frame = frame, .y = y}, {.frame = frame + 7, .y = y - 90}, {.frame = frame + 14, .y = y}}));
        // A jump takes 14 frames but the next starts after 5, so the jumps run through the row as
        // a wave. Four things start at 2, 7, 12 and 17; the last lands at 31 of 36 frames.
        frame += 5;
    }
    return story.lasting(frame + 14);
}

}  // namespace volume
