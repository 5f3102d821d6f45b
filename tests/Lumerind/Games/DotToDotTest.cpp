/*
 * Joins numbered points by clicks and checks which clicks count, what is drawn and what a restart
 * leaves behind. The fixture binds the game once its movie is built. A click on color0 opens the
 * gate, clicks on the points in order then add lines to the host clip, and Check compares the
 * progress with a number or, without one, with the whole picture.
 */
#include "Lumerind/Games/DotToDot.h"

#include <gtest/gtest.h>

#include "ClickScene.h"

namespace tests {
namespace {

struct DotToDot : testing::Test, Playground {
    Lumerind::Games::Link_Points_ClickV3 game;

    DotToDot()
        : Playground(movieOf({row("btn", 3, 300, 1), colourGate(), clip("host"),
                              box("mcLight", {200, 600}, {50, 50}, R"("frames": 9, "stops": [1])")})) {
        game.InitGame(screen.root(), {.btnCount = 3});
    }

    void click(const Numbers& points) { clickEach(screen, "btn", points); }
    Drawing drawing() const { return drawingIn(screen["host"]); }

    const Drawing picture{{{200, 300}, {400, 300}, 2, 0xFF0000}, {{400, 300}, {600, 300}, 2, 0xFF0000}};
};

TEST_F(DotToDot, PointsCountOnlyInOrderAndBehindTheGate) {
    // Ignored, as the gate is still closed. The click on point 2 is ignored as well, because point
    // 1 must come first.
    click({1});
    screen.click("color0");
    click({2});
    EXPECT_FALSE(game.Check(1));
    EXPECT_TRUE(screen["mcLight"].isPlaying());

    // Only the first click counts: 3 is out of turn and 1 has already been taken. That first point
    // also stops the light.
    click({1, 3, 1});
    EXPECT_FALSE(screen["mcLight"].isPlaying());
    EXPECT_EQ(screen["mcLight"].currentFrame(), 1);
    EXPECT_TRUE(game.Check(1));
    EXPECT_FALSE(game.Check(2));

    click({2});
    EXPECT_FALSE(game.Check());
    click({3});
    // After the last point no line follows the pointer any more, so the drawing holds just the two
    // finished segments.
    screen.moveTo({900, 700});
    EXPECT_TRUE(game.Check());
    EXPECT_EQ(drawing(), picture);
    EXPECT_TRUE(screen.reach(screen["btn1"]));
    EXPECT_FALSE(screen.reach(screen["btn2"]));
}

TEST_F(DotToDot, ARestartWipesThePictureAndItCanBeDrawnAgain) {
    screen.click("color0");
    click({1, 2});

    game.Restart();
    screen.moveTo({900, 700});
    EXPECT_TRUE(screen["host"].children().empty());
    EXPECT_FALSE(game.Check(1));
    EXPECT_FALSE(screen["mcLight"].isPlaying());

    // Each line joins the middles of its points, wherever they are clicked.
    for (const Point spot : {Point{190, 310}, Point{420, 280}, Point{615, 305}}) screen.click(spot);
    EXPECT_EQ(drawing(), picture);
}

TEST_F(DotToDot, SomeoneElseMayEmptyTheHostWhileALineFollowsThePointer) {
    // The second click on color0 wipes the host while a line is under way. The segment from 1 to 2
    // is lost, and only the one from 2 to 3 is left.
    screen["color0"].on(stage::Pointer::Click, [this] { screen["host"].removeChildren(); });
    screen.click("color0");
    click({1});
    screen.click("color0");

    click({2, 3});
    EXPECT_EQ(drawing(), Drawing{picture.back()});
    game.Restart();
    EXPECT_TRUE(screen["host"].children().empty());
    EXPECT_EQ(player.errors(), Lines{});
}

}  // namespace
}  // namespace tests
