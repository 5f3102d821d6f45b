#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"
#include "kit/Things.h"

// Things counted onto a chart, a column for each kind.
namespace volume {

/// Each kind stacked beside a scale, above a blank for its number.
Figure pictureChart(const std::vector<Things>& kinds);

/// Free play: two jumbled heaps of three kinds. The button beneath each sorts it into a chart, whose bars are
/// to be coloured.
Page chartMakingPage(const std::string& sentence, const std::vector<Things>& left,
                     const std::vector<Things>& right);

}  // namespace volume
