#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"

// Pages on which a way is found across the board.
namespace volume {

/// Lily pads with sums between a frog and its dinner. The way leads to the right over the two that make
/// `total`, one in each column.
Page lilyPadsPage(const std::string& sentence, int total, const std::vector<std::string>& near,
                  const std::vector<std::string>& far);

/// Stations that show the numbers from 1 up, some as sums. Each tap in order lays the track to the next.
Page railwayPage(const std::string& sentence, const std::vector<std::string>& stations);

}  // namespace volume
