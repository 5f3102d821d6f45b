/*
 * Wires up a lesson's movie in one pass: the standard buttons and the title first, then the
 * lesson's own `Variant`, which attaches its hotspots through the methods here. `bind` ties a
 * label and a variant to the movie they belong to.
 */
#include "explore/Activity.h"

namespace explore {

using Lumerind::Common;

void Activity::init() {
    crtLes = label_;
    AddIntroEvent(variant_.intro);
    AddBtnEvent(child("btnReturn"));
    if (crtLes == Common::lbTanMi1) AddBtnEvent(child("btnNext"), {}, Common::lbTanMi2);
    if (crtLes == Common::lbTanMi2) AddBtnEvent(child("btnPrev"), {}, Common::lbTanMi1);
    PlayTitle(crtLes != Common::lbTanMi2);

    // Without a `setUp`, or when it gives an empty action, `btnRestart` is not looked up here, so
    // the movie need not have one.
    if (!variant_.setUp) return;
    if (const Action restart = variant_.setUp(*this)) AddBtnEvent(child("btnRestart"), restart);
}

void Activity::onClick(std::string_view childName, Action action) const {
    child(childName).on(stage::Pointer::Click, std::move(action));
}

void Activity::onSilentHotspots(int count, const std::function<void(int)>& effect) const {
    for (int n = 1; n <= count; ++n) child("a", n).on(stage::Pointer::Click, [effect, n] { effect(n); });
}

void Activity::onHotspots(int count, const std::function<void(int)>& effect) const {
    // Fetched once, at set-up; each click then starts the sound before the effect.
    onSilentHotspots(count, [effect, sd = librarySound("sond")](int n) {
        sd.play();
        effect(n);
    });
}

void bind(stage::Catalogue& catalogue, int lesson, const std::string& label, Variant variant) {
    catalogue.bindMovie(Lumerind::lessonMovie(lesson, Lumerind::movieNameOf(label)),
                        stage::Catalogue::makerOf<Activity>(label, std::move(variant)));
}

}  // namespace explore
