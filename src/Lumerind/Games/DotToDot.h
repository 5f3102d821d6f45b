#pragma once

#include <string>
#include <vector>

#include "Lumerind/Games/ColourGate.h"
#include "Lumerind/Games/DrawLine.h"

namespace Lumerind::Games {

/// Numbered points, clicked in order behind the colour gate, while a thin line follows the pointer from each
/// to the next, and then joins the two. The lines go into `host`, and the hint `mcLight` plays until the
/// first point is clicked.
class Link_Points_ClickV3 {
public:
    static constexpr int allPoints = -1;

    struct Setup {
        std::string btnName = "btn";
        int btnCount = 0;  ///< The points are numbered from 1.
        std::string color = "color0";
    };

    void InitGame(Clip& root, const Setup& setup);
    void Restart();
    /// Whether at least that many points have been reached.
    bool Check(int points = allPoints) const;

private:
    void onClick(int point);

    Clip* container_ = nullptr;
    Clip* host_ = nullptr;
    Clip* mcLight_ = nullptr;
    std::vector<Clip*> btns_;
    ColourGate gate_;
    DrawLine lines_;
    int crtPoint_ = 0;  ///< How many points have been reached, and so the index of the one expected.
    Point lastDot_;     ///< Where the line that follows the pointer starts, in the host's coordinates.
};

}  // namespace Lumerind::Games
