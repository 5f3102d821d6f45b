/*
 * Draws on a board with a pen and checks strokes, tools, layers, restarts and stopping. A test
 * sets the board up on the fixture's movie, then moves the pointer with or without letting a frame
 * pass, since strokes grow by frames. The segments are read back from the clip that holds mcBoard,
 * and the selected tools from their frames.
 */
#include "Lumerind/Games/DrawingBoard.h"

#include <gtest/gtest.h>

#include "ClickScene.h"

namespace tests {
namespace {

using Lumerind::Games::DrawingBoard;

constexpr stage::Color black = 0x000000;

// The board spans 100 to 1100 by 100 to 700, and the palette lies on its lower edge.
struct Sketching : testing::Test, Playground {
    DrawingBoard board;

    Sketching()
        : Playground(
              movieOf({clip("region", {}, {row("btnL", 4, 900, 1)}), box("mcBoard", {600, 400}, {1000, 600}),
                       clip("mcColorBoard", {}, {row("btnC", 4, 650)}),
                       box("mcPen", {}, {80, 80}, R"("frames": 5)")})) {}

    // Looks the parent up on each call, because the set-up puts mcBoard into another clip, which
    // is where the segments appear.
    Drawing drawing() const { return drawingIn(*mcBoard.parent()); }
    Numbers palette() const { return framesOf(screen, "mcColorBoard/btnC", 4); }
    void glide(Point to) {
        screen.moveTo(to);
        player.tick();
    }
    /// A whole stroke between two frames, as a quick finger makes it.
    void flick(Point from, Point to) {
        // No frame passes between these steps, so the board has to draw the stroke from the press
        // and the release alone.
        screen.press(from);
        screen.moveTo(to);
        screen.release();
    }

    Clip& mcBoard = screen["mcBoard"];
    Clip& pen = screen["mcPen"];
};

TEST_F(Sketching, AStrokeGainsASegmentAFrameFromPressToRelease) {
    board.InitDrawWithTools(screen.root(), {});
    // The new holder takes the board's old place, between region at 0 and the palette.
    EXPECT_EQ(screen.root().indexOf(*mcBoard.parent()), 1);

    glide({200, 200});
    screen.press(Point{200, 200});
    // No frame passes here, so this point leaves no trace: the segment runs straight from (200,
    // 200) to (300, 200).
    screen.moveTo({250, 290});
    glide({300, 200});
    // A frame in which the pointer has not moved adds no segment.
    player.tick();
    screen.moveTo({300, 300});
    // The release itself adds the rest of the stroke, up to (300, 300), without waiting for a
    // frame.
    screen.release();
    glide({500, 500});

    EXPECT_EQ(drawing(), (Drawing{{{200, 200}, {300, 200}, 5, black}, {{300, 200}, {300, 300}, 5, black}}));
}

TEST_F(Sketching, AFingerDrawsFromWhereItLandsWhereverThePenWas) {
    board.InitDrawWithTools(screen.root(), {});

    // Leaves the pen far from the next press; a stroke that began at the pen would start at the
    // wrong place.
    glide({1500, 900});
    flick({200, 200}, {300, 200});
    player.tick();
    flick({700, 400}, {800, 400});
    player.tick();
    // Pressed off the board, so nothing is drawn although the pointer ends on it.
    flick({1500, 900}, {500, 500});

    EXPECT_EQ(drawing(), (Drawing{{{200, 200}, {300, 200}, 5, black}, {{700, 400}, {800, 400}, 5, black}}));
}

TEST_F(Sketching, LeavingTheBoardOrMeetingThePaletteEndsTheStrokeAndHidesThePen) {
    board.InitDrawWithTools(screen.root(), {});
    Lines events;
    for (const char* type : {"ShowMouse", "HideMouse"}) {
        screen.root().parent()->on(type, [&](const stage::Event& event) { events.push_back(event.type); });
    }

    // The first point is to the right of the board; the second is on the board but covered by
    // btnC0.
    for (const Point away : {Point{1500, 400}, Point{200, 650}}) {
        board.ClearBoard();
        events.clear();
        screen.press(Point{200, 200});
        screen.moveTo({300, 300});
        // The stroke ends at (300, 300), the last point before leaving, and the way out is not
        // drawn.
        glide(away);
        EXPECT_FALSE(pen.visible);

        // Coming back with the button still down shows the pen again but does not resume the
        // stroke.
        glide({500, 500});
        screen.release();
        EXPECT_TRUE(pen.visible);
        EXPECT_EQ(pen.position(), (Point{500, 500}));
        EXPECT_EQ(drawing(), (Drawing{{{200, 200}, {300, 300}, 5, black}}));
        EXPECT_EQ(events, (Lines{"ShowMouse", "HideMouse"}));
    }
}

TEST_F(Sketching, AStrokeMayRunOnPastTheEdgeButNotStartThere) {
    board.InitDrawWithTools(screen.root(), {});
    screen.click("region/btnL4");

    screen.press(Point{1000, 400});
    glide({1099, 400});
    // The board ends at x = 1100. A stroke under way still takes the step to 1105, while the flick
    // that starts there draws nothing.
    glide({1105, 400});
    screen.release();
    flick({1105, 400}, {1000, 300});

    EXPECT_EQ(drawing(),
              (Drawing{{{1000, 400}, {1099, 400}, 15, black}, {{1099, 400}, {1105, 400}, 15, black}}));
}

TEST_F(Sketching, ThePenLetsThePointerThroughWhateverTheMovieSays) {
    board.InitDrawWithTools(screen.root(), {});

    // The pen is 80 high and lies on top, so it reaches down to y = 630 and covers the spot
    // clicked next. The click must still reach btnC2 beneath it.
    glide({600, 590});
    EXPECT_EQ(screen.root().children().back().get(), &pen);
    screen.click(Point{600, 610});

    EXPECT_EQ(palette(), (Numbers{1, 1, 2, 1}));
}

TEST_F(Sketching, ARestartReturnsToBlackWithNoColourSelectedAndKeepsTheSize) {
    board.InitDrawWithTools(screen.root(), {});
    player.tick();
    EXPECT_EQ(palette(), (Numbers{1, 1, 1, 1}));

    screen.click("mcColorBoard/btnC2");
    screen.click("region/btnL3");
    flick({200, 200}, {300, 200});
    EXPECT_EQ(drawing(), (Drawing{{{200, 200}, {300, 200}, 10, 0x0066FF}}));
    // The pen's frame follows the colour: index 2 shows frame 4, index 1 shows frame 3, and black
    // without a selection shows frame 1.
    EXPECT_EQ(pen.currentFrame(), 4);

    board.Restart();
    flick({200, 300}, {300, 300});
    // The restart has also wiped the blue stroke, as only the new one is left, still 10 wide.
    EXPECT_EQ(drawing(), (Drawing{{{200, 300}, {300, 300}, 10, black}}));
    EXPECT_EQ(pen.currentFrame(), 1);
    EXPECT_EQ(palette(), (Numbers{1, 1, 1, 1}));
    EXPECT_EQ(framesOf(screen, "region/btnL", 4, 1), (Numbers{1, 1, 2, 1}));
}

TEST_F(Sketching, TheSetUpMayChooseTheLayerAndTheDefaultColour) {
    board.InitDrawWithTools(screen.root(), {.boardIndex = DrawingBoard::onTop, .defaultColorIndex = 1});
    // With this option the board's clip comes last among the root's children, where the pen is by
    // default.
    EXPECT_EQ(screen.root().children().back().get(), mcBoard.parent());

    flick({200, 200}, {300, 200});
    EXPECT_EQ(drawing(), (Drawing{{{200, 200}, {300, 200}, 5, 0xFFFF00}}));
    EXPECT_EQ(pen.currentFrame(), 3);
    EXPECT_EQ(palette(), (Numbers{1, 2, 1, 1}));
}

TEST_F(Sketching, AStoppedBoardIsBlankAndStill) {
    // Stopping before the set-up must do no harm, nor keep the board from working afterwards.
    board.UnableDraw();
    board.InitDrawWithTools(screen.root(), {});
    screen.press(Point{200, 200});
    glide({300, 200});

    // Stops in mid-stroke: the segment drawn so far goes, and the pen stays at (300, 200) whatever
    // the pointer does next.
    board.UnableDraw();
    glide({400, 400});
    screen.release();
    flick({200, 300}, {300, 300});

    EXPECT_EQ(drawing(), Drawing{});
    EXPECT_EQ(pen.position(), (Point{300, 200}));
}

}  // namespace
}  // namespace tests
