/*
 * Drags pieces onto the areas of a small movie and checks where they land, for three fill
 * templates. The fixture builds a new movie for each test; the test binds its own template to it,
 * moves pieces with the pointer, then questions the template or reads the objects back. Keys run
 * by area, and an entry names the piece, or the list of pieces, wanted there.
 */
#include "Lumerind/Games/AreaFill.h"

#include <gtest/gtest.h>

#include "support/Player.h"

namespace Lumerind::Games {
namespace {

using namespace tests;

class AreaFilling : public testing::Test {
protected:
    // The areas overlap from x = 440 to 450.
    Playground ground{
        movieOf({box("area0", {400, 300}), box("area1", {540, 300}, {100, 100}, R"("scaleX": 2)"),
                 box("btn0", {100, 800}, {100, 100}, R"("rotation": 90)"), box("btn1", {300, 800}, {60, 60}),
                 box("btn2", {500, 800}, {40, 40})})};
    const Screen& game = ground.screen;
};

TEST_F(AreaFilling, PiecesSnapOntoTheFirstAreaThatHoldsTheirPoint) {
    Drag_Fill fill;
    fill.Init(game.root(), {.ans = {1, 0}});
    EXPECT_EQ(fill.Btns().size(), 2u);

    // Both areas hold x = 445, and area0 wins because it comes first.
    game.drag("btn1", Point{445, 300});
    EXPECT_EQ(game.positionOf("btn1"), game.positionOf("area0"));
    // area1 ends at y = 350, so a drop at 351 misses it and the piece stays where it was let go.
    game.drag("btn0", Point{540, 351});
    EXPECT_EQ(game.positionOf("btn0"), (Point{540, 351}));
    EXPECT_TRUE(fill.Check({1, skip}));
    EXPECT_FALSE(fill.Check());

    game.drag("btn0", Point{540, 349});
    EXPECT_TRUE(fill.Check());
    // A surplus entry is ignored, whereas a key with fewer entries than areas fails, as {1} does
    // below.
    EXPECT_TRUE(fill.Check({1, 0, 99}));
    for (const Key& wrong : {Key{0, 1}, Key{1}, Key{1, 2}}) EXPECT_FALSE(fill.Check(wrong));

    fill.Restart();
    EXPECT_EQ(game.positionOf("btn0"), (Point{100, 800}));
    EXPECT_FALSE(fill.Check());
}

TEST_F(AreaFilling, AnAreaMayAcceptAnyOfSeveralPieces) {
    Drag_Fill2 fill;
    fill.Init(game.root(), {.areas = 2, .btnCount = 3});
    game.drag("btn0", "area1");
    game.drag("btn2", "area1");

    // One match is enough: piece 2 lies on area1 although piece 1 does not. The empty list suits
    // area0 because nothing lies there.
    EXPECT_TRUE(fill.Check2({{}, {1, 2}}));
    EXPECT_TRUE(fill.Check2({{}, {0}}));
    for (const ListKey& wrong :
         {ListKey{{0, 2}, {0, 2}}, ListKey{{}, {1}}, ListKey{{}, {-1, 3}}, ListKey{Key{}}}) {
        EXPECT_FALSE(fill.Check2(wrong));
    }
}

TEST_F(AreaFilling, AnAreaHasTheValueOfThePieceSnappedLastAmongThoseStillOnIt) {
    Drag_FillAdvancedV2 fill;
    fill.Init(game.root(), {.ans = {0, 1}, .btnsNum = {3, 5}});
    const auto values = [&] { return Key{fill.getAreas()[0].num, fill.getAreas()[1].num}; };

    game.drag("btn1", "area0");
    game.drag("btn0", "area0");
    EXPECT_EQ(values(), (Key{3, 0}));
    // Piece 0, worth 3, leaves area0, which falls back to the 5 of piece 1 still lying there.
    game.drag("btn0", "area1");
    EXPECT_EQ(values(), (Key{5, 3}));
    EXPECT_EQ(game["btn0"].scaleX, 1);
    EXPECT_TRUE(fill.Check({1, 0}));
    game.drag("btn0", Point{1000, 600});
    EXPECT_EQ(values(), (Key{5, 0}));

    fill.Restart();
    EXPECT_EQ(values(), (Key{0, 0}));
}

TEST_F(AreaFilling, InTransformModeAPieceHasAnAreasTransformOnlyWhileItLiesThere) {
    Drag_FillAdvancedV2 fill;
    fill.Init(game.root(), {.areas = 2, .btnsNum = {3, 5}, .isMatrix = true});

    game.drag("btn0", Point{560, 320});
    EXPECT_EQ(game["btn0"].transform(), game["area1"].transform());
    game.drag("btn0", Point{1000, 600});
    // Off the area the piece has its own rotation of 90 again and no longer area1's scaleX of 2.
    EXPECT_EQ(game["btn0"].transform(), (stage::Transform{.x = 1000, .y = 600, .rotation = 90}));

    game.drag("btn0", "area1");
    fill.Restart();
    EXPECT_EQ(game["btn0"].transform(), (stage::Transform{.x = 100, .y = 800, .rotation = 90}));
}

}  // namespace
}  // namespace Lumerind::Games
