#pragma once

#include <string>
#include <vector>

#include "kit/Things.h"

// Play money: a small copper 1, a golden 5 and a large silver 10.
namespace volume {

/// The side with the numeral. `size` is the width of the largest coin; the others are a little smaller.
/// Throws if no coin has that value.
Node coin(int value, double size = 120);
/// The other side, which has an emblem and no numeral.
Node coinBack(int value, double size = 120);
/// One coin for each of `values`, in rows.
Figure coins(const std::vector<int>& values, Arrangement arrangement = {});
/// An open purse with those coins in it. Its size depends on `arrangement` alone, and it holds two rows.
Figure purse(const std::vector<int>& values, Color color,
             Arrangement arrangement = {.size = 90, .perRow = 3});

/// A thing for sale, above its price tag.
Figure priced(const std::string& glyph, int price, double size = 140);

}  // namespace volume
