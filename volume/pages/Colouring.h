#pragma once

#include <array>
#include <string>
#include <vector>

#include "pages/NumberCards.h"

// Pages on which things are coloured with two crayons.
namespace volume {

/// The things that each crayon must colour.
using Colouring = std::array<std::vector<std::string>, 2>;

Moves movesOf(const Colouring& colouring);
/// The trials of a page on which only the colouring is judged. The near miss has one thing in the wrong
/// colour.
void judgeColouring(Page& page, Colouring colouring);

/// Balloons that carry sums. The crayons are marked with the answers that they stand for.
Page colourByAnswerPage(const std::string& sentence, const std::vector<std::string>& sums, int firstAnswer,
                        int secondAnswer);

/// Rows of two colours whose last places are blank.
struct ColourPattern {
    std::string crayons;      ///< For every place of the row, '0' or '1'.
    std::vector<int> blanks;  ///< The numbers in the names of the blank ones.
};
/// With `tints`, the row is of beads that the player tints in those colours; without, of balloons.
Page colourPatternPage(const std::string& sentence, const std::vector<ColourPattern>& rows,
                       const std::vector<Color>& tints = {});

/// Rows of six balloons in two colours, which part after the `leading` ones.
struct RowsOfSix {
    enum class Clue {
        Drops,  ///< Each part lies beside a drop of its colour, the second colour first; their sum is asked.
        Crosses,  ///< The second part is crossed out; what is left is asked.
        Numbers,  ///< A red number before the row and a blue one after say how many of each, and an arrow
                  ///< after the red one says that the reds come first; nothing is asked.
    };

    std::string sentence;
    Clue clue = Clue::Drops;
    std::vector<int> leading;
    Cards cards;
};
Page rowsOfSixPage(const RowsOfSix& question);

/// Strings of ten beads with red and blue rings, to be coloured and counted. The string of five and five is
/// the example: painted already, and first.
Page beadsToTenPage(const std::string& sentence, const std::vector<int>& reds, const Cards& cards);

/// Free play: six strings of seven beads to colour red and yellow, with room for cards beside each.
Page freeBeadsPage(const std::string& sentence, const Cards& cards);

/// Free play: three rows of seven `glyph`s that the crayon colours, with room for cards beside each.
Page freeMarkingPage(const std::string& sentence, const std::string& glyph, const Cards& cards);

}  // namespace volume
