#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"
#include "kit/Things.h"
#include "pages/Mosaics.h"

// Free practice pages, whose pieces are moved at will.
namespace volume {

/// The outlines of `mosaic` in the middle, and `pieces` in rows to both sides, named `a1` onward.
/// The trial lays the first pieces on the outlines of the same index.
Page buildingPage(const std::string& sentence, const Mosaic& mosaic, const std::vector<Node>& pieces);

/// Things to share between two plates, and cards to lay on the number bonds beside them. `thingNames` has a
/// name for each thing and `cardNames` for each of `numbers`.
Page sharingPage(const std::string& sentence, const std::string& glyph,
                 const std::vector<std::string>& thingNames, const std::vector<int>& numbers,
                 const std::vector<std::string>& cardNames);

/// `prefix` with each number from `first` to `last`.
std::vector<std::string> namesFrom(const std::string& prefix, int first, int last);

}  // namespace volume
