/*
 * Colours three items from a two-colour palette and checks four behaviours: colour shown as a
 * frame, keys that are kept, tints, and the special key entries. The fixture is itself the player
 * and the movie, so each test only has to bind a template to the root. From then on the clicks
 * choose a colour and apply it to items, and the checks compare the items with a key.
 */
#include "Lumerind/Games/Colouring.h"

#include <gtest/gtest.h>

#include "ClickScene.h"

namespace tests {
namespace {

using namespace Lumerind::Games;

constexpr stage::Color red = 0xFF0000;
constexpr stage::Color blue = 0x0000FF;

struct Colouring : testing::Test, Playground {
    Colouring() : Playground(movieOf({row("btn", 3, 300), row("btnC", 2, 600)})) {}

    void paint(int colour, const Numbers& items) {
        // The colour comes first because an item takes whichever colour is selected at the moment
        // it is clicked.
        clickEach(screen, "btnC", {colour});
        clickEach(screen, "btn", items);
    }
    Numbers frames() const { return framesOf(screen, "btn", 3); }
    Numbers palette() const { return framesOf(screen, "btnC", 2); }
};

TEST_F(Colouring, ByFrameTheLastClickWinsAndARestartSelectsTheFirstColour) {
    Print_Jump game;
    // Keys hold frames here: colour 0 shows as frame 2, colour 1 as frame 3, and an uncoloured
    // item stays on frame 1.
    game.InitGame(screen.root(), {.btnCount = 3, .colorCount = 2, .ans = {2, 3, 1}, .colorName = "btnC"});

    // No colour has been clicked, so both items get colour 0. btn1 is then on frame 2 where the
    // key wants 3.
    clickEach(screen, "btn", {0, 1});
    EXPECT_FALSE(game.Check());
    EXPECT_EQ(player.lines(), (Lines{"1", "2", "3"}));
    paint(1, {1});
    player.tick();
    EXPECT_EQ(palette(), (Numbers{1, 2}));
    EXPECT_TRUE(game.Check());

    game.Restart();
    screen.click("btn2");
    EXPECT_EQ(palette(), (Numbers{2, 1}));
    EXPECT_EQ(frames(), (Numbers{1, 1, 2}));
}

TEST_F(Colouring, ByFrameAKeyGivenToTheCheckIsKept) {
    Print_Jump game;
    game.InitGame(screen.root(), {.btnCount = 3, .colorCount = 2, .ans = {2, 2, 2}, .colorName = "btnC"});
    paint(1, {0});

    // The key is one entry short and fails, but it still replaces the one from the set-up, so
    // CheckV2 fails on it too.
    EXPECT_FALSE(game.Check({3, 1}));
    EXPECT_FALSE(game.CheckV2());
    EXPECT_TRUE(game.Check({3, 1, 1, 9}));
    EXPECT_TRUE(game.Check());

    // Check compares the special entry as an ordinary frame number and fails. CheckV2 takes it as
    // any colour, and fails only until btn1 is painted as well.
    EXPECT_FALSE(game.Check({anyColouredFrame, anyColouredFrame, 1}));
    EXPECT_FALSE(game.CheckV2());
    paint(0, {1});
    EXPECT_TRUE(game.CheckV2());
    EXPECT_FALSE(game.Check());
    // The kept key wants btn2 on frame 1, so painting it spoils the answer.
    paint(0, {2});
    EXPECT_FALSE(game.CheckV2());
}

TEST_F(Colouring, ATintStaysUntilTheNextClickOrARestart) {
    Print_Color2 game;
    game.Init(screen.root(), {.btnCount = 3, .colors = {red, blue}, .defaultColor = 0xEEEEEE});
    // Without a key the check passes while no item is coloured and fails once some are.
    EXPECT_TRUE(game.Check());

    clickEach(screen, "btn", {0, 1});
    paint(1, {1});
    EXPECT_EQ(screen["btn0"].tint, red);
    EXPECT_EQ(screen["btn1"].tint, blue);
    EXPECT_EQ(screen["btn2"].tint, 0xEEEEEE);
    EXPECT_FALSE(game.Check());

    game.Restart();
    EXPECT_EQ(screen["btn1"].tint, 0xEEEEEE);
    EXPECT_EQ(palette(), (Numbers{2, 1}));
    EXPECT_TRUE(game.Check());
}

TEST_F(Colouring, TheSecondTintTemplateTellsAnyColourFromUncoloured) {
    Print_Color2 game;
    game.Init(screen.root(), {.btnCount = 3, .colors = {red, blue}, .ans = {0, 1, uncoloured}});
    paint(0, {0});
    paint(1, {1});

    // A failure logs what the item holds and then what the key wants. "1 0" is item 1 with colour
    // 1 where 0 was wanted; an uncoloured item shows as -2 and a missing entry as null.
    const struct {
        Key key;
        Lines lines;
    } failures[] = {{{0, 0, uncoloured}, {"1 0"}},
                    {{uncoloured, 1, uncoloured}, {"0 -2"}},
                    {{0, 1, anyColour}, {}},
                    {{0, 1}, {"-2 null"}}};
    for (const auto& [key, lines] : failures) {
        // Drops the lines of the previous round, so that each comparison sees only its own check.
        player.forget();
        EXPECT_FALSE(game.Check(key));
        EXPECT_EQ(player.lines(), lines);
    }
    player.forget();
    EXPECT_TRUE(game.Check());
    EXPECT_EQ(player.lines(), Lines{"cheer"});
    EXPECT_TRUE(game.Check({anyColour, anyColour, uncoloured}));
}

TEST_F(Colouring, TheFirstTintTemplateSkipsEveryNegativeEntry) {
    Print_Color game;
    game.Init(screen.root(), {.btnCount = 3, .colors = {red, blue}, .ans = {skip, -2, 0}});
    Print_Color keyless;
    keyless.Init(screen.root(), {.btnCount = 3, .colors = {red, blue}});

    EXPECT_FALSE(game.Check());
    // Only btn2 is judged, as the other entries are negative. This template logs an uncoloured
    // item as -1, not -2.
    EXPECT_EQ(player.lines(), Lines{"-1 0"});
    paint(0, {1, 2});
    EXPECT_TRUE(game.Check());
    // Without a key this template accepts coloured items, unlike the second one.
    EXPECT_TRUE(keyless.Check());
}

}  // namespace
}  // namespace tests
