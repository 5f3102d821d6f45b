/*
 * Shared helpers for practices built from numbered clips: finding them, making them draggable,
 * snapping them to places and using opacity as a mark's state. They hold plain pointers, so the
 * clips must outlive the lists and the returned actions.
 */
#include "practice/Items.h"

#include "Lumerind/Games/Drag.h"

namespace practice {

std::vector<Clip*> items(const Clip& root, std::string_view prefix, int count) {
    return Lumerind::numberedChildren(root, prefix, count, 1);
}

int classNumber(const Clip& item) {
    const std::string& name = item.className();
    // The first two characters are skipped whatever they are; a name with nothing after them gives
    // 0.
    return name.size() > 2 ? Lumerind::Games::numberOf(std::string_view(name).substr(2)) : 0;
}

Action makeEachDraggable(const std::vector<Clip*>& pieces, const std::function<void(std::size_t)>& onDrop) {
    std::vector<Lumerind::Item> homes;
    for (Clip* piece : pieces) {
        Lumerind::Games::DragRules rules;
        // The size before this piece is appended is its index: 0 for the first.
        if (onDrop) rules.onDrop = [onDrop, index = homes.size()] { onDrop(index); };
        Lumerind::Games::makeDraggable(*piece, rules);
        homes.emplace_back(*piece);
    }
    return [homes] { Common::ResetBtnPos(homes); };
}

void snapAlong(Clip& piece, const std::vector<Clip*>& places, Lumerind::Games::HitTest test) {
    for (const Clip* place : places) {
        // Each test sees the piece where an earlier match has put it.
        if (test(piece, *place)) piece.moveTo(place->position());
    }
}

void makeTransparent(const std::vector<Clip*>& marks) {
    for (Clip* mark : marks) mark->alpha = 0;
}

bool onlyFirstAreOpaque(const std::vector<Clip*>& marks, std::size_t count) {
    for (std::size_t index = 0; index < marks.size(); ++index) {
        if (marks[index]->alpha != (index < count ? 1 : 0)) return false;
    }
    return true;
}

}  // namespace practice
