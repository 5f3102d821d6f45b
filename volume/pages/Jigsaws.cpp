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
    // The player has an outline for each piece, so two lie on each window.
    int index = 0;
    for (const int window : {0, 1, 1, 0}) {
        page.add(clip({rectangleTile({2 * half, 2 * half}, {}).outline()})
                     .named(numbered("area", index++))
                     .at(windows.at(window)));
    }

    const auto triangle = [](double side) {
        return polygon({{-half, -half}, {half, half}, {-side * half, side * half}}, solid(colour::blue));
    };
    const Node rectangle = rectangleTile({half, 2 * half}, colour::green).filled();
    page.add(clip({triangle(1)}).named("mc0").as(Node::Role::Touchable).at({290, 350}));
    page.add(clip({rectangle}).named("mc1").as(Node::Role::Touchable).at({290, 710}));
    page.add(clip({rectangle.turned(-15)}).named("mc2").as(Node::Role::Touchable).at({1630, 350}));
    page.add(clip({triangle(-1)}).named("mc3").as(Node::Role::Touchable).at({1630, 710}));

    const auto glazing = [&](int ofTriangles, int ofFirstRectangle, int ofSecondRectangle) {
        return Moves{drag("mc0", windows.at(ofTriangles)), drag("mc3", windows.at(ofTriangles)),
                     drag("mc1", windows.at(ofFirstRectangle) - Point{half / 2, 0}),
                     drag("mc2", windows.at(ofSecondRectangle) + Point{half / 2, 0}), tap("btnRotate")};
    };
    page.cheers(glazing(0, 1, 1));
    page.cheers(glazing(1, 0, 0));
    page.fails(glazing(0, 0, 1));
    // A triangle and a rectangle leave a window half empty, so each window takes a pair of the same shape.
    page.fails({drag("mc0", windows[0]), drag("mc3", windows[1]),
                drag("mc1", windows[0] + Point{half / 2, 0}), drag("mc2", windows[1] + Point{half / 2, 0}),
                tap("btnRotate")});
    return page;
}

}  // namespace volume
