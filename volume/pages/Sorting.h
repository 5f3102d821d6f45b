#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"

namespace volume {

/// One of eight shapes. The bits of `features` say whether it is blue, round and small.
Node featureShape(int features, double size);

/// Things to sort into two boxes by any one feature. The bits of a thing's index are its features, and
/// `order` is how they lie at the start.
Page anyFeaturePage(const std::string& sentence, const std::string& prefix, const std::vector<Node>& things,
                    const std::vector<int>& order);

}  // namespace volume
