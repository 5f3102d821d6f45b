/*
 * Builds and modifies the nodes that describe a movie. Modifiers go through one helper that copies
 * the node, changes the copy and returns it, so the original can be reused. Free functions make
 * the starting nodes: clips, flipbooks, texts and emoji. Measuring walks the tree of children, and
 * layout relies on the sizes given here to texts and pictures.
 */
#include "kit/Node.h"

#include <algorithm>
#include <cmath>

namespace volume {
namespace {

template <class Change>
Node changed(Node node, const Change& change) {
    change(node);
    return node;
}

}  // namespace

// A child off the middle counts twice its offset, because the box stays centred: one 50 wide at x
// = -20 needs 90. The child's own scale is already in its extent. Hidden children and those
// present on other frames count as well.
Size Node::extent() const {
    Size whole = size;
    for (const Node& child : children) {
        const Size part = child.extent();
        whole.width = std::max(whole.width, part.width + 2 * std::abs(child.transform.x));
        whole.height = std::max(whole.height, part.height + 2 * std::abs(child.transform.y));
    }
    // Mirroring makes `scaleX` negative, so sizes need its absolute value.
    return {whole.width * std::abs(transform.scaleX), whole.height * std::abs(transform.scaleY)};
}

Node Node::named(std::string newName) const {
    return changed(*this, [&](Node& node) { node.name = std::move(newName); });
}

Node Node::at(Point place) const {
    return changed(*this, [&](Node& node) {
        node.transform.x = place.x;
        node.transform.y = place.y;
    });
}

// Multiplies the scale already there, so repeated calls build up and a mirrored node stays
// mirrored.
Node Node::scaled(double scale) const {
    return changed(*this, [&](Node& node) {
        node.transform.scaleX *= scale;
        node.transform.scaleY *= scale;
    });
}

Node Node::mirrored() const {
    return changed(*this, [](Node& node) { node.transform.scaleX *= -1; });
}

Node Node::turned(double degrees) const {
    return changed(*this, [&](Node& node) { node.transform.rotation += degrees; });
}

// Sets the alpha outright, unlike `scaled` and `turned`, which build on the present value.
Node Node::faded(double opacity) const {
    return changed(*this, [&](Node& node) { node.alpha = opacity; });
}

Node Node::hidden() const {
    return changed(*this, [](Node& node) { node.visible = false; });
}

Node Node::untouchable() const {
    return changed(*this, [](Node& node) { node.pointer = false; });
}

Node Node::during(int first, int last) const {
    return changed(*this, [&](Node& node) { node.presence = {first, last}; });
}

// Replaces earlier keys. Their frames should already rise, as nothing is sorted here.
Node Node::keyed(std::vector<Key> rising) const {
    return changed(*this, [&](Node& node) { node.keys = std::move(rising); });
}

Node Node::as(Role measuredAs) const {
    return changed(*this, [&](Node& node) { node.role = measuredAs; });
}

Node Node::ofClass(std::string libraryName) const {
    return changed(*this, [&](Node& node) { node.className = std::move(libraryName); });
}

Node Node::with(Node child) const {
    return changed(*this, [&](Node& node) { node.children.push_back(std::move(child)); });
}

// Replaces the stops along with the length, so calling it again without `stopsOn` clears them.
Node Node::lasting(int frameCount, std::set<int> stopsOn) const {
    return changed(*this, [&](Node& node) {
        node.frames = frameCount;
        node.stops = std::move(stopsOn);
    });
}

Node Node::labelled(int frame, const std::string& label) const {
    return changed(*this, [&](Node& node) { node.labels[label] = frame; });
}

// A frame holds one cue, and a second sound for the same frame replaces the first.
Node Node::cueing(int frame, Sound sound) const {
    return changed(*this, [&](Node& node) { node.cues[frame] = std::move(sound); });
}

Node clip(std::vector<Node> children) { return {.children = std::move(children)}; }

Node flipbook(const std::vector<Node>& looks) {
    Node book = clip().lasting(static_cast<int>(looks.size()), {1});
    int frame = 0;
    for (const Node& look : looks) {
        ++frame;
        // Frames count from 1, and each look is present on its own frame alone. This replaces any
        // presence the look had.
        book.children.push_back(look.during(frame, frame));
    }
    return book;
}

Node text(std::string words, double size, Size box, Color color) {
    return {.kind = Node::Kind::Text,
            .content = std::move(words),
            .size = box,
            .style = {.size = size, .color = color, .bold = true}};
}

Node label(const std::string& words, double size, Color color) {
    // Andika's bold figures, signs and most letters are a little under two thirds of its size wide.
    const auto letters = std::ranges::count_if(words, [](char byte) { return (byte & 0xC0) != 0x80; });
    // Two digits at size 64 get a box of 92 by 74, from 91.52 and 73.6 rounded up.
    return text(words, size,
                {std::ceil(size * (0.64 * static_cast<double>(letters) + 0.15)), std::ceil(size * 1.15)},
                color);
}

Node emoji(std::string glyph, double size) {
    // The font draws its pictures larger than its nominal size.
    return {.kind = Node::Kind::Text,
            .content = std::move(glyph),
            .size = {size, size},
            .style = {.size = std::round(size * 0.84)}};
}

}  // namespace volume
