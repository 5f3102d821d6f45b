/*
 * Draws money questions, and takes the answer to each from the coins themselves by adding them up.
 * The same sum fills the blanks, gives link items their value and decides which purses are to be
 * ringed, so picture and answer can't drift apart.
 */
#include "pages/Shopping.h"

#include <algorithm>
#include <numeric>

#include "pages/Coins.h"
#include "pages/Ringing.h"

namespace volume {
namespace {

// Without a start value the sum begins at 0, which is what an empty purse is worth.
int worth(const Money& money) { return std::reduce(money.begin(), money.end()); }

Color purseColour(std::size_t index) {
    const std::vector<Color> colors{colour::pink, colour::teal, colour::purple, colour::blue, colour::green};
    // The sixth purse takes the first colour again.
    return colors[index % colors.size()];
}

}  // namespace

Figure turnedCoins(const Money& money) {
    std::vector<Figure> kinds;
    for (const int value : {1, 5, 10}) {
        kinds.push_back(penned(padded(row({coin(value, 170), label("="), coinBack(value, 170)}), {440, 180}),
                               colour::teal));
    }
    std::vector<Figure> asked;
    for (const int value : money)
        asked.push_back(column({padded(coinBack(value, 230), {230, 230}), blank(value)}, 24));
    // As many columns as coins, so the questions stay on one row.
    return column({row(kinds, 60), sheet(asked, static_cast<int>(asked.size()))}, 50);
}

Figure pursesToCount(const std::vector<Money>& purses) {
    std::vector<Figure> asked;
    asked.reserve(purses.size());
    for (const Money& money : purses) {
        asked.push_back(column(
            {purse(money, purseColour(asked.size()), {.size = 144, .perRow = 3}), blank(worth(money))}, 36));
    }
    return sheet(asked, static_cast<int>(asked.size()), 24);
}

Counted paidFor(const std::string& glyph, const Money& money) {
    const Figure price = padded(coins(money, {.size = 96, .perRow = 2}), {156, 170});
    return {penned(row({emoji(glyph, 128), price}, 6)), worth(money)};
}

LinkItem toyItem(int index, const std::string& glyph, int price) {
    return {index, priced(glyph, price, 190), price};
}

LinkItem coinsItem(int index, const Money& money, double size) {
    // Four coins make a square of two by two, where rows of three would leave one alone.
    return {index, coins(money, {.size = size, .perRow = money.size() == 4 ? 2 : 3}), worth(money)};
}

Page pursesOfPage(const std::string& sentence, int amount, const std::vector<Money>& purses) {
    // The player wants the items that are right to come first by name.
    int right = 0;
    // Wrong purses are numbered on from the count of right ones. For an amount of 10, purses of
    // 10, 8, 10, 10 and 7 become items 0, 3, 1, 2 and 4, and still lie in the order given.
    int wrong = static_cast<int>(std::ranges::count(purses, amount, worth));
    Rings rings;
    std::vector<Figure> items;
    for (const Money& money : purses) {
        const bool wanted = worth(money) == amount;
        const Figure face = purse(money, purseColour(items.size()), {.size = 98, .perRow = 3});
        items.emplace_back(rings.item(wanted ? right++ : wrong++, padded(face, {400, 0}), wanted));
    }
    // The first three purses make the upper row, so there must be at least three.
    const auto third = items.begin() + 3;
    return ringingPage(sentence,
                       column({row({items.begin(), third}, 110), row({third, items.end()}, 110)}, 16), rings);
}

}  // namespace volume
