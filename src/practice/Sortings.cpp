// Pieces are sorted into boxes, or laid in rows.
#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <sstream>

#include "practice/Items.h"
#include "practice/Practices.h"
#include "stage/Trace.h"

namespace practice {
namespace {

template <class... Values>
void traceAll(const Values&... values) {
    // Each value is written with a space before it and substr(1) drops the first, so 3 and true
    // give "3 true". Needs at least one value, since substr(1) throws on an empty string.
    std::ostringstream line;
    ((line << std::boolalpha << ' ' << values), ...);
    stage::trace(line.str().substr(1));
}

// The piece's box must contain the place's position; an overlap that misses this point doesn't
// count.
bool covers(const Clip& piece, const Clip& place) { return piece.boxContains(place.position()); }

/// Two ways to sort six pieces: into three boxes, or into two. A piece vanishes into any box, shown or not.
class TwoSortings {
public:
    // The listeners hold a bare `this`, so the object must not move. Both functions of the
    // Mechanic share its ownership.
    explicit TwoSortings(Clip& root)
        : pieces_(items(root, "a", 6)),
          boxes_(items(root, "c", 5)),
          goHome_(makeEachDraggable(pieces_, [this](std::size_t index) { drop(index); })) {
        // Matches the initial isOne: the board opens with the three boxes.
        boxes_[3]->visible = boxes_[4]->visible = false;
        for (const int mode : {1, 2}) {
            root.child("b", mode).on(Pointer::Click, [this, mode, sond = root.librarySound("sond")] {
                choose(mode == 1);
                sond.play();
            });
        }
    }

    // Leaves the mode and the boxes on show as they are.
    void restart() {
        goHome_();
        for (Clip* piece : pieces_) piece->visible = true;
        sortedRight_.clear();
    }

    bool isRight() const { return sortedRight_.size() == pieces_.size(); }

private:
    // The number of each piece's right box.
    static constexpr std::array ofThreeBoxes{1, 3, 2, 1, 2, 3};
    // Both lists hold one-based numbers into boxes_, indexed by piece: the piece at index 1
    // belongs in box 3 of the three, or in box 5 of the two.
    static constexpr std::array ofTwoBoxes{4, 5, 4, 5, 4, 5};

    void choose(bool threeBoxes) {
        isOne = threeBoxes;
        for (std::size_t box = 0; box < boxes_.size(); ++box) boxes_[box]->visible = (box < 3) == threeBoxes;
        // Must follow a change of mode, because sortedRight_ was filled by the other mode's list.
        restart();
    }

    void drop(std::size_t index) {
        Clip& piece = *pieces_[index];
        // For index 1 with three boxes the list gives 3, hence boxes_[2]. A piece dropped in a
        // wrong box is hidden without being counted, so isRight() stays false until a restart.
        if (covers(piece, *boxes_[(isOne ? ofThreeBoxes : ofTwoBoxes).at(index) - 1]))
            sortedRight_.insert(index);
        piece.visible = std::ranges::none_of(boxes_, [&](const Clip* box) { return covers(piece, *box); });
    }

    std::vector<Clip*> pieces_;
    std::vector<Clip*> boxes_;
    Action goHome_;
    std::set<std::size_t> sortedRight_;
    bool isOne = true;
};

Mechanic twoSortings(Clip& root) {
    const auto board = std::make_shared<TwoSortings>(root);
    return {[board] { board->restart(); }, [board] { return board->isRight(); }};
}

/// The pieces with even numbers belong in `b1`, the others in `b2`.
Mechanic evensAndOdds(Clip& root) {
    const auto pieces = items(root, "a", 7);
    // Goes by number, so the list is ascending and can be compared whole with the expected one. A
    // piece that overlaps both boxes lands in both lists and makes one comparison fail: 2 in the
    // odd list is enough.
    const auto numbersIn = [pieces](const Clip& box) {
        std::vector<int> numbers;
        for (int number = 1; number <= std::ssize(pieces); ++number) {
            if (pieces[number - 1]->boxOverlaps(box)) numbers.push_back(number);
        }
        return numbers;
    };
    return {makeEachDraggable(pieces), [numbersIn, &b1 = root.child("b1"), &b2 = root.child("b2")] {
                const auto b1Arr = numbersIn(b1);
                const auto b2Arr = numbersIn(b2);
                traceAll(b1Arr.size(), b2Arr.size());
                const bool evensRight = b1Arr == std::vector{2, 4, 6};
                const bool oddsRight = b2Arr == std::vector{1, 3, 5, 7};
                traceAll(evensRight, oddsRight);
                return evensRight && oddsRight;
            }};
}

constexpr std::size_t columnCount = 8;

/// The numbers of the cards on a row's places, in column order.
std::vector<int> numbersOn(const std::vector<Clip*>& row, const std::vector<Clip*>& cards) {
    // An empty place adds nothing, so a row with a gap and no doubled card comes out shorter than
    // columnCount and is refused.
    std::vector<int> numbers;
    for (const Clip* place : row) {
        for (const Clip* card : cards) {
            if (place->boxContains(card->position())) numbers.push_back(classNumber(*card));
        }
    }
    return numbers;
}

/// Every column makes 9, and neither row holds a number twice.
bool rowsMakeNine(const std::vector<int>& dArr, const std::vector<int>& cArr) {
    const auto jiansuo = [](const std::vector<int>& row) {
        return row.size() == columnCount && Common::filterArray(row) == row;
    };
    // A 1 in one row needs an 8 in the other. ranges::equal refuses lists of different lengths, so
    // the size test on dArr covers cArr as well.
    const bool jisuan = dArr.size() == columnCount &&
                        std::ranges::equal(dArr, cArr, [](long d, long c) { return d + c == 9; });
    traceAll(jisuan, jiansuo(dArr), jiansuo(cArr));
    return jisuan && jiansuo(dArr) && jiansuo(cArr);
}

Mechanic twoRows(Clip& root) {
    const auto cards = items(root, "b", 2 * columnCount);
    const auto rowD = items(root, "d", columnCount);
    const auto rowC = items(root, "c", columnCount);
    // Runs column by column: rowD[0], rowC[0], rowD[1], rowC[1] and so on. snapAlong receives the
    // places in this order.
    std::vector<Clip*> places;
    for (std::size_t column = 0; column < columnCount; ++column)
        places.insert(places.end(), {rowD[column], rowC[column]});

    // Every drop snaps all the cards again, not just the one dropped, so the index goes unused.
    const auto snapAll = [=](std::size_t /*dropped*/) {
        for (Clip* card : cards) snapAlong(*card, places, covers);
    };
    // The rows are read from the cards' positions at the moment of the check, so no record has to
    // be kept in step with the dragging.
    return {makeEachDraggable(cards, snapAll),
            [=] { return rowsMakeNine(numbersOn(rowD, cards), numbersOn(rowC, cards)); }};
}

}  // namespace

void bindSortings(stage::Catalogue& catalogue) {
    bindPractice(catalogue, 3, twoSortings);
    bindPractice(catalogue, 15, evensAndOdds, IntroToggle::Framework);
    bindHostedPage(catalogue, 2, twoRows);
}

}  // namespace practice
