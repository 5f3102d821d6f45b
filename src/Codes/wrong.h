#pragma once

#include "stage/Clip.h"
#include "stage/Movie.h"

namespace Codes {

/// A clip of a fail movie that takes itself off the screen once it has played.
class wrong final : public stage::Clip {
    static constexpr int lastFrame = 82;

    void onFrame(int frame) override {
        // In any other movie it could be a clip that an activity holds on to.
        if (frame != lastFrame || movie().path.find("Shared/Swfs/") == std::string::npos) return;
        stop();
        if (parent()) parent()->removeChild(*this);
    }
};

}  // namespace Codes
