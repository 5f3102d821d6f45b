#pragma once

#include <string>
#include <vector>

#include "kit/Page.h"

// Pages on which the crayon rings the things that are asked for.
namespace volume {

/// Hands out the things that can be ringed, and remembers which of them should be.
class Rings {
public:
    /// Room that an item takes round its face.
    static constexpr double margin = 40;

    /// Of an item's two frames, `ringedFrame` is the one that shows its ring. Unplated items show nothing
    /// round their faces until they are ringed, so that only how they are laid out shows what goes together.
    explicit Rings(int ringedFrame = 1, bool plated = true) : ringedFrame_(ringedFrame), plated_(plated) {}

    /// `face` as the item `index`. A tap draws a ring round it, and the next one takes the ring away.
    Node item(int index, const Figure& face, bool wanted);

    Moves solution() const { return wanted_; }
    /// One ring too many, and one too few.
    std::vector<Moves> nearMisses() const;

private:
    int ringedFrame_;
    bool plated_;
    Moves wanted_;
    Moves unwanted_;
};

/// A judged page that shows `figure`, whose items came from `rings`.
Page ringingPage(const std::string& sentence, const Figure& figure, const Rings& rings);

/// A picture, and numbers of which one says how many it shows.
struct NumberChoice {
    Figure picture;
    int count = 0;
    std::vector<int> numbers;
};
Page ringTheNumberPage(const std::string& sentence, const std::vector<NumberChoice>& questions);

}  // namespace volume
