#pragma once

#include <string>

#include "Lumerind/Common.h"

namespace Lumerind {

struct GuideVoice {
    std::string sound;            ///< Its name in the movie's library.
    bool stopsAllSounds = false;  ///< Before it speaks.
    Action onEnd;                 ///< Runs if it has been heard to its end.
};

/// Makes the two-frame child `yindao` of `root` switch the voice on and off. Nothing switches it back when
/// the voice ends.
void wireGuideVoice(Clip& root, GuideVoice voice);

}  // namespace Lumerind
