// The first explorations whose hotspots only change visibility, frames and the order of layers.
#include <map>

#include "explore/Activity.h"
#include "explore/Explore.h"

namespace explore {
namespace {

using enum Lumerind::IntroToggle;

// Each hotspot starts its own clip and leaves the others as they are, so several can play at once.
Action lesson01(Activity& page) {
    page.stop();
    const Clips b = page.clips("b", 1, 7);
    page.onHotspots(7, [=](int n) { b[n].playFrom(2); });
    return [=] { b.goTo(1); };
}

Action lesson03(Activity& page) {
    const Clips mc = page.clip("mc");
    // Frame 1 is the state that restart returns to, so the hotspots use the frames after it:
    // hotspot 3 shows frame 4.
    page.onHotspots(3, [=](int n) { mc.goTo(n + 1); });
    return [=] { mc.goTo(1); };
}

Action lesson08(Activity& page) {
    const Clips b = page.clips("b", 1, 3);
    // `showOnly` gives back just the clip it left visible, so only that one plays. Restart rewinds
    // the row but does not change which clip is visible.
    page.onHotspots(3, [=](int n) { b.showOnly(n).playFrom(2); });
    return [=] { b.goTo(1); };
}

Action lesson09(Activity& page) {
    const Clips mc = page.clips("mc", 1, 4);
    // This row is numbered from 0. `hide` returns a reference to the temporary row, so `btn` has
    // to be a copy.
    const Clips btn = page.clips("btn", 0, 4).hide();
    // `mc1` and `mc4` are visible exactly when `mc2` and `mc3` are not. Both hotspots join,
    // restart separates, and either way the `btn` row that `btnT0` brought up goes away again.
    const auto setJoined = [=](bool joined) {
        for (const int k : {1, 4}) mc[k].show(joined);
        for (const int k : {2, 3}) mc[k].show(!joined);
        btn.hide();
    };
    mc[1].hide();
    mc[4].hide();
    page.onClick("btnT0", [=] { btn.show(); });
    page.onHotspots(2, [=](int) { setJoined(true); });
    return [=] { setJoined(false); };
}

/// The class of `b1` in lesson 10's first exploration.
class 元件7_1 final : public Clip {
    // Started at frame 2 and left alone, the clip plays through 46, where it hides its sibling
    // `c1`, and comes to rest at 258.
    void onFrame(int frame) override {
        if (frame == 1 || frame == 258 || frame == 302) stop();
        if (frame == 46 && parent()) parent()->child("c1").visible = false;
    }
};

Action lesson10(Activity& page) {
    const Clips b1 = page.clip("b1");
    const Clips c = page.clips("c", 1, 2).hide();
    // The label is looked up once, at set-up, and only its frame number is kept for the clicks.
    page.onHotspots(2, [=, f2 = page.child("b1").frameOf("f2")](int n) {
        c.showOnly(n);
        b1.playFrom(n == 1 ? 2 : f2);
    });
    return [=] {
        c.hide();
        b1.goTo(1);
    };
}

Action lesson17(Activity& page) {
    const Clips b = page.clips("b", 1, 2).hide();
    const Clips mc = page.clips("mc", 1, 2);
    page.onHotspots(2, [=](int n) {
        b.showOnly(n);
        // `goTo` returns the whole row, so every clip goes back to frame 1 before the chosen one
        // moves to frame 2. This undoes the previous choice.
        mc.goTo(1)[n].goTo(2);
    });
    return [=] { b.hide(); };
}

Action lesson18(Activity& page) {
    const Clips b = page.clips("b", 1, 2).hide();
    const Clips mc = page.clip("mc").hide().goTo(1);
    const Clips mc0 = page.clip("mc0");
    const Clips Mc = page.clips("Mc", 0, 1).goTo(1);
    // Hotspot 2 swaps `mc0` for `mc`, and only restart swaps them back. Hotspot 1 therefore merely
    // stops `mc` on whatever frame it has reached, and leaves its visibility alone.
    page.onHotspots(2, [=](int n) {
        b.showOnly(n);
        if (n == 1) {
            Mc.playFrom(1);
            mc.all().front()->stop();
        } else {
            mc0.hide();
            mc.show().playFrom(2);
            Mc.goTo(1);
        }
    });
    return [=] {
        mc.hide().goTo(1);
        mc0.show();
        Mc.goTo(1);
        b.hide();
    };
}

Action lesson19(Activity& page) {
    const Clips b = page.clips("b", 1, 2).hide();
    page.onHotspots(2, [=](int n) { b.showOnly(n); });
    return [=] { b.hide(); };
}

// Frame 1 means that a visitor is away; `f1` and `f2` label where its coming and its going begin.
Action lesson20(Activity& page) {
    struct Visitor {
        Clip* clip;
        int comes;
        int goes;
    };
    const Clips b = page.clips("b", 1, 2);
    std::vector<Visitor> visitors;
    for (Clip* clip : b.all()) visitors.push_back({clip, clip->frameOf("f1"), clip->frameOf("f2")});
    page.onHotspots(2, [=](int n) {
        // With two visitors, `2 - n` is the index of the other one: hotspot 1 takes indexes 0 and
        // 1, hotspot 2 takes 1 and 0.
        const Visitor& own = visitors[n - 1];
        const Visitor& other = visitors[2 - n];
        // A visitor comes only if it is away and is sent off only if it is not, so a second click
        // on the same hotspot does not start its arrival again.
        if (own.clip->currentFrame() == 1) own.clip->gotoAndPlay(own.comes);
        if (other.clip->currentFrame() != 1) other.clip->gotoAndPlay(other.goes);
    });
    return [=] { b.goTo(1); };
}

Action lesson21(Activity& page) {
    const Clips b1 = page.clip("b1");
    const Clips b2 = page.clip("b2").hide();
    page.onHotspots(2, [=](int n) {
        // Hotspot 1 hides `b2` as well as playing `b1`; hotspot 2 shows `b2` and lets `b1` carry
        // on.
        b2.show(n == 2);
        if (n == 1) b1.playFrom(2);
    });
    return [=] {
        b2.hide();
        b1.goTo(1);
    };
}

Action lesson22(Activity& page) {
    const Clips b = page.clips("b", 1, 3);
    const Clips c = page.clips("c", 1, 3);
    // While `b` plays, the `c` clip of the same number is held at frame 1. Restart sets the whole
    // `c` row playing again.
    page.onHotspots(3, [=](int n) {
        b[n].playFrom(2);
        c[n].goTo(1);
    });
    return [=] {
        b.goTo(1);
        c.playFrom(1);
    };
}

Action lesson24(Activity& page) {
    Clip& mc = page.child("mc");
    const auto layHehua = [&page, &mc, &hehua = page.child("hehua")](bool inFront) {
        Lumerind::Common::SetTop(hehua);  // Out of the way, so that the index of `mc` holds.
        // Inserting at the index of `mc` pushes `mc` up by one, so `hehua` lies just behind it;
        // one higher puts it just in front. With `mc` at 4, `hehua` goes to 4 or 5.
        page.addChildAt(hehua, page.indexOf(mc) + (inFront ? 1 : 0));
        mc.gotoAndStop(1);
    };
    page.onSilentHotspots(2, [=, &mc](int n) {
        // This also rewinds `mc` to frame 1, so it has to come before `mc` is played.
        layHehua(false);
        if (n == 2) mc.gotoAndPlay(2);
    });
    return [=] { layHehua(true); };
}

}  // namespace

void bindHotspotExplorations(stage::Catalogue& catalogue) {
    // Lesson 20 gives no toggle and so keeps the default, `Framework`. Lesson 15 has no `setUp`,
    // which leaves it with the standard buttons and no restart.
    const std::map<int, Variant> variants{
        {1, {lesson01, StopAll}},
        {3, {lesson03, StopAll}},
        {8, {lesson08, StopAll}},
        {9, {lesson09, StopAll}},
        {10, {lesson10, StopAll}},
        {17, {lesson17, StopAll}},
        {18, {lesson18, StopAll}},
        {19, {lesson19, StopAll}},
        {20, {lesson20}},
        {21, {lesson21, StopAll}},
        {22, {lesson22, StopAll}},
        {24, {lesson24, StopAll}},
        {15, {}},  // It has no hotspots, and only leads on to its sticker board.
    };
    for (const auto& [lesson, variant] : variants)
        bind(catalogue, lesson, Lumerind::Common::lbTanMi1, variant);
    // `lesson10` only starts `b1` playing; its stops and the hiding of `c1` depend on this class
    // being bound.
    catalogue.bindClassIn(Lumerind::lessonMovie(10, Lumerind::movieNameOf(Lumerind::Common::lbTanMi1)),
                          "元件7_1", stage::Catalogue::makerOf<元件7_1>());
}

}  // namespace explore
