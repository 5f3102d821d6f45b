#pragma once

#include "stage/Catalogue.h"

namespace games {

/// Binds the game movies of every lesson, and the library classes that they use.
void bindGames(stage::Catalogue& catalogue);

}  // namespace games
