/*
 * Tests items that change between two frames when clicked and are judged by the frame they show.
 * The last test puts two templates behind one gate and replays the same clicks before and after it
 * opens.
 */
#include "Lumerind/Games/Toggles.h"

#include <gtest/gtest.h>

#include "ClickScene.h"

namespace tests {
namespace {

using namespace Lumerind::Games;

struct Toggles : testing::Test, Playground {
    Toggles() : Playground(movieOf({row("btn", 3, 300), row("mc", 3, 600), colourGate()})) {}
};

TEST_F(Toggles, EachClickFlipsAnItemAndTheKeySaysHowManyAreJudged) {
    Click_Switch game;
    game.Init(screen.root(),
              {.btnDefaultFrame = 2, .btnJumpFrame = 4, .ans = {4, 2, 2}, .btnCount = 3, .btnName = "mc"});
    // This frame is neither of the two; a click from here leads to the default frame 2, as the key
    // expects.
    screen["mc2"].gotoAndStop(3);

    clickEach(screen, "mc", {0, 1, 1, 2});
    player.tick();
    // Only as many items are judged as the key has entries, but a key longer than the row fails.
    EXPECT_TRUE(game.Check({4}));
    EXPECT_FALSE(game.Check({4, 4}));
    EXPECT_FALSE(game.Check({4, 2, 2, 2}));
    EXPECT_TRUE(game.Check());

    game.Restart();
    EXPECT_EQ(framesOf(screen, "mc", 3), (Numbers{2, 2, 2}));
    EXPECT_FALSE(game.Check());
}

TEST_F(Toggles, OneClickOpensASharedGateForGood) {
    Click_SwitchV2 switches;
    switches.Init(screen.root(), {.ans = {2, 1, 1}, .btnCount = 3, .btnName = "mc"});
    Click_JumpV2 jumps;
    jumps.Init(screen.root(), {.btnDefaultFrame = 2, .btnJumpFrame = 1, .ans = {2, 1, 2}, .btnCount = 3});
    const auto play = [&] {
        switches.Restart();
        jumps.Restart();
        screen.click("mc0");
        screen.click("btn1");
    };

    play();
    EXPECT_FALSE(switches.Check());
    EXPECT_FALSE(jumps.Check());

    screen.click("color0");
    // Restarts both templates after the gate was opened, so they pass only if the gate stays open.
    play();
    EXPECT_TRUE(switches.Check());
    EXPECT_TRUE(jumps.Check());
    EXPECT_EQ(player.lines(), Lines{"abc"});
}

}  // namespace
}  // namespace tests
