/*
 * Judges where pieces lie by interchangeable hit tests. `snap` gives a piece the very position of
 * an area, which is what the exact comparison in `areasHold` looks for afterwards. The two key
 * checks walk their clips through `eachPasses` and differ in whether the key belongs to the pieces
 * or to the areas.
 */
#include "Lumerind/Games/Placement.h"

#include <algorithm>

namespace Lumerind::Games {

namespace {

bool names(int entry, const std::vector<Clip*>& clips) { return entry >= 0 && entry < std::ssize(clips); }

}  // namespace

bool inBox(const Clip& piece, const Clip& area) { return area.boxContains(piece.position()); }

bool inShape(const Clip& piece, const Clip& area) { return area.shapeContains(piece.position()); }

bool boxesOverlap(const Clip& piece, const Clip& area) { return area.boxOverlaps(piece); }

bool exactlyOn(const Clip& piece, const Clip& area) { return piece.position() == area.position(); }

std::optional<std::size_t> snap(Clip& piece, const std::vector<Clip*>& areas, HitTest test) {
    // The order of `areas` decides where they overlap: the first that passes wins.
    for (std::size_t k = 0; k < areas.size(); ++k) {
        if (test(piece, *areas[k])) {
            piece.moveTo(areas[k]->position());
            return k;
        }
    }
    return std::nullopt;
}

bool liesIn(const Clip& piece, const std::vector<Clip*>& areas, int entry, HitTest test) {
    return names(entry, areas) && test(piece, *areas[entry]);
}

bool piecesLieIn(const std::vector<Clip*>& pieces, const std::vector<Clip*>& areas, const Key& key,
                 HitTest test) {
    return eachPasses(pieces, key, [&](const Clip& piece, int entry) {
        // With two pieces, the key {1, -1} wants the first in area 1 and lets the second lie
        // anywhere, while {1} fails for want of a second entry.
        return entry < 0 || liesIn(piece, areas, entry, test);
    });
}

bool areasHold(const std::vector<Clip*>& areas, const std::vector<Clip*>& pieces, const ListKey& key) {
    return eachPasses(areas, key, [&](const Clip& area, const std::vector<int>& accepted) {
        const auto isThere = [&](int entry) {
            return names(entry, pieces) && exactlyOn(*pieces[entry], area);
        };
        return accepted.empty() || std::ranges::any_of(accepted, isThere);
    });
}

}  // namespace Lumerind::Games
