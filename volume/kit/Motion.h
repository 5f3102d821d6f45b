#pragma once

#include "kit/Node.h"

// Clips that keep something in gentle motion about its place. `period` is in frames.
namespace volume {

Node bobbing(const Node& thing, double height = 14, int period = 48);
Node swaying(const Node& thing, double degrees = 8, int period = 40);
/// Drifts `distance` to the right and back.
Node wandering(const Node& thing, double distance, int period = 180);

}  // namespace volume
