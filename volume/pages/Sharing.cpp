/*
 * Lays out two plates, number bonds with two blanks each, the things to share and a tray of cards,
 * then gives the page a trial that shares the things and fills two blanks. The blanks' places are
 * known only once the bonds are on the page, so the card lines and the trial come after them.
 */
#include "pages/Sharing.h"

#include "pages/Sums.h"

namespace volume {

Page sharingPage(const std::string& sentence, const std::string& glyph,
                 const std::vector<std::string>& thingNames, const std::vector<int>& numbers,
                 const std::vector<std::string>& cardNames) {
    const int total = static_cast<int>(thingNames.size());
    // Two numbers make a bond, so six numbers give three bonds, each with the number of things as
    // its whole.
    const int bondCount = static_cast<int>(numbers.size()) / 2;
    std::vector<Figure> things;
    things.reserve(thingNames.size());
    for (const std::string& name : thingNames)
        things.emplace_back(clip({emoji(glyph, 104)}).named(name).as(Node::Role::Touchable));
    std::vector<Figure> cards;
    for (const std::string& name : cardNames)
        cards.emplace_back(cardFace(numbers.at(cards.size())).named(name).as(Node::Role::Touchable));

    Page page{.sentence = sentence};
    const Point left{1120, 340};
    const Point right{1590, 340};
    for (const Point place : {left, right})
        page.add(
            box({440, 290}, {.fill = colour::cream, .stroke = colour::orange, .width = 8}, 120).at(place));
    const auto blanks =
        page.place(sheet(std::vector(bondCount, bond(given(total), blank(0), blank(0))), bondCount, 24),
                   {layout::work.x, 520, layout::work.width, 370});
    // Nothing snaps here.
    const Figure place = lineForCard();
    // A blank's place is its middle, while the rectangle wants its corner, hence the halves taken
    // off.
    for (const Blank& blank : blanks) {
        page.place(place, {blank.place.x - place.size.width / 2, blank.place.y - place.size.height / 2,
                           place.size.width, place.size.height});
    }
    page.place(grid(things, 4), {100, 190, 740, 300});
    page.place(inTray(row(cards, 14)), layout::tray);

    const auto places = cells(Rect::centred({340, 220}), 3, 2);
    Moves moves{drag(thingNames[0], left)};
    // One thing goes left and the others go right, into six cells, so the trial can share at most
    // seven things. An eighth would make at() throw.
    for (int k = 1; k < total; ++k) moves.push_back(drag(thingNames[k], right + places.at(k - 1)));
    page.plays(moves +
               Moves{drag(cardNames.front(), blanks[0].place), drag(cardNames.back(), blanks[1].place)});
    return page;
}

std::vector<std::string> namesFrom(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    // Both ends count: 1 to 3 gives three names, and a `last` below `first` gives none.
    for (int number = first; number <= last; ++number) names.push_back(numbered(prefix, number));
    return names;
}

}  // namespace volume
