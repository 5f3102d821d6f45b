/*
 * Drags copies out of palettes and follows them through limits, scaling, turning, layers and a
 * scrolling sticker panel. One fixture leaves the set-up to each test, because the options differ;
 * the sticker fixture does it in SetUp with a limit of two copies. Copies are read back from the
 * clip named host, which a restart empties, while the palette objects themselves stay in the
 * movie.
 */
#include "Lumerind/Games/CopyPalettes.h"

#include <gtest/gtest.h>

#include "support/Player.h"

namespace Lumerind::Games {
namespace {

using namespace tests;

class Palettes : public testing::Test {
protected:
    Playground ground{
        movieOf({card("btn0", {100, 800}), box("btn1", {300, 800}, {100, 100}, R"("scaleX": 0.5)"),
                 box("btnRotate", {1500, 900}), clip("host")})};
    const Screen& game = ground.screen;
    Drag_Free_Copy palette;
};

TEST_F(Palettes, CopiesTakeThePalettesScaleAndTurnUntilARestart) {
    // Limits and texts go by palette object. btn0 may give one copy, which has a text and so gets
    // scale 3; btn1 may give two, without a text, at scale 2. The third limit has no object.
    palette.InitGame(game.root(), {.btnCount = 2,
                                   .limits = {1, 2, 9},
                                   .scales = {.withText = 3, .plain = 2},
                                   .rotateTri = 45,
                                   .btnTxts = {"A"}});
    game.drag("btn0", Point{400, 300});
    game.drag("btn1", Point{900, 300});
    // Turns only the copy made last, so copies[0] keeps a rotation of 0.
    game.click("btnRotate");

    const std::vector<Clip*> copies = palette.AddedBtns();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->transform(), (stage::Transform{400, 300, 3, 3, 0}));
    EXPECT_EQ(copies[0]->textField("txt").text, "A");
    EXPECT_EQ(copies[1]->transform(), (stage::Transform{900, 300, 2, 2, 45}));
    // Its single copy has been used up, whereas btn1 has one left.
    EXPECT_FALSE(palette.Btns()[0]->visible);
    EXPECT_TRUE(palette.Btns()[1]->visible);

    palette.Restart();
    // No copy is left to turn, and the click must not turn a palette object instead.
    game.click("btnRotate");
    EXPECT_TRUE(game["host"].children().empty());
    EXPECT_TRUE(game["btn0"].visible);
    EXPECT_EQ(game["btn1"].transform(), (stage::Transform{.x = 300, .y = 800, .scaleX = 0.5}));
}

class PaletteLayers : public Palettes, public testing::WithParamInterface<bool> {};

TEST_P(PaletteLayers, APressRaisesACopyOnlyWithTheTopOptionAndNeverCopiesIt) {
    palette.InitGame(game.root(), {.btnCount = 1, .limits = each(9), .isSetTop = GetParam()});
    game.drag("btn0", Point{400, 300});
    game.drag("btn0", Point{900, 300});
    const Clip& second = *palette.CrtBtn();
    // A new copy goes in at the bottom, beneath the older one.
    EXPECT_EQ(game["host"].indexOf(second), 0);

    // Pressing a copy drags that copy; the count below would be 3 if it produced another.
    game.drag(second, {1000, 400});
    EXPECT_EQ(game["host"].indexOf(second), GetParam() ? 1 : 0);
    EXPECT_EQ(game["host"].children().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(TopOption, PaletteLayers, testing::Bool());

class StickerBoard : public testing::Test {
protected:
    // Runs after the members are built, so the movie exists when the board is bound to it.
    void SetUp() override { board.InitGame(game.root(), {.btnCount = 1, .limits = each(2)}); }

    // The panel is 600 taller than its window.
    Playground ground{
        movieOf({box("menu", {1500, 200}, {320, 400}), box("mcCover", {1500, 200}, {300, 400}),
                 clip("panelHost", {1500, 0}, {box("bg", {0, 500}, {300, 1000}), ring("btn0", {0, 100})}),
                 box("btnMenu", {100, 100}), clip("host")})};
    const Screen& game = ground.screen;
    Drag_Free_Copy_Tanmi3 board;
};

TEST_F(StickerBoard, TheMenuButtonOpensAndClosesThePanelAndARestartClosesIt) {
    // Adds two flags: 0 means both are hidden, 2 both shown, and 1 would mean that they disagree.
    const auto shown = [&] { return game["menu"].visible + game["panelHost"].visible; };
    EXPECT_EQ(shown(), 0);
    for (const int expected : {2, 0, 2}) {
        game.click("btnMenu");
        EXPECT_EQ(shown(), expected);
    }
    board.Restart();
    EXPECT_EQ(shown(), 0);
}

TEST_F(StickerBoard, ACopyStartsAtThePointerAndIsCarriedAcrossThePanel) {
    game.click("btnMenu");
    // The press is 40 to the right of the ring's middle. The copy is centred on the pointer, not
    // on its source.
    game.press(Point{1540, 100});
    ASSERT_EQ(game["host"].children().size(), 1u);
    const stage::Node& copy = *game["host"].children()[0];
    EXPECT_EQ(copy.position(), (Point{1540, 100}));

    // Through the ring's hole the pointer enters and leaves `bg`.
    for (const Point on : {Point{1500, 300}, Point{900, 300}, Point{600, 500}}) game.moveTo(on);
    game.release();
    EXPECT_EQ(copy.position(), (Point{600, 500}));

    board.Restart();
    EXPECT_TRUE(game["host"].children().empty());
}

TEST_F(StickerBoard, ThePanelScrollsWithinItsBoundsUntilThePointerLeavesItsBackground) {
    game.click("btnMenu");
    const Clip& panel = game["panelHost"];
    game.press(Point{1600, 900});
    game.moveTo({1600, 950});
    EXPECT_EQ(panel.position(), (Point{1500, 0}));
    // The panel keeps its distance from the pressed point: 100 - 900 = -800, which is cut to the
    // limit of -600. The sideways part of the move is ignored.
    game.moveTo({1550, 100});
    EXPECT_EQ(panel.position(), (Point{1500, -600}));

    // This move still counts, giving 400 - 900 = -500, but it leaves the background and ends the
    // scroll. The next move therefore changes nothing.
    game.moveTo({900, 400});
    game.moveTo({1600, 800});
    game.release();
    EXPECT_EQ(panel.y, -500);

    board.Restart();
    // A restart closes the panel without scrolling it back.
    EXPECT_EQ(panel.y, -500);
}

}  // namespace
}  // namespace Lumerind::Games
