#pragma once

#include "Lumerind/Common.h"

namespace Lumerind::Games {

/// Holds back a template's item clicks until the child has picked up the colour. Once opened, it stays open.
class ColourGate {
public:
    /// Open, which is what a template without a gate leaves it.
    ColourGate() = default;
    ColourGate(const ColourGate&) = delete;
    ColourGate& operator=(const ColourGate&) = delete;

    void closeUntilClickOn(Clip& color);
    /// Runs `action` with the item's index for every click that passes the gate.
    void onClick(const std::vector<Clip*>& items, const std::function<void(int)>& action);

private:
    bool open_ = true;
};

}  // namespace Lumerind::Games
