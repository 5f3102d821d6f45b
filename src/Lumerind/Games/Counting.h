#pragma once

#include <string>
#include <vector>

#include "Lumerind/Games/Keys.h"
#include "Lumerind/Games/Pieces.h"

namespace Lumerind::Games {

/// Counters to share out among regions. A counter never snaps, and counts in every region whose box holds
/// its point.
class Drag_Free_NoCopy_CountArea : public Pieces {
public:
    struct Setup {
        std::string btnName = "btn";
        std::string areaName = "area";
        int btnCount = 0;
        int areaCount = 0;
        /// For each region how many counters must lie in it.
        Key ans;
        /// A press puts the counter on top.
        bool isSetTop = false;
    };

    void InitGame(Clip& root, const Setup& setup);
    void Restart();
    bool Check() const;

protected:
    Key ans;

private:
    std::vector<Clip*> areas;
};

/// The same, for counts that are only known at the check.
class Drag_Free_NoCopy_CountAreaV2 : public Drag_Free_NoCopy_CountArea {
public:
    using Drag_Free_NoCopy_CountArea::Check;
    /// `key` replaces the set-up key, also for later checks and across restarts.
    bool Check(const Key& key);
};

}  // namespace Lumerind::Games
