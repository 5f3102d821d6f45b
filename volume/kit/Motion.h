#pragma once

#include "kit/Node.h"

// Clips that keep something in gentle motion about its place. `period` is in frames.
namespace volume {

Node bobbing(const Node& thing, double height = 14, int period = 48);
Node swaying(const Node& thing, double degrees = 8, int period = 40);
/// Drifts `distance` to the right and back.
Node wandering(const Node& thing, double distance, int period = 180);
/// Drifts by `reach` and back, any way.
Node nudging(const Node& thing, Point reach, int period = 30);
/// Hidden for `wait` frames, then fading in, and shown from then on.
Node appearingAfter(const Node& thing, int wait);

}  // namespace volume
