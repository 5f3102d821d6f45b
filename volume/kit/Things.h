#pragma once

#include <string>

#include "kit/Figure.h"

namespace volume {

/// So many of one emoji: `{3, "🦆"}`.
struct Things {
    int count = 0;
    std::string glyph;
};

struct Arrangement {
    double size = 80;  ///< Of each thing.
    int perRow = 5;
};

/// The things in rows, the last `gone` of them crossed out.
Figure group(const Things& things, Arrangement arrangement = {}, int gone = 0);
/// Several kinds, one after the other, in the same rows.
Figure mixedGroup(const std::vector<Things>& kinds, Arrangement arrangement = {});
Node crossedOut(const Node& thing);
/// A crayon lying aslant, its point at the lower left.
Node crayon(Color color, double length = 130);

}  // namespace volume
