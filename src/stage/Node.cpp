/*
 * Identity, placement and hit tests shared by all scene objects, resting on the `boxUnder` and
 * `isDrawnAt` of each kind.
 */
#include "stage/Node.h"

#include "stage/Clip.h"

namespace stage {
namespace {

std::uint64_t newId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Node::Node(Kind kind) : kind_(kind), id_(newId()) {}

bool Node::isWithin(const Node& ancestor) const {
    const Node* node = this;
    while (node && node != &ancestor) node = node->parent_;
    return node != nullptr;
}

void Node::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

void Node::setTransform(const Transform& transform) {
    moveTo({transform.x, transform.y});
    scaleX = transform.scaleX;
    scaleY = transform.scaleY;
    rotation = transform.rotation;
}

// Worked out afresh up to the root on each call, so a change to an ancestor shows at once.
Matrix Node::screenMatrix() const { return parent_ ? parent_->screenMatrix() * matrix() : matrix(); }

// Uses the object's own matrix, so its scale and rotation count but those of its ancestors don't.
// An empty object has height 0.
double Node::height() const { return boxUnder(matrix()).value_or(Rect{}).height; }

bool Node::boxContains(Point point) const {
    const auto box = screenBox();
    return box && box->contains(point);
}

bool Node::boxOverlaps(const Node& other) const {
    const auto box = screenBox();
    const auto otherBox = other.screenBox();
    return box && otherBox && box->intersects(*otherBox);
}

bool Node::shapeContains(Point point) const {
    // An object flattened by a scale of 0, its own or an ancestor's, has no inverse and so can't
    // be hit.
    const auto toLocal = screenMatrix().inverse();
    return toLocal && isDrawnAt(toLocal->apply(point));
}

}  // namespace stage
