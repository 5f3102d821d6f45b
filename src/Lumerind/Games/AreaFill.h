#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Lumerind/Games/Keys.h"
#include "Lumerind/Games/Pieces.h"

// Pieces that snap onto the area whose box holds their point. A check asks which piece lies on each area.
namespace Lumerind::Games {

/// What the area-fill templates share.
class AreaFill : public Pieces {
public:
    bool Check() const { return Check(ans); }
    /// `key` has for each area the index of its piece, or `skip`.
    bool Check(const Key& key) const;

protected:
    /// Without a `count`, there is an area for each entry of `key`.
    void findAreas(Clip& root, const std::string& prefix, const Key& key, std::optional<int> count);

    std::vector<Clip*> areas;
    Key ans;
};

class Drag_Fill : public AreaFill {
public:
    struct Setup {
        std::string btnName = "btn";
        std::string areaName = "area";
        Key ans;
        /// How many areas there are, if `ans` doesn't tell.
        std::optional<int> areas;
        /// How many pieces there are, if not one for each area.
        std::optional<int> btnCount;
    };

    void Init(Clip& root, const Setup& setup);
    void Restart() { goHome(); }
};

/// As `Drag_Fill`, for areas that accept any of several pieces.
class Drag_Fill2 : public Drag_Fill {
public:
    /// `key` lists for each area the pieces of which one must lie on it.
    bool Check2(const ListKey& key) const;
    const std::vector<Clip*>& Areas() const { return areas; }
};

/// Pieces with values, for an activity that reckons with what lies on the areas.
class Drag_FillAdvancedV2 : public AreaFill {
public:
    struct Setup {
        std::string btnName = "btn";
        std::string areaName = "area";
        Key ans;
        /// How many areas, and pieces, there are, if `ans` doesn't tell.
        std::optional<int> areas;
        /// For each piece its value.
        std::vector<int> btnsNum;
        /// A piece has an area's scale and rotation while it lies on it.
        bool isMatrix = false;
    };

    struct Area {
        Clip* clip;
        /// The value of the piece snapped last among those still on the area, or 0.
        int num = 0;
    };

    void Init(Clip& root, const Setup& setup);
    void Restart();
    std::vector<Area> getAreas() const;

private:
    struct Snapped {
        std::size_t piece;
        std::size_t area;
    };

    void drop(const Piece& piece);

    std::vector<int> btnsNum;
    bool isMatrix = false;
    std::vector<Snapped> snapped_;  ///< The pieces that lie on an area, in the order they came.
};

}  // namespace Lumerind::Games
