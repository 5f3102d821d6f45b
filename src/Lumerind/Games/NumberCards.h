#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Lumerind/Games/CardAreas.h"
#include "Lumerind/Games/CopySources.h"
#include "Lumerind/Games/Keys.h"
#include "Lumerind/Games/Pieces.h"

// Number cards for answer areas. A check writes into every area's `txt` before it compares, so an activity
// with a rule of its own runs `Check` and reads `Areas`. One that never checks gives `areas` for `ans`.
namespace Lumerind::Games {

/// A palette of cards that give copies. A copy snaps onto the area under the pointer; of two copies on one
/// area, the one made later counts.
class Drag_FillNumCopy : public CopySources, public CardAreas {
public:
    struct Setup {
        std::string btnName = "btn";
        std::string areaName = "area";
        CardTexts btnNums;
        Limits limits;
        /// For each area its text, or `emptyArea`.
        CardTexts ans;
        /// How many areas there are, if `ans` doesn't tell.
        std::optional<int> areas;
    };

    void Init(Clip& root, const Setup& setup);
    bool Check() { return Check(ans); }
    bool Check(const CardTexts& key);
};

/// Cards that are dragged themselves, and snap onto the area that holds their point. Of two cards on one
/// area, the one with the higher index counts.
class Drag_FillNum : public Pieces, public CardAreas {
public:
    struct Setup {
        std::string btnName = "btn";
        std::string areaName = "area";
        CardTexts btnNums;
        /// For each area its text.
        CardTexts ans;
        /// How many areas there are, if `ans` doesn't tell.
        std::optional<int> areas;
        /// A card that snaps takes the area's scale and rotation too.
        bool isTransform = false;
    };

    void Init(Clip& root, const Setup& setup);
    void Restart();
    bool Check() { return Check(ans); }
    bool Check(const CardTexts& key);

protected:
    std::function<void(const Clip& card, std::size_t area)> onSnap_;

private:
    void drop(const Piece& card);

    bool isTransform = false;
};

/// As `Drag_FillNum`, with pictures that show the number snapped last onto their area: n on frame n + 1.
class Drag_FillNum_AndJump : private Drag_FillNum {
public:
    struct Setup {
        std::string btnName = "btn";
        std::string areaName = "area";
        std::string jumpName = "jump";
        CardTexts btnNums;
        CardTexts ans;
        std::optional<int> areas;
        /// For each picture the index of its area.
        std::vector<int> jumpArea;
        bool isTransform = false;
    };

    void Init(Clip& root, const Setup& setup);
    void Restart();
    using Drag_FillNum::Areas;
    using Drag_FillNum::Check;

private:
    std::vector<Clip*> jumps;
};

}  // namespace Lumerind::Games
