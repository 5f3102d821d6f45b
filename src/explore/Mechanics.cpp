/*
 * Supplies the sound and motion that explorations leave running after set-up or a click, and the
 * way to put clips back in their places. Sliding relies on that way back; the ambient loop and the
 * clouds offer their callers no means to stop them.
 */
#include "explore/Mechanics.h"

#include <memory>

namespace explore {
namespace {

// Each ending starts the next round. The handler holds its own copy of the sound, as the caller's
// is gone by then.
void playInALoop(const stage::Sound& sound) {
    sound.play().onEnd([sound] { playInALoop(sound); });
}

}  // namespace

void startAmbientLoop(const Activity& activity) { playInALoop(activity.librarySound("s_qw")); }

Action wireSlideApart(Activity& activity, double step) {
    constexpr int pairs = 4;
    constexpr double endsAtX = 1200;
    const auto slide = std::make_shared<stage::Subscription>();
    Action putBack = [slide, bHome = homeward(activity.clips("b", 1, pairs)),
                      cHome = homeward(activity.clips("c", 1, pairs))] {
        slide->cancel();
        bHome();
        cHome();
    };
    activity.onHotspots(pairs, [=, &activity](int n) {
        // Cancels a slide still running and brings all pairs home, so only one pair is ever apart.
        putBack();
        *slide = activity.everyFrame([slide, step, &b = activity.child("b", n), &c = activity.child("c", n)] {
            // Checked before each step: from x 1500 with step 15, `b` takes 20 steps and stops at
            // 1200. A `b` that starts at 1200 or less does not move.
            if (b.x <= endsAtX) {
                slide->cancel();
            } else {
                b.x -= step;
                c.x += step;
            }
        });
    });
    return putBack;
}

void startDriftingClouds(Activity& activity) {
    constexpr double step = 2;
    constexpr double wrapsAtX = 2100;
    activity.everyFrame([clouds = activity.clips("c", 1, 4)] {
        for (Clip* cloud : clouds.all()) {
            if (cloud->x < wrapsAtX) cloud->x += step;
            // Tested after the step, so a cloud at 2099 reaches 2101 and is back at 0 within the
            // same frame.
            if (cloud->x >= wrapsAtX) cloud->x = 0;
        }
    });
}

// The items are made now, not when the action runs, so call this while the clips are still in
// their places.
Action homeward(const Clips& clips) {
    std::vector<Lumerind::Item> items;
    for (Clip* clip : clips.all()) items.emplace_back(*clip);
    return [items] { Lumerind::Common::ResetBtnPos(items); };
}

}  // namespace explore
