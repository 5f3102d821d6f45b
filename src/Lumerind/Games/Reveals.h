#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Lumerind/Games/ColourGate.h"

namespace Lumerind::Games {

/// A row of items, clicked in order behind the colour gate, that shows a row of hidden lines one by one.
/// A click out of turn does nothing.
class Reveals {
public:
    void Restart();

protected:
    ~Reveals() = default;

    /// The first `leadIn` items show no line.
    template <class Setup>
    void setUp(Clip& root, const Setup& setup, int leadIn);

    std::vector<Clip*> btns_;
    std::vector<Clip*> mcs_;      ///< The lines.
    std::optional<Item> mcMove_;  ///< Jumps onto each item in its turn.

private:
    ColourGate gate_;
    int crtIndex_ = 0;  ///< The item whose turn it is.
};

/// The first item only starts the row; each later one shows a line.
class Click_ShowPicV2 : public Reveals {
public:
    struct Setup {
        std::string btnName = "btn";
        std::string lineName = "line";
        int btnCount = 0;
        int lineCount = 0;
        int btnStartIndex = 0;   ///< The number in the first item's name.
        int lineStartIndex = 0;  ///< The number in the first line's name.
        std::string color = "color0";
    };

    void Init(Clip& root, const Setup& setup);
    /// Whether every line shows.
    bool Check() const;
};

/// Stepping stones: a mover jumps onto each item in its turn, and every item shows a line.
class Click_GuoHeV2 : public Reveals {
public:
    struct Setup {
        std::string btnName = "btn";
        std::string lineName = "line";
        std::string mcName = "mc";  ///< The mover.
        int btnCount = 0;
        int lineCount = 0;
        int btnStartIndex = 0;
        int lineStartIndex = 0;
        std::string color = "color0";
    };

    void Init(Clip& root, const Setup& setup);
    /// Whether the mover stands exactly on the last item.
    bool Check() const;
};

}  // namespace Lumerind::Games
