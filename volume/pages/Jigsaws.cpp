#include "pages/Jigsaws.h"

#include <array>

#include "pages/NumberCards.h"

namespace volume {
namespace {

/// The room that a piece takes as it lies turned.
Size roomOf(const Tile& tile, double degrees) {
    Tile turned = tile;
    for (Point& corner : turned.corners) corner = stage::Matrix::of({.rotation = degrees}).apply(corner);
    return turned.filled().size;
}

/// Lays `pieces` out in rows that fit into `room`.
void shelve(Page& page, const std::vector<Figure>& pieces, Rect room) {
    constexpr double gap = 36;
    std::vector<Figure> rows;
    for (const Figure& piece : pieces) {
        if (rows.empty() || rows.back().size.width + gap + piece.size.width > room.width) {
            rows.push_back(piece);
        } else {
            rows.back() = row({rows.back(), piece}, gap);
        }
    }
    page.place(column(rows, gap), room);
}

int turnsOf(const Jigsaw& jigsaw, int index) {
    return jigsaw.turns.contains(index) ? jigsaw.turns.at(index) : 0;
}

Moves laying(const Jigsaw& jigsaw, const std::vector<int>& outlines) {
    Moves moves;
    int index = 0;
    for (const int outline : outlines) {
        moves.push_back(drag(numbered(jigsaw.prefix, jigsaw.first + index), numbered("area", outline)));
        moves.insert(moves.end(), turnsOf(jigsaw, index++), tap("btnRotate"));
    }
    return moves;
}

}  // namespace

Page buildingPage(const Jigsaw& jigsaw) {
    Page page{.sentence = jigsaw.sentence, .rotate = jigsaw.step != 0};
    std::array<std::vector<Figure>, 2> sides;
    int index = 0;
    for (const Tile& tile : jigsaw.mosaic) {
        page.add(clip({tile.outline().at({})})
                     .named(numbered("area", index))
                     .at(layout::work.centre() + tile.place));
        // A restart sets a piece's rotation to 0, so it is the drawing inside that lies turned.
        const double degrees = -jigsaw.step * turnsOf(jigsaw, index);
        const Node piece = clip({tile.filled().at({}).turned(degrees)})
                               .named(numbered(jigsaw.prefix, jigsaw.first + index))
                               .as(Node::Role::Touchable);
        sides.at(index++ % 2).push_back(space(roomOf(tile, degrees)).add(piece));
    }
    if (jigsaw.guest)
        sides[1].emplace_back(clip({*jigsaw.guest})
                                  .named(numbered(jigsaw.prefix, jigsaw.first + index))
                                  .as(Node::Role::Touchable));

    constexpr double sideWidth = 540;
    const Rect work = layout::work;
    shelve(page, sides[0], {work.x, work.y, sideWidth, work.height});
    shelve(page, sides[1], {work.right() - sideWidth, work.y, sideWidth, work.height});
    page.plays(laying(jigsaw, upTo(0, index - 1)));
    return page;
}

Page jigsawPage(const Jigsaw& jigsaw, const std::vector<std::vector<int>>& alsoRight,
                const std::vector<std::vector<int>>& lookAlikes) {
    Page page = buildingPage(jigsaw);
    page.trials.front().outcome = Trial::Outcome::Cheer;
    page.fails(laying(jigsaw, upTo(0, static_cast<int>(jigsaw.mosaic.size()) - 2)));
    for (const auto& outlines : alsoRight) page.cheers(laying(jigsaw, outlines));
    for (const auto& outlines : lookAlikes) page.fails(laying(jigsaw, outlines));
    // The key asks only where each piece lies, so one left as it was turned on its outline is cheered too.
    if (!jigsaw.turns.empty()) {
        Jigsaw unturned = jigsaw;
        unturned.turns.clear();
        page.cheers(laying(unturned, upTo(0, static_cast<int>(jigsaw.mosaic.size()) - 1)));
    }
    return page;
}

Page twoWindowsPage(const std::string& sentence) {
    constexpr double half = 110;
    const Point middle = layout::work.centre();
    const std::array windows{middle + Point{-190, 130}, middle + Point{190, 130}};
    Page page{.sentence = sentence, .rotate = true};
    page.add(filled({rectangleTile({760, 420}, lighter(colour::yellow, 0.4), {0, 130}),
                     triangleTile({860, 260}, colour::red, {0, -210})})
                 .at(middle));
    for (const Point window : windows) page.add(rectangleTile({2 * half, 2 * half}, {}, window).outline());

    // Pieces don't snap, so a piece is judged by whether its point lies in an unseen place, as wide as a hand
    // may slip: a triangle's by the middle of its window, a strip's by the middle of its half. So neither
    // hangs far over the wall, and a strip on the middle of a window lies in neither half.
    const auto place = [&](Point at, Size size) {
        return clip({box(size, {.fill = colour::white}, 0).faded(0)}).at(at);
    };
    constexpr Size ofTriangle{90, 90};
    constexpr Size ofStrip{60, 90};
    const Point toLeft{-half / 2, 0};
    const Point toRight{half / 2, 0};
    page.add(place(windows[0], ofTriangle).named("area0"));
    page.add(place(windows[1], ofTriangle).named("area1"));
    page.add(place(windows[0] + toLeft, ofStrip).named("area2"));
    page.add(place(windows[0] + toRight, ofStrip).named("area3"));
    page.add(place(windows[1] + toLeft, ofStrip).named("area4"));
    page.add(place(windows[1] + toRight, ofStrip).named("area5"));

    const auto triangle = [](double side) {
        return polygon({{-half, -half}, {half, half}, {-side * half, side * half}}, solid(colour::blue));
    };
    const auto strip = [](int knobSide) {
        return clip({rectangleTile({half, 2 * half}, colour::green).filled(),
                     disc(22, solid(colour::yellow)).at({knobSide * (half / 2 - 18), 0})});
    };
    constexpr int left = -1;
    constexpr int right = 1;
    page.add(clip({triangle(1)}).named("mc0").as(Node::Role::Touchable).at({290, 350}));
    page.add(clip({strip(right)}).named("mc1").as(Node::Role::Touchable).at({290, 710}));
    page.add(clip({strip(left).turned(-15)}).named("mc2").as(Node::Role::Touchable).at({1630, 350}));
    page.add(clip({triangle(-1)}).named("mc3").as(Node::Role::Touchable).at({1630, 710}));

    // The triangles go to the middle of one window, the strips to `first` and `second` from the middle of
    // the other, the second last so that the pink button turns it. `off` moves the triangles a little.
    const auto glazing = [&](int ofTriangles, Point first, Point second, Point off = {}) {
        const Point strips = windows.at(1 - ofTriangles);
        return Moves{drag("mc0", windows.at(ofTriangles) + off), drag("mc3", windows.at(ofTriangles) - off),
                     drag("mc1", strips + first), drag("mc2", strips + second), tap("btnRotate")};
    };
    // Each window takes either pair, and its strips either way round.
    for (const int ofTriangles : {0, 1}) {
        page.cheers(glazing(ofTriangles, toLeft, toRight));
        page.cheers(glazing(ofTriangles, toRight, toLeft));
    }
    // Dropped a little off, as a hand slips.
    page.cheers(glazing(0, toLeft + Point{25, 40}, toRight + Point{-25, -40}, {40, -40}));
    page.cheers(glazing(1, toRight + Point{-25, -40}, toLeft + Point{25, 40}, {-40, 40}));
    // Triangles the other way round, each turned half a turn.
    const Moves halfTurn(12, tap("btnRotate"));
    page.cheers(Moves{drag("mc0", windows[0])} + halfTurn + Moves{drag("mc3", windows[0])} + halfTurn +
                Moves{drag("mc1", windows[1] + toLeft), drag("mc2", windows[1] + toRight), tap("btnRotate")});
    for (const int ofTriangles : {0, 1}) {
        // Both strips in one half of a window, or both on its middle, leave it half empty.
        page.fails(glazing(ofTriangles, toLeft, toLeft));
        page.fails(glazing(ofTriangles, toRight, toRight));
        page.fails(glazing(ofTriangles, {}, {}));
        // A triangle hanging over the wall leaves a corner of its window empty.
        page.fails(glazing(ofTriangles, toLeft, toRight, {0, -70}));
        page.fails(glazing(ofTriangles, toLeft, toRight, {70, 0}));
        // So does a strip hanging over the wall.
        page.fails(glazing(ofTriangles, toLeft + Point{-50, 0}, toRight));
        page.fails(glazing(ofTriangles, toLeft, toRight + Point{0, 70}));
    }
    // A third piece in a window leaves the other half empty.
    page.fails({drag("mc0", windows[0]), drag("mc3", windows[0]), drag("mc1", windows[0] + toLeft),
                drag("mc2", windows[1] + toRight), tap("btnRotate")});
    // A triangle and a strip leave a window half empty, so each window takes a pair of the same shape.
    page.fails({drag("mc0", windows[0]), drag("mc3", windows[1]), drag("mc1", windows[0] + toRight),
                drag("mc2", windows[1] + toRight), tap("btnRotate")});
    return page;
}

}  // namespace volume
