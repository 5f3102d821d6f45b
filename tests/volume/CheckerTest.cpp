/*
 * Tries the layout checker from both sides: small pages with one fault each must be refused for
 * that fault, and a crowded but correct page must pass. The helpers build pages from a few plain
 * parts, and `measured` runs them through an Activity as movies before the rules are applied. The
 * last tests go through the whole volume: the builder must refuse a bad page with a message that
 * leads to it, and the lessons as they stand must break no rule.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "lessons/Lessons.h"
#include "output/Activity.h"
#include "output/Checker.h"
#include "output/MovieFile.h"
#include "output/Volume.h"

namespace tests {
namespace {

using volume::Node;
using volume::Page;
using volume::Rule;
using Role = volume::Node::Role;

constexpr volume::Point middle{960, 540};

Node plate(volume::Size size) { return volume::box(size, volume::solid(volume::colour::yellow)); }

// The side of 92 matters to the cases below, which place cards by it: two cards 98 apart have 6
// pixels between them.
Node card(const std::string& name, volume::Point place) {
    return plate({92, 92}).named(name).as(Role::Touchable).at(place);
}

// The class can be changed to get a slot of another colour, which must be recognised as a box all
// the same.
Node slot(volume::Point place, const std::string& className = "blank") {
    return volume::clip({plate({100, 100})}).ofClass(className).named("area0").at(place);
}

Page pageOf(std::vector<Node> children) {
    Page page{.sentence = "Tap it."};
    for (Node& child : children) page.add(std::move(child));
    return page;
}

// The link starts at "a", so the page needs a child of that name; `to` may name one that does not
// exist.
Page joining(std::vector<Node> children, const std::string& to) {
    Page page = pageOf(std::move(children));
    page.joined = {{"a", to}};
    return page;
}

// The child gets no role here. That it is touched follows only from the page's moves, which the
// checker must therefore look at too.
Page tapping(Node child) {
    Page page = pageOf({child});
    page.plays({volume::tap(child.name)});
    return page;
}

// The page is given beside the movie's root, as the rules need both: the movie has the shapes, the
// page what was said about them, such as its links.
std::vector<volume::Breach> measured(const Page& page) {
    const volume::Activity activity{page, "Game1", "game1"};
    return volume::breachesOf(page, activity.root({}));
}

// Gives one line for each breach and nothing for none, so a comparison with "" fails with the full
// list in its message.
std::string listed(const std::vector<volume::Breach>& breaches) {
    std::string words;
    for (const auto& breach : breaches) words += volume::nameOf(breach.rule) + ": " + breach.detail + '\n';
    return words;
}

// A page with a single fault, and the one rule that it may break.
struct Case {
    const char* what;
    Page page;
    Rule rule;
    std::string named;  ///< A child that the breach must name.
};

// The label of a sign is 51 pixels wide; the slot's box begins 50 to the left of its middle.
const double slotLeft = middle.x - 50;

// Each page must break its own rule and no other, so a new case has to be correct in all other
// respects. The signs show how the distances are made: the slot's left edge is at 910, and a sign
// in the middle at 910 - 2 - 25.5 = 882.5 ends at 908, two pixels short of it. The far one ends at
// 760.
TEST(Checker, RefusesEachFaultOfLayout) {
    // A child without a name is given by its place, counted from one: the tray alone on its page
    // is "#1", and the picture between two cards "#2". A text is given by its words.
    const std::vector<Case> cases{
        {"a card too small to touch", pageOf({plate({40, 40}).named("small").as(Role::Touchable).at(middle)}),
         Rule::TooSmall, "small"},
        {"a dot-to-dot point under 40",
         pageOf({volume::disc(36, volume::solid(0)).named("dot1").as(Role::Point).at(middle)}),
         Rule::TooSmall, "dot1"},
        {"a card made small by the clip that holds it",
         pageOf({volume::clip({card("btn", {})}).scaled(0.5).at(middle)}), Rule::TooSmall, "btn (46 by 46"},
        {"a small thing that only the moves tap",
         tapping(volume::clip({plate({40, 40})}).named("tapped").at(middle)), Rule::TooSmall, "tapped"},
        {"two cards too near to tell apart",
         pageOf({card("left", middle), card("right", middle + volume::Point{98, 0})}), Rule::Crowded,
         "right"},
        {"two cards stacked on each other",
         pageOf({card("under", middle), card("over", middle + volume::Point{30, 20})}), Rule::Crowded,
         "over"},
        {"a tray across the bottom of the board",
         pageOf({plate({600, 200}).as(Role::Tray).at({middle.x, volume::layout::board.bottom()})}),
         Rule::AcrossBoard, "#1"},
        {"a card across the side of the board",
         pageOf({card("edge", {volume::layout::board.x + 20, middle.y})}), Rule::AcrossBoard, "edge"},
        {"a sign touching its box",
         pageOf({volume::label("+").at({slotLeft - 2 - 25.5, middle.y}), slot(middle)}), Rule::SymbolSpacing,
         "\"+\""},
        {"a sign touching a box of another colour",
         pageOf({volume::label("+").at({slotLeft - 2 - 25.5, middle.y}), slot(middle, "blank_ff8c1a")}),
         Rule::SymbolSpacing, "\"+\""},
        {"a sign far from its box",
         pageOf({volume::label("=").at({slotLeft - 150 - 25.5, middle.y}), slot(middle)}),
         Rule::SymbolSpacing, "\"=\""},
        {"a card off the screen", pageOf({card("gone", {1900, 1000})}), Rule::OffScreen, "gone"},
        {"a sentence off the screen",
         pageOf({volume::text("Count them all", 40, {600, 60}).at({2000, middle.y})}), Rule::OffScreen,
         "Count"},
        {"an open panel at the screen's edge",
         pageOf({volume::clip({plate({236, 600})}).named("panelHost").at({1802, 540})}), Rule::UnderPanel,
         "panelHost"},
        {"a card under an open panel",
         pageOf({volume::clip({plate({400, 600})}).named("panelHost").at({1500, 540}),
                 card("covered", {1400, 540})}),
         Rule::UnderPanel, "covered"},
        {"a link line through a picture",
         joining({card("a", {400, 540}), volume::emoji("🐸").at(middle), card("b", {1400, 540})}, "b"),
         Rule::LineCrossing, "#2"},
        {"a link to a child that is not there", joining({card("a", {400, 540})}, "ghost"), Rule::LineCrossing,
         "ghost"},
    };
    // Every breach found is looked at, not just the first, so a page that also breaks a second
    // rule fails the test.
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.what);
        const auto breaches = measured(fault.page);
        // Needed because the loop below would pass on an empty list. It ends the whole test, so
        // later cases are not tried.
        ASSERT_FALSE(breaches.empty());
        for (const auto& breach : breaches) {
            // Compared by name, so that a failure shows the rules in words.
            EXPECT_EQ(volume::nameOf(breach.rule), volume::nameOf(fault.rule)) << listed(breaches);
            EXPECT_NE(breach.detail.find(fault.named), std::string::npos) << breach.detail;
        }
    }
}

// Holds on one page the right counterpart of many faults above, several of them close to the
// limit, so that a rule made too strict shows up here.
TEST(Checker, PassesACarefulPage) {
    const volume::Rect tray = volume::layout::tray;
    // The points are set around the shape's own middle and reach 90 to each side. The box around
    // it is thus 180 wide, with empty corners between the points.
    const Node star = volume::polygon({{0, -90},
                                       {25, -25},
                                       {90, -25},
                                       {40, 15},
                                       {60, 90},
                                       {0, 45},
                                       {-60, 90},
                                       {-40, 15},
                                       {-90, -25},
                                       {-25, -25}},
                                      volume::solid(0));
    // The two cards are 106 apart, which leaves 14 pixels between them, and the sign ends 12
    // before its slot. The stars' boxes share an area 40 wide and 140 high: the first ends at x
    // 390 and the second begins at 350. The link between "a" and "b" runs at height 540, well
    // above the picture at 700.
    Page page = pageOf({
        plate({tray.width, tray.height}).as(Role::Tray).at(tray.centre()),
        card("btn0", tray.centre() - volume::Point{53, 0}),
        card("btn1", tray.centre() + volume::Point{53, 0}),
        volume::label("+").at({slotLeft - 12 - 25.5, 300}),
        slot({middle.x, 300}),
        card("a", {400, 540}),
        card("b", {1400, 540}),
        volume::emoji("🐸").at({900, 700}),
        volume::disc(44, volume::solid(0)).named("dot1").as(Role::Point).at({900, 820}),
        plate({20, 20}).named("unseen").as(Role::Touchable).hidden().at({1000, 820}),
        // Their boxes overlap where their points interleave, but only where a star is drawn is it touched.
        star.named("star0").as(Role::Touchable).at({300, 300}),
        star.named("star1").as(Role::Touchable).at({440, 340}),
    });
    page.joined = {{"a", "b"}};
    page.interleaved = {"star0", "star1"};
    page.plays({volume::tap("btn0"), volume::drag("btn1", "area0")});
    EXPECT_EQ(listed(measured(page)), "");
}

// Roles are there for the checker alone. If one got into the movie file, marking a part would
// change what is delivered.
TEST(Checker, LeavesTheRolesOutOfTheMovie) {
    // Starts from an empty tree each time and uses the same file name, so two results differ only
    // if the child was written differently.
    const auto written = [](const Node& child) {
        volume::Tree tree;
        volume::addMovie(tree, "page.json", volume::clip({child}));
        return tree.files.at("page.json");
    };
    const Node plain = plate({92, 92}).named("btn0");
    for (const Role role : {Role::Touchable, Role::Point, Role::Region, Role::Tray})
        EXPECT_EQ(written(plain.as(role)), written(plain));
}

TEST(Checker, TheBuilderRefusesAPageNamingItsLessonPageRuleAndChild) {
    auto lessons = volume::allLessons();
    // Index 1 is lesson 2, and its first game is game1, which is where the expected message gets
    // its words. Only this copy of the lessons is changed.
    lessons.at(1).games.front() = pageOf({plate({40, 40}).named("small").as(Role::Touchable).at(middle)});
    try {
        volume::contentOf(lessons);
        // Reached only if nothing was thrown. FAIL records the failure and returns from the test.
        FAIL() << "the volume was written";
    } catch (const std::runtime_error& error) {
        // The message must hold lesson, page, rule, child and measured size in this order, as that
        // is all that someone building the volume has to find the fault by.
        EXPECT_NE(std::string(error.what()).find("lesson 2, game1: too small: small (40 by 40"),
                  std::string::npos)
            << error.what();
    }
}

TEST(Checker, TheStarterVolumeBreaksNoRule) {
    const auto movies = volume::measured(volume::allLessons());
    // Guards against a pass with movies left out. The number has to be changed whenever lessons
    // gain or lose a movie.
    EXPECT_EQ(movies.size(), 299U);
    for (const volume::Measured& movie : movies) {
        // Does not end the test, so one run lists the breaches of all movies.
        for (const volume::Breach& breach : movie.breaches) ADD_FAILURE() << volume::describe(movie, breach);
    }
}

}  // namespace
}  // namespace tests
