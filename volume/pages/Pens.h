#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"
#include "kit/Things.h"
#include "pages/Calendar.h"

// Practice pages on which a pen is picked up, and things are marked with it.
namespace volume {

/// Nine planets with sums, to be coloured if they make `total`. A rocket takes off as the reward.
Page planetsPage(const std::string& sentence, const std::vector<std::string>& sums, int total);

/// Eight sums on lorries, of which the three that make `total` are to be ringed.
Page ringSumsPage(const std::string& sentence, const std::vector<std::string>& sums, int total);

/// A month with four Sundays. The first is coloured, and the others are to be, in any of seven colours.
Page paintingSundaysPage(const std::string& sentence, const Month& month);

/// Two kinds of things, and a bar of four cells for each, to be coloured as far as there are things.
Page barChartPage(const std::string& sentence, const Things& red, const Things& green);

/// Free play, as the first page of a page host: six strings of eight beads.
Page beadStringsPage(const std::string& sentence);

}  // namespace volume
