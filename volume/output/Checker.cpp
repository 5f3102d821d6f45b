#include "output/Checker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace volume {
namespace {

using stage::Matrix;

constexpr double smallest = 56;
constexpr double smallestPoint = 40;
/// A small child's fingertip covers about 10 pixels of the screen; two things nearer than that are one target
/// to the finger, and a tap meant for one lands on the other.
constexpr double apart = 12;
/// Boxes nearer than this look as if they touch.
constexpr double touching = 4;
/// About the width of a slot: a sign further than this from its box no longer reads as part of the sum.
constexpr double farFromSlot = 110;

const std::set<std::string> signs{"+", "-", "−", "=", "<", ">", "×", "÷"};

/// A picture or a text, where a pointer finds what holds it.
struct Part {
    Rect box;
    bool isPicture = false;
};

/// A child that shows as the page rests, with its box on the screen.
struct Piece {
    const Node* node;
    std::string path;  ///< By names from the root, an unnamed child by its number: "panelHost/#0".
    Rect box;
    std::vector<Part> parts;
    Point position;
    bool touchable = false;
    bool inPanel = false;

    bool isWithin(const Piece& other) const { return path.starts_with(other.path + '/'); }
    bool isLeaf() const { return node->kind != Node::Kind::Clip; }
};

bool shows(const Node& child, int frame) {
    return child.visible &&
           (!child.presence || (child.presence->first <= frame && frame <= child.presence->second));
}

int restingFrame(const Node& node) { return node.stops.empty() ? 1 : *node.stops.begin(); }

/// In the node's own coordinates: its own box with those of the children that show.
std::optional<Rect> ownBox(const Node& node) {
    std::optional<Rect> whole;
    if (node.kind != Node::Kind::Clip && node.size.width > 0 && node.size.height > 0)
        whole = Rect::centred(node.size);
    for (const Node& child : node.children) {
        if (!shows(child, restingFrame(node))) continue;
        if (const auto part = ownBox(child)) {
            const Rect placed = Matrix::of(child.transform).apply(*part);
            whole = whole ? whole->united(placed) : placed;
        }
    }
    return whole;
}

class Measure {
public:
    Measure(const Page& page, const Node& root) : page_(page) {
        visit(root, {}, "", true, false);
        for (const Trial& trial : page.trials) {
            for (const Move& move : trial.moves) {
                if (!move.from) continue;
                if (const auto* path = std::get_if<std::string>(&*move.from)) {
                    if (Piece* touched = find(*path)) touched->touchable = true;
                }
            }
        }
    }

    std::vector<Breach> breaches() {
        tooSmall();
        crowded();
        acrossBoard();
        symbolSpacing();
        offScreen();
        underPanel();
        lineCrossing();
        return breaches_;
    }

private:
    void visit(const Node& node, const Matrix& toScreen, const std::string& path, bool pointer,
               bool inPanel) {
        int number = 0;
        for (const Node& child : node.children) {
            const std::string name = child.name.empty() ? numbered("#", number) : child.name;
            ++number;
            if (!shows(child, restingFrame(node))) continue;
            const auto box = ownBox(child);
            if (!box) continue;
            const Matrix matrix = toScreen * Matrix::of(child.transform);
            const std::string childPath = path.empty() ? name : path + '/' + name;
            const bool reachable = pointer && child.pointer;
            const bool panel = inPanel || childPath == panelName;
            pieces_.push_back(
                {.node = &child,
                 .path = childPath,
                 .box = matrix.apply(*box),
                 .parts = partsOf(child, matrix),
                 .position = matrix.apply(Point{}),
                 .touchable = reachable && child.role != Node::Role::Plain && child.role != Node::Role::Tray,
                 .inPanel = panel});
            visit(child, matrix, childPath, reachable, panel);
        }
    }

    static std::vector<Part> partsOf(const Node& node, const Matrix& toScreen) {
        if (node.kind != Node::Kind::Clip)
            return {{toScreen.apply(Rect::centred(node.size)), node.kind == Node::Kind::Picture}};
        std::vector<Part> parts;
        for (const Node& child : node.children) {
            if (!shows(child, restingFrame(node))) continue;
            for (const Part& part : partsOf(child, toScreen * Matrix::of(child.transform)))
                parts.push_back(part);
        }
        return parts;
    }

    Piece* find(const std::string& path) {
        const auto found = std::ranges::find(pieces_, path, &Piece::path);
        return found == pieces_.end() ? nullptr : &*found;
    }

    void breach(Rule rule, const std::string& detail) { breaches_.push_back({rule, detail}); }

    template <class Test>
    std::vector<const Piece*> piecesWhere(const Test& test) const {
        std::vector<const Piece*> chosen;
        for (const Piece& piece : pieces_) {
            if (test(piece)) chosen.push_back(&piece);
        }
        return chosen;
    }

    std::vector<const Piece*> touchables() const {
        return piecesWhere([](const Piece& piece) { return piece.touchable; });
    }

    void tooSmall() {
        for (const Piece* piece : touchables()) {
            const double least = piece->node->role == Node::Role::Point ? smallestPoint : smallest;
            if (std::min(piece->box.width, piece->box.height) < least)
                breach(Rule::TooSmall, describe(*piece) + " is under " + decimal(least));
        }
    }

    void crowded() {
        const auto all = touchables();
        for (auto first = all.begin(); first != all.end(); ++first) {
            for (auto second = first + 1; second != all.end(); ++second) {
                const Piece& one = **first;
                const Piece& other = **second;
                // The open panel covers what lies under it, which is a rule of its own. Regions to colour are
                // told apart by their outlines, and their boxes overlap where they meet aslant.
                if (one.inPanel != other.inPanel || one.isWithin(other) || other.isWithin(one)) continue;
                if (one.node->role == Node::Role::Region && other.node->role == Node::Role::Region) continue;
                const bool interleaved =
                    page_.interleaved.contains(one.path) && page_.interleaved.contains(other.path);
                const double gap = distance(one.parts, other.parts, interleaved);
                if (gap < apart)
                    breach(Rule::Crowded,
                           describe(one) + " and " + describe(other) + " are " + decimal(gap) + " apart");
            }
        }
    }

    void acrossBoard() {
        if (!page_.board) return;
        const Rect outer = page_.boardFrame.grown(touching);
        const Rect inner = page_.boardFrame.grown(-touching);
        for (const Piece* piece : piecesWhere([](const Piece& piece) {
                 return !piece.inPanel && (piece.touchable || piece.node->role == Node::Role::Tray);
             })) {
            // A button in the tray may have a part to tap on the board as well: each part lies on one side.
            if (std::ranges::any_of(piece->parts, [&](const Part& part) {
                    return part.box.intersects(outer) && !inside(part.box, inner);
                }))
                breach(Rule::AcrossBoard, describe(*piece) + " lies across the edge of the board");
        }
    }

    /// Sums are written along a line: a sign is measured against its nearest neighbour on either side, where
    /// that is an empty box. A picture between them, as in "ducks [ ] + frogs [ ]", joins the sign to the
    /// group.
    void symbolSpacing() {
        std::vector<const Piece*> marks = piecesWhere([](const Piece& piece) {
            return isEmptyBox(piece) ||
                   (piece.node->kind == Node::Kind::Text && (isSign(piece) || isFigure(piece)));
        });
        for (const Piece* sign : marks) {
            if (!isSign(*sign)) continue;
            for (const double side : {-1.0, 1.0}) {
                const Piece* nearest = nullptr;
                for (const Piece* other : marks) {
                    if (other == sign || !sameLine(*sign, *other) ||
                        side * (other->box.centre().x - sign->box.centre().x) <= 0)
                        continue;
                    if (!nearest ||
                        horizontalGap(sign->box, other->box) < horizontalGap(sign->box, nearest->box))
                        nearest = other;
                }
                if (!nearest || !isEmptyBox(*nearest)) continue;
                const double gap = horizontalGap(sign->box, nearest->box);
                const bool isBetween = std::ranges::any_of(pieces_, [&](const Piece& other) {
                    return other.node->kind != Node::Kind::Clip && sameLine(*sign, other) &&
                           !other.box.intersects(sign->box) && !other.box.intersects(nearest->box) &&
                           horizontalGap(sign->box, other.box) < gap &&
                           side * (other.box.centre().x - sign->box.centre().x) > 0;
                });
                if (isBetween) continue;
                if (gap <= touching) {
                    breach(Rule::SymbolSpacing, describe(*sign) + " touches " + describe(*nearest));
                } else if (gap > farFromSlot) {
                    breach(Rule::SymbolSpacing,
                           describe(*sign) + " is " + decimal(gap) + " from " + describe(*nearest));
                }
            }
        }
    }

    void offScreen() {
        for (const Piece* piece : piecesWhere([](const Piece& piece) {
                 return piece.touchable || (piece.node->kind == Node::Kind::Text &&
                                            piece.node->content.find(' ') != std::string::npos);
             })) {
            if (!inside(piece->box, layout::screen))
                breach(Rule::OffScreen, describe(*piece) + " is not wholly on the screen");
        }
    }

    void underPanel() {
        const Piece* panel = find(panelName);
        if (!panel) return;
        if (!inside(panel->box, layout::screen.grown(-touching)))
            breach(Rule::UnderPanel, describe(*panel) + " touches the edge of the screen");
        const Rect covered = panel->box.grown(touching);
        if (!page_.sentence.empty() && covered.intersects(layout::banner))
            breach(Rule::UnderPanel, describe(*panel) + " covers the sentence");
        for (const Piece* piece : touchables()) {
            if (!piece->inPanel && covered.intersects(piece->box))
                breach(Rule::UnderPanel, describe(*panel) + " covers " + describe(*piece));
        }
    }

    void lineCrossing() {
        for (const auto& [from, to] : page_.joined) {
            const Piece* one = find(from);
            const Piece* other = find(to);
            if (!one || !other) {
                breach(Rule::LineCrossing, "no child " + (one ? to : from) + " to join");
                continue;
            }
            const Point start = anchor(*one);
            const Point end = anchor(*other);
            std::set<std::string> crossed;
            for (const Piece& piece : pieces_) {
                if (!piece.isLeaf() || piece.node->alpha == 0 || piece.isWithin(*one) ||
                    piece.isWithin(*other))
                    continue;
                // What the two lie on, such as the board, is no picture that the line crosses.
                const Rect body = piece.box.grown(-touching);
                if (piece.box.contains(start) || piece.box.contains(end) || body.width <= 0 ||
                    body.height <= 0)
                    continue;
                if (crosses(start, end, body)) crossed.insert(piece.path.substr(0, piece.path.find('/')));
            }
            for (const std::string& name : crossed) {
                breach(Rule::LineCrossing,
                       "the line from " + from + " to " + to + " crosses " + describe(*find(name)));
            }
        }
    }

    Point anchor(const Piece& piece) const {
        return page_.joinsPositions ? piece.position : piece.box.centre();
    }

    static bool isSign(const Piece& piece) { return signs.contains(piece.node->content); }

    /// A box for a card, whatever the colour of its edge.
    static bool isEmptyBox(const Piece& piece) {
        const std::string& name = piece.node->className;
        return name == "blank" || name.starts_with("blank_");
    }

    static bool isFigure(const Piece& piece) {
        const std::string& words = piece.node->content;
        return !words.empty() &&
               std::ranges::all_of(words, [](unsigned char letter) { return std::isdigit(letter) != 0; });
    }

    static bool sameLine(const Piece& one, const Piece& other) {
        return one.box.y < other.box.bottom() && other.box.y < one.box.bottom();
    }

    static double horizontalGap(const Rect& one, const Rect& other) {
        return std::max(one.x - other.right(), other.x - one.right());
    }

    static double distance(const Rect& one, const Rect& other) {
        const double across = std::max(0.0, horizontalGap(one, other));
        const double down = std::max({0.0, one.y - other.bottom(), other.y - one.bottom()});
        return std::hypot(across, down);
    }

    /// The least distance between parts of the two. A picture is touched only where it is drawn, so two
    /// that the page draws `interleaved` may lie apart although their boxes overlap: boxes can't tell, and
    /// such a pair of pictures is left out. Anywhere else, overlapping boxes are things stacked by mistake.
    static double distance(const std::vector<Part>& some, const std::vector<Part>& others, bool interleaved) {
        double least = std::numeric_limits<double>::infinity();
        for (const Part& one : some) {
            for (const Part& other : others) {
                const bool overlap = interleaved && one.isPicture && other.isPicture &&
                                     one.box.grown(-touching).intersects(other.box.grown(-touching));
                if (!overlap) least = std::min(least, distance(one.box, other.box));
            }
        }
        return least;
    }

    static bool inside(const Rect& box, const Rect& room) {
        return box.x >= room.x && box.y >= room.y && box.right() <= room.right() &&
               box.bottom() <= room.bottom();
    }

    /// Whether the segment from `start` to `end` passes through `box`, by clipping it to each side in turn.
    static bool crosses(Point start, Point end, const Rect& box) {
        const Point span = end - start;
        double enter = 0;
        double leave = 1;
        const std::array<std::pair<double, double>, 4> sides{{{-span.x, start.x - box.x},
                                                              {span.x, box.right() - start.x},
                                                              {-span.y, start.y - box.y},
                                                              {span.y, box.bottom() - start.y}}};
        for (const auto& [toward, room] : sides) {
            if (toward == 0) {
                if (room < 0) return false;
                continue;
            }
            const double reach = room / toward;
            if (toward < 0) {
                enter = std::max(enter, reach);
            } else {
                leave = std::min(leave, reach);
            }
        }
        return enter <= leave;
    }

    static std::string describe(const Piece& piece) {
        std::string words = piece.path;
        if (piece.node->kind == Node::Kind::Text) words += " \"" + piece.node->content + '"';
        return words + " (" + decimal(piece.box.width) + " by " + decimal(piece.box.height) + " at " +
               decimal(piece.box.x) + ", " + decimal(piece.box.y) + ')';
    }

    static constexpr const char* panelName = "panelHost";

    const Page& page_;
    std::vector<Piece> pieces_;
    std::vector<Breach> breaches_;
};

}  // namespace

std::string nameOf(Rule rule) {
    switch (rule) {
        case Rule::TooSmall:
            return "too small";
        case Rule::Crowded:
            return "crowded";
        case Rule::AcrossBoard:
            return "across the board's edge";
        case Rule::SymbolSpacing:
            return "sign and box";
        case Rule::OffScreen:
            return "off the screen";
        case Rule::UnderPanel:
            return "under the panel";
        case Rule::LineCrossing:
            return "line crossing";
    }
    return "";
}

std::vector<Breach> breachesOf(const Page& page, const Node& root) { return Measure(page, root).breaches(); }

}  // namespace volume
