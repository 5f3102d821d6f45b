#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Lumerind/Games/ColourGate.h"
#include "Lumerind/Games/DrawLine.h"
#include "Lumerind/Games/Keys.h"

namespace Lumerind::Games {

/// Items that the child joins with red lines: one click starts a line, and a click on another item ends it.
/// A second click on the same item takes the line back. There are as many items as the key has entries.
/// A line runs from dot to dot, wherever the item was clicked: an item's dots are its children `in` and
/// `out`, and one that has neither is its own dot, at its origin. Of two items with several, the line joins
/// the two nearest each other.
class Links {
public:
    /// The restart: no links, no lines, no pending item.
    void InitState();
    /// Stops the rubber band and removes every line.
    void UnableGame();

protected:
    /// With `One`, a click on a linked item dissolves its link.
    enum class Partners { One, Many };

    ~Links() = default;

    void setUp(Clip& root, const std::string& btnName, std::size_t count, Partners partners);
    /// In the order in which the links were made, once for each link.
    std::vector<int> partnersOf(int item) const;

    ColourGate gate_;
    std::vector<Clip*> btns_;

private:
    struct Link {
        int from;
        int to;
        DrawLine::Line line;

        bool joins(int item) const { return from == item || to == item; }
    };

    void onClick(int item);
    /// In the root's coordinates.
    std::vector<Point> dotsOf(int item) const;
    void dissolveLinkOf(int item);

    Clip* container_ = nullptr;
    Partners partners_ = Partners::One;
    DrawLine lineHelper_;
    std::vector<Link> links_;
    std::optional<int> crtBtn_;  ///< The pending item, which waits for its partner.
};

/// Each item has one partner at most, and the last link made wins.
class Link_Single : public Links {
public:
    struct Setup {
        std::string btnName = "btn";
        Key ans = {};  ///< Each item's partner. Any negative entry is `skip`.
    };

    void Init(Clip& root, const Setup& setup);
    bool Check() const;

protected:
    void setUpPairs(Clip& root, const std::string& btnName, Key ans);

private:
    Key ansArray_;
};

/// `Link_Single` behind the colour gate, and with the `unlinked` entry.
class Link_Single4 : public Link_Single {
public:
    struct Setup {
        std::string btnName = "btn";
        Key ans = {};  ///< Each item's partner, `skip` or `unlinked`.
        std::string color = "color0";
    };

    void Init(Clip& root, const Setup& setup);
};

/// An item takes any number of links, and every line stays until the restart.
class Link_Multi : public Links {
public:
    struct Setup {
        std::string btnName = "btn";
        /// Each item's allowed partners: it needs a link to one of them, and none to any other item.
        /// An empty list skips the item.
        ListKey ans = {};
    };

    void Init(Clip& root, const Setup& setup);
    bool Check() const { return judge(Rules::Plain); }

protected:
    /// `Extended` knows the `unlinked` entry, and writes diagnostic lines for a link that is not allowed.
    enum class Rules { Plain, Extended };

    bool judge(Rules rules) const;

    ListKey ansArray_;
};

/// `Link_Multi` in whose key a list that begins with `unlinked` allows the item no link at all.
class Link_MultiV2 : public Link_Multi {
public:
    bool Check() const { return judge(Rules::Extended); }
    /// As `Check`, and each item is linked to every partner that its list allows, as along a path.
    bool CheckWhole() const;
    const std::vector<Clip*>& Btns() const { return btns_; }
};

/// `Link_MultiV2` behind the colour gate.
class Link_MultiV3 : public Link_MultiV2 {
public:
    struct Setup {
        std::string btnName = "btn";
        ListKey ans = {};
        std::string color = "color0";
    };

    void Init(Clip& root, const Setup& setup);
};

}  // namespace Lumerind::Games
