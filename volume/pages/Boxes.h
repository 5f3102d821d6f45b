#pragma once

#include <string>
#include <vector>

#include "pages/Links.h"

// Practice pages on which things are sorted into boxes, or one of them is chosen.
namespace volume {

/// Six shapes, and two buttons that bring boxes for their shapes or for their colours.
Page shapesOrColoursPage(const std::string& sentence);

/// The numbers 1 to 10, shown in pairs of dots, for a shelf of odd ones and a shelf of even ones.
Page oddAndEvenShelvesPage(const std::string& sentence);

/// Fish with sums, for two tanks. Three make `smaller`, and four make `larger`.
Page twoTanksPage(const std::string& sentence, const std::vector<std::string>& sums, int smaller, int larger);

/// A pattern that repeats `unit`, and a star to put under the one of `choices` that comes next.
Page whatComesNextPage(const std::string& sentence, const std::vector<std::string>& unit,
                       const std::vector<std::string>& choices);

/// Four numbers shown in rows of stars, and a stamp for the largest.
Page stampLargestPage(const std::string& sentence, const std::vector<int>& numbers);

}  // namespace volume
