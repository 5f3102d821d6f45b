#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"
#include "kit/Things.h"

// Pages on which things stand in pairs, so that an odd number shows by the one left over.
namespace volume {

/// An igloo whose blocks show `numbers` in dots, from the top row of three down. Even and odd have a crayon
/// each.
Page iglooPage(const std::string& sentence, const std::vector<int>& numbers);

/// The even numbers to 10 in one kind of thing, and the odd ones in another. The first of each is given.
Page countingInTwosPage(const std::string& sentence, const std::string& evenGlyph,
                        const std::string& oddGlyph);

/// Every pair is to be ringed, and each group's number coloured as even or odd.
Page ringAndColourPage(const std::string& sentence, const std::vector<Things>& groups);

/// Every pair is to be ringed, and a star laid beside the sign for even or the sign for odd.
Page ringAndDecidePage(const std::string& sentence, const Things& things);

/// Each group is to be counted, and the stars of the odd ones coloured with either crayon.
Page colourTheOddPage(const std::string& sentence, const std::vector<Things>& groups);

/// The even groups' numbers are to be ticked, and each odd group made even with one more of its kind from the
/// tray, which offers those partners only.
Page partnersPage(const std::string& sentence, const std::vector<Things>& groups);

/// Two animals cross the water, each along a row of its own: one over the odd floes and one over the even.
Page iceFloesPage(const std::string& sentence, const std::string& oddHopper, const std::string& evenHopper);

}  // namespace volume
