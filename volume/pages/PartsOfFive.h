#pragma once

#include <string>

#include "pages/NumberCards.h"

// Pictures and pages on which five things are parted in two.
namespace volume {

/// A number bond whose parts are rock pools, with `left` of the five in the first.
Figure fiveInPools(int left, const std::string& glyph);
/// `left` of the `first` kind and the rest of the `second`, each kind above its own blank.
Figure fiveOnTowel(int left, const std::string& first, const std::string& second, Color color);

/// Free play: four fives of starfish to colour with two crayons.
Page starfishPage(const std::string& sentence);
/// Free play: four fives of fish that the crayon turns red, with a box for the red ones and one for the
/// white.
Page redFishPage(const std::string& sentence, Cards cards);

}  // namespace volume
