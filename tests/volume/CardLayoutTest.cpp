/*
 * Checks where the page builders put boxes, signs, pictures and cards, by building figures and
 * pages in memory and measuring their parts. Nothing is drawn or played. The tests take positions
 * as the middles of things and build rectangles from them, with y growing downwards, and find
 * parts by the names the builders gave them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "pages/Sums.h"

namespace tests {
namespace {

using volume::Figure;
using volume::Rect;

// Every box and card is taken to be this wide and high, so a change of the size in the builders
// must be made here too.
constexpr double boxSide = 100;
constexpr double clearance = 12;

// A Rect starts at its top left corner: a middle of (300, 200) gives (250, 150, 100, 100).
Rect boxAt(volume::Point middle) {
    return {middle.x - boxSide / 2, middle.y - boxSide / 2, boxSide, boxSide};
}

// The minus is the typographic one, not a hyphen. "7 - [2] = 5" is written with a hyphen below, so
// if it were not turned into this sign, only "=" would be counted there and the test would fail.
bool isSign(const volume::Node& part) {
    return part.kind == volume::Node::Kind::Text &&
           (part.content == "+" || part.content == "−" || part.content == "=");
}

TEST(CardLayout, SignsStandClearOfTheBoxesOnEitherSide) {
    const std::vector<std::pair<const char*, Figure>> figures{
        {"a sentence", volume::numberSentence("[3] + [4] = [7]")},
        {"a sentence with numbers given", volume::numberSentence("7 - [2] = 5")},
        {"boxes beneath wide pictures", volume::adding({3, "🦆"}, {1, "🦢"}, {.size = 142})},
        {"boxes beneath narrow pictures", volume::adding({1, "🐢"}, {1, "🐸"}, {.size = 72})},
        {"boxes where wide pictures meet", volume::adding({6, "🐐"}, {2, "🐎"}, {.size = 130, .perRow = 6})},
        {"boxes beside their groups", volume::addingInLine({2, "🐬"}, {5, "🐟"})},
    };
    // Each figure is searched for its signs, and each sign is held against every box of the
    // figure.
    for (const auto& [what, figure] : figures) {
        SCOPED_TRACE(what);
        int signs = 0;
        for (const volume::Node& part : figure.parts) {
            if (!isSign(part)) continue;
            ++signs;
            const volume::Size size = part.extent();
            const Rect sign{part.position().x - size.width / 2, part.position().y - size.height / 2,
                            size.width, size.height};
            int before = 0;
            int after = 0;
            for (const volume::Blank& blank : figure.blanks) {
                // Grown by 11 rather than 12, so that a box at exactly the wanted distance passes
                // in spite of rounding.
                EXPECT_FALSE(sign.grown(clearance - 1).intersects(boxAt(blank.place)));
                // A box is in the sign's row if its middle is less than half a box above or below
                // the sign's. Boxes of other rows say nothing about left and right.
                if (std::abs(blank.place.y - part.position().y) < boxSide / 2) {
                    ++(blank.place.x < part.position().x ? before : after);
                }
            }
            // A sign between two boxes of its row, not beyond them. Only a plus may stand off the row of
            // boxes, between two groups too wide for it to lie midway between their boxes.
            if (before + after == 0) {
                EXPECT_EQ(part.content, "+");
            } else if (figure.blanks.size() == 3) {
                // In "[3] + [4] = [7]" the plus has one box before and two after, and the equals
                // sign two and one. With numbers given, as in "7 - [2] = 5", a sign may rightly
                // have a box on one side only, so the test is for three boxes.
                EXPECT_GT(before, 0);
                EXPECT_GT(after, 0);
            }
        }
        // Without this, a figure whose signs were not recognised would pass with nothing checked.
        EXPECT_GE(signs, 2);
    }
}

TEST(CardLayout, EachPartsBoxStandsBeneathItsOwnPicture) {
    // Equal, lopsided and very wide pairs, as a wide group on one side must not pull the other
    // side's box away from its picture.
    const std::vector<std::pair<double, double>> widths{
        {200, 200}, {620, 200}, {200, 620}, {760, 760}, {110, 900}};
    for (const auto& [leftWidth, rightWidth] : widths) {
        SCOPED_TRACE(testing::Message() << leftWidth << " and " << rightWidth);
        const auto picture = [](double width, const char* name) {
            return volume::Counted{
                volume::box({width, 120}, volume::solid(volume::colour::green)).named(name), 3};
        };
        const Figure sum = volume::adding(picture(leftWidth, "left"), picture(rightWidth, "right"));
        const auto middleOf = [&](const char* name) {
            // The result of the search is used at once, so the builder must keep the name of the
            // picture in the figure's parts.
            return std::ranges::find(sum.parts, name, &volume::Node::name)->position().x;
        };
        // Ends the test here if the count is wrong, as the lines below index the boxes.
        ASSERT_EQ(sum.blanks.size(), 3);
        // Centred, so that beneath a wide group the box is not at its far end.
        EXPECT_NEAR(sum.blanks[0].place.x, middleOf("left"), 1);
        EXPECT_NEAR(sum.blanks[1].place.x, middleOf("right"), 1);
        EXPECT_GT(sum.blanks[2].place.x, sum.blanks[1].place.x);
    }
}

TEST(CardLayout, ACardWithAFaceShowsItAndHidesTheTextThatTheCheckReads) {
    // Only 101 has a face, so the first card, `btn0` with 3, serves as the plain one to compare
    // with `btn1`.
    const volume::Page page = volume::cardPage({.sentence = "Which day?",
                                                .figure = volume::blank(101),
                                                .cards = {.numbers = {3, 101}, .faces = {{101, "Mon"}}}});
    const auto cardNamed = [&](const char* name) {
        return *std::ranges::find(page.root.children, name, &volume::Node::name);
    };
    const auto shown = [](const volume::Node& card) {
        std::vector<std::string> words;
        for (const volume::Node& part : card.children) {
            // Joined as name and content, so that a named text can be told from an unnamed one: a
            // plain card gives "txt:", as its text is still empty in the built page, and the card
            // with a face gives ":Mon".
            if (part.kind == volume::Node::Kind::Text && part.visible)
                words.push_back(part.name + ":" + part.content);
        }
        return words;
    };
    EXPECT_EQ(shown(cardNamed("btn0")), std::vector<std::string>{"txt:"});
    EXPECT_EQ(shown(cardNamed("btn1")), std::vector<std::string>{":Mon"});
    // The text must still be there, only hidden; a card without it would also pass the comparison
    // above.
    EXPECT_TRUE(std::ranges::any_of(cardNamed("btn1").children, [](const volume::Node& part) {
        return part.name == "txt" && !part.visible;
    }));
}

TEST(CardLayout, TwoRowsOfCardsLieBeneathTheBoardAndOneRowKeepsItWhole) {
    // Builds the same kind of page for any number of cards, with one blank for each, so that only
    // the count and the room differ between the two halves of the test.
    const auto page = [](int count, const Rect& room) {
        std::vector<Figure> blanks;
        for (const int number : volume::upTo(1, count)) blanks.push_back(volume::blank(number));
        return volume::cardPage({.sentence = "Lay every card.",
                                 .figure = volume::grid(blanks, 10, {12, 12}),
                                 .cards = {.numbers = volume::upTo(1, count), .room = room}});
    };

    const volume::Page twoRows = page(20, volume::doubleTray);
    const double boardFoot = twoRows.boardFrame.bottom();
    // The board must have given up some of its height, or the two rows of cards would have no
    // place beneath it.
    EXPECT_LT(boardFoot, volume::layout::board.bottom());
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        // The card's upper edge lies below the foot of the board, and in the next line the lower
        // edge of its blank lies above it. Together they keep all twenty cards off all the blanks.
        EXPECT_GT(twoRows.positionOf(volume::numbered("btn", k)).y - boxSide / 2, boardFoot);
        EXPECT_LT(twoRows.positionOf(volume::numbered("area", k)).y + boxSide / 2, boardFoot);
    }

    const volume::Page oneRow = page(10, volume::layout::tray);
    // Compared exactly, with no tolerance: with one row the frame must be the very one of the
    // layout, not one worked out anew.
    EXPECT_EQ(oneRow.boardFrame.bottom(), volume::layout::board.bottom());
    EXPECT_EQ(oneRow.boardFrame.height, volume::layout::board.height);
}

}  // namespace
}  // namespace tests
