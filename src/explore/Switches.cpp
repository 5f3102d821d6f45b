// The first explorations whose buttons put clips into fixed states.
#include <map>

#include "explore/Activity.h"
#include "explore/Explore.h"

namespace explore {
namespace {

// `btn0` leaves clip 0 alone in view, but `btn1` only adds clip 1. Pressing `btn0` and then `btn1`
// therefore shows both, and pressing `btn0` again hides clip 1.
Action lesson02(Activity& page) {
    const Clips mc = page.clips("mc", 0, 1).hide();
    page.onClick("btn0", [=] { mc.showOnly(0); });
    page.onClick("btn1", [=] { mc[1].show(); });
    return [=] { mc.hide(); };
}

Action lesson04(Activity& page) {
    const Clips mcs = page.clips("mc", 0, 20).goTo(1);
    page.onClick("btnT0", [=] { mcs.goTo(2); });
    return [=] { mcs.goTo(1); };
}

// The handler holds `page` by reference, so the page must outlive its buttons.
Action lesson05(Activity& page) {
    const Clips mc = page.clip("mc").goTo(1);
    page.onClick("btnT0", [=, &page] {
        page.narrate(1);
        mc.goTo(2);
    });
    return [=] { mc.goTo(1); };
}

Action lesson13(Activity& page) {
    const Clips mc = page.clips("mc", 0, 3);
    const Clips firstTwo = page.clips("mc", 0, 1).goTo(1);
    // The first two clips are set back as well, because `btnT1` may have moved all four to frame
    // 2.
    page.onClick("btnT0", [=, lastTwo = page.clips("mc", 2, 3)] {
        firstTwo.goTo(1);
        lastTwo.goTo(2);
    });
    page.onClick("btnT1", [=] { mc.goTo(2); });
    return [=] { mc.goTo(1); };
}

Action lesson14(Activity& page) {
    const Clips mc = page.clip("mc");
    // Frame 1 is the state before any choice, so button k shows frame k + 2: `btn0` gives 2 and
    // `btn2` gives 4.
    for (const int k : {0, 1, 2}) page.onClick("btn" + std::to_string(k), [=] { mc.goTo(k + 2); });
    return [=] { mc.goTo(1); };
}

Action lesson23(Activity& page) {
    const Clips mc = page.clips("mc", 0, 2).hide();
    // Shows all three clips and then hides the last, which leaves 0 and 1. `btnT1` shows the
    // opposite choice, clip 2 alone.
    page.onClick("btnT0", [=] { mc.show()[2].hide(); });
    page.onClick("btnT1", [=, &page] {
        mc.showOnly(2);
        page.narrate(1);
    });
    return [=, &page] {
        page.common.PlayGameSd(false);
        mc.hide();
    };
}

Action lesson25(Activity& page) {
    const Clips mc = page.clip("mc").hide();
    page.onClick("btn0", [=, &page] {
        mc.show();
        page.narrate(1);
    });
    return [=, &page] {
        mc.hide();
        page.common.PlayGameSd(false);
    };
}

}  // namespace

void bindSwitchExplorations(stage::Catalogue& catalogue) {
    const std::map<int, Variant> variants{
        {2, {lesson02, Lumerind::IntroToggle::StopAll}},
        {4, {lesson04}},
        {5, {lesson05}},
        {13, {lesson13}},
        {14, {lesson14}},
        {23, {lesson23}},
        {25, {lesson25}},
    };
    // Only the lessons listed above are bound here; unlike in `bindScenarios`, a lesson without a
    // row gets nothing.
    for (const auto& [lesson, variant] : variants)
        bind(catalogue, lesson, Lumerind::Common::lbTanMi1, variant);
}

}  // namespace explore
