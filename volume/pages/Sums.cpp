#include "pages/Sums.h"

namespace volume {

Figure adding(const Things& first, const Things& second, Arrangement arrangement) {
    const Figure one = group(first, arrangement);
    const Figure other = group(second, arrangement);
    const double height = largest({one, other}).height;
    const Figure left = penned(padded(one, {0, height}), colour::green);
    const Figure right = penned(padded(other, {0, height}), colour::orange);

    const auto beneath = [&](const Figure& picture, const Figure& term) {
        return column({padded(picture, {0, left.size.height}), padded(term, {0, blank(0).size.height})});
    };
    return row({beneath(left, blank(first.count)), beneath({}, label("+")), beneath(right, blank(second.count)),
                beneath({}, label("=")), beneath({}, blank(first.count + second.count))},
               4);
}

Figure takingAway(const Things& all, int gone, Arrangement arrangement) {
    const auto asked = [](int number) { return '[' + std::to_string(number) + ']'; };
    return column({penned(group(all, arrangement, gone)),
                   numberSentence(asked(all.count) + " - " + asked(gone) + " = " + asked(all.count - gone))});
}

Figure bond(const Figure& whole, const Figure& left, const Figure& right) {
    constexpr double drop = 44;
    constexpr double gap = 40;
    const Size part = largest({left, right});
    const double reach = (part.width + gap) / 2;

    const Paint branch = pen(colour::grey);
    Figure branches = space({2 * reach, drop});
    for (const double side : {-1.0, 1.0}) branches.add(line({side * 16, 6 - drop / 2}, {side * reach, drop / 2 - 6}, branch));
    return column({whole, branches, row({padded(left, part), padded(right, part)}, gap)}, 0);
}

Figure given(int number) {
    const Node plate = disc(blank(0).size.width, {.fill = lighter(colour::teal), .stroke = colour::teal});
    return Figure(plate).add(label(std::to_string(number), 60));
}

Figure penned(const Figure& things, Color color) {
    return framed(things, {.fill = lighter(color, 0.85), .stroke = lighter(color, 0.35), .width = 3}, 12);
}

Figure sheet(const std::vector<Figure>& questions, int columns) { return grid(onPlates(questions), columns); }

}  // namespace volume
