#pragma once

#include <functional>

#include "Lumerind/Base.h"
#include "stage/Catalogue.h"

namespace practice {

using Lumerind::Action;
using Lumerind::Clip;
using Lumerind::Common;
using Lumerind::IntroToggle;
using Lumerind::Pointer;

/// What a practice page does once it is set up. These two keep its state alive for as long as the page.
struct Mechanic {
    Action restart;
    /// Judges the board as it lies. None for free play: the check button then does nothing.
    std::function<bool()> panduan;
};
using SetUp = std::function<Mechanic(Clip& root)>;

/// Binds the practice movie of `lesson`.
void bindPractice(stage::Catalogue& catalogue, int lesson, SetUp setUp,
                  IntroToggle intro = IntroToggle::StopAll);
/// Binds page `number` of the page host. It has no standard buttons, but `fanhui` and the guide voice
/// `yindao`.
void bindHostedPage(stage::Catalogue& catalogue, int number, SetUp setUp);
/// Binds the practice movie that shows its two pages in turn.
void bindPageHost(stage::Catalogue& catalogue);

}  // namespace practice
