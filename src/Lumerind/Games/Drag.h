#pragma once

#include "Lumerind/Common.h"

namespace Lumerind::Games {

struct DragRules {
    /// A press puts the clip on top of its siblings.
    bool raise = false;
    /// A release over the clip drops it even if the press was elsewhere.
    bool anyRelease = false;
    Action onPress;
    /// Runs once the drag has ended.
    Action onDrop;
};

/// From now on a press makes `clip` follow the pointer, held where it was grabbed, and letting go drops it.
void makeDraggable(Clip& clip, DragRules rules = {});

}  // namespace Lumerind::Games
