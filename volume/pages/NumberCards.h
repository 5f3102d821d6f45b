#pragma once

#include <map>
#include <string>
#include <vector>

#include "kit/Page.h"

// Pages on which number cards are dragged into boxes.
namespace volume {

/// `first` to `last`, both included.
std::vector<int> upTo(int first, int last);

/// The looks of a card and of the box that it goes in, for pages that name and wire them otherwise.
Node cardFace(int number);
Node emptyBox(Color edge = colour::blue);
/// `cards` on the plate that they wait on.
Figure inTray(const Figure& cards);
/// Where a card may lie on a page on which nothing snaps: a line to lay it on, the size of a box. A box, or a
/// mat that looks like one, would promise that a card jumps into it.
Figure lineForCard();

/// A box in which the card `answer` belongs.
Figure blank(int answer);
/// The same with its dashed edge in `edge`.
Figure colouredBlank(int answer, Color edge);
/// A sign such as "+" or "= 10", with room on either side, so that it never touches a box beside it.
Figure symbol(const std::string& sign, double size = 64);
/// A number sentence, its terms apart: "3 + [4] = 7" has one blank, whose answer is 4. Throws if it is false.
Figure numberSentence(const std::string& terms);

/// The number on each area, in the order of the areas.
using Board = std::vector<int>;

/// Room for two rows of cards: the tray, and as much again above it. The board stops short of it.
inline constexpr Rect doubleTray{layout::tray.x, layout::tray.y - 108, layout::tray.width,
                                 layout::tray.height + 108};

struct Cards {
    /// What the player writes on the cards, in the order of their names. The tray shows them sorted.
    std::vector<int> numbers;
    /// The area that each blank is, where that isn't the order in which the blanks were combined.
    std::vector<int> areaOrder;
    /// Cards that give no copy, and so are not shown, by their index.
    std::vector<int> withheld;
    /// What a card shows instead of the text that the player writes into it, by the card's number: that text
    /// is then hidden, and still what the check reads.
    std::map<int, std::string> faces;
    std::string prefix = "btn";
    std::string areaPrefix = "area";
    /// The name of each area, where they don't all share one prefix.
    std::vector<std::string> areaNames;
    /// Where the cards lie. Twelve fit along the tray; more need room on the board, and take several rows.
    Rect room = layout::tray;
    /// For a question that sorted cards would give away.
    bool shuffled = false;
};

/// The areas and cards of one page, and the moves that fill the one with the other.
class CardTable {
public:
    /// Adds an area for each of `blanks`, and the cards, to `page`.
    CardTable(Page& page, const std::vector<Blank>& blanks, Cards cards);

    const Board& answers() const { return answers_; }
    /// Lays `board`, taking cards that show the same number in turn.
    Moves laying(const Board& board) const;
    /// Lays `board` as `laying` does, but reaches for a number that no card shows at the end of the tray,
    /// where a child looks for it: nothing comes away, and its box stays empty.
    Moves reaching(const Board& board) const;
    Moves solution() const { return laying(answers_); }
    /// The solution with the last box wrong, or with a box left empty if there is no card to spare.
    Moves nearMiss() const;

private:
    std::vector<int> offered() const;
    std::string areaName(int index) const;
    Moves laying(const Board& board, bool reachingForMissing) const;

    Cards cards_;
    Board answers_;
    Point trayEnd_;
};

struct CardQuestion {
    std::string sentence;
    Figure figure;
    Cards cards;
    std::vector<Board> alsoRight;  ///< Other boards that the picture allows.
    /// Wrong boards that a careless judge would pass. A number that no card shows is reached for, and its box
    /// stays empty: 0 leaves a box empty.
    std::vector<Board> lookAlikes;
};

/// A judged page that shows `figure` on the board, above the cards if they are there too.
Page cardPage(const CardQuestion& question);

/// `page`, whose first trial lays a card in each box of sums of `boxes` boxes, in order, and fails when only
/// the last box of each is filled: the sentence must ask for every box, and not only how many there are at
/// the end.
Page answersAloneFail(Page page, int boxes = 3);

/// The trials of a page on which `otherWork` is judged together with the cards. Either alone is a near miss.
void judgeTogether(Page& page, const CardTable& table, const Moves& otherWork);

/// A free page on which `figure` and the cards invite the same moves, and nothing is judged.
Page freeCardPage(const CardQuestion& question);

}  // namespace volume
