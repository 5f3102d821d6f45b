/*
 * Checks how a board reaches its verdict. Two cards are dragged onto areas of a small playground,
 * a Board combines templates with a verdict rule, and isRight() is asked for the result. The lines
 * written on the way reveal which keys or checks were tried, and in what order. The last test
 * calls the parts of an area rule directly on lists of texts, without a board.
 */
#include <gtest/gtest.h>

#include "Lumerind/Games/AreaFill.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Board.h"
#include "support/Player.h"

namespace tests {
namespace {

using namespace games;
using Lines = std::vector<std::string>;

/// The cards 1 and 2, and two groups of two areas.
class Verdicts : public testing::Test {
protected:
    // Both groups share the cards btn0 and btn1, worth 1 and 2, and their names differ only in the
    // case of the first letter. Laid in order, the cards meet the group's own key.
    static InstanceMaker group(const std::string& areaName) {
        return use<Drag_FillNum>({.areaName = areaName, .btnNums = {1, 2}, .ans = {1, 2}});
    }

    void lay(const std::string& first, const std::string& second) {
        screen.drag("btn0", first);
        screen.drag("btn1", second);
        // Forgetting comes after the drags, so the lines compared later stem from the check alone.
        ground.player.forget();
    }

    Playground ground{
        movieOf({card("area0", {100, 100}), card("area1", {300, 100}), card("Area0", {500, 100}),
                 card("Area1", {700, 100}), card("btn0", {100, 500}), card("btn1", {300, 500})})};
    Screen& screen = ground.screen;
};

TEST_F(Verdicts, AlternativeKeysAreTriedUntilOnePasses) {
    Board board(screen.root(),
                {.templates = {group("area")}, .verdict = setUpKeyOr({{3, 3}, {2, 1}, {4, 4}})});

    lay("area0", "area1");
    EXPECT_TRUE(board.isRight());
    EXPECT_EQ(ground.player.lines(), Lines{});

    // The areas now read 2 and 1. The group's own key fails at its first area ("2 1"), then {3, 3}
    // does ("2 3"), and {2, 1} passes. The key {4, 4} is not reached, or "2 4" would follow.
    lay("area1", "area0");
    EXPECT_TRUE(board.isRight());
    EXPECT_EQ(ground.player.lines(), (Lines{"2 1", "2 3"}));

    board.restart();
    EXPECT_FALSE(board.isRight());
}

TEST_F(Verdicts, AJointCheckEndsAtTheFirstThatFails) {
    Board board(screen.root(), {.templates = {group("area"), group("Area")},
                                .verdict = joint({templateCheck(1), templateCheck(0)})});

    // Group 0 is right, but group 1 is asked first and fails. The text of area0 is still empty
    // although a card lies there, because its check was not run.
    lay("area0", "area1");
    EXPECT_FALSE(board.isRight());
    EXPECT_EQ(screen["area0"].textField("txt").text, "");

    // Now group 1 passes and has its texts filled in; group 0 is asked next and fails on its empty
    // first area.
    lay("Area0", "Area1");
    EXPECT_FALSE(board.isRight());
    EXPECT_EQ(ground.player.lines(), Lines{" 1"});
    EXPECT_EQ(screen["Area1"].textField("txt").text, "2");
}

TEST_F(Verdicts, AFurtherCheckIsAskedOfTheTemplateThatIsNamed) {
    Board board(screen.root(),
                {.templates = {group("area"), use<Drag_Fill2>({.areaName = "Area", .areas = 2})},
                 .verdict = anyKeyBy(&Drag_Fill2::Check2, {{{0}, {1}}, {{}, {0}}}, 1)});

    lay("area0", "area1");
    EXPECT_FALSE(board.isRight());
    // Moves the first card to Area1 and leaves Area0 empty, which is the second key: no card in
    // area 0, card 0 in area 1. The closing 1 in the verdict picks the second template.
    lay("Area1", "area0");
    EXPECT_TRUE(board.isRight());
}

TEST_F(Verdicts, AnAreaRuleJudgesInPlaceOfTheSetUpKey) {
    Board board(screen.root(), {.templates = {group("area"), group("Area")},
                                .verdict = areaRule(
                                    {orSay("first", {oneOf(0, {2})}), orSay("second", {oneOf(1, {0})})}, 1)});

    // These cards meet the group's own key, but the rule wants 2 in its first area. Only "first"
    // is written, so the rule stops at the part that fails.
    lay("Area0", "Area1");
    EXPECT_FALSE(board.isRight());
    EXPECT_EQ(ground.player.lines(), Lines{"first"});

    // Area0 now holds the 2, and Area1, which has no card, passes as 0.
    lay("area0", "Area0");
    EXPECT_TRUE(board.isRight());
}

TEST_F(Verdicts, EachPartOfAnAreaRule) {
    // Areas 1 to 4 are taken in pairs that must each sum to 6: 2 + 4 passes, and an empty area
    // beside a 6 counts as 0. The 9s lie outside the range and are ignored.
    const RulePart sums = orSay("1a", {pairSums(1, 4, 6)});
    // The order within a pair counts: 2, 4 and 4, 2 are different pairs, while 2, 4 twice is a
    // repetition.
    const RulePart distinct = distinctPairs({5, 1});
    // The outer two areas must match and so must the inner two, one couple showing 2 and the other
    // 6, either way round. Area 2 is not listed, so its 8 does not matter.
    const RulePart mirror = mirrored({0, 1, 3, 4}, "2", "6");
    const struct {
        RulePart part;
        AreaTexts texts;
        bool holds;
        Lines lines;
    } cases[] = {
        {ownKey({5, 10, 0}), {"5", "10", "0"}, true},
        {ownKey({5, 10, 0}), {"5", "10", "", "7"}, true},
        {ownKey({5, 10, 0}), {"10", "5", "0"}, false, {"4"}},
        {ownKey({5, 10, 0}), {"5", "10", "1"}, false, {"4"}},
        {sums, {"9", "2", "4", "", "6", "9"}, true},
        {sums, {"9", "2", "4", "3", "4"}, false, {"1a"}},
        {sums, {"9", "2", "5", "3", "4"}, false, {"1a"}},
        {equalAreas(0, 2), {"", "1", "0"}, true},
        {equalAreas(0, 2), {"1", "1", "2"}, false},
        {oneOf(1, {2, 6}), {"1", "6"}, true},
        {oneOf(1, {2, 6}), {"2", "4"}, false},
        {distinct, {"1", "5", "2", "4", "4", "2"}, true},
        {distinct, {"2", "4", "3", "3", "5", "1"}, false},
        {distinct, {"2", "4", "5", "1", "2", "4"}, false, {"2"}},
        {distinct, {"5", "1", "5", "1"}, false},
        {fixed({0, 2}, "0"), {"0", "1", "0"}, true},
        {fixed({0, 2}, "0"), {"0", "1", ""}, false},
        {eitherOrder({0, 2}, "7", "3"), {"7", "", "3"}, true},
        {eitherOrder({0, 2}, "7", "3"), {"3", "", "7"}, true},
        {eitherOrder({0, 2}, "7", "3"), {"7", "3", "7"}, false},
        {mirror, {"2", "6", "8", "6", "2"}, true},
        {mirror, {"6", "2", "8", "2", "6"}, true},
        {mirror, {"2", "6", "8", "2", "2"}, false},
        {mirror, {"2", "6", "8", "6", "6"}, false},
        {mirror, {"3", "5", "8", "5", "3"}, false},
    };
    // A case that leaves out its lines has an empty list and so demands that the part writes
    // nothing.
    for (const auto& [part, texts, holds, lines] : cases) {
        SCOPED_TRACE(testing::PrintToString(texts));
        ground.player.forget();
        EXPECT_EQ(part(texts), holds);
        EXPECT_EQ(ground.player.lines(), lines);
    }
}

}  // namespace
}  // namespace tests
