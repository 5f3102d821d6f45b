/*
 * Loads small movies written inline as JSON and checks each key by its effect on the running
 * player. Playground turns the text into a screen and a player, whose stage, clips and sounds the
 * checks then read. The timeline test depends on the order of its steps: the player moves on by
 * frames, so a block of checks holds for one frame only. The last test loads a second movie to see
 * from which folder its paths count.
 */
#include <gtest/gtest.h>

#include "support/Player.h"

namespace tests {
namespace {

using Names = std::vector<std::string>;

TEST(Format, EachKeyOfAMovieAndOfAChildHasItsEffect) {
    Playground ground(R"({
        "stage": {"width": 800, "height": 600, "fps": 12},
        "library": {"pair": {"children": [{"name": "left", "class": "card"}, {"name": "right", "class": "card"}]},
                    "card": {"children": [{"picture": "box.svg"}]}},
        "root": {"children": [
            {"name": "pair", "class": "pair", "x": 100, "y": 200},
            {"name": "ghost", "class": "pair", "x": 100, "y": 200, "pointer": false},
            {"name": "turned", "x": 1, "y": 2, "scaleX": 3, "scaleY": -4, "rotation": 5, "alpha": 0.25,
             "visible": false},
            {"name": "wide", "children": [{"picture": "box.svg", "width": 40}]},
            {"name": "tall", "children": [{"picture": "box.svg", "height": 300}]},
            {"name": "plain", "text": "🐸", "width": 10, "height": 20, "size": 30},
            {"name": "fancy", "text": "", "width": 10, "height": 20, "size": 30,
             "color": "#12aBef", "bold": true, "font": "Serif"}
        ]}})");
    const Screen& screen = ground.screen;
    const stage::Stage& stage = ground.player.stage();

    EXPECT_EQ(stage.format().size, (Size{800, 600}));
    EXPECT_EQ(stage.format().fps, 12);

    EXPECT_EQ(screen["pair/left"].className(), "card");
    EXPECT_EQ(screen["wide"].className(), "");
    // Both pairs lie at the same point and "ghost" is the later one, so it would be hit first if
    // its "pointer" key had no effect. Within a pair, the later child lies on top.
    EXPECT_EQ(stage.pointer().targetAt({100, 200}), &screen["pair/right"]);

    EXPECT_EQ(screen["turned"].transform(), (stage::Transform{1, 2, 3, -4, 5}));
    EXPECT_EQ(screen["turned"].alpha, 0.25);
    EXPECT_FALSE(screen["turned"].isShown());
    // Only the given side changes: the picture is 100 by 100, so a width of 40 leaves the height
    // at 100.
    EXPECT_EQ(screen["wide"].screenBox(), stage::Rect::centred({40, 100}));
    EXPECT_EQ(screen["tall"].screenBox(), stage::Rect::centred({100, 300}));

    EXPECT_EQ(screen.root().textField("plain").text, "🐸");
    EXPECT_EQ(screen.root().textField("plain").style(), (stage::TextStyle{{10, 20}, 30, 0, false, "Andika"}));
    EXPECT_EQ(screen.root().textField("fancy").style(),
              (stage::TextStyle{{10, 20}, 30, 0x12abef, true, "Serif"}));
}

TEST(Format, EachKeyOfATimelineHasItsEffect) {
    Playground ground(R"({
        "sounds": {"hop": "Sounds/pop.mp3"},
        "root": {"frames": 6, "stops": [5], "labels": {"air": 3}, "cues": {"3": "hop"}, "children": [
            {"name": "brief", "from": 2, "to": 3},
            {"name": "late", "from": 4},
            {"name": "mover", "keys": [
                {"frame": 1, "x": 0, "scaleX": 1, "scaleY": 2, "rotation": 0, "alpha": 1},
                {"frame": 2, "y": 7},
                {"frame": 5, "x": 40, "scaleX": 5, "scaleY": 10, "rotation": 80, "alpha": 0}]}
        ]}})");
    const Screen& screen = ground.screen;
    EXPECT_FALSE(screen["brief"].isShown());

    ground.player.tick(2);
    EXPECT_EQ(screen.root().currentLabel(), "air");
    EXPECT_EQ(ground.player.sounds.started(), Names{"pop"});
    EXPECT_TRUE(screen["brief"].isShown());
    EXPECT_FALSE(screen["late"].isShown());
    // Frame 3 lies halfway between the keys of frames 1 and 5, so x is 0 + (40 - 0) / 2 = 20 and
    // scaleY is 2 + (10 - 2) / 2 = 6. The key of frame 2 names only y, so it doesn't break the run
    // of the other values.
    EXPECT_EQ(screen["mover"].transform(), (stage::Transform{20, 7, 3, 6, 40}));
    EXPECT_EQ(screen["mover"].alpha, 0.5);

    // Three ticks from frame 3 would reach 6, but the stop holds the movie at 5.
    ground.player.tick(3);
    EXPECT_EQ(screen.root().currentFrame(), 5);
    EXPECT_FALSE(screen["brief"].isShown());

    screen.root().gotoAndStop(6);
    EXPECT_TRUE(screen["late"].isShown());
}

TEST(Format, APathStartsInTheMoviesOwnFolder) {
    Playground ground(movieOf({}));
    ground.content.write("Lesson/page.json", R"({
        "sounds": {"near": "near.mp3", "far": "../Sounds/far.mp3"},
        "root": {"children": [{"picture": "../box.svg"}]}})");
    ground.screen.root().addLoader()->load("Other/../Lesson/page.json", [](const Clip& page) {
        page.librarySound("near").play();
        page.librarySound("far").play();
    });
    // The callback has to have run before the paths are compared. They come out relative to the
    // content root, with the ".." steps resolved.
    ground.player.settle();

    EXPECT_EQ(ground.player.sounds.asked, (std::vector<std::string>{"Lesson/near.mp3", "Sounds/far.mp3"}));
}

}  // namespace
}  // namespace tests
