#pragma once

#include <string>
#include <vector>

#include "desktop/Painter.h"
#include "support/Course.h"
#include "support/RealTime.h"
#include "support/VirtualDesktop.h"

namespace tests {

/// The real program on a desktop, and its twin without a display. What the pointer does to the twin, it does
/// to the real window too, so the twin tells what the real one must write and show.
class Twins {
public:
    VirtualDesktop desktop;
    Recording heard;
    Process real;
    Course twin;

    /// Returns once the real program shows the start screen. `command` starts it.
    Twins(int width, int height, const Environment& environment = {},
          const std::vector<std::string>& command = {LUMERIND_PROGRAM});

    /// Lets the twin's sounds and animations run out, and waits until the real program has come as far: the
    /// same diagnostic lines, and the same picture but for what never stops moving. Throws if it doesn't.
    void agree();
    /// `Screen::check`, which also sees a feedback movie come and go in the real window.
    Verdict check(const Screen& screen);

private:
    Point mirror(PointerAction action, Point at);
    void restTwin();
    std::vector<decoding::PixelRect> paintTwin();
    bool looksAlike(const Pixels& one, const Pixels& other) const;
    void awaitLines();
    void await(const std::string& what, const std::function<bool()>& condition);

    /// It shows each picture whole, as the real window does in the end.
    desktop::Painter painter_{std::chrono::minutes(1)};
    Pixels picture_;
    Pixels still_;  ///< A mask: the bits of the picture that no longer change.
};

}  // namespace tests
