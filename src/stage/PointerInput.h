#pragma once

#include <memory>
#include <vector>

#include "stage/Clip.h"

namespace stage {

/// Turns the pointer's moves, presses and releases into notices to clips, and carries the dragged clip.
class PointerInput {
public:
    explicit PointerInput(Clip& scene) : scene_(scene) {}

    void move(Point to);
    void press(Point at);
    void release(Point at);

    Point position() const { return position_; }
    /// The clip that a press at `point` would go to.
    Clip* targetAt(Point point) const { return scene_.hit(point, nullptr).target; }
    const Node* drawnBeneath(const Clip& ignored) const { return scene_.hit(position_, &ignored).drawn; }

    /// Null when nothing is dragged.
    Clip* dragged() const;
    void startDrag(Clip& clip, const DragOptions& options);
    void stopDrag() { dragged_.reset(); }

    CallbackList& screenMoveListeners() { return screenMoveListeners_; }
    const CallbackList& screenMoveListeners() const { return screenMoveListeners_; }

private:
    /// A clip and its ancestors, innermost first.
    using Path = std::vector<std::shared_ptr<Clip>>;

    Path pathAtPointer() const;
    Clip& draggedPart() const;
    void carryDragged();
    /// Tells the clips that the pointer has left.
    void hover(const Path& path);
    static void notify(const Path& path, Pointer happening);

    Clip& scene_;
    Point position_;
    std::weak_ptr<Clip> hovered_;
    std::weak_ptr<Clip> pressed_;
    std::weak_ptr<Clip> dragged_;
    Point grabOffset_;
    std::optional<Rect> dragBounds_;
    CallbackList screenMoveListeners_;
};

}  // namespace stage
