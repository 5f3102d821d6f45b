/*
 * Binds one scene for each lesson from 1 to `totalLes`, and holds the set-up functions of the
 * lessons that need more than a plain scene. A set-up function wires its buttons, hotspots or
 * sounds on the scene, with lambdas that hold the clips it found, and gives back a restoring
 * action or an empty one. `bindScenarios` pairs these functions with their intro settings in one
 * table.
 */
#include <map>

#include "Lumerind/GuideVoice.h"
#include "explore/Explore.h"
#include "explore/Mechanics.h"

namespace explore {
namespace {

using enum Lumerind::IntroToggle;

Action narrationButtons(Activity& scene) {
    const Clips mc = scene.clips("mc", 0, 1);
    for (const int k : {0, 1}) {
        // Button 0 gives narration 1, sends clip 1 back to its first frame and plays clip 0;
        // button 1 does the reverse.
        scene.onClick("btnT" + std::to_string(k), [=, &scene] {
            scene.narrate(k + 1);
            mc[1 - k].goTo(1);
            mc[k].playFrom(2);
        });
    }
    return [=, &scene] {
        scene.common.PlayGameSd(false);
        mc.goTo(1);
    };
}

Action slideApart(Activity& scene) {
    wireSlideApart(scene, 30);
    return {};
}

Action guide(Activity& scene) {
    Clip& mc = scene.child("mc");
    Lumerind::wireGuideVoice(scene, {.sound = "s_qj1",
                                     .stopsAllSounds = true,
                                     .onEnd = [&mc, f1 = mc.frameOf("f1")] { mc.gotoAndPlay(f1); }});
    return [&mc] { mc.gotoAndStop(1); };
}

/// The first hotspot plays `b1` to `b<lastOfFirst>`, the second `b1` and `b2`, and only the second shows
/// `c1`.
auto hotspotsWithAmbience(int lastOfFirst) {
    return [=](Activity& scene) -> Action {
        const Clips c1 = scene.clip("c1").hide();
        scene.onHotspots(
            2, [c1, ofFirst = scene.clips("b", 1, lastOfFirst), ofSecond = scene.clips("b", 1, 2)](int n) {
                // `c1` is hidden again when hotspot 1 follows hotspot 2. Both groups hold `b1` and
                // `b2`, so they differ only when `lastOfFirst` is 3, which adds `b3` to the first.
                c1.show(n == 2);
                (n == 1 ? ofFirst : ofSecond).playFrom(2);
            });
        startAmbientLoop(scene);
        return {};
    };
}

Action replay(Activity& scene) {
    return [mc = scene.clip("mc")] { mc.playFrom(2); };
}

Action ambience(Activity& scene) {
    startAmbientLoop(scene);
    return {};
}

Action clouds(Activity& scene) {
    startDriftingClouds(scene);
    return {};
}

}  // namespace

void bindScenarios(stage::Catalogue& catalogue) {
    // Every other lesson has a plain scene, whose clips play as they were authored.
    std::map<int, Variant> variants{
        {1, {.intro = StopAll}},
        {5, {narrationButtons}},
        {7, {slideApart, StopAll}},
        {10, {guide, None}},
        {12, {hotspotsWithAmbience(2), StopAll}},
        {15, {hotspotsWithAmbience(3), StopAll}},
        {17, {replay, StopAll}},
        {18, {ambience, StopAll}},
        {21, {.intro = StopAll}},
        {26, {clouds, StopAll}},
    };
    // The lookup adds a default `Variant` for a lesson without a row, such as 2, so the map can't
    // be const.
    for (int lesson = 1; lesson <= Lumerind::totalLes; ++lesson)
        bind(catalogue, lesson, Lumerind::Common::lbQingjing, variants[lesson]);
}

}  // namespace explore
