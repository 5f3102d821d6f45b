/*
 * Builds play coins, groups of them, a purse and price tags out of vector shapes, labels and
 * emoji. Both faces of a coin start from the same minting and the same bare disc, and differ only
 * in what lies on top. The purse is drawn around the room that its arrangement calls for, and is
 * then filled by the function that lays out loose coins.
 */
#include "pages/Coins.h"

#include <stdexcept>

namespace volume {
namespace {

struct Minting {
    Color metal;
    double share;  ///< Of the width of the largest coin.
    std::string emblem;
};

// The one place that decides which values exist; both faces go through it, so any value but 1, 5
// or 10 throws before anything is drawn.
Minting mintingOf(int value) {
    if (value == 1) return {0xE8A070, 0.78, "🍀"};
    if (value == 5) return {colour::yellow, 0.89, "🌸"};
    if (value == 10) return {0xC9D3E0, 1, "👑"};
    throw std::runtime_error("no coin is worth " + std::to_string(value));
}

Node bareCoin(const Minting& minting, double size) {
    const double radius = size * minting.share / 2;
    const Color edge = darker(minting.metal, 0.3);
    // The rim is drawn at 0.96 of the radius because half its stroke, 0.035, reaches outwards:
    // 0.995 in all, just inside the picture.
    return Svg({2 * radius, 2 * radius})
        .circle({}, radius * 0.96, {.fill = minting.metal, .stroke = edge, .width = radius * 0.07})
        .circle({}, radius * 0.76,
                {.fill = lighter(minting.metal, 0.45), .stroke = edge, .width = radius * 0.03})
        .picture();
}

}  // namespace

Node coin(int value, double size) {
    const Minting minting = mintingOf(value);
    // The numeral shrinks with the coin: at size 120, a 1 is 93.6 wide and its numeral about 49
    // high.
    return clip({bareCoin(minting, size), label(std::to_string(value), size * minting.share * 0.52)});
}

Node coinBack(int value, double size) {
    const Minting minting = mintingOf(value);
    return clip({bareCoin(minting, size), emoji(minting.emblem, size * minting.share * 0.52)});
}

Figure coins(const std::vector<int>& values, Arrangement arrangement) {
    std::vector<Figure> all;
    all.reserve(values.size());
    for (const int value : values) all.emplace_back(coin(value, arrangement.size));
    return grid(all, arrangement.perRow, {4, 4});
}

Figure purse(const std::vector<int>& values, Color color, Arrangement arrangement) {
    const double unit = arrangement.size;
    const Size size{unit * (arrangement.perRow + 0.6), unit * 3.1};
    // With a unit of 90 and three coins to a row, the bag is 316 by 234, which takes two rows with
    // their gap (184) but not three (278).
    const Rect bag{4 - size.width / 2, -unit * 1.1, size.width - 8, unit * 2.6};
    const Paint brass = solid(colour::yellow);
    const Node picture =
        Svg(size)
            .circle({-unit * 0.14, bag.y - unit * 0.22}, unit * 0.16, brass)
            .circle({unit * 0.14, bag.y - unit * 0.22}, unit * 0.16, brass)
            .rect(bag, {.fill = lighter(color, 0.7), .stroke = color, .width = 7}, unit * 0.6)
            .rect({bag.x + unit * 0.35, bag.y - unit * 0.1, bag.width - unit * 0.7, unit * 0.2}, brass,
                  unit * 0.1)
            .picture();
    // The bag sits lower than the middle of the picture, to leave room for the clasp, so the coins
    // are centred on the bag instead.
    return Figure(picture).add(coins(values, arrangement), bag.centre());
}

Figure priced(const std::string& glyph, int price, double size) {
    // The tag keeps its measurements whatever `size` is; only the emoji grows. The price is moved
    // 14 to the right, clear of the point and the hole.
    const Node tag = Svg({140, 80})
                         .polygon({{-66, 0}, {-36, -36}, {66, -36}, {66, 36}, {-36, 36}},
                                  {.fill = colour::cream, .stroke = colour::brown})
                         .circle({-42, 0}, 6, pen(colour::brown, 3))
                         .picture();
    return column({emoji(glyph, size), Figure(tag).add(label(std::to_string(price), 56), {14, 0})}, 8);
}

}  // namespace volume
