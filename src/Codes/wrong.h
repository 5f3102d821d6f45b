#pragma once

#include "stage/Clip.h"

namespace Codes {

/// A clip of a fail movie that takes itself off the screen once it has played.
class wrong final : public stage::Clip {
    static constexpr int lastFrame = 82;

    void onFrame(int frame) override {
        if (frame != lastFrame) return;
        stop();
        if (parent()) parent()->removeChild(*this);
    }
};

}  // namespace Codes
