#pragma once

#include "movie/Assets.h"
#include "movie/Value.h"
#include "stage/Definition.h"

namespace movie {

/// Checks the whole of a movie file, even classes that nothing uses. Throws `ContentError` at the first
/// fault.
stage::MovieDef readMovie(const Value& file, Assets& assets);

}  // namespace movie
