/*
 * Sorts two items into a ring-shaped bin and a box-shaped one, and checks how two classifying
 * templates judge the same drops. Keys run by item, and an entry names the bin wanted for it. The
 * ring's hole separates the templates: a point there is inside the bin's box but not on its drawn
 * shape.
 */
#include "Lumerind/Games/Classifying.h"

#include <gtest/gtest.h>

#include "support/Player.h"

namespace Lumerind::Games {
namespace {

using namespace tests;

class Sorting : public testing::Test {
protected:
    Playground ground{movieOf({ring("area0", {400, 300}, {400, 400}), box("area1", {900, 300}, {300, 300}),
                               box("btn0", {100, 800}, {100, 100}, R"("scaleX": 2)"), box("btn1", {400, 800}),
                               box("btnRotate", {1500, 900})})};
    const Screen& game = ground.screen;
    const Point onTheRing{550, 300};
    const Point inTheRingsHole{420, 300};
};

TEST_F(Sorting, ItemsAreJudgedByTheBoxOfTheirBin) {
    Drag_Classify sorter;
    sorter.InitGame(game.root(), {.areaCount = 2, .ans = {0, 1}});
    game.drag("btn0", inTheRingsHole);
    EXPECT_EQ(game.positionOf("btn0"), inTheRingsHole);
    // btn1 has not been moved yet, so only a key that skips it can pass.
    EXPECT_TRUE(sorter.Check({0, skip}));
    EXPECT_FALSE(sorter.Check());

    game.drag("btn1", Point{1000, 400});
    EXPECT_TRUE(sorter.Check());
    for (const Key& wrong : {Key{1, 0}, Key{0}, Key{0, 2}}) EXPECT_FALSE(sorter.Check(wrong));
}

TEST_F(Sorting, TheThirdVersionJudgesByDrawnShapeAndKnowsOutsideButNoSkip) {
    Drag_ClassifyV3 sorter;
    sorter.InitGame(game.root(), {.areaCount = 2, .ans = {0, outside}});
    game.drag("btn0", inTheRingsHole);
    EXPECT_FALSE(sorter.Check());
    EXPECT_TRUE(sorter.Check({outside, outside}));

    game.drag("btn0", onTheRing);
    EXPECT_TRUE(sorter.Check());
    // Here skip does not excuse btn1, although it lies outside both bins; a short key and a bin
    // number of 2 fail as well.
    for (const Key& wrong : {Key{0, skip}, Key{0}, Key{2, outside}}) EXPECT_FALSE(sorter.Check(wrong));
    game.drag("btn1", "area1");
    EXPECT_FALSE(sorter.Check());
}

TEST_F(Sorting, ItemsRiseSnapAndTurnAndARestartLeavesOnlyTheLayerOrder) {
    Drag_ClassifyV3 sorter;
    sorter.InitGame(game.root(), {.areaCount = 2, .ans = {0, 1}, .isAutoPos = true, .rotateTri = 30});
    // The hole is good enough for snapping: the item goes to area0's middle at (400, 300). The
    // movie gives btn0 a scaleX of 2, yet both transforms expected below have the default scale.
    game.drag("btn0", inTheRingsHole);
    game.click("btnRotate");
    EXPECT_EQ(game["btn0"].transform(), (stage::Transform{.x = 400, .y = 300, .rotation = 30}));

    sorter.Restart();
    EXPECT_EQ(game["btn0"].transform(), (stage::Transform{.x = 100, .y = 800}));
    EXPECT_EQ(game.root().children().back().get(), &game["btn0"]);
    // Set-up logs the first line and the explicit restart the second.
    EXPECT_EQ(ground.player.lines(), (std::vector<std::string>{"restart", "restart"}));
}

}  // namespace
}  // namespace Lumerind::Games
