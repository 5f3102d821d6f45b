/*
 * Checks the shared dragging rules on bare objects, then unloads a movie in the middle of a drag.
 * The first tests attach a drop handler and steer the pointer step by step. The last one loads a
 * movie that owns two templates, grabs an object of each in turn and takes the movie away before
 * the release.
 */
#include "Lumerind/Games/Drag.h"

#include <gtest/gtest.h>

#include "Lumerind/Games/CopyPalettes.h"
#include "Lumerind/Games/NumberCards.h"
#include "support/Player.h"

namespace Lumerind::Games {
namespace {

using namespace tests;

TEST(Drag, KeepsTheGrabOffsetAndDropsEvenBeneathAnotherObject) {
    Playground ground(movieOf({box("piece", {100, 100}), box("lid", {600, 600}, {300, 300})}));
    const Screen& game = ground.screen;
    int drops = 0;
    makeDraggable(game["piece"], {.onDrop = [&] { ++drops; }});

    // The grab is 30 right of and 10 above the middle, so letting go at (630, 590) leaves the
    // piece at (600, 600). The move after the release must not carry it on.
    game.press(Point{130, 90});
    game.moveTo({630, 590});
    game.release();
    game.moveTo({900, 900});

    EXPECT_EQ(game.positionOf("piece"), (Point{600, 600}));
    EXPECT_EQ(drops, 1);
    // The drag does not raise the piece: it ends beneath the lid and its drop is still reported.
    EXPECT_LT(game.root().indexOf(game["piece"]), game.root().indexOf(game["lid"]));
}

TEST(Drag, AReleaseWithoutAPressDropsOnlyWhereTheRulesSaySo) {
    Playground ground(movieOf({box("strict", {100, 100}), box("eager", {300, 100})}));
    const Screen& game = ground.screen;
    std::string dropped;
    makeDraggable(game["strict"], {.onDrop = [&] { dropped += "strict"; }});
    makeDraggable(game["eager"], {.anyRelease = true, .onDrop = [&] { dropped += "eager"; }});

    for (const char* name : {"strict", "eager"}) {
        // Presses on empty ground and releases over the object, which counts as a drop only with
        // anyRelease.
        game.press(Point{900, 900});
        game.moveTo(game.positionOf(name));
        game.release();
    }
    EXPECT_EQ(dropped, "eager");
}

/// Owns its templates, so that they go when its movie does.
class TwoTemplates : public Clip {
    void init() override {
        cards_.Init(*this, {.btnNums = {1}, .ans = {1}});
        palette_.InitGame(*this, {.btnCount = 1, .btnName = "source", .limits = {1}});
    }

    Drag_FillNum cards_;
    Drag_Free_Copy palette_;
};

TEST(Drag, LeavingTheActivityInTheMiddleOfADragIsClean) {
    stage::Catalogue catalogue;
    // Makes the movie loaded as "game" a TwoTemplates, so its init binds both templates.
    catalogue.bindMovie("game", stage::Catalogue::makerOf<TwoTemplates>());
    Playground ground(movieOf({}), catalogue);
    ground.content.write("game.json", movieOf({card("area0", {500, 500}), card("btn0", {100, 100}),
                                               box("source0", {300, 100}), clip("host")}));
    const auto loader = ground.screen.root().addLoader();

    // The first point grabs a card of cards_, the second the source of palette_. Each round loads
    // the movie afresh.
    for (const Point grabbed : {Point{100, 100}, Point{300, 100}}) {
        loader->load("game.json");
        ground.player.settle();
        ground.screen.press(grabbed);
        ground.screen.moveTo({400, 400});
        // Makes sure that a drag is really under way; otherwise the unloading would prove nothing.
        ASSERT_NE(ground.player.stage().pointer().dragged(), nullptr);

        loader->unload();
        ground.player.tick();
        EXPECT_EQ(ground.player.stage().pointer().dragged(), nullptr);
        // The movie is gone by now, and the pointer events that still arrive must not cause an
        // error.
        ground.screen.moveTo({500, 500});
        ground.screen.release();
    }
    EXPECT_TRUE(ground.player.errors().empty());
}

}  // namespace
}  // namespace Lumerind::Games
