/*
 * Runs the bound games on tiny movies that are written as JSON into a temporary content folder. A
 * test lists the clips its game needs; the fixture adds the common buttons, writes the file, loads
 * it through one shared loader and hands back a screen to click and drag on. Results are read from
 * the verdict, the clips' frames and visibility, the sounds started and the lines written. Each
 * load first forgets what the player recorded, so these records begin with the game just opened.
 */
#include <gtest/gtest.h>

#include "Lumerind/Base.h"
#include "Lumerind/Events.h"
#include "games/Games.h"
#include "support/Player.h"

namespace tests {
namespace {

using Texts = std::vector<std::string>;

// Placed inside a clip's JSON object among its other members, which is why it has no braces of its
// own.
const std::string threeFrames = R"("frames": 3, "stops": [1])";

/// `count` clips side by side at height `y`.
Texts row(const std::string& prefix, int count, double y, int first = 0) {
    // Clips are 36 apart and 30 wide, so neighbours do not overlap. `first` shifts the names but
    // not the places: row("btn", 50, 100, 1) gives btn1 at x 30 up to btn50 at x 1794.
    Texts clips;
    for (int k = 0; k < count; ++k) {
        const Point at{30.0 + 36 * k, y};
        clips.push_back(box(prefix + std::to_string(first + k), at, {30, 30}, threeFrames));
    }
    return clips;
}

/// The real records, on movies that hold no more than a test needs.
class Game : public testing::Test {
protected:
    Game() {
        // These folders sit in a singleton that outlives the test, so every test sets them anew
        // before it loads anything.
        Lumerind::Common::getInstance().mainDir = Lumerind::lessonMovie(1, "");
        Lumerind::Common::getInstance().contentDir = "Volume5/";
        for (const std::string feedback : {"dui1", "cuo1"}) {
            ground.content.write("Volume5/Shared/Swfs/" + feedback + ".json", R"({"root": {"frames": 5}})");
        }
    }

    // Static because the initialiser of `ground` calls it, before the constructor's body has run.
    static stage::Catalogue catalogue() {
        stage::Catalogue all;
        games::bindGames(all);
        return all;
    }

    /// Every movie gets the four buttons that all games have, and those of `neighbours`.
    Screen open(int lesson, int number, Texts neighbours, const std::vector<Texts>& rows = {},
                const std::string& moreOfRoot = {}) {
        Texts children;
        // `neighbours` is a copy, so the caller's list stays as it was; the test of the chain
        // clicks through its own list after this call.
        neighbours.insert(neighbours.end(), {"btnIntro", "btnReturn", "btnRestart", "btnCheck"});
        // The buttons stand in one line from x 200 in steps of 200, below the rows that the tests
        // place: with two neighbours, the six end at x 1200.
        for (double x = 0; const std::string& name : neighbours)
            children.push_back(box(name, {x += 200, 1000}));
        for (const Texts& more : rows) children.insert(children.end(), more.begin(), more.end());
        return load(lesson, number, movieOf(children, moreOfRoot));
    }

    Screen load(int lesson, int number, const std::string& movie) {
        const std::string path = Lumerind::lessonMovie(lesson, "game" + std::to_string(number)) + ".json";
        ground.content.write(path, movie);
        // Drops the records of the game before, so that the sounds and lines seen afterwards come
        // from this load.
        player.forget();
        Clip* loaded = nullptr;
        // The callback writes to a local variable, so the load has to be settled before this
        // method returns. If the pointer is still null then, the load failed, and the player's
        // first error becomes the exception's text.
        loader->load(path, [&](Clip& root) { loaded = &root; });
        player.settle();
        if (!loaded) throw std::runtime_error(player.errors().at(0));
        return {player, *loaded};
    }

    // The order of these members matters: the reference and the loader below are both taken from
    // `ground`, which must exist first.
    Playground ground{movieOf({}), catalogue()};
    Player& player = ground.player;
    std::shared_ptr<stage::Loader> loader = ground.screen.root().addLoader();
};

TEST_F(Game, ItsLabelTitleAndNeighboursFollowFromItsPlaceInTheChain) {
    Texts asked;
    // Requests to load are caught at the root above the games, so the neighbours can be checked by
    // name without any file for them.
    ground.screen.root().on(Lumerind::CustomEvent::LoadSwf, [&](const stage::Event& event) {
        asked.push_back(dynamic_cast<const Lumerind::MsgEvent<Lumerind::LoadRequest>&>(event).param().url);
    });
    const struct {
        int number;
        Texts buttons;
        Texts neighbours;
        Texts title;
    } cases[] = {
        {1, {"btnNext"}, {"game2"}, {"Game_Title"}},
        {2, {"btnPrev", "btnNext"}, {"game1", "game3"}, {}},
        {4, {"btnPrev"}, {"game3"}, {}},
    };
    for (const auto& [number, buttons, neighbours, title] : cases) {
        SCOPED_TRACE(number);
        const Screen game = open(2, number, buttons, {row("btn", 6, 100)});
        // Only the first game of this chain plays the title; for the second and fourth the list
        // must be empty.
        EXPECT_EQ(player.sounds.started(), title);

        game.click("btnIntro");
        EXPECT_EQ(player.sounds.started().back(), "Game" + std::to_string(number) + "_Intro");

        asked.clear();
        for (const std::string& button : buttons) game.click(button);
        EXPECT_EQ(asked, neighbours);
    }
    // Game 3 has a neighbour on either side, so a movie without "btnNext" is refused.
    EXPECT_THROW(open(2, 3, {"btnPrev"}, {row("btn", 6, 100)}), std::runtime_error);
}

TEST_F(Game, TheSecondGameOfLesson23PlaysTheTitleAgain) {
    Texts cards;
    for (int k = 0; k < 10; ++k) {
        cards.push_back(card("btn" + std::to_string(k), {}));
        cards.push_back(card("area" + std::to_string(k), {}));
    }
    open(23, 2, {"btnPrev", "btnNext"}, {cards, {clip("host")}});
    // Not being first in the chain would normally mean silence, as for game 2 of lesson 2.
    EXPECT_EQ(player.sounds.started(), Texts{"Game_Title"});
}

TEST_F(Game, TheCheckButtonBringsTheVerdictOnAHeldTimeline) {
    // The root gets nine frames and no stop, so that it would run on if the game did not hold it
    // at frame 1.
    const Screen game = open(6, 1, {"btnNext"}, {row("btn", 25, 100), row("btnC", 2, 200)}, R"("frames": 9)");
    for (int k = 0; k < 25; ++k) game.click("btn" + std::to_string(k));
    EXPECT_EQ(game.check(), Verdict::Fail);
    for (const char* name : {"btnC1", "btn4", "btn9", "btn18"}) game.click(name);
    EXPECT_EQ(game.check(), Verdict::Cheer);
    EXPECT_EQ(game.root().currentFrame(), 1);
    game.restart();
    EXPECT_EQ(game.check(), Verdict::Fail);
}

TEST_F(Game, WithoutAVerdictTheCheckButtonIsInert) {
    const Screen titlePage = open(9, 1, {"btnNext"});
    // Clears what loading wrote; an empty list below then shows that the click itself writes
    // nothing.
    player.forget();
    EXPECT_EQ(titlePage.check(), Verdict::None);
    EXPECT_EQ(player.lines(), Texts{});
}

TEST_F(Game, CardsThatNothingJudgesNeedNoTextInTheirAreas) {
    Texts cards;
    for (int k = 0; k < 10; ++k) cards.push_back(card("btn" + std::to_string(k), {100.0 + 150 * k, 500}));
    const Screen game = open(7, 1, {"btnNext"}, {row("area", 8, 100), cards});
    // Dropped 5 off in both directions, the card must snap to the area's exact place. The areas
    // are plain boxes without a text field, so a game that wrote into them would have nothing to
    // write to.
    game.drag("btn0", game.positionOf("area3") + Point{5, 5});
    EXPECT_EQ(game.positionOf("btn0"), game.positionOf("area3"));
}

TEST_F(Game, Lesson10sButtonPlaysItsAnimationFromTheStart) {
    const Screen game =
        open(10, 1, {"btnNext"}, {row("btn", 1, 100), {clip("mc", {}, {}, R"("frames": 20)")}});
    EXPECT_FALSE(game["mc"].visible);
    // Three ticks lead to frame 5, so a click starts the clip at frame 2. The second round must
    // end at 5 again; a clip that simply ran on would be at 8.
    for (int round = 0; round < 2; ++round) {
        game.click("btn0");
        player.tick(3);
        EXPECT_TRUE(game["mc"].visible);
        EXPECT_EQ(game["mc"].currentFrame(), 5);
    }
    game.restart();
    player.tick();
    EXPECT_FALSE(game["mc"].visible);
    EXPECT_EQ(game["mc"].currentFrame(), 1);
}

TEST_F(Game, Lesson12sColourButtonLooksPressedUntilItIsReleased) {
    const Screen page = load(12, 9,
                             R"({"root": {"children": [{"name": "color0", "class": "btn_Color0_2"}]},
        "library": {"btn_Color0_2": {"children": [)" +
                                 box("bg", {99, 99}, {50, 50}, threeFrames) + "]}}}");
    page.press("color0");
    EXPECT_EQ(page["color0/bg"].currentFrame(), 2);
    page.release();
    EXPECT_EQ(page["color0/bg"].currentFrame(), 1);
}

TEST_F(Game, Lesson16sPiecesNameTheFirstPairThatMissesEight) {
    const Screen game = open(16, 1, {"btnNext"}, {row("area", 8, 100), row("btn", 8, 300)});
    const auto lay = [&](int area, int piece) {
        game.drag("btn" + std::to_string(piece), "area" + std::to_string(area));
    };
    // Lays pieces 7, 0 and 1 in areas 0, 1 and 2. The first pair is right and the second is only
    // half filled, so the check names area 2, where that pair begins.
    for (int area = 0; const int piece : {7, 0, 1}) lay(area++, piece);
    player.forget();
    EXPECT_EQ(game.check(), Verdict::Fail);
    EXPECT_EQ(player.lines().at(0), "i = 2");
    EXPECT_EQ(player.lines().at(1), "areas[i].num: 2");

    // Fills areas 3 to 7. The indexes of the pieces in each pair now add up to 7: 7 and 0, 1 and
    // 6, 3 and 4, 5 and 2.
    for (int area = 3; const int piece : {6, 3, 4, 5, 2}) lay(area++, piece);
    EXPECT_EQ(game.check(), Verdict::Cheer);
}

TEST_F(Game, Lesson24sButtonsSwitchThePictureAndTheCheckAlwaysCheers) {
    const Screen game = open(24, 3, {"btnPrev", "btnNext"},
                             {row("btn", 50, 100, 1),
                              row("btnC", 2, 200),
                              row("color", 1, 300),
                              {clip("host"), clip("mcLight"), clip("mc", {}, {}, R"("frames": 3)")}});
    // Nothing has been clicked yet, and the check cheers all the same.
    EXPECT_EQ(game.check(), Verdict::Cheer);
    EXPECT_EQ(game["mc"].currentFrame(), 1);
    game.click("btnC1");
    EXPECT_EQ(game["mc"].currentFrame(), 3);
    game.click("btnC0");
    EXPECT_EQ(game["mc"].currentFrame(), 2);
    game.restart();
    EXPECT_EQ(game["mc"].currentFrame(), 1);
}

TEST_F(Game, Lesson27sButtonsEachUncoverTheirOwnSide) {
    const Screen game =
        open(27, 3, {"btnPrev"},
             {row("btn", 2, 100), row("mc", 4, 200), row("btnA", 6, 300), row("btnC", 4, 400)});
    // Lists the names in the order of the root's children, so the expected lists rely on the "mc"
    // row being passed to open() before the "btnA" row.
    const auto shown = [&] {
        Texts names;
        for (const auto& child : game.root().children()) {
            const bool switched = child->name.starts_with("mc") || child->name.starts_with("btnA");
            if (switched && child->visible) names.push_back(child->name);
        }
        return names;
    };
    EXPECT_EQ(shown(), (Texts{"mc0", "mc2"}));
    game.click("btn1");
    EXPECT_EQ(shown(), (Texts{"mc0", "mc3", "btnA3", "btnA4", "btnA5"}));
    // Undoes the first side before the other is tried: "mc2" is back and btnA3 to btnA5 are hidden
    // again in the last list.
    game.restart();
    game.click("btn0");
    EXPECT_EQ(shown(), (Texts{"mc1", "mc2", "btnA0", "btnA1", "btnA2"}));
}

}  // namespace
}  // namespace tests
