#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"

namespace volume {

/// The rules of layout that the builder measures on every finished page. It refuses a page that breaks one.
enum class Rule {
    TooSmall,       ///< Something to touch under 56 pixels across, or 40 for a dot-to-dot point.
    Crowded,        ///< Two things to touch too near to tell apart.
    AcrossBoard,    ///< A tray or something to touch lying across the frame line of the board.
    SymbolSpacing,  ///< A sign of a number sentence touching an empty box, or far from it.
    OffScreen,      ///< Something to touch, or a sentence, not wholly on the screen.
    UnderPanel,     ///< An open panel covering the sentence or something to touch, or touching the screen's
                    ///< edge.
    LineCrossing,   ///< A line that a solution draws passing through another picture or label.
};

struct Breach {
    Rule rule;
    std::string detail;  ///< The children concerned, where they lie, and by how much.
};

/// A few words for the rule, such as "too small".
std::string nameOf(Rule rule);

/// The breaches of `root`, the finished page with its backdrop, sentence and buttons. Its things to touch are
/// those with a role and those that the trials of `page` tap or drag. Each child is measured on the frame
/// where its parent rests, leaving its keys aside.
std::vector<Breach> breachesOf(const Page& page, const Node& root);

}  // namespace volume
