#pragma once

#include <string>
#include <vector>

#include "pages/NumberCards.h"

// Pages on which number cards are laid in rising order along a winding way.
namespace volume {

/// What travels the way, and what each number sits on.
enum class TrailLook { GlowWorm, Stars, Houses };

/// All of `numbers` are to be put in order.
Page orderingPage(const std::string& sentence, TrailLook look, const std::vector<int>& numbers);

/// The way shows all of `numbers` but the `missing` ones, which are given in the order of their areas.
Page missingNumbersPage(const std::string& sentence, TrailLook look, const std::vector<int>& numbers,
                        const std::vector<int>& missing);

}  // namespace volume
