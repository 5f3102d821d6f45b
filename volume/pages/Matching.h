#pragma once

#include <string>
#include <vector>

#include "pages/Links.h"
#include "pages/NumberCards.h"

// Pages on which pieces are dragged onto the places where they belong.
namespace volume {

/// Each piece `mc` goes onto the target `btn` of the same value. The targets stand above, each beneath its
/// face.
Page matchingPage(const std::string& sentence, const std::vector<LinkItem>& targets,
                  const std::vector<LinkItem>& pieces);

/// Tiles that show `values` in things, to be laid in pairs that make `total`.
Page pairingTilesPage(const std::string& sentence, const std::vector<int>& values, int total,
                      const std::string& glyph, const std::string& prefix = "btn");

/// Rods that fall short of ten, each to be made up with the right piece and written down in cards. The first
/// is an example, whose numbers are given, but whose piece is laid as the others are.
Page rodsToTenPage(const std::string& sentence, const std::vector<int>& lengths, const Cards& cards);

}  // namespace volume
