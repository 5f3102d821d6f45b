/*
 * Tests number cards that are dropped on areas and judged by the text they give them.
 * Drag_FillNumCopy leaves the source card in place and drags copies kept in the clip named host,
 * while Drag_FillNum moves the cards themselves. Init comes first, drags follow, and Check
 * compares the areas with the key, in area order. Check also writes the area texts, which a
 * restart leaves alone until the next check.
 */
#include "Lumerind/Games/NumberCards.h"

#include <gtest/gtest.h>

#include "Lumerind/Games/CopyPalettes.h"
#include "support/Player.h"

namespace Lumerind::Games {
namespace {

using namespace tests;
using Lines = std::vector<std::string>;

class NumberCards : public testing::Test {
protected:
    std::string textOf(const std::string& name) const { return game[name].textField("txt").text; }

    Playground ground{movieOf(
        {card("area0", {400, 300}), card("area1", {700, 300}, R"("rotation": 90, "scaleX": 2)"),
         card("btn0", {100, 800}), card("btn1", {300, 800}, R"("scaleY": 0.5)"), card("btn2", {500, 800}),
         box("jump0", {900, 100}, {50, 50}, R"("frames": 9)"), clip("host")})};
    const Screen& game = ground.screen;
};

TEST_F(NumberCards, CopiesSnapOntoAreasAndAreJudgedByTheirText) {
    Drag_FillNumCopy cards;
    cards.Init(game.root(), {.btnNums = {0, "三", 7}, .limits = each(2), .ans = {"三", emptyArea}});
    EXPECT_FALSE(cards.Check());

    game.drag("btn1", Point{420, 330});
    EXPECT_EQ(cards.CrtBtn()->position(), game.positionOf("area0"));
    EXPECT_EQ(cards.CrtBtn()->scaleY, 0.5);
    EXPECT_EQ(game.positionOf("btn1"), (Point{300, 800}));
    EXPECT_TRUE(cards.Check());
    EXPECT_FALSE(cards.Check({"三", 0})) << "an empty area is no nought";
    // A key shorter than the number of areas fails.
    EXPECT_FALSE(cards.Check({"三"}));
    // A failed area is logged with the entry it should have had: first 三 for the empty area0,
    // later 0 for the empty area1.
    EXPECT_EQ(ground.player.lines(),
              (Lines{"restart Drag_Free_Copy", "wrong 三", "area0", "abc", "wrong 0"}));

    game.drag("btn0", "area1");
    // Text and number are equal here, as "0" matches the card made from 0, and the entry beyond
    // the last area is ignored.
    EXPECT_TRUE(cards.Check({"三", "0", 99}));
    EXPECT_FALSE(cards.Check());
}

TEST_F(NumberCards, ASourceHidesAtItsLimitUntilARestartWhichLeavesTheAreaTexts) {
    Drag_FillNumCopy cards;
    // Btn0 may give two copies. Neither the limit 0 of btn1 nor the missing one of btn2 ever hides
    // its source.
    cards.Init(game.root(), {.btnNums = range(1, 3), .limits = {2, 0}, .areas = 1});

    // The second round shows that a restart gives btn0 its full limit back.
    for (int round = 0; round < 2; ++round) {
        game.drag("btn0", "area0");
        EXPECT_TRUE(game["btn0"].visible);
        for (const char* source : {"btn0", "btn1", "btn2"}) game.drag(source, Point{1200, 600});
        EXPECT_FALSE(game["btn0"].visible);
        EXPECT_TRUE(game["btn1"].visible && game["btn2"].visible);
        EXPECT_EQ(cards.AddedBtns().size(), 2u);

        cards.Check();
        cards.Restart();
        EXPECT_TRUE(game["host"].children().empty());
        EXPECT_EQ(cards.CrtBtn(), nullptr);
        EXPECT_EQ(textOf("area0"), "1");
    }
    cards.Check();
    EXPECT_EQ(textOf("area0"), "");
}

TEST_F(NumberCards, ThePointerDecidesWhereACopySnapsAndTheLaterCopyCounts) {
    Drag_FillNumCopy cards;
    cards.Init(game.root(), {.btnNums = range(1, 3), .limits = each(1), .areas = 1});
    game.drag("btn0", Point{1000, 600});
    Clip& first = *cards.CrtBtn();

    // Held 40 left of its point, the copy has its own point at x = 480 when the pointer is at 440;
    // the pointer is over area0, so it snaps.
    game.press(Point{960, 600});
    game.moveTo({440, 300});  // The copy's own point is outside the area.
    game.release();
    EXPECT_EQ(first.position(), game.positionOf("area0"));

    game.drag("btn2", Point{410, 310});
    EXPECT_EQ(cards.CrtBtn()->position(), (Point{410, 310})) << "it was let go over a copy";
    EXPECT_EQ(game["host"].indexOf(first), 1);
    EXPECT_TRUE(cards.Check({3}));

    // This is 45 off the later copy's point both ways but 55 off the first one's, so the press
    // reaches only the later copy.
    game.click(Point{455, 355});
    EXPECT_EQ(game["host"].indexOf(first), 0) << "a press raises a copy";
}

TEST_F(NumberCards, CopiesThatAnotherTemplateRemovedAreForgotten) {
    Drag_FillNumCopy cards;
    Drag_Free_Copy palette;
    cards.Init(game.root(), {.btnNums = {1}, .limits = each(1), .ans = {1}});
    palette.InitGame(game.root(), {.btnCount = 1, .btnName = "jump", .limits = {1}});
    game.drag("btn0", "area0");
    ASSERT_TRUE(cards.Check());

    // Both templates keep their copies in host, so this restart also removes the copy that cards
    // still counts.
    palette.Restart();
    EXPECT_FALSE(cards.Check());
    EXPECT_EQ(cards.CrtBtn(), nullptr);
    ground.player.tick();
    EXPECT_TRUE(cards.Check({emptyArea}));
    EXPECT_EQ(cards.CrtBtn(), nullptr);
}

TEST_F(NumberCards, CardsSnapByTheirPointAndTheHighestIndexCounts) {
    Drag_FillNum cards;
    cards.Init(game.root(), {.btnNums = {5, "一", 8}, .ans = {5, "一"}});

    // One unit more than half a card's width from the centre of area0. The card stays where it was
    // dropped and does not count there, though the two overlap.
    game.drag("btn2", Point{451, 300});
    EXPECT_EQ(game.positionOf("btn2"), (Point{451, 300}));
    game.drag("btn0", Point{360, 340});
    EXPECT_EQ(game.positionOf("btn0"), game.positionOf("area0"));
    EXPECT_FALSE(cards.Check({5, emptyArea})) << "only the copying cards know that entry";
    game.drag("btn1", "area1");
    // Without transform mode the card takes the position of area1 but not its rotation of 90.
    EXPECT_EQ(game["btn1"].rotation, 0);
    EXPECT_TRUE(cards.Check());

    // Btn0 with 5 is still on area0, but btn2 has the higher index, so the area reads 8.
    game.drag("btn2", "area0");
    EXPECT_FALSE(cards.Check());
    // Each line gives the area's text and then the wanted entry; the first text is empty and the
    // empty-area entry prints as -1.
    EXPECT_EQ(ground.player.lines(), (Lines{" -1", "8 5"}));

    cards.Restart();
    EXPECT_EQ(game.positionOf("btn2"), (Point{500, 800}));
    EXPECT_EQ(textOf("area0"), "8");
}

TEST_F(NumberCards, InTransformModeACardTakesTheAreasTransformAndAMissOnlyStraightensIt) {
    Drag_FillNum cards;
    cards.Init(game.root(), {.btnNums = {1}, .areas = 2, .isTransform = true});

    game.drag("btn0", Point{710, 310});
    EXPECT_EQ(game["btn0"].transform(), game["area1"].transform());
    game.drag("btn0", Point{1200, 600});
    // The miss sets the rotation back to 0 but keeps scaleX = 2 from area1; only the restart
    // undoes that too.
    EXPECT_EQ(game["btn0"].transform(), (stage::Transform{.x = 1200, .y = 600, .scaleX = 2}));
    cards.Restart();
    EXPECT_EQ(game["btn0"].transform(), (stage::Transform{.x = 100, .y = 800}));
}

TEST_F(NumberCards, AJumpPictureShowsTheNumberSnappedLastOntoItsArea) {
    Drag_FillNum_AndJump cards;
    // The entry 1 ties jump0 to area1, so a card dropped on area0 leaves the picture alone.
    cards.Init(game.root(), {.btnNums = {3, "5x", 6}, .ans = {3, 6}, .jumpArea = {1}});
    const auto frameAfter = [&](const std::string& card, const std::string& area) {
        game.drag(card, area);
        ground.player.tick();
        return game["jump0"].currentFrame();
    };

    // The frame is the number plus one, so 3 shows frame 4. A text that is no number, such as 5x,
    // shows frame 1.
    EXPECT_EQ(frameAfter("btn0", "area1"), 4);
    EXPECT_EQ(frameAfter("btn0", "area0"), 4);
    EXPECT_EQ(frameAfter("btn1", "area1"), 1);
    EXPECT_EQ(frameAfter("btn2", "area1"), 7);
    EXPECT_TRUE(cards.Check());

    cards.Restart();
    EXPECT_EQ(game["jump0"].currentFrame(), 1);
    EXPECT_FALSE(cards.Check());
}

}  // namespace
}  // namespace Lumerind::Games
