/*
 * Lays out a drawing page: a sheet with ten numbered frames, a tray with crayons and pen sizes,
 * and a pen on top with one look per colour. The buttons sit inside named clips, so the moves
 * reach them by a path such as `region/btnL4`. The trial picks a crayon and a size before it
 * draws.
 */
#include "pages/Easel.h"

#include "kit/Things.h"
#include "pages/Crayons.h"

namespace volume {
namespace {

Node sizeButton(int number, double width) {
    // The first look is the resting button, the second, with a thick blue edge, the chosen one.
    // The dot is three times the pen's width, so that 5, 7, 10 and 15 are easy to tell apart: 15,
    // 21, 30 and 45 across.
    const auto look = [&](Color edge, double edgeWidth) {
        return clip({disc(100, {.fill = colour::white, .stroke = edge, .width = edgeWidth}),
                     disc(3 * width, {.fill = colour::ink})});
    };
    return flipbook({look(colour::grey, 3), look(colour::blue, 9)})
        .named(numbered("btnL", number))
        .as(Node::Role::Touchable);
}

}  // namespace

Page easelPage(const std::string& sentence) {
    // The order counts twice: it numbers the buttons from `btnC0` and sets the order of the pen's
    // looks.
    const std::vector<Color> colors{0xFF0000, 0xFFFF00, 0x0066FF, 0x00FF00};
    // The sheet below is drawn in place of the usual board.
    Page page{.sentence = sentence, .board = false};

    Node sheet = clip({box({layout::board.width, layout::board.height},
                           {.fill = colour::white, .stroke = colour::brown, .width = 10}, 30)});
    const auto frames = cells(Rect::centred({layout::work.width, layout::work.height}), 5, 2);
    int number = 0;
    for (const Point middle : frames) {
        sheet.children.push_back(
            box({330, 330}, {.stroke = lighter(colour::grey, 0.4), .width = 3, .dashed = true}).at(middle));
        sheet.children.push_back(
            label(std::to_string(++number), 44, colour::grey).at(middle - Point{122, 128}));
    }
    page.add(sheet.named("mcBoard").at(layout::board.centre()));

    const Node sizes =
        row({sizeButton(1, 5), sizeButton(2, 7), sizeButton(3, 10), sizeButton(4, 15)}, 20).asClip();
    page.place(row({palette(colors).asClip().named("mcColorBoard"), sizes.named("region")}, 120),
               layout::tray);

    // Black comes first, so the pen's colours start at its second frame: `btnC2`, the blue one,
    // belongs to frame 4.
    std::vector<Node> pens{crayon(0x000000)};
    for (const Color color : colors) pens.push_back(crayon(color));
    for (Node& look : pens) look = look.at({44, -44});
    // Untouchable, or the pen would catch the pointer in place of the sheet beneath it.
    page.add(flipbook(pens).named("mcPen").untouchable());

    Moves moves{tap("mcColorBoard/btnC2"), tap("region/btnL4")};
    for (int k = 0; k < 3; ++k) {
        const Point middle = layout::board.centre() + frames[k];
        const std::vector<Point> corners{middle + Point{0, -90}, middle + Point{100, 90},
                                         middle + Point{-100, 90}};
        // The remainder closes the triangle: the sides run from corner 0 to 1, 1 to 2 and 2 back
        // to 0. One triangle goes into each of the first three frames.
        for (std::size_t side = 0; side < 3; ++side)
            moves = moves + Moves{drag(corners[side], corners[(side + 1) % 3]), wait(100)};
    }
    page.plays(moves);
    page.outlivesRestart = {"mcPen", "region"};
    return page;
}

}  // namespace volume
