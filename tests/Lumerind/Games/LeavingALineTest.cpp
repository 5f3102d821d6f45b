/*
 * Checks that three drawing templates let go of the pointer and of the stage's callbacks when the
 * activity that owns them is unloaded. The movie is loaded by name, a line is begun in each
 * template, and the loader then drops the movie while all three are unfinished. Pointer moves and
 * a tick afterwards must cause no error.
 */
#include <gtest/gtest.h>

#include "ClickScene.h"
#include "Lumerind/Games/DotToDot.h"
#include "Lumerind/Games/DrawingBoard.h"
#include "Lumerind/Games/Links.h"

namespace tests {
namespace {

using namespace Lumerind::Games;

/// Owns its templates as an activity does, so that they go when its movie goes.
class LineActivity : public Clip {
    void init() override {
        links_.Init(*this, {.ans = {1, 0}});
        dots_.InitGame(*this, {.btnName = "dot", .btnCount = 2});
        board_.InitDrawWithTools(*this, {});
    }

    Link_Single links_;
    Link_Points_ClickV3 dots_;
    DrawingBoard board_;
};

TEST(LeavingALine, NothingFollowsThePointerOnceTheActivityHasGone) {
    stage::Catalogue catalogue;
    // The bound name matches lines.json below, so that loading this file creates a LineActivity.
    catalogue.bindMovie("lines", stage::Catalogue::makerOf<LineActivity>());
    Playground ground(movieOf({}), catalogue);
    ground.content.write("lines.json",
                         movieOf({row("btn", 2, 100), row("dot", 2, 300, 1), colourGate(), clip("host"),
                                  clip("mcLight"), box("mcBoard", {1400, 600}, {400, 400}), clip("mcPen"),
                                  clip("region", {}, {row("btnL", 4, 900, 1)}),
                                  clip("mcColorBoard", {}, {row("btnC", 4, 700)})}));
    const auto loader = ground.screen.root().addLoader();
    std::optional<Screen> activity;
    // The root exists only once loading is done, so the screen is made in the callback, and settle
    // must run before it is used.
    loader->load("lines.json", [&](Clip& root) { activity.emplace(ground.player, root); });
    ground.player.settle();
    ASSERT_TRUE(activity);

    for (const char* name : {"color0", "btn0", "dot1"}) activity->click(name);
    activity->press(Point{1400, 600});
    activity->moveTo({1450, 650});
    ground.player.tick();
    // One line is under way in each of three clips; without this proof the checks after unloading
    // could pass on an idle activity.
    ASSERT_EQ(drawingIn(activity->root()).size(), 1);
    ASSERT_EQ(drawingIn((*activity)["host"]).size(), 1);
    ASSERT_EQ(drawingIn(static_cast<const Clip&>(*activity->root().children()[1])).size(), 1);

    loader->unload();
    ground.screen.moveTo({1400, 600});
    ground.player.tick();
    ground.screen.release();

    EXPECT_TRUE(activity->isGone());
    EXPECT_EQ(ground.player.stage().waitingCallbacks(), 0);
    EXPECT_EQ(ground.player.errors(), Lines{});
}

}  // namespace
}  // namespace tests
