// The start screen, the lesson menu and the activity framework, on a small course with one lesson.
#include <gtest/gtest.h>

#include "Codes/Index.h"
#include "Codes/wrong.h"
#include "Lumerind/Base.h"
#include "support/Course.h"

namespace tests {
namespace {

using Lumerind::Common;
using Names = std::vector<std::string>;

/// Is right while its `answer` is hidden, which a click on it brings about.
class Sample final : public Lumerind::Base {
public:
    // An empty `previous` or `next` marks the first or last activity of a chain.
    Sample(std::string label, std::string previous, std::string next)
        : label_(std::move(label)), previous_(std::move(previous)), next_(std::move(next)) {}

private:
    void init() override {
        crtLes = label_;
        Clip& answer = child("answer");
        answer.on(stage::Pointer::Click, [&answer] { answer.visible = false; });
        AddBtnEvent(child("btnIntro"));
        AddBtnEvent(child("btnReturn"));
        AddBtnEvent(child("btnRestart"), [&answer] { answer.visible = true; });
        // Visibility is read at the click, not here, so the same button can give either verdict.
        AddBtnEvent(child("btnCheck"), [this, &answer] { ShowCheer(!answer.visible); });
        AddBtnEvent(child("btnPrev"), {}, previous_);
        AddBtnEvent(child("btnNext"), {}, next_);
        // Passes true just for an activity with nothing before it, which is why tanmi1 plays a
        // title and tanmi2 starts silent.
        PlayTitle(previous_.empty());
    }

    std::string label_;
    std::string previous_;
    std::string next_;
};

// Describes a row of button clips, 120 apart from x = 100, so the third stands at 340. Each has
// two frames with a stop on the first; the intro button shows by its second that it is switched
// on.
std::vector<std::string> buttons(const Names& names, double y) {
    std::vector<std::string> row;
    for (const std::string& name : names) {
        const Point place{100.0 + 120 * static_cast<double>(row.size()), y};
        row.push_back(clip(name, place, {box("", {}), textField("txt")}, R"("frames": 2, "stops": [1])"));
    }
    return row;
}

// Writes the files and hands back the root, so that `Shell` can call it while initializing
// `course`. Of the feedback movies it writes two, dui3 and cuo2; a test relies on another being
// missing.
const std::filesystem::path& withSmallCourse(const TempContent& content) {
    Names names{"btnExit"};
    for (int k = 0; k < 14; ++k) names.push_back("btn" + std::to_string(k));
    auto start = buttons(names, 100);
    for (const std::string& tab : buttons({"btnPage0", "btnPage1"}, 300)) start.push_back(tab);
    for (int k = 0; k < 14; ++k) start.push_back(clip("mc" + std::to_string(k)));
    // mcMenu needs its many frames because the tests find it on frame 5 at home and on 55 in a
    // lesson.
    start.insert(start.end(),
                 {clip("mcMenu", {}, {}, R"("frames": 60)"), clip("lesContainer"), clip("mcLogo"),
                  clip("mcIntro", {900, 900},
                       {box("btn", {}), clip("mcCloud", {200, 0}, {clip("mc", {}, {textField("txt")})})})});
    content.write("Index.json", movieOf(start));

    auto menu = buttons({"a1", "a2", "a3", "a4", "btnBack", "mubiao"}, 100);
    menu.push_back(clip("container", {}, {clip("host")}));
    content.write("Volume5/lession28/caidan.json", movieOf(menu));
    for (const std::string movie : {"tanmi1", "tanmi2", "game1", "game2"}) {
        content.write(
            "Volume5/lession28/" + movie + ".json",
            movieOf(buttons(
                {"answer", "btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, 100)));
    }
    content.write("Volume5/Shared/Swfs/dui3.json", R"({"root": {"frames": 10}})");
    // The root outlasts its child: `wrong` leaves on frame 82, while the movie itself runs to 100.
    content.write(
        "Volume5/Shared/Swfs/cuo2.json",
        R"({"library": {"wrong": {"frames": 90}}, "root": {"frames": 100, "children": [{"class": "wrong"}]}})");
    return content.root();
}

// Binds the makers by path, without ".json". The two chains, tanmi1 with tanmi2 and game1 with
// game2, have empty outer ends and no link between them.
stage::Catalogue smallCatalogue() {
    using stage::Catalogue;
    Catalogue catalogue;
    catalogue.bindMovie("Index", Catalogue::makerOf<Codes::Index>());
    Codes::bindWrong(catalogue);
    catalogue.bindMovie("Volume5/lession28/tanmi1", Catalogue::makerOf<Sample>("TanMi1", "", "TanMi2"));
    catalogue.bindMovie("Volume5/lession28/tanmi2", Catalogue::makerOf<Sample>("TanMi2", "TanMi1", ""));
    catalogue.bindMovie("Volume5/lession28/game1", Catalogue::makerOf<Sample>("Game1", "", "Game2"));
    catalogue.bindMovie("Volume5/lession28/game2", Catalogue::makerOf<Sample>("Game2", "Game1", ""));
    return catalogue;
}

class Shell : public testing::Test {
protected:
    bool logoShows() { return course.home()["mcLogo"].visible; }
    std::string activityFile() { return std::filesystem::path(course.activity().root().movie().path).stem(); }

    // Declared before `course`, whose initializer writes into it; members are built in this order
    // and destroyed in reverse, so this one outlasts the course.
    TempContent content;
    Course course{withSmallCourse(content), smallCatalogue()};
};

TEST_F(Shell, StartScreenOpensALessonAndComesBack) {
    const Screen home = course.home();
    EXPECT_TRUE(course.stage().wantsFullScreen());
    EXPECT_EQ(home["mcIntro/mcCloud/mc"].textField("txt").text, "5");
    EXPECT_EQ(home["btnPage1"].textField("txt").text, "5-2");
    EXPECT_EQ(home["mcMenu"].currentFrame(), 5);
    EXPECT_FALSE(logoShows());
    EXPECT_THROW(Common{}, std::logic_error);

    const Screen menu = course.openLesson(28);
    EXPECT_EQ(home["mcMenu"].currentFrame(), 55);
    EXPECT_EQ(course.lines(), (Names{"Volume5/Shared/Sounds/Sd_DJ.mp3", "Volume5/lession28/caidan.json",
                                     "Volume5/lession28/Sounds/Caidan_Intro.mp3"}));
    EXPECT_TRUE(logoShows());

    menu.click("btnBack");
    EXPECT_TRUE(menu.isGone());
    EXPECT_FALSE(logoShows());
    EXPECT_EQ(course.sounds.playing(), Names{"Sd_DJ"});
    home.click("btnExit");
    EXPECT_TRUE(course.stage().wantsExit());
}

TEST_F(Shell, TheObjectivesGoOnOnlyAfterTheirOpeningHasEnded) {
    const Screen menu = course.openLesson(28);
    menu.click("mubiao");
    // The second click must not add a second follow-up: one finish gives exactly one
    // Caidan_Mubiao.
    menu.click("mubiao");
    course.sounds.finish("Sd_Mubiao");
    course.settle();
    EXPECT_EQ(course.sounds.playing(), Names{"Caidan_Mubiao"});

    menu.click("mubiao");
    // Opening an activity cancels what was to follow: the end of Sd_Mubiao must not start
    // Caidan_Mubiao over the game's title.
    menu.click("a3");
    course.sounds.finish("Sd_Mubiao");
    course.settle();
    EXPECT_EQ(course.sounds.playing(), Names{"Game_Title"});
}

TEST_F(Shell, NextPreviousAndReturnMoveTheActivityAndTheLogo) {
    const Screen first = course.open(28, "tanmi1");
    EXPECT_EQ(course.sounds.playing(), Names{"TanMi_Title"});
    EXPECT_TRUE(logoShows());

    first.click("btnNext");
    EXPECT_TRUE(first.isGone());
    EXPECT_EQ(activityFile(), "tanmi2");
    EXPECT_EQ(course.sounds.playing(), Names{});
    EXPECT_FALSE(logoShows());
    // tanmi2 has no next, so the click writes a line and loads nothing; the btnPrev click that
    // follows still finds the activity there.
    course.activity().click("btnNext");
    EXPECT_EQ(course.lines().back(), "url is empty");

    course.activity().click("btnPrev");
    EXPECT_EQ(activityFile(), "tanmi1");
    EXPECT_TRUE(logoShows());

    const Screen game = course.open(28, "game1");
    // The logo is hidden for game1 although that too is first in its chain, and comes back with
    // the menu.
    EXPECT_FALSE(logoShows());
    game.click("btnReturn");
    EXPECT_TRUE(game.isGone());
    EXPECT_FALSE(course.showsActivity());
    EXPECT_TRUE(logoShows());
    EXPECT_EQ(course.sounds.playing(), Names{"Sd_DJ"});
}

TEST_F(Shell, OfLoadsUnderWayTheLastToCompleteStays) {
    const Screen menu = course.openLesson(28);
    // Press and release without settling in between leave the load for a2 pending when a3 starts
    // its own.
    for (const char* entry : {"a2", "a3"}) {
        menu.press(entry);
        menu.release();
    }
    course.settle();
    EXPECT_EQ(activityFile(), "game1");
    EXPECT_EQ(menu["container/host"].children().size(), 1U);
}

TEST_F(Shell, TheIntroButtonTogglesAndIsNotResetBySilence) {
    const Screen game = course.open(28, "game2");
    game.click("btnIntro");
    EXPECT_EQ(course.sounds.playing(), Names{"Game2_Intro"});
    // Restarting ends the intro yet leaves the button on frame 2, so the next click switches it
    // off and gives silence instead of the intro.
    game.restart();
    EXPECT_EQ(course.sounds.playing(), Names{"Sd_DJ"});
    EXPECT_EQ(game["btnIntro"].currentFrame(), 2);
    game.click("btnIntro");
    EXPECT_EQ(course.sounds.playing(), Names{});
    EXPECT_EQ(game["btnIntro"].currentFrame(), 1);
}

TEST_F(Shell, FeedbackRestsTheCheckButtonUntilItsLastFrame) {
    const Screen game = course.open(28, "game1");
    const std::size_t placed = game.root().children().size();
    course.dice = 0.6;
    game.click("btnCheck");
    EXPECT_EQ(course.lines().back(), "Volume5/Shared/Swfs/cuo2.json");
    const auto& loader = dynamic_cast<Clip&>(*game.root().children().back());
    const auto& feedback = dynamic_cast<Clip&>(*loader.children().front());

    // From frame 1, 80 ticks lead to frame 81, where `wrong` is still there; the next tick reaches
    // 82 and removes it.
    course.tick(80);
    EXPECT_EQ(feedback.children().size(), 1U);
    course.tick();
    EXPECT_TRUE(feedback.children().empty()) << "`wrong` leaves on its 82nd frame";
    EXPECT_EQ(game.check(), Verdict::None);
    // In all 80 + 1 + 18 ticks bring the root to frame 100, its last, and the loader leaves the
    // game.
    course.tick(18);
    EXPECT_EQ(game.root().children().size(), placed);

    game.click("answer");
    EXPECT_EQ(game.check(), Verdict::Cheer);
    game.click("btnCheck");
    game.click("btnReturn");
    EXPECT_TRUE(game.isGone()) << "return unloads the game, not its feedback";
    // No timer, per-frame callback or screen-wide listener may outlive the activity and its
    // feedback.
    EXPECT_EQ(course.stage().waitingCallbacks(), 0U);
    EXPECT_EQ(course.errors(), Names{});
}

TEST_F(Shell, AFeedbackMovieThatIsMissingLeavesTheCheckButtonWorking) {
    const Screen game = course.open(28, "game1");
    // The default dice pick a feedback movie that wasn't written, which costs one error line; the
    // button must not stay at rest waiting for its end.
    game.click("btnCheck");
    EXPECT_EQ(course.errors().size(), 1U);
    course.dice = 0.6;
    EXPECT_EQ(game.check(), Verdict::Fail);
}

TEST_F(Shell, AMovieThatLacksAChildFailsToLoadAndTheScreenBeforeStaysUsable) {
    // Replaces the file while the course is running; it is read when btnNext loads it.
    // `Sample::init` then finds no `answer`, the load fails and game1 stays.
    content.write("Volume5/lession28/game2.json", movieOf({}));
    content.write("Volume5/lession27/caidan.json", movieOf({clip("container", {}, {clip("host")})}));

    course.open(28, "game1").click("btnNext");
    EXPECT_EQ(activityFile(), "game1");
    course.goHome();
    // btn12 opens lesson 27, whose menu, written above, has the container but no a1.
    course.home().click("btn12");
    EXPECT_FALSE(course.showsMenu());
    EXPECT_FALSE(logoShows());
    EXPECT_EQ(course.errors(), (Names{R"(error: Volume5/lession28/game2.json: root: no clip named "answer")",
                                      R"(error: Volume5/lession27/caidan.json: root: no clip named "a1")"}));
    EXPECT_NO_THROW(course.open(28, "game1"));
}

TEST(Wrong, LeavesOnlyAFeedbackMovie) {
    stage::Catalogue catalogue;
    Codes::bindWrong(catalogue);
    const std::string movie =
        R"({"library": {"wrong": {"frames": 90}}, "root": {"children": [{"name": "held", "class": "wrong"}]}})";
    Playground ground(movie, catalogue);
    ground.player.tick(85);
    EXPECT_NE(ground.screen.root().findChild("held"), nullptr);

    for (const std::string& feedback : Lumerind::feedbackMovies()) {
        // The same content under a feedback movie's name: only the path decides whether `held`
        // goes. The 85 ticks take it past frame 82 in either case.
        ground.content.write(feedback + ".json", movie);
        std::optional<Screen> page;
        ground.screen.root().addLoader()->load(feedback + ".json",
                                               [&](Clip& root) { page.emplace(ground.player, root); });
        ground.player.settle();
        ASSERT_TRUE(page) << feedback;
        ground.player.tick(85);
        EXPECT_EQ(page->root().findChild("held"), nullptr) << feedback;
    }
}

TEST(SceneHelpers, ACopyIsAFreshInstanceJustBelowTheTop) {
    Playground ground(movieOf({card("card", {200, 300}, R"("scaleX": 2)"),
                               clip("plain", {400, 300}, {textField("txt")}), clip("host")}));
    Clip& host = ground.screen["host"];
    ground.screen["card"].textField("txt").text = "7";

    // CopyItem puts a copy just under the topmost child: `first` goes alone to 0, then `second`
    // slips in below it and pushes it to 1. CopyItemOri puts `third` on top, at 2.
    const Clip& first = Common::CopyItem(ground.screen["card"], "first", host);
    const Clip& second = Common::CopyItem(ground.screen["plain"], "second", host);
    const Clip& third = Common::CopyItemOri(ground.screen["plain"], "third", host);
    EXPECT_EQ((std::vector{host.indexOf(first), host.indexOf(second), host.indexOf(third)}),
              (std::vector{1, 0, 2}));
    // The copy takes the card's position but not its doubled scale, nor, as the next check shows,
    // the text set on the original.
    EXPECT_EQ(first.transform(), (stage::Transform{.x = 200, .y = 300}));
    EXPECT_EQ(first.textField("txt").text, "");
    EXPECT_NE(second.findTextField("txt"), nullptr)
        << "a clip without a class is rebuilt from its own definition";
    // Keeps the first of each value in the order they came, so the later 3 and 1 are dropped.
    EXPECT_EQ(Common::filterArray(std::vector{3, 1, 3, 2, 1}), (std::vector{3, 1, 2}));
}

}  // namespace
}  // namespace tests
