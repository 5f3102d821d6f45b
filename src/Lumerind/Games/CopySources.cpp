/*
 * Turns a press on a source into a new copy in host that is already being dragged. wireSources
 * remembers each source's transform and limit, CopyBtn makes and counts the copies and hides a
 * source that has reached its limit, and Restart brings the sources back and empties host. A
 * released copy becomes the current item before onDrop sees it.
 */
#include "Lumerind/Games/CopySources.h"

#include <utility>

#include "Lumerind/Games/Drag.h"
#include "stage/Trace.h"

namespace Lumerind::Games {

void CopySources::Restart() {
    stage::trace("restart Drag_Free_Copy");
    crtBtn.clear();
    for (Source& source : btns) {
        source.clip->setTransform(source.trans);
        source.clip->rotation = 0;
        source.clip->visible = true;
        source.count = 0;
    }
    Common::ClearMcChildren(*host);
    addedBtns.clear();
}

std::vector<Clip*> CopySources::Btns() const {
    std::vector<Clip*> clips;
    for (const Source& source : btns) clips.push_back(source.clip);
    return clips;
}

std::vector<Clip*> CopySources::AddedBtns() const {
    std::vector<Clip*> copies;
    for (const auto& added : addedBtns) {
        // A removed copy can live on while something else holds it, so its parent is tested too.
        if (const auto copy = added.lock(); copy && copy->parent() == host) copies.push_back(copy.get());
    }
    return copies;
}

void CopySources::wireSources(Clip& root, const std::vector<Clip*>& sources, const Limits& limits,
                              Handling handling) {
    host = &root.child("host");
    handling_ = std::move(handling);
    for (std::size_t k = 0; k < sources.size(); ++k) {
        btns.push_back({.clip = sources[k], .trans = sources[k]->transform(), .limit = limits.of(k)});
        // The handler keeps the index and not a pointer, since a later push_back can move the
        // entries of btns.
        sources[k]->on(Pointer::Down, [this, k] { CopyBtn(k); });
    }
}

void CopySources::CopyBtn(std::size_t index) {
    Source& source = btns[index];
    // A source is hidden only after it has given a copy, so one with a limit of 0 still shows and
    // can be pressed.
    if (source.isOver()) return;

    Clip& copy = Common::CopyItem(*source.clip, "", *host);
    handling_.onCopy(copy, *source.clip, index);
    if (const auto* txt = source.clip->findTextField("txt")) copy.textField("txt").text = txt->text;
    const auto drop = [this, &copy] {
        crtBtn.set(copy);
        handling_.onDrop(copy);
    };
    makeDraggable(copy, {.raise = handling_.raise, .anyRelease = true, .onDrop = drop});
    // The press landed on the source and not on the copy, so the copy's drag has to be started
    // here.
    copy.startDrag({.lockToPointer = true});

    addedBtns.push_back(copy.shared());
    ++source.count;
    source.clip->visible = !source.isOver();
}

}  // namespace Lumerind::Games
