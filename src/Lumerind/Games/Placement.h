#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Lumerind/Common.h"
#include "Lumerind/Games/Keys.h"

// Where pieces lie: the hit tests, snapping, and the checks that several templates make of them.
namespace Lumerind::Games {

/// A piece counts by its registration point. That is a screen position as it stands, because activity roots
/// and `host` lie at the screen's origin, unscaled.
using HitTest = bool (*)(const Clip& piece, const Clip& area);

bool inBox(const Clip& piece, const Clip& area);
bool inShape(const Clip& piece, const Clip& area);
bool boxesOverlap(const Clip& piece, const Clip& area);
bool exactlyOn(const Clip& piece, const Clip& area);

/// Moves `piece` onto the first area that passes `test`, and tells which. On a miss it stays where it is.
std::optional<std::size_t> snap(Clip& piece, const std::vector<Clip*>& areas, HitTest test);

// An entry that is missing, or names nothing that exists, fails these checks.

/// Whether `passes(clip, entry)` holds for every clip. Entries beyond the last clip are ignored.
template <class Entry, class Test>
bool eachPasses(const std::vector<Clip*>& clips, const std::vector<Entry>& key, Test passes) {
    for (std::size_t k = 0; k < clips.size(); ++k) {
        if (k >= key.size() || !passes(*clips[k], key[k])) return false;
    }
    return true;
}

/// Whether `piece` passes `test` on area number `entry`.
bool liesIn(const Clip& piece, const std::vector<Clip*>& areas, int entry, HitTest test);
/// Whether every piece lies in the area that its entry names. A negative entry is not judged.
bool piecesLieIn(const std::vector<Clip*>& pieces, const std::vector<Clip*>& areas, const Key& key,
                 HitTest test);
/// Whether one of the pieces that its entry lists lies exactly on every area. An empty list is not judged.
bool areasHold(const std::vector<Clip*>& areas, const std::vector<Clip*>& pieces, const ListKey& key);

}  // namespace Lumerind::Games
