/*
 * Checks what becomes of callbacks, sounds, drags and timers when the movie that owns them ends,
 * and in what order callbacks and clock turns run. The fixture loads a second movie into a loader
 * on the start movie and hooks one counter, `runs`, to its sources of callbacks. A test then ends
 * or moves that movie and reads the counter. Time moves only when a test ticks, waits or advances
 * the stage, so the counts are exact.
 */
#include <gtest/gtest.h>

#include "support/Player.h"

namespace tests {
namespace {

using stage::Pointer;
using Names = std::vector<std::string>;

/// A loaded movie that has one of everything going.
class BusyMovie : public testing::Test {
protected:
    void SetUp() override {
        ground.content.write("busy.json",
                             movieOf({box("piece", {300, 300})}, {}, R"("sounds": {"hum": "hum.mp3"})"));
        // `busy` stays empty until this callback runs, so the player has to settle before `busy`
        // is dereferenced below.
        loader->load("busy.json", [this](Clip& root) { busy.emplace(ground.player, root); });
        ground.player.settle();

        Clip& root = busy->root();
        const auto count = [this] { ++runs; };
        root.after(100ms, count);
        root.everyFrame(count);
        root.onScreenMove(count);
        root.librarySound("hum").play().onEnd(count);
        Clip& piece = root.child("piece");
        piece.on(Pointer::Down, [&root, &piece, count] {
            piece.startDrag();
            root.addLoader()->load("busy.json", [count](Clip&) { count(); });
        });
    }

    // `ending` runs inside the movie's own callback, after the handler from SetUp has begun a drag
    // and a second load. Clearing `runs` there means that the final zero covers just what would
    // run after the ending.
    void expectEndsFromInside(Pointer happening, const stage::Action& ending) {
        (*busy)["piece"].on(happening, [&] {
            ending();
            runs = 0;
            EXPECT_EQ((*busy)["piece"].name, "piece") << "nothing is destroyed while a callback runs";
        });
        busy->press("piece");
        // Down has already fired on the press, while a click needs the release as well.
        if (happening == Pointer::Click) busy->release();

        EXPECT_TRUE(busy->isGone());
        EXPECT_EQ(ground.player.sounds.playing(), Names{});
        EXPECT_EQ(ground.player.stage().pointer().dragged(), nullptr);
        EXPECT_EQ(ground.player.stage().waitingCallbacks(), 0U);
        // Gives a surviving move, frame or load callback its chance to run, and a whole second for
        // the 100 ms timer.
        ground.screen.moveTo({900, 900});
        ground.screen.release();
        ground.player.wait(1s);
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(ground.player.errors(), Names{});
    }

    // Declared first because `loader` is made from it. Destruction goes in reverse, so `busy` and
    // `loader` let go before the player does.
    Playground ground{movieOf({})};
    std::shared_ptr<stage::Loader> loader = ground.screen.root().addLoader();
    std::optional<Screen> busy;
    int runs = 0;
};

TEST_F(BusyMovie, UnloadedFromItsOwnClickLeavesNothing) {
    expectEndsFromInside(Pointer::Click, [this] { loader->unload(); });
}

TEST_F(BusyMovie, TakenOffTheSceneInMidDragLeavesNothing) {
    expectEndsFromInside(Pointer::Down, [this] { ground.screen.root().removeChild(*loader); });
}

TEST_F(BusyMovie, MovedOutOfItsLoaderGoesOn) {
    Clip& host = ground.screen.root();
    host.after(0ms, [&] {
        host.removeChild(*loader);
        host.addChild(busy->root());
    });
    ground.player.tick(2);
    // One run for each of the two ticks.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(ground.player.sounds.playing(), Names{"hum"});
}

TEST(Callbacks, RunInOrderMayChangeTheListAndEndAloneOnBadContent) {
    Playground ground(movieOf({box("a", {200, 200})}));
    Clip& a = ground.screen["a"];
    std::string log;
    stage::Subscription doomed;
    // The first callback cancels the second before its turn and adds a fourth, which has to wait
    // for a later click. The unknown name then ends this callback alone, so the third still runs
    // and the log reads "13".
    a.on(Pointer::Click, [&] {
        log += '1';
        doomed.cancel();
        a.on(Pointer::Click, [&] { log += '4'; });
        a.child("nobody");
    });
    doomed = a.on(Pointer::Click, [&] { log += '2'; });
    a.on(Pointer::Click, [&] { log += '3'; });

    ground.screen.click("a");
    EXPECT_EQ(log, "13");
    EXPECT_EQ(ground.player.errors(), Names{R"(error: Index.json: root.a: no clip named "nobody")"});
}

TEST(Clock, TimersKeepTheirOwnTimeAndMissedTicksAreDropped) {
    Playground ground(movieOf({}, R"("frames": 100)"));
    Clip& root = ground.screen.root();
    std::vector<int> framesSeen;
    root.everyFrame([&] { framesSeen.push_back(root.currentFrame()); });
    bool fired = false;
    root.after(50ms, [&] { fired = true; });

    ground.player.wait(49ms);
    EXPECT_FALSE(fired);
    ground.player.wait(1ms);
    EXPECT_TRUE(fired);
    // Ten seconds would owe hundreds of frames if missed ticks were made up, yet only frames 2 and
    // 3 are seen in all.
    ground.player.stage().advanceTo(10s);
    ground.player.settle();
    EXPECT_EQ(framesSeen, (std::vector{2, 3}));
}

}  // namespace
}  // namespace tests
