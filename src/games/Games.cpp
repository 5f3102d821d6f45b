/*
 * Passes the chain of lesson 23 on to `bindChain`.
 */
#include "games/Games.h"

#include "games/Game.h"
#include "games/Lessons.h"

namespace games {

void bindGames(stage::Catalogue& catalogue) { bindChain(catalogue, 23, lesson23()); }

}  // namespace games
