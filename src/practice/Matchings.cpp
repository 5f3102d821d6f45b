// A piece fits a target when their library classes carry the same number.
#include <algorithm>
#include <memory>
#include <set>

#include "practice/Items.h"
#include "practice/Practices.h"
#include "stage/Trace.h"

namespace practice {
namespace {

using namespace std::chrono_literals;

/// Whether every piece that touches a target fits it, and there are as many of those as targets.
bool targetsAreMatched(const std::vector<Clip*>& pieces, const std::vector<Clip*>& targets) {
    std::size_t fitting = 0;
    for (const Clip* piece : pieces) {
        for (const Clip* target : targets) {
            if (!piece->boxOverlaps(*target)) continue;
            const bool fits = classNumber(*piece) == classNumber(*target);
            stage::trace(fits ? "bb" : "cc");
            if (!fits) return false;
            ++fitting;
        }
    }
    return fitting == targets.size();
}

Mechanic hiddenTargets(Clip& root, int pieceCount, int targetCount) {
    const auto pieces = items(root, "a", pieceCount);
    const auto targets = items(root, "b", targetCount);
    makeTransparent(targets);
    return {makeEachDraggable(pieces,
                              [=](std::size_t index) {
                                  snapAlong(*pieces[index], targets, Lumerind::Games::boxesOverlap);
                              }),
            [=] { return targetsAreMatched(pieces, targets); }};
}

/// Hidden targets, and a story that plays two seconds after the start and after each restart.
Mechanic storyWithTargets(Clip& root) {
    Clip& mc1 = root.child("mc1");
    const auto timer = std::make_shared<stage::Subscription>();
    const auto tellSoon = [&root, &mc1, timer, h1 = mc1.frameOf("h1")] {
        timer->cancel();
        *timer = root.after(2000ms, [&mc1, h1] { mc1.gotoAndPlay(h1); });
    };
    tellSoon();

    Mechanic mechanic = hiddenTargets(root, 5, 3);
    mechanic.restart = [&mc1, restartF = mechanic.restart, tellSoon] {
        mc1.gotoAndStop(1);
        restartF();
        tellSoon();
    };
    return mechanic;
}

/// A piece vanishes into an outline that it fits, unless that has taken one already.
Mechanic outlines(Clip& root) {
    const auto pieces = items(root, "a", 6);
    const auto all = items(root, "b", 6);
    const auto filled = std::make_shared<std::set<const Clip*>>();
    const Action goHome = makeEachDraggable(pieces, [=](std::size_t index) {
        Clip& piece = *pieces[index];
        const auto taker = std::ranges::find_if(all, [&](const Clip* outline) {
            return !filled->contains(outline) && Lumerind::Games::inBox(piece, *outline) &&
                   classNumber(*outline) == classNumber(piece);
        });
        if (taker == all.end()) return;
        filled->insert(*taker);
        (*taker)->gotoAndPlay(2);
        piece.visible = false;
    });
    return {[=] {
                goHome();
                for (Clip* piece : pieces) piece->visible = true;
                Common::SetMcsFrame(all, 1);
                filled->clear();
            },
            [=] { return std::ranges::none_of(pieces, &Clip::visible); }};
}

}  // namespace

void bindMatchings(stage::Catalogue& catalogue) {
    bindPractice(catalogue, 8, outlines);
    bindPractice(catalogue, 10, storyWithTargets);
    bindPractice(catalogue, 21, [](Clip& root) { return hiddenTargets(root, 4, 4); });
}

}  // namespace practice
