#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Lumerind/Games/Placement.h"
#include "practice/Practice.h"

// What the hand-written practices do with their numbered items.
namespace practice {

/// The children `prefix` + 1 to `prefix` + `count`. Item number n is entry n - 1.
std::vector<Clip*> items(const Clip& root, std::string_view prefix, int count);
/// The value that an item's library class stands for: 7 for "mc7".
int classNumber(const Clip& item);

/// Lets the child drag each of `pieces`; `onDrop` gets the piece's index. Gives the action that takes all
/// home.
Action makeEachDraggable(const std::vector<Clip*>& pieces,
                         const std::function<void(std::size_t)>& onDrop = {});

/// Moves `piece` onto each of `places` that passes `test` in its turn, so that the last of them keeps it.
void snapAlong(Clip& piece, const std::vector<Clip*>& places, Lumerind::Games::HitTest test);

// Marks that show by their opacity. A transparent one still takes clicks and hit tests.
void makeTransparent(const std::vector<Clip*>& marks);
bool onlyFirstAreOpaque(const std::vector<Clip*>& marks, std::size_t count);

}  // namespace practice
