/*
 * Counts the pieces in each region and compares the counts with a key. Nothing is tallied while
 * pieces move, as Check works the counts out from the current positions. The variant that takes a
 * key stores it first and then runs the same check.
 */
#include "Lumerind/Games/Counting.h"

#include <algorithm>

#include "Lumerind/Games/Placement.h"
#include "stage/Trace.h"

namespace Lumerind::Games {

namespace {

std::string commaSeparated(const std::vector<int>& numbers) {
    std::string list;
    for (const int number : numbers) list.append(list.empty() ? "" : ",").append(std::to_string(number));
    return list;
}

}  // namespace

void Drag_Free_NoCopy_CountArea::InitGame(Clip& root, const Setup& setup) {
    ans = setup.ans;
    wirePieces(root, setup.btnName, setup.btnCount, {.raise = setup.isSetTop});
    areas = numberedChildren(root, setup.areaName, setup.areaCount);
    Restart();
}

void Drag_Free_NoCopy_CountArea::Restart() {
    stage::trace("restart");
    goHome();
}

bool Drag_Free_NoCopy_CountArea::Check() const {
    std::vector<int> counts;
    for (const Clip* area : areas) {
        counts.push_back(
            std::ranges::count_if(btns, [&](const Piece& btn) { return inBox(*btn.clip, *area); }));
    }
    stage::trace(commaSeparated(counts) + " " + commaSeparated(ans));
    // The counts must match the start of the key. {2, 1} passes against {2, 1, 4} but fails
    // against {2}, where the second region has no entry.
    return std::ranges::mismatch(counts, ans).in1 == counts.end();
}

bool Drag_Free_NoCopy_CountAreaV2::Check(const Key& key) {
    ans = key;
    return Check();
}

}  // namespace Lumerind::Games
