#include "pages/DotToDot.h"

#include <algorithm>
#include <cmath>

#include "pages/Crayons.h"
#include "pages/Links.h"

namespace volume {
namespace {

constexpr std::size_t pointCount = 50;
constexpr double pointSize = 54;
constexpr Size drawingSize{layout::work.width, layout::work.height};

/// `half`, whose last corner lies on the line of symmetry, and then its reflection back to the mirror image
/// of its first. `flip` is -1 across that line.
std::vector<Point> symmetrical(std::vector<Point> half, Point flip) {
    for (std::size_t k = half.size() - 1; k-- > 0;) half.push_back({half[k].x * flip.x, half[k].y * flip.y});
    return half;
}

/// How far apart the boxes of two points lie, a step apart.
double gapOf(Point step) {
    return std::hypot(std::max(0.0, std::abs(step.x) - pointSize),
                      std::max(0.0, std::abs(step.y) - pointSize));
}

/// The corners, and further points wherever their boxes stay furthest apart. The way runs from the first
/// corner to the last, and not back.
std::vector<Point> pointsAlong(const std::vector<Point>& corners) {
    struct Edge {
        Point from;
        Point span;
        int steps = 1;
    };
    std::vector<Edge> edges;
    edges.reserve(corners.size());
    for (std::size_t k = 0; k + 1 < corners.size(); ++k)
        edges.push_back({corners[k], corners[k + 1] - corners[k]});
    const auto gapIfParted = [](const Edge& edge) {
        return gapOf({edge.span.x / (edge.steps + 1), edge.span.y / (edge.steps + 1)});
    };
    for (std::size_t count = corners.size(); count < pointCount; ++count)
        ++std::ranges::max_element(edges, {}, gapIfParted)->steps;

    std::vector<Point> points;
    for (const auto& [from, span, steps] : edges) {
        for (int step = 0; step < steps; ++step)
            points.push_back(from + Point{span.x * step / steps, span.y * step / steps});
    }
    points.push_back(corners.back());
    return points;
}

/// Each ten has a colour of its own, which helps to find the next point.
Node numberedPoint(int number) {
    const std::vector<Color> tens{colour::green, colour::blue, colour::orange, colour::purple, colour::teal};
    const Color color = tens.at((number - 1) / 10);
    return clip({disc(pointSize, {.fill = lighter(color, 0.8), .stroke = color, .width = 3}),
                 label(std::to_string(number), 32)})
        .as(Node::Role::Point);
}

/// A glow about the first point, and a hand from `hand` that points at it, once the crayon has been pointed
/// at alone. Shows nothing on its first frame, where the player stops it once the point is tapped. At its
/// largest the glow stays clear of the neighbouring points.
Node pulsingHint(Point hand) {
    constexpr int period = 30;
    const Node glow =
        disc(96, {.fill = colour::yellow})
            .keyed({{.frame = 2, .scale = 0.7, .alpha = 1}, {.frame = period, .scale = 1, .alpha = 0.3}});
    return clip({afterTheCrayon(clip({clip({glow}).lasting(period), pointingHand({}, hand)}))
                     .during(2, period)})
        .lasting(period)
        .untouchable();
}

Node paintPot(Color color) {
    const Node pot =
        Svg({116, 116})
            .rect({-56, -56, 112, 112}, {.fill = colour::white, .stroke = colour::grey, .width = 3}, 24)
            .path("M-36 -24 L-30 36 Q0 48 30 36 L36 -24 Z", solid(lighter(colour::grey, 0.5)))
            .path("M-24 -20 V8 a7 7 0 0 0 14 0 V-4 a7 7 0 0 1 14 0 V20 a7 7 0 0 0 14 0 V-20 Z",
                  {.fill = color})
            .ellipse({0, -24}, {72, 28}, solid(color))
            .picture();
    return clip({pot});
}

/// Gives the moves that try every pot.
Moves addPaints(Page& page, const DotPicture& picture, const std::vector<Color>& paints) {
    std::vector<Node> looks{clip()};
    std::vector<Figure> pots;
    Moves moves;
    for (const Color paint : paints) {
        const std::string name = numbered("btnC", static_cast<int>(pots.size()));
        looks.push_back(polygon(picture.corners, {.fill = lighter(paint, 0.35)}));
        pots.emplace_back(paintPot(paint).named(name).as(Node::Role::Touchable));
        moves.push_back(tap(name));
    }
    page.add(flipbook(looks).named("mc").at(layout::work.centre()));
    page.place(row(pots, 24), {1080, layout::tray.y, 400, layout::tray.height});
    return moves;
}

}  // namespace

DotPicture dottedRocket() {
    // From the top of the nozzle, over the fin and along the body to the nose. The nozzle joins the last
    // point to the first.
    const std::vector<Point> upperHalf{{-650, -120}, {-845, -329}, {-520, -329}, {-380, -155},
                                       {435, -155},  {675, -155},  {800, -70},   {866, 0}};
    const Node fittings =
        Svg(drawingSize)
            .path("M-670 -70 Q-800 -60 -880 0 Q-800 60 -670 70 Z", {.fill = colour::orange})
            .path("M-670 -40 Q-760 -35 -820 0 Q-760 35 -670 40 Z", {.fill = colour::yellow})
            .rect({-672, -120, 44, 240}, solid(colour::grey), 12)
            // Round lights and a grey seam, nothing red: a red bar would look like the crayon.
            .circle({-360, 0}, 22, {.fill = colour::yellow, .stroke = colour::grey, .width = 6})
            .circle({-260, 0}, 22, {.fill = colour::yellow, .stroke = colour::grey, .width = 6})
            .circle({-160, 0}, 22, {.fill = colour::yellow, .stroke = colour::grey, .width = 6})
            .path("M610 -100 Q578 0 610 100", pen(colour::grey, 14))
            .circle({370, 0}, 100, {.fill = lighter(colour::blue), .stroke = colour::grey, .width = 16})
            .circle({100, 0}, 100, {.fill = lighter(colour::blue), .stroke = colour::grey, .width = 16})
            .picture();
    return {symmetrical(upperHalf, {1, -1}),
            clip({fittings, emoji("🐱", 140).at({370, 0}), emoji("🐭", 140).at({100, 0}),
                  emoji("🪐", 130).at({760, -260}), emoji("⭐", 70).at({330, 290}),
                  emoji("⭐", 50).at({720, 250}), emoji("⭐", 60).at({120, -290})}),
            {110, 0}};
}

DotPicture dottedBat() {
    // From the head, round the right wing and under the body, and round the left wing back to the head, which
    // joins the last point to the first.
    const std::vector<Point> rightHalf{{165, -130}, {320, -200}, {470, -310}, {710, -265},
                                       {845, -40},  {856, 110},  {695, 45},   {610, 210},
                                       {450, 130},  {360, 280},  {215, 170},  {0, 329}};
    const Node side =
        Svg(drawingSize)
            .path("M470 -250 L350 230 M490 -250 L595 165 M520 -250 L760 30", pen(colour::grey, 4))
            .circle({56, -100}, 38, {.fill = colour::white, .stroke = colour::ink})
            .circle({48, -96}, 17, {.fill = colour::ink})
            .circle({98, -36}, 18, {.fill = lighter(colour::pink, 0.3)})
            .polygon({{18, -3}, {32, 22}, {42, -12}},
                     {.fill = colour::white, .stroke = colour::ink, .width = 3})
            .path("M0 0 Q40 -2 62 -28", pen(colour::ink))
            .picture();
    const Node head =
        polygon(symmetrical({{0, -200}, {66, -205}, {140, -325}, {178, -170}, {172, -40}, {120, 40}, {0, 70}},
                            {-1, 1}),
                {.fill = lighter(colour::grey, 0.3), .stroke = colour::ink, .width = 4});
    return {symmetrical(rightHalf, {-1, 1}),
            clip({head, side, side.mirrored(), emoji("🌙", 110).at({-820, -290}),
                  emoji("⭐", 60).at({760, 260}), emoji("⭐", 50).at({-660, 280})}),
            {70, 90}};
}

Page dotToDotPage(const std::string& sentence, const DotPicture& picture, const std::vector<Color>& paints) {
    Page page{.sentence = sentence, .outlivesRestart = {"mcLight"}};
    const Moves painting = paints.empty() ? Moves{} : addPaints(page, picture, paints);
    const Point middle = layout::work.centre();
    const auto points = pointsAlong(picture.corners);
    page.add(picture.details.at(middle));
    page.add(pulsingHint(picture.hand).named("mcLight").at(middle + points.front()));

    Moves joining = addGateCrayon(page);
    int number = 0;
    for (const Point point : points) {
        const std::string name = numbered("btn", ++number);
        page.add(numberedPoint(number).named(name).at(middle + point));
        joining.push_back(tap(name));
    }
    page.cheers(joining + painting);
    page.cheers({});
    return page;
}

}  // namespace volume
