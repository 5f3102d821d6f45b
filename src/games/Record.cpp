/*
 * Makes the shared template of number cards; callers vary only limits and key.
 */
#include "games/Record.h"

#include "Lumerind/Games/NumberCards.h"

namespace games {

InstanceMaker cardsToTen(const Limits& limits, const Key& ans) {
    return use<Drag_FillNumCopy>({.btnNums = range(1, 10), .limits = limits, .ans = ans});
}

}  // namespace games
