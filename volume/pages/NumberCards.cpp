/*
 * Builds pages on which number cards are dragged into dashed boxes, and the trials that judge
 * them. A figure carries its boxes only as records of their answers; once it is placed on the
 * page, `CardTable` adds an area at each recorded place, and the cards in their tray. The table
 * also turns boards of numbers into drags, from which `cardPage` makes its trials. The solution
 * must stay the first trial, because `answersAloneFail` and `freeCardPage` take their moves from
 * the front of the list.
 */
#include "pages/NumberCards.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace volume {
namespace {

constexpr Size blankSize{100, 100};
// A box is 8 wider and higher than a card, so a card in its middle leaves 4 of the box in sight on
// each side.
constexpr Size cardSize{92, 92};
constexpr double cardGap = 14;
constexpr double numberSize = 64;
/// Between the board's edge and what lies inside it or beneath it.
constexpr double boardMargin = 16;

Node cardText() { return text("", numberSize, cardSize).named("txt"); }

Node cardPlate() {
    return box(cardSize, {.fill = lighter(colour::yellow, 0.55), .stroke = colour::orange}, 18);
}

Node card(const std::string& face = {}) {
    Node card = face.empty() ? clip({cardPlate(), cardText()})
                             : clip({cardPlate(), cardText().hidden(), text(face, 34, cardSize)});
    // Plain cards share one class, while each face has its own, because the face is part of what
    // the card draws.
    return card.ofClass(face.empty() ? "btn_Num" : "btn_Num_" + face).as(Node::Role::Touchable);
}

/// A check writes into the area's text, so that is never shown. Boxes of another edge are of a class of their
/// own, named after it.
Node area(Color edge) {
    std::ostringstream name;
    name << "blank";
    if (edge != colour::blue) name << '_' << std::hex << edge;
    return clip({emptyBox(edge), cardText().hidden()}).ofClass(name.str());
}

template <class Values>
bool contains(const Values& values, int value) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace

// 3 to 6 gives 3, 4, 5, 6. A `last` that is one less than `first` gives an empty list.
std::vector<int> upTo(int first, int last) {
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

Node cardFace(int number) { return clip({cardPlate(), text(std::to_string(number), numberSize, cardSize)}); }

Node emptyBox(Color edge) {
    return box(blankSize, {.fill = colour::white, .stroke = edge, .dashed = true}, 20);
}

Figure inTray(const Figure& cards) {
    Figure tray = framed(cards, {.fill = colour::cream, .stroke = lighter(colour::orange, 0.5)}, cardGap);
    tray.parts.front() = tray.parts.front().as(Node::Role::Tray);
    return tray;
}

Figure lineForCard() {
    const double half = blankSize.width / 2;
    // The line lies at 50 - 4 = 46 below the middle, which is half a card's height, so a card
    // centred here stands on it.
    return space(blankSize).add(Figure(line({-half, half - 4}, {half, half - 4}, pen(colour::grey, 6))));
}

Figure blank(int answer) { return colouredBlank(answer, colour::blue); }

Figure colouredBlank(int answer, Color edge) {
    // Nothing is drawn here: the figure only keeps the room free, and `CardTable` later puts the
    // dashed box there.
    Figure figure = space(blankSize);
    figure.blanks.push_back({.answer = answer, .edge = edge});
    return figure;
}

// `sign` must not be empty. The limit of 3 counts bytes, so that the minus sign "−", three bytes
// in UTF-8, still passes as a lone sign. At size 64 such a sign is 39 wide, and 55 with its room.
Figure symbol(const std::string& sign, double size) {
    constexpr double room = 8;
    // A lone sign is narrower than the letters that a label makes room for.
    const Figure drawn = sign.size() <= 3 && !std::isdigit(static_cast<unsigned char>(sign.back()))
                             ? Figure(text(sign, size, {std::ceil(0.6 * size), std::ceil(1.15 * size)}))
                             : label(sign, size);
    return padded(drawn, {drawn.size.width + 2 * room, 0});
}

// Terms are split at spaces, so signs and numbers must stand apart. For "3 + [4] = 7" the balance
// goes 3, 7, 0. Without "=" nothing is checked.
Figure numberSentence(const std::string& terms) {
    std::vector<Figure> parts;
    int balance = 0;  // What the left side comes to, less the right side.
    int side = 1;
    int sign = 1;
    std::istringstream words(terms);
    for (std::string term; words >> term;) {
        if (term == "+" || term == "-" || term == "=") {
            if (term == "=") side = -1;
            // "=" sets the sign back to plus, so that a minus on the left doesn't carry over to
            // the right side.
            sign = term == "-" ? -1 : 1;
            parts.push_back(symbol(term == "-" ? "−" : term, numberSize));
            continue;
        }
        const bool asked = term.starts_with('[');
        // `stoi` stops at the closing bracket, so "4]" reads as 4.
        const int value = std::stoi(term.substr(asked ? 1 : 0));
        balance += side * sign * value;
        parts.push_back(asked ? blank(value) : Figure(label(term, numberSize)));
    }
    if (side < 0 && balance != 0) throw std::runtime_error(terms + " is false");
    return row(parts, 4);
}

CardTable::CardTable(Page& page, const std::vector<Blank>& blanks, Cards cards)
    : cards_(std::move(cards)), answers_(blanks.size()) {
    // With an `areaOrder` of 1, 0 the figure's first blank becomes area 1 and its second area 0.
    // The answers are stored by area, not by their place in the figure.
    for (std::size_t k = 0; k < blanks.size(); ++k) {
        const int index = cards_.areaOrder.empty() ? static_cast<int>(k) : cards_.areaOrder.at(k);
        answers_.at(index) = blanks[k].answer;
        page.add(area(blanks[k].edge).named(areaName(index)).at(blanks[k].place));
    }

    std::vector<Figure> shown;
    // A card is named by its index in `numbers`, not by its place in the tray, so sorting or
    // shuffling leaves the names alone.
    for (const int index : offered()) {
        const auto face = cards_.faces.find(cards_.numbers[index]);
        shown.emplace_back(card(face == cards_.faces.end() ? std::string() : face->second)
                               .named(numbered(cards_.prefix, index)));
    }
    const int count = static_cast<int>(shown.size());
    // Each card takes 92 + 14, and one more gap closes the row. Rows are counted first and then
    // filled evenly: if 12 fit, 14 cards make two rows of 7, not 12 and 2.
    const int mostPerRow = static_cast<int>((cards_.room.width - cardGap) / (cardSize.width + cardGap));
    const int rows = (count + mostPerRow - 1) / mostPerRow;
    const Figure tray = inTray(grid(shown, (count + rows - 1) / rows, {cardGap, cardGap}));
    page.place(tray, cards_.room);
    // On the plate, in the margin past the last card.
    trayEnd_ = cards_.room.centre() + Point{(tray.size.width - cardGap) / 2, 0};
    // A withheld card keeps its name on the page, but has no plate and can't be touched.
    for (const int index : cards_.withheld)
        page.add(clip({cardText().hidden()}).named(numbered(cards_.prefix, index)));
}

std::vector<int> CardTable::offered() const {
    auto indexes = upTo(0, static_cast<int>(cards_.numbers.size()) - 1);
    std::erase_if(indexes, [&](int index) { return contains(cards_.withheld, index); });
    // The numbers 1 to 5 get the keys 23, 46, 16, 39, 9 and so lie as 5, 3, 1, 4, 2. Equal keys
    // keep the order of their indexes.
    std::ranges::stable_sort(indexes, {}, [&](int index) {
        // Multiples taken round a prime are jumbled, and the same on every run.
        return cards_.shuffled ? cards_.numbers[index] * 23 % 53 : cards_.numbers[index];
    });
    return indexes;
}

std::string CardTable::areaName(int index) const {
    return cards_.areaNames.empty() ? numbered(cards_.areaPrefix, index) : cards_.areaNames.at(index);
}

Moves CardTable::laying(const Board& board) const { return laying(board, false); }

Moves CardTable::reaching(const Board& board) const { return laying(board, true); }

// Makes exactly one move for each number, even for one that no card shows, because the count of
// moves so far is the index of the next area.
Moves CardTable::laying(const Board& board, bool reachingForMissing) const {
    auto waiting = offered();
    Moves moves;
    for (const int number : board) {
        const std::string to = areaName(static_cast<int>(moves.size()));
        const auto next =
            std::ranges::find(waiting, number, [&](int index) { return cards_.numbers[index]; });
        if (next != waiting.end()) {
            moves.push_back(drag(numbered(cards_.prefix, *next), to));
            // A used card goes to the back instead of being removed: two cards that show 5 are
            // taken in turn, and a single one can still fill several boxes.
            std::rotate(next, next + 1, waiting.end());
        } else if (reachingForMissing) {
            moves.push_back(drag(trayEnd_, to));
        } else {
            throw std::runtime_error("no card shows " + std::to_string(number));
        }
    }
    return moves;
}

Moves CardTable::nearMiss() const {
    for (const int index : offered()) {
        // A number that is no answer at all surely differs from the last answer, so the changed
        // board can't equal the solution.
        if (contains(answers_, cards_.numbers[index])) continue;
        Board board = answers_;
        board.back() = cards_.numbers[index];
        return laying(board);
    }
    // An empty box may count as 0, so the one left empty is the one with the largest answer.
    Moves moves = solution();
    // Moves and answers share their order, so the position of the largest answer is also that of
    // its move. Answers 1, 3, 2 lose the second move.
    moves.erase(moves.begin() + (std::ranges::max_element(answers_) - answers_.begin()));
    return moves;
}

Page cardPage(const CardQuestion& question) {
    Page page{.sentence = question.sentence};
    const Rect& cards = question.cards.room;
    // Cards that reach up into the board shorten its frame, and the figure's room is then cut to
    // the shortened frame, so this must come first.
    if (cards.y < layout::board.bottom()) page.boardFrame.height = cards.y - boardMargin - layout::board.y;
    Rect room = layout::work;
    room.height = std::min(room.bottom(), page.boardFrame.bottom() - boardMargin) - room.y;
    const CardTable table(page, page.place(question.figure, room), question.cards);

    page.cheers(table.solution());
    page.fails(table.nearMiss());
    for (const Board& board : question.alsoRight) page.cheers(table.laying(board));
    // Look-alikes may hold numbers that no card shows, on which `laying` would throw.
    for (const Board& board : question.lookAlikes) page.fails(table.reaching(board));
    return page;
}

Page answersAloneFail(Page page, int boxes) {
    const Moves& laying = page.trials.front().moves;
    Moves answers;
    // For sums of 3 boxes this takes the moves 2, 5, 8 and so on, counted from 0.
    for (std::size_t k = boxes - 1; k < laying.size(); k += boxes) answers.push_back(laying[k]);
    page.fails(answers);
    return page;
}

void judgeTogether(Page& page, const CardTable& table, const Moves& otherWork) {
    page.cheers(otherWork + table.solution());
    page.fails(otherWork + table.nearMiss());
    // Leaves out the last move of `otherWork`, which must therefore have at least one.
    page.fails(Moves(otherWork.begin(), otherWork.end() - 1) + table.solution());
}

Page freeCardPage(const CardQuestion& question) {
    Page page = cardPage(question);
    // Keeps the solution's moves as a trial of free play, and drops the trials that judge.
    page.trials = {{Trial::Outcome::Play, page.trials.front().moves}};
    return page;
}

}  // namespace volume
