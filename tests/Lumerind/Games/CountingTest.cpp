/*
 * Drops counters into two overlapping regions and compares the number in each region with a key.
 * Keys run by region, and it does not matter which counter is where. The two tests cover two
 * templates, and between them the log, the layer order and the life of a key.
 */
#include "Lumerind/Games/Counting.h"

#include <gtest/gtest.h>

#include "support/Player.h"

namespace Lumerind::Games {
namespace {

using namespace tests;

class Counting : public testing::Test {
protected:
    bool firstCounterIsOnTop() const { return game.root().children().back().get() == &game["btn0"]; }

    // The regions overlap from x = 500 to 600.
    Playground ground{movieOf({box("area0", {400, 300}, {400, 400}), box("area1", {700, 300}, {400, 400}),
                               box("btn0", {100, 800}), box("btn1", {300, 800}), box("btn2", {500, 800})})};
    const Screen& game = ground.screen;
};

TEST_F(Counting, ACounterCountsInEveryRegionThatHoldsItsPoint) {
    Drag_Free_NoCopy_CountArea counters;
    counters.InitGame(game.root(), {.btnCount = 3, .areaCount = 2, .ans = {2, 1, 99}});
    // x = 550 lies in the overlap, so this one counter gives 1,1.
    game.drag("btn1", Point{550, 300});
    // area0 begins at x = 200: 199 adds nothing, while 201 raises its count to 2. The key's third
    // entry has no region and is ignored.
    game.drag("btn0", Point{199, 300});
    EXPECT_FALSE(counters.Check());
    game.drag("btn0", Point{201, 300});
    EXPECT_TRUE(counters.Check());
    EXPECT_EQ(game.positionOf("btn0"), (Point{201, 300}));
    EXPECT_FALSE(firstCounterIsOnTop());

    counters.Restart();
    EXPECT_FALSE(counters.Check());
    // Set-up logs a restart too. Each check logs the counts and then the key.
    EXPECT_EQ(ground.player.lines(),
              (std::vector<std::string>{"restart", "1,1 2,1,99", "2,1 2,1,99", "restart", "0,0 2,1,99"}));
}

TEST_F(Counting, AKeyGivenAtTheCheckIsKeptAcrossARestart) {
    Drag_Free_NoCopy_CountAreaV2 counters;
    counters.InitGame(game.root(), {.btnCount = 3, .areaCount = 2, .ans = {0, 0}, .isSetTop = true});
    game.drag("btn0", "area0");
    EXPECT_TRUE(firstCounterIsOnTop());
    EXPECT_FALSE(counters.Check({1})) << "the second region has no entry";
    EXPECT_TRUE(counters.Check({1, 0}));

    counters.Restart();
    // The kept key {1, 0} wants a counter in area0. The set-up's {0, 0} would pass here.
    EXPECT_FALSE(counters.Check());
    game.drag("btn2", "area0");
    EXPECT_TRUE(counters.Check());
}

}  // namespace
}  // namespace Lumerind::Games
