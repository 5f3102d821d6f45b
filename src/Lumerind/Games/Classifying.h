#pragma once

#include <string>

#include "Lumerind/Games/Keys.h"
#include "Lumerind/Games/TurningPieces.h"

// Items to sort into bins. A pressed item rises to the top, and stays there across a restart.
namespace Lumerind::Games {

/// What the classify templates share.
class Classifying : public TurningPieces {
public:
    struct Setup {
        std::string btnName = "btn";
        std::string areaName = "area";
        int areaCount = 0;
        /// For each item the index of its bin. Its length is the number of items.
        Key ans;
        /// An item snaps onto the bin whose box holds its point.
        bool isAutoPos = false;
        double rotateTri = defaultRotateStep;
    };

    void InitGame(Clip& root, const Setup& setup);

protected:
    Key ans;
};

/// An item's point must lie in the box of its bin, unless its entry is `skip`.
class Drag_Classify : public Classifying {
public:
    bool Check() const { return Check(ans); }
    bool Check(const Key& key) const;
};

/// An item's point must lie in the drawn shape of its bin or, for the entry `outside`, in that of none.
class Drag_ClassifyV3 : public Classifying {
public:
    bool Check() const { return Check(ans); }
    bool Check(const Key& key) const;
};

}  // namespace Lumerind::Games
