/*
 * Keeps the last pointer position and works out from it which clips hear of each happening. A
 * press or release first moves to its place if that is new, so hovering and dragging are up to
 * date before its notices go out. Clips are held weakly, so one that has been destroyed simply
 * drops out.
 */
#include "stage/PointerInput.h"

#include <algorithm>
#include <utility>

#include "stage/Movie.h"

namespace stage {

void PointerInput::move(Point to) {
    position_ = to;
    carryDragged();
    const Path path = pathAtPointer();
    hover(path);
    notify(path, Pointer::Move);
    screenMoveListeners_.run();
}

void PointerInput::press(Point at) {
    // A release can be lost, as when the window loses the pointer; the drag must not outlast it.
    if (dragged()) release(position_);
    if (at != position_) move(at);
    const Path path = pathAtPointer();
    hover(path);
    pressed_ = hovered_;
    notify(path, Pointer::Down);
}

void PointerInput::release(Point at) {
    if (at != position_) move(at);
    const auto pressed = std::exchange(pressed_, {}).lock();
    // The path is fixed before any notice runs. During a drag it starts at the dragged clip, which
    // bounds may keep away from the pointer.
    Path path = dragged() ? draggedPart().bubblePath() : pathAtPointer();
    notify(path, Pointer::Up);
    stopDrag();

    // A click goes just to clips that also hold the pressed one: pressed on one child and released
    // on its sibling, their parent gets it and neither child does.
    std::erase_if(path, [&](const auto& clip) { return !pressed || !pressed->isWithin(*clip); });
    notify(path, Pointer::Click);
}

Clip* PointerInput::dragged() const {
    const auto clip = dragged_.lock();
    return clip && !clip->movie().ended && clip->isWithin(scene_) ? clip.get() : nullptr;
}

void PointerInput::startDrag(Clip& clip, const DragOptions& options) {
    if (!clip.parent()) return;
    dragged_ = clip.shared();
    dragBounds_ = options.bounds;
    // Both points are in the parent's coordinates: a clip at x 50 grabbed at 30 keeps an offset of
    // 20, so a pointer at 40 puts it at 60.
    grabOffset_ = options.lockToPointer ? Point{} : clip.position() - clip.parent()->pointerPosition();
    if (options.lockToPointer) carryDragged();
}

PointerInput::Path PointerInput::pathAtPointer() const {
    Clip* target = targetAt(position_);
    return target ? target->bubblePath() : Path{};
}

Clip& PointerInput::draggedPart() const {
    Clip& clip = *dragged();
    Clip* part = clip.hit(clip.pointerPosition(), nullptr).target;
    return part ? *part : clip;
}

void PointerInput::carryDragged() {
    Clip* clip = dragged();
    if (!clip) return;
    const Point place = clip->parent()->pointerPosition() + grabOffset_;
    clip->moveTo(dragBounds_ ? dragBounds_->nearest(place) : place);
}

void PointerInput::hover(const Path& path) {
    const auto former = std::exchange(hovered_, path.empty() ? nullptr : path.front()).lock();
    if (!former) return;
    Path left = former->bubblePath();
    std::erase_if(left, [&](const auto& clip) { return std::ranges::find(path, clip) != path.end(); });
    notify(left, Pointer::Out);
}

void PointerInput::notify(const Path& path, Pointer happening) {
    for (const auto& clip : path) clip->notify(happening);
}

}  // namespace stage
