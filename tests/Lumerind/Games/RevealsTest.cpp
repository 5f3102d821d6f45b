/*
 * Tests two games whose items must be clicked in order, each right click revealing the next line
 * or moving a figure on. Clicks count only after color0 has opened the gate, and clicks out of
 * turn are ignored. A restart hides the lines again but leaves the gate open.
 */
#include "Lumerind/Games/Reveals.h"

#include <gtest/gtest.h>

#include "ClickScene.h"

namespace tests {
namespace {

using namespace Lumerind::Games;

struct Revealing : testing::Test, Playground {
    Revealing()
        : Playground(movieOf(
              {row("btn", 4, 300), row("line", 3, 600, 1), box("mc", {50, 900}, {20, 20}), colourGate()})) {}

    void click(const Numbers& items) { clickEach(screen, "btn", items); }
    Numbers shownLines() const {
        Numbers shown;
        for (const int line : {1, 2, 3}) {
            if (screen.root().child("line", line).visible) shown.push_back(line);
        }
        return shown;
    }
};

TEST_F(Revealing, EveryItemAfterTheFirstShowsALineInItsTurn) {
    Click_ShowPicV2 game;
    game.Init(screen.root(), {.btnCount = 4, .lineCount = 3, .lineStartIndex = 1});

    click({0, 1});
    screen.click("color0");
    // Item 1 comes too early, 0 is taken but has no line, 2 is out of turn and the second 0 is a
    // repeat.
    click({1, 0, 2, 0});
    EXPECT_EQ(shownLines(), Numbers{});
    click({1, 1, 2});
    EXPECT_EQ(shownLines(), (Numbers{1, 2}));
    EXPECT_FALSE(game.Check());
    click({3});
    EXPECT_TRUE(game.Check());

    game.Restart();
    click({0, 1});
    EXPECT_EQ(shownLines(), Numbers{1});
}

TEST_F(Revealing, TheMoverCrossesStoneByStone) {
    screen["line3"].visible = false;  // This row has two lines only.
    Click_GuoHeV2 game;
    game.Init(screen.root(), {.btnCount = 3, .lineCount = 2, .btnStartIndex = 1, .lineStartIndex = 1});

    click({1});
    EXPECT_EQ(screen.positionOf("mc"), (Point{50, 900}));
    screen.click("color0");
    click({1, 3});
    EXPECT_EQ(screen.positionOf("mc"), screen.positionOf("btn1"));
    // Unlike in the game above, the first stone already shows a line, and the last of the three
    // has none.
    EXPECT_EQ(shownLines(), Numbers{1});
    EXPECT_FALSE(game.Check());
    click({2, 3});
    EXPECT_EQ(shownLines(), (Numbers{1, 2}));
    EXPECT_TRUE(game.Check());

    game.Restart();
    EXPECT_EQ(screen.positionOf("mc"), (Point{50, 900}));
    EXPECT_EQ(shownLines(), Numbers{});
}

}  // namespace
}  // namespace tests
