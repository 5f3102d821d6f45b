/*
 * Turns a tree of clips into a multiset of text lines, so that two states can be compared and
 * their differences read. One walk tells nodes apart by id and layer, the other by their path of
 * names, and both describe a node's looks in the same words.
 */
#include "Snapshot.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace tests {
namespace {

using stage::Clip;
using stage::Node;

// Numbers keep the stream's six significant digits: 1234.567 reads 1234.57, and smaller
// differences vanish.
std::string looksOf(const Node& node) {
    std::ostringstream text;
    text << " at " << node.x << ',' << node.y << " scale " << node.scaleX << ',' << node.scaleY << " turned "
         << node.rotation << " alpha " << node.alpha << (node.visible ? "" : " hidden")
         << (node.glow ? " glowing" : "");
    if (node.tint) text << " tint " << std::hex << *node.tint;
    return text.str();
}

void addPicture(const Node& node, Snapshot& picture) {
    if (!node.isShown()) return;
    // The layer is the index in the parent, so even the root given to `pictureOf` must have one.
    std::string line =
        std::to_string(node.id()) + " layer " + std::to_string(node.parent()->indexOf(node)) + looksOf(node);
    if (const auto* clip = dynamic_cast<const Clip*>(&node)) {
        line += " frame " + std::to_string(clip->currentFrame()) + (clip->isPlaying() ? " playing" : "");
        for (const auto& child : clip->children()) addPicture(*child, picture);
    } else if (const auto* shape = dynamic_cast<const stage::Shape*>(&node)) {
        line += " segments " + std::to_string(shape->segments().size());
    }
    picture.insert(line);
}

void addBoard(const Clip& parent, const std::string& path, const std::vector<std::string>& except,
              Snapshot& board) {
    for (const auto& node : parent.children()) {
        const std::string name = path + node->name;
        // Matches the whole path, such as "a/b", and skips everything below it too.
        if (std::ranges::find(except, name) != except.end()) continue;
        if (const auto* shape = dynamic_cast<const stage::Shape*>(node.get()); shape && shape->box())
            board.insert("a line");

        const auto* clip = dynamic_cast<const Clip*>(node.get());
        if (!clip) continue;
        if (!clip->name.empty() || parent.name == "host") {
            board.insert(name + looksOf(*clip) +
                         (clip->isPlaying() ? " playing" : " frame " + std::to_string(clip->currentFrame())));
        }
        // What a playing clip holds may change with its frame, so the walk stops there.
        if (!clip->isPlaying()) addBoard(*clip, name + '/', except, board);
    }
}

}  // namespace

Snapshot pictureOf(const Clip& root) {
    Snapshot picture;
    addPicture(root, picture);
    return picture;
}

Snapshot boardOf(const Clip& root, const std::vector<std::string>& except) {
    Snapshot board;
    addBoard(root, "", except, board);
    return board;
}

// Duplicates count: three of "a line" against two leave one.
std::vector<std::string> lacking(const Snapshot& one, const Snapshot& other) {
    std::vector<std::string> lines;
    std::ranges::set_difference(one, other, std::back_inserter(lines));
    return lines;
}

}  // namespace tests
