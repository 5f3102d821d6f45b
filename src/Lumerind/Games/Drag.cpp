/*
 * Turns press and release on a clip into a drag, each handler keeping its own part of the rules.
 */
#include "Lumerind/Games/Drag.h"

#include <utility>

#include "stage/Stage.h"

namespace Lumerind::Games {

void makeDraggable(Clip& clip, DragRules rules) {
    clip.on(Pointer::Down, [&clip, raise = rules.raise, onPress = std::move(rules.onPress)] {
        clip.startDrag();
        if (raise) Common::SetTop(clip);
        if (onPress) onPress();
    });
    clip.on(Pointer::Up, [&clip, anyRelease = rules.anyRelease, onDrop = std::move(rules.onDrop)] {
        // Unless `anyRelease` is set, a release counts only while this clip is the one dragged.
        if (!anyRelease && clip.stage().pointer().dragged() != &clip) return;
        clip.stopDrag();
        if (onDrop) onDrop();
    });
}

}  // namespace Lumerind::Games
