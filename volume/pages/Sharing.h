#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"

namespace volume {

/// Things to share between two plates, and cards to lay on the number bonds beside them. `thingNames` has a
/// name for each thing and `cardNames` for each of `numbers`.
Page sharingPage(const std::string& sentence, const std::string& glyph,
                 const std::vector<std::string>& thingNames, const std::vector<int>& numbers,
                 const std::vector<std::string>& cardNames);

/// `prefix` with each number from `first` to `last`.
std::vector<std::string> namesFrom(const std::string& prefix, int first, int last);

}  // namespace volume
