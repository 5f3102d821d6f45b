#pragma once

#include <string>
#include <vector>

#include "pages/Links.h"
#include "pages/Sums.h"

// Questions about money.
namespace volume {

/// The values of some coins.
using Money = std::vector<int>;

/// Both sides of every kind of coin, and beneath them the backs of `money`, each with a blank for its value.
Figure turnedCoins(const Money& money);
/// Each purse above a blank for what it holds.
Figure pursesToCount(const std::vector<Money>& purses);
/// A thing beside the coins that pay for it.
Counted paidFor(const std::string& glyph, const Money& money);

LinkItem toyItem(int index, const std::string& glyph, int price);
LinkItem coinsItem(int index, const Money& money, double size = 104);

/// Five purses, of which the three that hold `amount` are to be ringed.
Page pursesOfPage(const std::string& sentence, int amount, const std::vector<Money>& purses);

}  // namespace volume
