#include "Lumerind/Games/Colouring.h"
#include "Lumerind/Games/Links.h"
#include "Lumerind/Games/NumberCards.h"
#include "games/Lessons.h"

namespace games {

namespace {

/// A colour button whose `bg` looks pressed while the pointer is down on it.
class btn_Color0_2 final : public Clip {
    void init() override {
        stop();
        Clip& bg = child("bg");
        on(Pointer::Down, [&bg] { bg.gotoAndStop(2); });
        on(Pointer::Up, [&bg] { bg.gotoAndStop(1); });
    }
};

}  // namespace

void bindLesson12Classes(stage::Catalogue& catalogue) {
    catalogue.bindClass("btn_Color0_2", stage::Catalogue::makerOf<btn_Color0_2>());
}

Chain lesson12() {
    const Key totals{6, 6, 6, 6};
    const Key sums{2, 4, 6, 3, 3, 6, 1, 5, 6};
    return {
        // Four rows of six cells, coloured as 2 and 4, 3 and 3, 4 and 2, 5 and 1; each makes 6.
        {.templates = {use<Drag_FillNumCopy>({.btnName = "nbtn",
                                              .btnNums = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0},
                                              .limits = {3, 3, 3, 3, 3, 4, 3, 3, 3, 3},
                                              .ans = totals}),
                       use<Print_Jump>(
                           {.btnCount = 24,
                            .colorCount = 2,
                            .ans = {3, 3, 2, 2, 2, 2, 3, 3, 3, 2, 2, 2, 3, 3, 3, 3, 2, 2, 3, 3, 3, 3, 3, 2},
                            .colorName = "btnC"})},
         .verdict = joint({areaRule({ownKey(totals)}), templateCheck(1)})},

        // Three sums that make 6.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 8), .limits = {3, 3, 3, 3, 3, 4, 3, 3}, .ans = sums})},
         .verdict = areaRule({ownKey(sums)})},

        // A whole path over items 0 to 3; the other three stay unlinked.
        {.templates = {use<Link_MultiV3>(
             {.ans = {{1}, {0, 2}, {1, 3}, {2}, {unlinked}, {unlinked}, {unlinked}}})},
         .verdict = checkBy<Link_MultiV3>(&Link_MultiV3::CheckWhole)},

        // Every answer is 6.
        {.templates = {use<Drag_FillNumCopy>(
             {.btnNums = range(1, 6), .limits = each(6), .ans = placeholder(6)})},
         .verdict = areaRule({ownKey({6, 6, 6, 6, 6, 6})})},
    };
}

}  // namespace games
