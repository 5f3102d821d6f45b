/*
 * Drives the drag-and-rotate piece templates through a simulated pointer on a small stage with two
 * outlines, two pieces and a rotate button. Every test calls InitGame on the stage root first,
 * then drags and clicks, and reads the result from the clips or from the Check methods. Key
 * entries stand in piece order and name an area.
 */
#include "Lumerind/Games/Jigsaw.h"

#include <gtest/gtest.h>

#include "support/Player.h"

namespace Lumerind::Games {
namespace {

using namespace tests;

class Jigsaw : public testing::Test {
protected:
    Playground ground{
        movieOf({ring("area0", {400, 300}, {200, 200}), box("area1", {800, 300}), box("btn0", {100, 800}),
                 box("btn1", {300, 800}), box("btnRotate", {1500, 900})})};
    const Screen& game = ground.screen;
    const Point onTheRing{475, 300};
    // 90 off the ring's centre both ways: inside its 200 by 200 bounding box, but about 127 from
    // the centre and so outside the drawn circle of radius 100.
    const Point inTheRingsCorner{490, 390};
};

TEST_F(Jigsaw, APieceSnapsOnlyWithItsPointOnAnOutlinesDrawnShape) {
    Drag_Free_NoCopy_PinBanV4 jigsaw;
    jigsaw.InitGame(game.root(), {.btnCount = 2, .areaCount = 2, .scales = 0.5});
    EXPECT_EQ(game["btn1"].scaleY, 0.5);

    game.drag("btn0", inTheRingsCorner);
    EXPECT_EQ(game.positionOf("btn0"), inTheRingsCorner);
    EXPECT_FALSE(jigsaw.Check({0, skip}));
    game.drag("btn1", Point{820, 320});
    EXPECT_TRUE(jigsaw.Check({skip, 1}));
    // Each piece has a list of allowed areas here, and the empty list suits btn0, which lies on
    // none.
    EXPECT_TRUE(jigsaw.Check2({{}, {0, 1}}));
    EXPECT_FALSE(jigsaw.Check2({{0, 1}, {0, 1}}));

    game.drag("btn0", onTheRing);
    game.click("btnRotate");
    EXPECT_EQ(game["btn0"].rotation, -1);
    EXPECT_TRUE(jigsaw.Check2({{0, 1}, {0, 1}}));
    EXPECT_FALSE(jigsaw.Check({skip, 2}));
    // A key with fewer entries than pieces fails, even if those it has are skipped.
    EXPECT_FALSE(jigsaw.Check({skip}));
}

TEST_F(Jigsaw, PiecesThatDoNotSnapAreJudgedByOverlap) {
    Drag_Free_NoCopy_PinBanV5 jigsaw;
    jigsaw.InitGame(game.root(), {.btnCount = 2, .areaCount = 2, .isClose = false});
    game.drag("btn0", onTheRing);
    game.drag("btn1", Point{890, 300});

    EXPECT_TRUE(jigsaw.Check3({0, 1}));
    EXPECT_FALSE(jigsaw.Check3({1, skip}));
    EXPECT_TRUE(jigsaw.Check({0, skip}));
    // Btn1 lies 90 beside the centre of area1, which is near enough for Check3 but not for Check.
    EXPECT_FALSE(jigsaw.Check({0, 1}));
    EXPECT_FALSE(jigsaw.Check2({{0}, {}}));
}

TEST_F(Jigsaw, TheRotateButtonTurnsThePieceReleasedLastSinceTheRestart) {
    Drag_Free_NoCopy pieces;
    pieces.InitGame(game.root(), {.btnCount = 2, .rotateTri = 45});
    game.drag("btn0", onTheRing);
    game.drag("btn1", Point{820, 320});
    game.click("btnRotate");
    game.click("btnRotate");
    EXPECT_EQ(game["btn0"].rotation, 0);
    EXPECT_EQ(game["btn1"].transform(), (stage::Transform{.x = 820, .y = 320, .rotation = 90}));

    ground.player.forget();
    pieces.Restart();
    // The restart has forgotten which piece was released last, so this click turns nothing.
    game.click("btnRotate");
    EXPECT_EQ(game["btn1"].transform(), (stage::Transform{.x = 300, .y = 800}));
    EXPECT_EQ(ground.player.lines(), std::vector<std::string>{"restart Drag_Free_Copy"});
}

TEST_F(Jigsaw, FreePiecesMayKeepTheirRotationAcrossARestart) {
    Drag_Free_NoCopy pieces;
    pieces.InitGame(game.root(), {.btnCount = 1, .rotateTri = 90, .isResetRotation = false});
    game.drag("btn0", onTheRing);
    game.click("btnRotate");
    pieces.Restart();
    EXPECT_EQ(game["btn0"].transform(), (stage::Transform{.x = 100, .y = 800, .rotation = 90}));
}

}  // namespace
}  // namespace Lumerind::Games
