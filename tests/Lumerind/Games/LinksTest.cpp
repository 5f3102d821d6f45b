/*
 * Plays the link templates, in which two clicks join two items by a line, and compares both the
 * drawn lines and the verdict with a key. The key has one entry per item: a single partner for the
 * single links, a list of partners for the multiple ones. Some templates ignore clicks until
 * color0 has been clicked. Several tests put two templates on the same items, so that one series
 * of clicks reaches both and shows where they differ.
 */
#include "Lumerind/Games/Links.h"

#include <gtest/gtest.h>

#include "ClickScene.h"

namespace tests {
namespace {

using namespace Lumerind::Games;

struct Linking : testing::Test, Playground {
    Linking() : Playground(movieOf({row("btn", 4, 300), colourGate()})) {}

    void click(const Numbers& items) { clickEach(screen, "btn", items); }
    Drawing drawing() const { return drawingIn(screen.root()); }
    // Items stand 200 apart from x = 200, so line(0, 1) runs from (200, 300) to (400, 300).
    static Drawn line(int from, int to) {
        return {{200.0 * (from + 1), 300}, {200.0 * (to + 1), 300}, 3, 0xFF0000};
    }

    /// The verdict on `clicks`, played from a restart.
    template <class Game>
    bool passes(Game& game, const Numbers& clicks) {
        game.InitState();
        click(clicks);
        // Drops what was logged while clicking, so that the lines left afterwards come from the
        // check alone.
        player.forget();
        return game.Check();
    }
};

TEST_F(Linking, TheRubberBandFollowsThePointerUntilTheSecondClick) {
    Link_Single game;
    game.Init(screen.root(), {.ans = {1, 0, 3, 2}});

    // An item without dots is its own dot, wherever it is clicked.
    screen.click(Point{190, 310});
    screen.moveTo({900, 700});
    EXPECT_EQ(drawing(), (Drawing{{{200, 300}, {900, 700}, 3, 0xFF0000}}));

    screen.click(Point{410, 290});
    screen.moveTo({900, 700});
    EXPECT_EQ(drawing(), (Drawing{line(0, 1)}));
    EXPECT_FALSE(game.Check());
    // The check names each item's partner and stops at the first wrong one: item 2 has none, so
    // item 3 is not reported.
    EXPECT_EQ(player.lines(), (Lines{"link 1", "link 0", "link null"}));

    click({3, 2});
    EXPECT_TRUE(game.Check());
}

/// Items with a dot above, below or both, as rows of things to join are drawn.
struct LinkingDots : testing::Test, Playground {
    // The dots sit 90 above and below the item's point: for btn1 at (800, 500) they are at y = 410
    // and y = 590.
    static std::string item(const std::string& name, Point at, bool in, bool out) {
        std::vector<std::string> parts{box("face", {})};
        if (in) parts.push_back(box("in", {0, -90}, {40, 40}));
        if (out) parts.push_back(box("out", {0, 90}, {40, 40}));
        return clip(name, at, parts);
    }

    LinkingDots()
        : Playground(movieOf({item("btn0", {400, 200}, false, true), item("btn1", {800, 500}, true, true),
                              item("btn2", {400, 800}, true, false)})) {}

    Drawing drawing() const { return drawingIn(screen.root()); }
};

TEST_F(LinkingDots, ALineRunsBetweenTheDotsThatFaceEachOtherWhereverTheItemsAreClicked) {
    Link_Multi game;
    game.Init(screen.root(), {.ans = {{1}, {0, 2}, {1}}});
    const auto red = [](Point from, Point to) { return Drawn{from, to, 3, 0xFF0000}; };

    // The rubber band starts at the dot nearest the pointer.
    screen.click(Point{790, 510});
    screen.moveTo({800, 100});
    EXPECT_EQ(drawing(), Drawing{red({800, 410}, {800, 100})});
    // The start dot is chosen anew as the pointer moves: from y = 900 the lower dot is 310 away
    // and the upper one 490.
    screen.moveTo({800, 900});
    EXPECT_EQ(drawing(), Drawing{red({800, 590}, {800, 900})});
    screen.click(Point{420, 780});
    // The finished line must stay where it is when the pointer moves on.
    screen.moveTo({0, 0});
    EXPECT_EQ(drawing(), Drawing{red({800, 590}, {400, 710})});

    screen.click(Point{410, 190});
    screen.click(Point{810, 490});
    EXPECT_EQ(drawing(), (Drawing{red({800, 590}, {400, 710}), red({400, 290}, {800, 410})}));
    EXPECT_TRUE(game.Check());
}

TEST_F(Linking, LinkingAnItemAnewDissolvesItsSingleLink) {
    Link_Single game;
    game.Init(screen.root(), {.ans = {2, skip, 0, skip}});

    const struct {
        Numbers clicks;
        Drawing left;
        bool passes;
    } cases[] = {
        {{0, 1, 2, 0}, {line(2, 0)}, true},  {{0, 1, 0, 2}, {line(0, 2)}, true},
        {{0, 2, 2, 0}, {line(2, 0)}, true},  {{0, 1, 2, 3, 0, 2}, {line(0, 2)}, true},
        {{0, 2, 1, 2}, {line(1, 2)}, false}, {{0, 2, 0, 0}, {}, false},
        {{0, 2, 1, 1}, {line(0, 2)}, true},
    };
    for (const auto& played : cases) {
        SCOPED_TRACE(testing::PrintToString(played.clicks));
        EXPECT_EQ(passes(game, played.clicks), played.passes);
        EXPECT_EQ(drawing(), played.left);
    }
}

TEST_F(Linking, ARestartTakesBackLinksAndTheRubberBand) {
    Link_Single game;
    game.Init(screen.root(), {.ans = {1, 0, skip, skip}});
    const auto children = screen.root().children().size();
    // Leaves one finished link and one begun at item 2, so that the restart has both to take back.
    click({0, 1, 2});

    game.InitState();
    screen.moveTo({900, 700});
    EXPECT_EQ(screen.root().children().size(), children);
    EXPECT_EQ(player.stage().waitingCallbacks(), 0);
    EXPECT_FALSE(game.Check());

    // Had the start at item 2 survived, the click on 1 would have ended that link instead of
    // beginning a new one.
    click({1, 0});
    EXPECT_TRUE(game.Check());
}

TEST_F(Linking, OnlyTheGatedSingleLinkKnowsTheUnlinkedEntry) {
    Link_Single plain;
    plain.Init(screen.root(), {.ans = {1, 0, unlinked, skip}});
    Link_Single4 gated;
    gated.Init(screen.root(), {.ans = {1, 0, unlinked, skip}});

    EXPECT_FALSE(passes(gated, {0, 1}));
    screen.click("color0");
    EXPECT_TRUE(passes(gated, {0, 1}));
    EXPECT_FALSE(passes(gated, {0, 1, 2, 3}));
    // The plain template heard the same clicks and was not restarted, so item 2 is linked to 3
    // there, and its unlinked entry still does not fail.
    EXPECT_TRUE(plain.Check());
}

TEST_F(Linking, AnEntryThatNamesNoItemFails) {
    Link_Single4 negative;
    negative.Init(screen.root(), {.ans = {-3, skip}});
    Link_Single beyond;
    beyond.Init(screen.root(), {.ans = {7, skip}});
    // Opens the gate, so that the negative entry fails for its own sake and not because clicks
    // were held back.
    screen.click("color0");

    for (const Numbers& clicks : {Numbers{}, Numbers{0, 1}}) {
        EXPECT_FALSE(passes(negative, clicks));
        EXPECT_FALSE(beyond.Check());
    }
}

TEST_F(Linking, MultipleLinksAllStayAndMustAllBeAllowed) {
    Link_Multi game;
    game.Init(screen.root(), {.ans = {{1, 2}, {0}, {}, {}}});

    // The reverse link 1-0 is kept beside 0-1, and 3-3 draws nothing. Item 2 has an empty list, so
    // its link is judged only from item 0, which allows it.
    EXPECT_TRUE(passes(game, {0, 1, 1, 0, 2, 0, 3, 3}));
    EXPECT_EQ(drawing(), (Drawing{line(0, 1), line(1, 0), line(2, 0)}));
    EXPECT_TRUE(passes(game, {0, 1, 2, 3}));
    // Item 1 has a list and so needs at least one link.
    EXPECT_FALSE(passes(game, {0, 2}));
    EXPECT_FALSE(passes(game, {0, 1, 0, 3}));
    EXPECT_EQ(player.lines(), Lines{});
    EXPECT_FALSE(passes(game, {}));
    EXPECT_EQ(drawing(), Drawing{});
}

TEST_F(Linking, TheLaterMultipleLinksKnowTheUnlinkedEntryAndReportAStrayLink) {
    const ListKey key{{}, {}, {0}, {unlinked, 0}};
    Link_MultiV2 game;
    game.Init(screen.root(), {.ans = key});
    Link_Multi plain;
    plain.Init(screen.root(), {.ans = key});

    EXPECT_TRUE(passes(game, {2, 0}));
    // Item 3 has no link; the plain template does not accept that, although its list holds the
    // unlinked entry.
    EXPECT_FALSE(plain.Check());
    // The unlinked entry outweighs the 0 beside it: once item 3 is linked to 0, the check fails.
    EXPECT_FALSE(passes(game, {2, 0, 3, 0}));
    EXPECT_EQ(player.lines(), Lines{});
    EXPECT_FALSE(passes(game, {2, 0, 2, 1}));
    EXPECT_EQ(player.lines(), (Lines{"1", "2"}));
}

TEST_F(Linking, AWholePathNeedsEveryLinkThatItsKeyAllows) {
    Link_MultiV2 game;
    game.Init(screen.root(), {.ans = {{1}, {0, 2}, {1, 3}, {2}}});

    const struct {
        Numbers clicks;
        bool whole;
    } cases[] = {
        {{0, 1, 1, 2, 2, 3}, true},
        {{3, 2, 0, 1, 2, 1}, true},
        {{0, 1, 2, 3}, false},
        {{0, 1, 1, 2, 2, 3, 0, 2}, false},
    };
    for (const auto& played : cases) {
        SCOPED_TRACE(testing::PrintToString(played.clicks));
        // Called only to play the clicks; its verdict is not the one under test.
        passes(game, played.clicks);
        EXPECT_EQ(game.CheckWhole(), played.whole);
    }
    EXPECT_TRUE(passes(game, {0, 1, 2, 3})) << "the plain check lets a link be left out";
}

TEST_F(Linking, TheGateHoldsBackMultipleLinksUntilItIsClickedOnce) {
    Link_MultiV3 game;
    game.Init(screen.root(), {.ans = {{1}, {0}, {unlinked}}});

    EXPECT_FALSE(passes(game, {0, 1}));
    EXPECT_EQ(drawing(), Drawing{});
    screen.click("color0");
    // The gate was opened before this restart, so a restart must not close it again.
    EXPECT_TRUE(passes(game, {0, 1}));
}

}  // namespace
}  // namespace tests
