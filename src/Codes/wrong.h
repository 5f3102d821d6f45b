#pragma once

#include "stage/Catalogue.h"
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

/// Binds `wrong` in the feedback movies alone: in any other it could be a clip that an activity holds on to.
void bindWrong(stage::Catalogue& catalogue);

}  // namespace Codes
