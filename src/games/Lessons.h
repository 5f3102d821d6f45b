#pragma once

#include "games/Record.h"

namespace games {

Chain lesson23();

}  // namespace games
