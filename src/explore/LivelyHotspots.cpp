// The first explorations whose hotspots start timers, further sounds or motion. No restart cancels a timer.
#include <map>
#include <memory>

#include "Lumerind/Games/Drag.h"
#include "explore/Explore.h"
#include "explore/Mechanics.h"
#include "stage/Stage.h"

namespace explore {
namespace {

using namespace std::chrono_literals;
using enum Lumerind::IntroToggle;

/// The library sounds `prefix` + 1 to `prefix` + `count`.
std::vector<stage::Sound> numberedSounds(const Activity& page, const std::string& prefix, int count) {
    // The result is indexed from 0, so the sound numbered n is at n - 1.
    std::vector<stage::Sound> sounds;
    for (int n = 1; n <= count; ++n) sounds.push_back(page.librarySound(prefix + std::to_string(n)));
    return sounds;
}

/// Hotspots that each speak their own narration, which cuts off the one before.
void onNarratedHotspots(const Activity& page, int count, const std::function<void(int)>& effect) {
    // Sounds and channel are made once, at set-up. The channel is shared because copies of the
    // handler must all stop the same narration.
    page.onHotspots(count, [effect, hw = numberedSounds(page, "s_hw", count),
                            sc = std::make_shared<stage::Channel>()](int n) {
        // The old narration ends before the effect and the new one. The hotspot sound has already
        // been started by `onHotspots` and is not on this channel.
        sc->stop();
        effect(n);
        *sc = hw[n - 1].play();
    });
}

// Uses two nested clips, both named `mc`: hotspot 1 holds the outer one at frame 1 and plays the
// inner, hotspot 2 plays the outer.
Action lesson06(Activity& page) {
    const Clips mc = page.clip("mc");
    const Clips inner(page.child("mc").child("mc"));
    const auto sc = std::make_shared<stage::Channel>();
    page.onSilentHotspots(
        2, [=, &page, sd = page.librarySound("sond"), s = numberedSounds(page, "s_s", 2)](int n) {
            *sc = sd.play();
            // The click sound gets a second before the spoken one replaces it. Clicks do not
            // cancel earlier timers: after clicks on hotspots 1 and 2 at 0 and 400 ms, sound 1
            // starts at 1000 ms and sound 2 cuts it off at 1400 ms.
            page.after(1000ms, [sc, sound = s[n - 1]] {
                sc->stop();
                *sc = sound.play();
            });
            if (n == 1) mc.goTo(1);
            (n == 1 ? inner : mc).playFrom(2);
        });
    return [=, &page] {
        page.stage().stopAllSounds();
        mc.goTo(1);
        inner.goTo(1);
    };
}

Action lesson07(Activity& page) { return wireSlideApart(page, 15); }

Action lesson11(Activity& page) {
    const Clips b = page.clips("b", 1, 6);
    const Clips c0 = page.clip("c0");
    for (Clip* picture : b.all()) Lumerind::Games::makeDraggable(*picture);
    // `homeward` is called here, before anything can be dragged, so it is the starting places that
    // the pictures return to.
    Action fanhuiF = [=, goHome = homeward(b)] {
        goHome();
        b.hide();
        c0.hide();
    };
    // Covers `a1` alone. `a2` is wired separately below, and so without the hotspot sound.
    page.onHotspots(1, [=, &page](int) {
        fanhuiF();
        page.after(500ms, [=] { b.show(); });
    });
    page.onClick("a2", [=] {
        fanhuiF();
        c0.show();
    });
    // Run once now, so that the movie opens in the same state that a restart gives.
    fanhuiF();
    return fanhuiF;
}

Action lesson12(Activity& page) {
    const Clips mc = page.clips("mc", 1, 2).hide();
    const Clips b = page.clips("b", 1, 2);
    const Clips c1 = page.clip("c1");
    // `mc1` appears for either hotspot; `mc2` is added only by the second, which also hides the
    // `b` row.
    page.onHotspots(2, [=](int n) {
        mc[1].show();
        mc[2].show(n == 2);
        c1.hide();
        b.show(n == 1);
    });
    // Started once, at set-up. The restart below does not touch it, so the sound goes on.
    startAmbientLoop(page);
    return [=] {
        mc.hide();
        c1.show();
        b.show();
    };
}

Action lesson16(Activity& page) {
    const Clips mc = page.clip("mc").show();
    const Clips b = page.clips("b", 1, 2);
    const Clips c = page.clips("c", 1, 7).hide();
    page.onHotspots(7, [=, &page](int n) {
        mc.hide();
        // The row changes frame while hidden and reappears half a second later: hotspot 7 puts it
        // on frame 8.
        b.hide().goTo(n + 1);
        page.after(500ms, [=] { b.show(); });
        c.showOnly(n);
    });
    // Does not need to show `b`: if a click has just hidden it, the pending timer still brings it
    // back.
    return [=] {
        c.hide();
        b.goTo(1);
        mc.show();
    };
}

Action lesson26(Activity& page) {
    const Clips b = page.clips("b", 1, 12);
    for (Clip* part : b.all()) part->pointerEnabled = false;
    page.onSilentHotspots(12, [=](int n) {
        // `all()` is indexed from 0 but `b[n]` goes by number, so both mean the same part. A click
        // counts only while the part is on frame 1, so one already under way is not started over.
        if (b.all()[n - 1]->currentFrame() == 1) b[n].playFrom(2);
    });
    startDriftingClouds(page);
    // Restarts the page's own timeline as well as the parts; the clouds keep drifting from where
    // they are.
    return [=, &page] {
        page.gotoAndPlay(1);
        b.goTo(1);
    };
}

Action lesson27(Activity& page) {
    const Clips b = page.clips("b", 1, 2).show();
    // Parts played earlier are not rewound, so both can be away from frame 1 until the restart.
    onNarratedHotspots(page, 2, [=](int n) { b[n].playFrom(2); });
    return [=] { b.goTo(1); };
}

Action lesson28(Activity& page) {
    const Clips b = page.clips("b", 1, 5).hide();
    onNarratedHotspots(page, 5, [=](int n) { b.showOnly(n); });
    return [=] { b.hide(); };
}

}  // namespace

void bindLivelyExplorations(stage::Catalogue& catalogue) {
    // Lessons 11, 12 and 16 give no toggle and keep the default, `Framework`.
    const std::map<int, Variant> variants{
        {6, {lesson06, StopAll}},  {7, {lesson07, StopAll}},  {11, {lesson11}},
        {12, {lesson12}},          {16, {lesson16}},          {26, {lesson26, StopAll}},
        {27, {lesson27, StopAll}}, {28, {lesson28, StopAll}},
    };
    for (const auto& [lesson, variant] : variants)
        bind(catalogue, lesson, Lumerind::Common::lbTanMi1, variant);
}

}  // namespace explore
