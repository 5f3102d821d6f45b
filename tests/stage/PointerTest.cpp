/*
 * Checks which clip the pointer reaches, what makes a click, where a dragged piece lands and how
 * the hit tests treat transforms. The movies are built from boxes and rings centred on their
 * positions, so expected hits can be worked out from centre and size. Events go through Screen to
 * the stage, and handlers note clip names in lists that the tests compare.
 */
#include <gtest/gtest.h>

#include <utility>

#include "support/Player.h"

namespace tests {
namespace {

using stage::Pointer;
using Names = std::vector<std::string>;

/// Notes the name of each of `paths` whenever `happening` reaches it.
void record(const Screen& screen, Pointer happening, const Names& paths, Names& log) {
    for (const std::string& path : paths) screen[path].on(happening, [&log, path] { log.push_back(path); });
}

TEST(Pointer, HitsTheTopmostDrawnShapeAndBubbles) {
    Playground ground(movieOf(
        {box("under", {500, 500}, {400, 400}), clip("outer", {500, 500}, {ring("inner", {}, {200, 200})})}));
    const Screen& screen = ground.screen;
    Names log;
    record(screen, Pointer::Click, {"under", "outer", "outer/inner"}, log);
    // Clicks and hands back what was logged, leaving the log empty for the next click.
    const auto clicked = [&](Point point) {
        screen.click(point);
        return std::exchange(log, {});
    };
    // The ring is 200 across and clear within half its radius, so it is solid from 50 to 100 away
    // from its centre. This point is 75 away, and the centre itself falls through to "under".
    const Point onRing{575, 500};

    EXPECT_EQ(clicked(Point{500, 500}), Names{"under"}) << "through the hole";
    screen["outer"].alpha = 0;
    EXPECT_EQ(clicked(onRing), (Names{"outer/inner", "outer"}));
    screen["outer"].pointerChildren = false;
    EXPECT_EQ(clicked(onRing), Names{"outer"});
    screen["outer"].pointerEnabled = false;
    EXPECT_EQ(clicked(onRing), Names{"under"});
    screen["outer"].pointerChildren = true;
    EXPECT_EQ(clicked(onRing), (Names{"outer/inner", "outer"})) << "a clip's own flag spares its children";
    screen["outer"].visible = false;
    screen.root().addShape().drawLine({0, 500}, {1000, 500}, {.width = 20});
    EXPECT_EQ(clicked(onRing), Names{"under"}) << "neither a hidden clip nor a line takes the pointer";
}

TEST(Pointer, AClickNeedsPressAndReleaseOnOneClipAndAJumpIsAMove) {
    Playground ground(movieOf({box("a", {200, 200}), box("b", {400, 200})}));
    Names clicks;
    Names outs;
    record(ground.screen, Pointer::Click, {"a", "b"}, clicks);
    record(ground.screen, Pointer::Out, {"a", "b"}, outs);

    ground.screen.press("a");
    // Goes straight to the stage, since Screen::release lets go where the pointer already is. With
    // no move in between, the release itself has to tell "a" that the pointer left.
    ground.player.stage().releasePointer({400, 200});
    EXPECT_EQ(clicks, Names{});
    EXPECT_EQ(outs, Names{"a"});
}

TEST(Pointer, LettingGoAlwaysDrops) {
    Playground ground(
        movieOf({box("floor", {800, 200}), box("piece", {200, 200}), box("roof", {500, 200}, {200, 200})}));
    const Screen& screen = ground.screen;
    Clip& piece = screen["piece"];
    stage::DragOptions options;
    Names targets;
    // `options` is captured by reference and read on each press, so changing it between carries
    // changes the next drag.
    piece.on(Pointer::Down, [&] { piece.startDrag(options); });
    // The target is the picture inside a box, so its parent bears the name. Over the bare backdrop
    // the parent is the root, whose name is empty.
    piece.on(Pointer::Up, [&] { targets.push_back(piece.dropTarget()->parent()->name); });
    const auto carry = [&](Point from, Point to) {
        screen.press(from);
        screen.moveTo(to);
        screen.release();
        // A piece still held after the release would follow this move and spoil the position
        // returned.
        screen.moveTo({1500, 900});
        return std::pair(piece.x, piece.y);
    };

    EXPECT_EQ(carry({210, 220}, {810, 220}), std::pair(800.0, 200.0)) << "keeps the grab offset";
    // The bounds span x 100 to 900 and y 100 to 200, so letting go at (300, 700) leaves the piece
    // at (300, 200).
    options = {.lockToPointer = true, .bounds = stage::Rect{100, 100, 800, 100}};
    EXPECT_EQ(carry({810, 220}, {300, 700}), std::pair(300.0, 200.0)) << "let go far from the bounded piece";
    // "roof" is drawn over the piece and lies under the pointer at the release, yet the piece must
    // still get its Up.
    EXPECT_EQ(carry({310, 220}, {505, 190}), std::pair(505.0, 190.0)) << "let go beneath another";
    EXPECT_EQ(targets, (Names{"floor", "", "roof"}));
}

TEST(HitTests, FollowTransformsAndIgnoreOwnVisibility) {
    // Scaling makes the ring 400 by 100 and the turn makes it 100 by 400, so its box spans x 450
    // to 550 and y 300 to 700. "near" begins at x 540 and overlaps it; "far" begins at 560 and
    // does not. "empty" draws nothing and so has no box to overlap.
    Playground ground(
        movieOf({ring("ring", {500, 500}, {200, 100}, R"("rotation": 90, "scaleX": 2, "visible": false)"),
                 box("near", {590, 740}), box("far", {610, 740}), clip("empty", {500, 500})}));
    const Clip& ring = ground.screen["ring"];

    EXPECT_TRUE(ring.boxContains({545, 695}));
    EXPECT_FALSE(ring.shapeContains({545, 695}));
    // 150 of the 200 from centre to end is three quarters of the radius, within the solid band.
    EXPECT_TRUE(ring.shapeContains({500, 650}));
    EXPECT_FALSE(ring.boxContains({560, 500}));
    EXPECT_TRUE(ring.boxOverlaps(ground.screen["near"]));
    EXPECT_FALSE(ring.boxOverlaps(ground.screen["far"]));
    EXPECT_FALSE(ring.boxOverlaps(ground.screen["empty"]));
    EXPECT_NEAR(ring.height(), 400, 1e-9);
}

}  // namespace
}  // namespace tests
