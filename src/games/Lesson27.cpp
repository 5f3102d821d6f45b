#include "Lumerind/Games/Colouring.h"
#include "Lumerind/Games/Links.h"
#include "games/Lessons.h"

namespace games {

namespace {

/// The button of each side swaps its closed picture for an open one, and shows its three items.
Action wireUncovering(Clip& root) {
    const auto pictures = Lumerind::numberedChildren(root, "mc", 4);
    const auto items = Lumerind::numberedChildren(root, "btnA", 6);
    const auto setOpen = [pictures, items](int side, bool open) {
        pictures[2 * side]->visible = !open;
        pictures[2 * side + 1]->visible = open;
        for (const int item : range(3 * side, 3 * side + 2)) items[item]->visible = open;
    };
    const auto closeBoth = [setOpen] {
        for (const int side : {0, 1}) setOpen(side, false);
    };

    for (const int side : {0, 1}) root.child("btn", side).on(Pointer::Click, [=] { setOpen(side, true); });
    closeBoth();
    return closeBoth;
}

}  // namespace

Chain lesson27() {
    return {
        // Item 0 goes with item 7, and item 1 with 2, 3, 5 and 6; item 4 goes with neither.
        {.templates = {use<Link_MultiV2>({.ans = {{7}, {2, 3, 6, 5}, {1}, {1}, {}, {1}, {1}, {0}}})},
         .verdict = templateCheck()},

        // Six numbers to find.
        {.templates = {cardsToTen(each(2), {7, 7, 5, 1, 5, 2})}, .verdict = templateCheck()},

        // Free play: two buttons uncover three items each, to tint red, yellow, blue or green.
        {.templates = {use<Print_Color2>(
             {.btnName = "btnA", .btnCount = 6, .colors = {0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00}})},
         .ownMechanics = wireUncovering},
    };
}

}  // namespace games
