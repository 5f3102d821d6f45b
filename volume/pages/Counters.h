#pragma once

#include <string>
#include <vector>

#include "kit/Things.h"
#include "pages/NumberCards.h"

// Pages on which loose things are dragged into frames or nests, and counted in cards.
namespace volume {

/// Frames of `total` cells that are partly full, to be filled up from a heap.
struct FillingUp {
    struct Frame {
        int present = 0;    ///< How many cells are full at the start.
        std::string terms;  ///< The number sentence that goes with it.
    };

    std::string sentence;
    int total = 0;
    std::vector<Frame> frames;
    std::string presentGlyph;
    /// The judge counts `heap.count` of these; the heap shows as many as fill the frames.
    Things heap;
    int columns = 2;
    double cell = 66;
    Cards cards;
};
Page fillingUpPage(const FillingUp& question);

/// Groups to count, each above its box. The things of `markers` give copies, to be laid on what has been
/// counted.
Page countingPage(const std::string& sentence, const std::vector<Things>& groups, Arrangement arrangement,
                  const Cards& cards, const std::vector<std::string>& markers = {});

/// Free play: four times, `eggs` lie above two nests and two boxes.
Page nestsPage(const std::string& sentence, const Things& eggs, const Cards& cards);

/// Four bonds of 6 to fill in ways that differ from the example and from each other, with six `glyph`s to try
/// them on.
Page waysToSixPage(const std::string& sentence, const std::string& glyph, const Cards& cards);

/// Two kinds of animals in one pond, and the number sentence that adds them.
struct Pond {
    Things first;
    Things second;
    std::string terms;
};
/// Every animal is to get one piece of `food`, and there is one for each. The judge counts `counters` pieces,
/// of which those beyond one an animal are not shown.
Page feedingPage(const std::string& sentence, const std::vector<Pond>& ponds, const std::string& food,
                 int counters, const Cards& cards);

/// Cards to lay in pairs that make `total`. Above each box, `jumpPrefix` shows the number laid there in
/// things.
Figure showingPairs(const std::vector<int>& firsts, int total, const std::string& jumpPrefix,
                    const std::string& glyph, int columns);

}  // namespace volume
