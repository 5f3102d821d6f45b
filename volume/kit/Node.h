#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kit/Colours.h"
#include "kit/Sound.h"
#include "kit/Text.h"
#include "stage/Definition.h"

namespace volume {

using stage::Point;
using stage::Rect;
using stage::Size;

/// Where a child is on one frame of its parent. The numbers that are given replace the child's own.
struct Key {
    int frame = 1;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;
    std::optional<double> rotation;
    std::optional<double> alpha;
};

/// A child of a movie as the builder describes it: a clip, a picture or a text. Each of the modifiers gives
/// a changed copy, so that they chain: `clip({emoji("🦆")}).named("a1").at({300, 500})`.
struct Node {
    enum class Kind { Clip, Picture, Text };
    /// What the builder's measures take it for. It is not written into the movie.
    enum class Role {
        Plain,
        Touchable,  ///< A card, an item, a crayon, a sticker: something a child taps or drags.
        Point,      ///< A dot-to-dot point, which may be smaller.
        Region,     ///< A part of a picture to colour, which meets its neighbours edge to edge.
        Tray,       ///< The plate that holds cards.
    };

    Kind kind = Kind::Clip;
    std::string name;
    stage::Transform transform;
    double alpha = 1;
    bool visible = true;
    bool pointer = true;
    std::optional<std::pair<int, int>> presence;
    std::vector<Key> keys;
    Role role = Role::Plain;

    std::string className;
    std::vector<Node> children;
    int frames = 1;
    std::set<int> stops;
    std::map<std::string, int> labels;
    std::map<int, Sound> cues;

    std::string content;  ///< The SVG of a picture, the words of a text.
    Size size;            ///< Of a picture, or of a text's box.
    stage::TextStyle style;

    Point position() const { return {transform.x, transform.y}; }
    /// The smallest box centred on the position that holds all of it, leaving rotation and keys aside.
    Size extent() const;

    Node named(std::string newName) const;
    Node at(Point place) const;
    Node scaled(double scale) const;
    /// Left and right exchanged.
    Node mirrored() const;
    Node turned(double degrees) const;
    Node faded(double opacity) const;
    Node hidden() const;
    /// The pointer passes through it.
    Node untouchable() const;
    /// Present only on these frames of its parent.
    Node during(int first, int last) const;
    Node keyed(std::vector<Key> rising) const;
    Node as(Role measuredAs) const;

    // For clips.
    Node ofClass(std::string libraryName) const;
    Node with(Node child) const;
    Node lasting(int frameCount, std::set<int> stopsOn = {}) const;
    Node labelled(int frame, const std::string& label) const;
    Node cueing(int frame, Sound sound) const;
};

Node clip(std::vector<Node> children = {});
/// A clip that rests on its first frame, and shows one of `looks` on each.
Node flipbook(const std::vector<Node>& looks);
/// Bold words, centred and wrapped in `box`.
Node text(std::string words, double size, Size box, Color color = colour::ink);
/// A number, a sign or a few words on one line, in a box that fits them.
Node label(const std::string& words, double size = 64, Color color = colour::ink);
/// One emoji, `size` pixels across. It stays sharp up to about 200.
Node emoji(std::string glyph, double size = 100);

}  // namespace volume
