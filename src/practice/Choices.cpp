// One marker is dragged to make a choice among several pictures.
#include "practice/Items.h"
#include "practice/Practices.h"

namespace practice {
namespace {

/// The tick snaps onto a choice. The third is right.
Mechanic tick(Clip& root) {
    Clip& gou = root.child("gou");
    const auto choices = items(root, "a", 3);
    return {
        makeEachDraggable(
            {&gou}, [&gou, choices](std::size_t) { snapAlong(gou, choices, Lumerind::Games::boxesOverlap); }),
        [&gou, choices] { return gou.boxOverlaps(*choices.back()); }};
}

/// The stamp shows every mark that it touches, and jumps back. The first mark alone is right.
Mechanic stamp(Clip& root) {
    Clip& a1 = root.child("a1");
    const auto marks = items(root, "b", 4);
    makeEachDraggable({&a1}, [&a1, marks, p = a1.position()](std::size_t) {
        for (Clip* mark : marks) {
            if (mark->boxOverlaps(a1)) mark->alpha = 1;
        }
        a1.moveTo(p);
    });
    makeTransparent(marks);
    return {[marks] { makeTransparent(marks); }, [marks] { return onlyFirstAreOpaque(marks, 1); }};
}

}  // namespace

void bindChoices(stage::Catalogue& catalogue) {
    bindPractice(catalogue, 4, tick);
    bindPractice(catalogue, 24, stamp);
}

}  // namespace practice
