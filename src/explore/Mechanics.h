#pragma once

#include "explore/Activity.h"

// What scenarios and explorations share.
namespace explore {

/// Plays the library sound `s_qw` over and over, until all sounds are stopped.
void startAmbientLoop(const Activity& activity);

/// Hotspot k slides `b`k to the left and `c`k to the right, `step` pixels a frame. Gives the action that ends
/// a slide and puts every clip back.
Action wireSlideApart(Activity& activity, double step);

/// The clouds `c1` to `c4` drift to the right, and start again from the left.
void startDriftingClouds(Activity& activity);

/// Notes where `clips` lie now, and gives the action that puts them back there.
Action homeward(const Clips& clips);

}  // namespace explore
