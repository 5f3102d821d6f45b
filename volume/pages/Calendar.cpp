/*
 * Draws months as calendar leaves and builds the pages that ask about their dates, weekdays and
 * lengths. Everything rests on one grid of seven columns, in which the cell of a date is the
 * month's first weekday plus the date less one. Weekday answers travel as card numbers above any
 * date, so that dates and weekdays can share one set of cards, and they get their names just
 * before the page is made. Each page takes its answers from the `Month` itself, so the drawing and
 * the answers cannot drift apart.
 */
#include "pages/Calendar.h"

#include <algorithm>
#include <array>
#include <functional>

#include "kit/Motion.h"
#include "pages/Crayons.h"
#include "pages/NumberCards.h"
#include "pages/Ringing.h"
#include "pages/Sums.h"

namespace volume {
namespace {

constexpr int week = 7;
constexpr int weeksShown = 5;
constexpr Size wallCell{128, 88};

// Indexed by the value of `Weekday`, so the order must follow that type, with Sunday at 0.
constexpr std::array weekdayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

Node dayName(Weekday day, double size, Color color = colour::ink) {
    return label(weekdayNames.at(static_cast<int>(day)), size, color);
}

/// The weekday cards among `cards` show the day's name.
Cards withDayNames(Cards cards) {
    for (const int number : cards.numbers) {
        // Numbers below this are plain dates or counts and keep their own faces. Card 102 is 2
        // past Sunday's 100 and shows "Tue". A number beyond Saturday's card makes at() throw.
        if (number >= weekdayCard(Weekday::Sunday))
            cards.faces[number] = weekdayNames.at(number - weekdayCard(Weekday::Sunday));
    }
    return cards;
}

/// The dates in their rows and columns, each drawn by `day`.
Figure dates(const Month& month, const std::function<Figure(int date)>& day) {
    // Empty figures stand for the days before the 1st, so a month that begins on a Tuesday starts
    // with two of them.
    std::vector<Figure> all(static_cast<std::size_t>(month.first));
    for (int date = 1; date <= month.days; ++date) all.push_back(day(date));
    // Fills up to 35 cells, so that short months are as tall as others. It does not cut a longer
    // one: 31 days from a Friday take 5 + 31 = 36 cells and open a sixth row.
    all.resize(std::max(all.size(), std::size_t{week} * weeksShown));
    return grid(all, week, {0, 0});
}

Node dayBox(Size size, Color color) {
    return box(size, {.fill = color, .stroke = lighter(colour::grey, 0.3), .width = 2}, size.height / 10);
}

/// `content` on a leaf that hangs from two rings, beneath the month's name.
Figure leaf(const Month& month, const Figure& content, Color paper = colour::white) {
    const double width = content.size.width;
    Figure title =
        Figure(box({width, 56}, {.fill = colour::red}, 12)).add(label(month.name, 38, colour::white));
    for (const double side : {-0.4, 0.4})
        title.add(box({16, 40}, solid(colour::grey), 8), {side * width, -20});
    return framed(column({title, content}, 6), {.fill = paper, .stroke = colour::grey}, 12);
}

/// A leaf without weekdays, on which the last date stands out.
Node smallLeaf(const Month& month, Color paper) {
    const Figure days = dates(month, [&](int date) {
        return padded(label(std::to_string(date), 24, date == month.days ? colour::red : colour::ink),
                      {40, 42});
    });
    return leaf(month, row({days, label(std::to_string(month.days), 72)}, 4), paper).asClip();
}

/// The month in small, with the days to be counted in blue, and a blank for their number.
Figure daysToCount(const Month& month, const std::string& words,
                   const std::function<bool(int date)>& counts) {
    int count = 0;
    // Drawing the map also does the counting, so it must come before blank(count). `counts` is
    // asked twice for each date and has to give the same answer both times.
    const Figure map = dates(month, [&](int date) {
        count += counts(date) ? 1 : 0;
        return dayBox({32, 32}, counts(date) ? colour::blue : colour::white);
    });
    return row({map, text(words, 32, {130, 130}), blank(count)}, 8);
}

Figure leadsTo(const Outing& outing, const Figure& answer) {
    return row({emoji(outing.glyph, 96), arrow({-26, 0}, {26, 0}, pen(colour::grey)), answer});
}

Figure weekdayQuestion(const Month& month, const Outing& outing) {
    return leadsTo(outing, blank(weekdayCard(month.weekdayOf(outing.date))));
}

Figure weekdayExample(const Month& month, const Outing& outing) {
    // As wide as a blank, so that the worked example lines up with the questions around it.
    const Node plate = disc(blank(0).size.width, {.fill = lighter(colour::purple), .stroke = colour::purple});
    return leadsTo(outing, Figure(plate).add(dayName(month.weekdayOf(outing.date), 38)));
}

Figure panel(const std::string& heading, std::vector<Figure> lines, Color color) {
    lines.insert(lines.begin(), label(heading, 40, darker(color)));
    return penned(column(lines, 28), color);
}

}  // namespace

Weekday Month::weekdayOf(int date) const {
    // The 1st falls on `first` itself, hence the less one. With Tuesday (2) as the first day, the
    // 10th gives (2 + 10 - 1) % 7 = 4, a Thursday.
    return static_cast<Weekday>((static_cast<int>(first) + date - 1) % week);
}

Figure calendar(const Month& month, Size cell, const std::function<Node(int date)>& beneath) {
    std::vector<Figure> headings;
    for (int day = 0; day < week; ++day) {
        const Color color = day == 0 ? colour::red : colour::ink;
        headings.push_back(Figure(dayBox({cell.width, 64}, lighter(day == 0 ? colour::red : colour::purple)))
                               .add(dayName(static_cast<Weekday>(day), 36, color)));
    }
    const Figure days = dates(month, [&](int date) {
        const bool sunday = month.weekdayOf(date) == Weekday::Sunday;
        const Node numeral =
            label(std::to_string(date), cell.height * 0.36, sunday ? colour::red : colour::ink);
        Figure day = dayBox(cell, sunday ? lighter(colour::red, 0.88) : colour::white);
        // Added before the numeral and the outing, so that it lies under both. `beneath` may be
        // empty, and then nothing is drawn.
        if (beneath) day.add(beneath(date));
        // Offsets run from the centre of the cell, so this puts the numeral in the top left
        // corner. A numeral 30 wide in a cell of 128 is moved by (30 - 128) / 2 + 4 = -45. It
        // takes no touches, which leaves them to what lies beneath.
        day.add(numeral.untouchable(),
                {(numeral.size.width - cell.width) / 2 + 4, (numeral.size.height - cell.height) / 2 + 2});
        // Finds the first outing on this date. A second one on the same date would not be drawn.
        const auto outing = std::ranges::find(month.outings, date, &Outing::date);
        if (outing != month.outings.end()) {
            const double size = cell.height * 0.7;
            day.add(emoji(outing->glyph, size), {(cell.width - size) / 2 - 4, (cell.height - size) / 2 - 4});
        }
        return day;
    });
    return leaf(month, column({row(headings, 0), days}, 0));
}

int weekdayCard(Weekday day) {
    // Above 31, so that no weekday's card can be mistaken for a date or a count of days.
    constexpr int pastEveryDate = 100;
    return pastEveryDate + static_cast<int>(day);
}

Page monthLengthsPage(const std::string& sentence, const std::vector<Month>& months) {
    const std::vector<Color> colors{colour::green, colour::yellow};
    const auto shortest = std::ranges::min_element(months, {}, &Month::days);
    std::vector<Figure> leaves;
    Moves colouring;
    Moves swapped;  // Each month in the other's colour.
    int others = 0;
    for (const Month& month : months) {
        // Compared by address, so the loop must go over references into `months` and not over
        // copies. The shortest month is number 0 and the others count from 1. If two are equally
        // short, the first one is taken.
        const int index = &month == &*shortest ? 0 : ++others;
        const Node sheet =
            flipbook({smallLeaf(month, colour::white), smallLeaf(month, lighter(colors[0], 0.45)),
                      smallLeaf(month, lighter(colors[1], 0.3))});
        const Node tick =
            Svg({100, 100}).polyline({{-26, 2}, {-8, 24}, {28, -26}}, pen(colour::red, 12)).picture();
        const Node tickBox =
            clip({box({100, 100}, {.fill = colour::white, .stroke = colour::red}, 16), tick.during(1, 1)});
        leaves.push_back(row({sheet.named(numbered("pbtn", index)).as(Node::Role::Touchable),
                              tickBox.lasting(2, {1}).named(numbered("btn", index))}));
        // The shortest month is to stay white, so it has no part in the colouring. The others must
        // have 30 or 31 days, as there are just two crayons to choose from.
        if (index > 0) {
            // 31 days give btnC0, the green crayon, and 30 days give btnC1, the yellow one. The
            // swapped moves turn this round, with 31 - 30 = 1 for the long months.
            colouring =
                colouring + Moves{tap(numbered("btnC", 31 - month.days)), tap(numbered("pbtn", index))};
            swapped = swapped + Moves{tap(numbered("btnC", month.days - 30)), tap(numbered("pbtn", index))};
        }
    }

    Page page{.sentence = sentence};
    // Each month on one plate with its tick box, so that the box it is ticked in is plain.
    page.place(grid(onPlates(leaves, 12), 3, {40, 36}));
    const auto marked = [](int days, Color color) {
        return Figure(disc(104, solid(lighter(color, 0.4)))).add(label(std::to_string(days), 56));
    };
    // The months are coloured first, and the crayon that ticks is taken after: a hand points at the colours,
    // and a while later another at the red crayon, since the tick boxes take no tap before it.
    const auto hand = [] { return wandering(emoji("👉", 96), 24, 30).untouchable(); };
    page.place(row({padded(hand(), {176, 0}), marked(31, colors[0]), palette(colors), marked(30, colors[1])}),
               {80, layout::tray.y, 800, layout::tray.height});
    const Point red{1280, layout::tray.centre().y};
    // Adds the red crayon to the page and returns the moves that take it, which the trials below
    // need before a tick.
    const Moves takingRed = addGateCrayon(page, red, {colour::red}, false);
    constexpr int whileColouring = 300;
    page.add(appearingAfter(hand().at(red - Point{150, 0}), whileColouring));
    const Moves ticking = takingRed + Moves{tap("btn0")};
    page.cheers(colouring + ticking);
    // Colouring alone is not enough, as the shortest month must be ticked too.
    page.fails(colouring);
    // The tick boxes take no tap before the red crayon, as the sentence says.
    page.fails(colouring + Moves{tap("btn0")});
    // Here the shortest month is coloured as well, which spoils the answer even though the tick is
    // right.
    page.fails(colouring + Moves{tap("pbtn0")} + ticking);
    // With the red crayon held, a tap on the month itself still paints it.
    page.fails(colouring + takingRed + Moves{tap("pbtn0"), tap("btn0")});
    page.fails(swapped + ticking);
    return page;
}

Page countingDaysPage(const std::string& sentence, const Month& month, const std::vector<int>& cards) {
    const int lead = static_cast<int>(month.first) - 1;
    const Figure counts = column(
        {daysToCount(month, "Days in all", [](int) { return true; }),
         daysToCount(month, "Days in a week", [&](int date) { return (lead + date) / week == 1; }),
         daysToCount(month, "Sundays", [&](int date) { return month.weekdayOf(date) == Weekday::Sunday; })},
        36);
    std::vector<Figure> weekdays;
    for (const Outing& outing : month.outings)
        weekdays.push_back(weekdays.empty() ? weekdayExample(month, outing) : weekdayQuestion(month, outing));
    return cardPage({.sentence = sentence,
                     .figure = row({penned(counts, colour::teal), calendar(month, wallCell),
                                    panel("Weekday", weekdays, colour::purple)},
                                   20),
                     .cards = withDayNames({.numbers = cards, .room = doubleTray})});
}

Page datesPage(const std::string& sentence, const Month& month, const std::vector<int>& cards) {
    const auto& outings = month.outings;
    // The last two outings are worked examples, the first of them for the dates and the second for
    // the weekdays. With fewer than two outings, at() below throws.
    const int asked = static_cast<int>(outings.size()) - 2;
    std::vector<Figure> days{leadsTo(outings.at(asked), given(outings.at(asked).date))};
    std::vector<Figure> weekdays{weekdayExample(month, outings.back())};
    std::vector<int> areaOrder;
    // Outings at even places ask for the date, those at odd places for the weekday. The blanks
    // thus stand in another order than the outings, and `areaOrder` keeps the outing's place for
    // each blank. Six questions give 0, 2, 4, 1, 3, 5.
    for (int k = 0; k < asked; k += 2) {
        days.push_back(leadsTo(outings[k], blank(outings[k].date)));
        areaOrder.push_back(k);
    }
    for (int k = 1; k < asked; k += 2) {
        weekdays.push_back(weekdayQuestion(month, outings[k]));
        areaOrder.push_back(k);
    }
    return cardPage({.sentence = sentence,
                     .figure = row({panel("Date", days, colour::teal), calendar(month, {144, 106}),
                                    panel("Weekday", weekdays, colour::purple)},
                                   36),
                     .cards = withDayNames({.numbers = cards, .areaOrder = areaOrder})});
}

Page sundaysPage(const std::string& sentence, const Month& month) {
    Rings rings;
    std::vector<Figure> items;
    for (const Outing& outing : month.outings) {
        // An item's number is its place in `items`, and the last argument marks the outings that
        // fall on a Sunday as those to be ringed.
        items.emplace_back(rings.item(static_cast<int>(items.size()), emoji(outing.glyph, 110),
                                      month.weekdayOf(outing.date) == Weekday::Sunday));
    }
    // The rows of three, four and three use the items 0 to 9, so the month needs ten outings. With
    // fewer, the iterators would run past the end.
    const auto rowOf = [&](int first, int count) {
        return row({items.begin() + first, items.begin() + first + count}, 24);
    };
    return ringingPage(
        sentence, row({calendar(month, {144, 106}), column({rowOf(0, 3), rowOf(3, 4), rowOf(7, 3)}, 40)}, 50),
        rings);
}

}  // namespace volume
