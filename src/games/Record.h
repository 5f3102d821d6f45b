#pragma once

#include <vector>

#include "games/AreaRule.h"
#include "games/Instance.h"
#include "games/Verdicts.h"

namespace games {

/// All that sets one game apart from the others.
struct Record {
    /// Set up, and restarted, in this order.
    std::vector<InstanceMaker> templates;
    /// Wires what the game does beside its templates, after them, and gives the restart of that.
    Action (*ownMechanics)(Clip& root) = nullptr;
    /// None for free play: the check button then does nothing.
    Judge verdict;
    /// The title is heard in a lesson's first game, and in this one again.
    bool repeatsTitle = false;
    /// The movie's own timeline is held on its first frame.
    bool stopsTimeline = false;
};

/// The commonest template of all: copies of the number cards 1 to 10.
InstanceMaker cardsToTen(const Limits& limits, const Key& ans);

/// The games of a lesson, from "game1" on.
using Chain = std::vector<Record>;

}  // namespace games
