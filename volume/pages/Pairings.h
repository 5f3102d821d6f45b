#pragma once

#include <string>
#include <vector>

#include "pages/Links.h"

// Practice pages on which things are joined to, or dropped on, what has the same number.
namespace volume {

/// The items `a` along the top and `b` along the bottom. Those of the same value are to be joined.
Page twoSidesPage(const std::string& sentence, const std::vector<LinkItem>& top,
                  const std::vector<LinkItem>& bottom);

/// Cards that show `numbers`, for the blanks of `figure`. Their library classes tell the player their
/// numbers.
Page looseCardsPage(const std::string& sentence, const Figure& figure, const std::vector<int>& numbers);

/// Six ponds with sums, into which the ducks that carry the answers dive.
Page divingPage(const std::string& sentence, const std::vector<std::string>& sums,
                const std::vector<int>& answers);

/// As the second page of a page host: the cards 1 to 8 twice, for eight columns that each make 9 with no
/// number twice along the top or along the bottom.
Page columnsOfNinePage(const std::string& sentence);
/// Shows those two pages in turn.
Page pageHost();

}  // namespace volume
