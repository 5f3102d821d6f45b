#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

// The words that set-up calls and answer keys are written in.
namespace Lumerind::Games {

/// An answer key: one entry for each area or for each item, as its template says.
using Key = std::vector<int>;
/// An answer key whose entries are lists of items. An empty list is not judged.
using ListKey = std::vector<std::vector<int>>;

/// This area or item is not judged.
inline constexpr int skip = -1;
/// `Drag_FillNumCopy`: the area must show no card.
inline constexpr int emptyArea = -1;
/// `Drag_ClassifyV3`: the item must lie in no bin.
inline constexpr int outside = -2;
/// `Link_Single4`, and at the head of a list `Link_MultiV2` and `Link_MultiV3`: the item must have no link.
inline constexpr int unlinked = -2;
/// `Print_Color2`: the item must be coloured, in whichever colour.
inline constexpr int anyColour = -1;
/// `Print_Color2`: the item must not be coloured.
inline constexpr int uncoloured = -2;
/// `CheckV2` of `Print_Jump`: the item must show one of its coloured frames.
inline constexpr int anyColouredFrame = -2;

/// The numbers from `first` to `last`, both included.
Key range(int first, int last);

/// The whole number that a card's or an area's text reads; 0 for a text that is empty or no number.
int numberOf(std::string_view text);

/// How many copies each source gives between two restarts. A source without an entry gives none.
class Limits {
public:
    Limits() = default;
    Limits(std::initializer_list<int> listed) : listed_(listed) {}
    Limits(std::vector<int> listed) : listed_(std::move(listed)) {}

    int of(std::size_t source) const { return source < listed_.size() ? listed_[source] : others_; }

private:
    friend Limits each(int limit);

    std::vector<int> listed_;
    int others_ = 0;
};

/// The same limit for every source.
Limits each(int limit);

}  // namespace Lumerind::Games
