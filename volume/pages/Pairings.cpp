/*
 * Builds each page twice over in one pass: as named nodes on the board, and as the taps and drags
 * that solve it. A move finds its node by name, such as "a1" or "b3", so the numbering in the
 * layout and in the moves must stay in step. Right plays go to `cheers` and near misses to
 * `fails`, and some misses are made by altering the right moves after these have been handed over.
 */
#include "pages/Pairings.h"

#include <algorithm>
#include <array>

#include "kit/Buttons.h"
#include "pages/Sums.h"

namespace volume {
namespace {

/// The player draws a line between the items' positions, so each has its position on a dot at its inner edge.
void addSide(Page& page, const std::vector<LinkItem>& side, const std::string& prefix, double y,
             double outwards) {
    // Purple and orange, which no counter on these pages is.
    const Color color = outwards < 0 ? colour::purple : colour::orange;
    std::vector<Figure> faces;
    faces.reserve(side.size());
    for (const LinkItem& item : side) faces.push_back(item.face);
    const Size face = largest({space(largest(faces)), space({130, 130})});
    const Size plate{face.width + 36, face.height + 48};

    // A tall plate moves inwards, to stay on the board.
    y = std::clamp(y, layout::work.y + plate.height, layout::work.bottom() - plate.height);
    const auto places = cells({layout::work.x, y, layout::work.width, 0}, static_cast<int>(side.size()), 1);
    for (std::size_t k = 0; k < side.size(); ++k) {
        // `outwards` is -1 for the top side and 1 for the bottom, so the plate lies wholly beyond
        // the node's position and the disc sits on the edge that faces the other side.
        const Point middle{0, outwards * plate.height / 2};
        page.add(clip({box(plate, {.fill = lighter(color, 0.85), .stroke = color}).at(middle),
                       side[k].face.asClip().untouchable().at(middle), disc(30, solid(color))})
                     .named(numbered(prefix, side[k].index))
                     .as(Node::Role::Touchable)
                     .at(places[k]));
    }
}

Node numberPiece(int number) { return cardFace(number).ofClass(numbered("mc", number)); }

}  // namespace

// The sides need at least two matching pairs and one that differs: the plays at the end read the
// wrong link, and give the first right link alone as an unfinished answer.
Page twoSidesPage(const std::string& sentence, const std::vector<LinkItem>& top,
                  const std::vector<LinkItem>& bottom) {
    Page page{.sentence = sentence, .intro = Page::Intro::Cued, .joinsPositions = true};
    addSide(page, top, "a", 450, -1);
    addSide(page, bottom, "b", 640, 1);
    // Below and to the left of the first dot along the top, clear of the lines that run down from it.
    page.add(pointingHand(page.positionOf(numbered("a", top.front().index)), {-80, 60}));

    Moves right;
    Moves turned;
    Moves wrong;
    // With the values 5, 6, 7 on both sides, indexed from 1, `right` becomes a1 b1, a2 b2, a3 b3.
    // `turned` puts each new link in front with its taps exchanged, giving b3 a3, b2 a2, b1 a1.
    // `wrong` keeps the last pair that differs, here a3 b2.
    for (const LinkItem& upper : top) {
        for (const LinkItem& lower : bottom) {
            const Moves link{tap(numbered("a", upper.index)), tap(numbered("b", lower.index))};
            if (upper.value == lower.value) {
                page.joined.emplace_back(numbered("a", upper.index), numbered("b", lower.index));
                right = right + link;
                turned = Moves{link[1], link[0]} + turned;
            } else {
                wrong = link;
            }
        }
    }
    page.cheers(right);
    page.cheers(turned);
    // A wrong link, and every right one whose items it leaves free.
    Moves nearMiss = wrong;
    // A link is two moves, hence the step. In the example above only a1 b1 shares no item with a3
    // b2, so the play is a3 b2, a1 b1.
    for (auto link = right.begin(); link != right.end(); link += 2) {
        if (link[0].from != wrong[0].from && link[1].from != wrong[1].from)
            nearMiss = nearMiss + Moves(link, link + 2);
    }
    page.fails(nearMiss);
    page.fails(Moves(right.begin(), right.begin() + 2));
    return page;
}

Page looseCardsPage(const std::string& sentence, const Figure& figure, const std::vector<int>& numbers) {
    Page page{.sentence = sentence, .intro = Page::Intro::Cued};
    Moves moves;
    for (const Blank& blank : page.place(figure)) {
        const std::string target = numbered("b", static_cast<int>(moves.size()) + 1);
        page.add(emptyBox().at(blank.place));
        page.add(numberPiece(blank.answer).named(target).untouchable().at(blank.place));
        // Cards are numbered by their place in `numbers`: with 4, 7, 2 an answer of 7 is dragged
        // from a2. Each answer must be among them, and `find` stops at the first match.
        moves.push_back(drag(
            numbered("a", static_cast<int>(std::ranges::find(numbers, blank.answer) - numbers.begin()) + 1),
            target));
    }
    std::vector<Figure> cards;
    for (const int number : numbers)
        cards.emplace_back(numberPiece(number)
                               .named(numbered("a", static_cast<int>(cards.size()) + 1))
                               .as(Node::Role::Touchable));
    page.place(inTray(row(cards, 30)), layout::tray);

    page.cheers(moves);
    page.fails(Moves(moves.begin(), moves.end() - 1));
    // Needs three blanks or more, and different answers in the second and third, or the exchange
    // would still be right.
    std::swap(moves[1].to, moves[2].to);
    page.fails(moves);
    return page;
}

Page divingPage(const std::string& sentence, const std::vector<std::string>& sums,
                const std::vector<int>& answers) {
    Page page{.sentence = sentence, .intro = Page::Intro::Cued};
    const Node water = box({400, 230}, {.fill = lighter(colour::blue, 0.65), .stroke = colour::blue}, 100);
    std::vector<Figure> ponds;
    std::vector<int> waiting = answers;
    Moves moves;
    for (const std::string& terms : sums) {
        const LinkItem sum = sumItem(0, terms);
        const Figure question = column({sumPicture(terms, "🐟", "🐸", {.size = 76}), sum.face});
        const int number = static_cast<int>(ponds.size()) + 1;
        const Node swimmer =
            emoji("🦆", 130).during(2, 14).keyed({{.frame = 2, .x = 100, .y = -70}, {.frame = 14, .y = 0}});
        const Node pond =
            clip({water, question.asClip().during(1, 1),
                  label(terms + numbered(" = ", sum.value), 40).at({-70, 0}).during(2, 14), swimmer});
        // Each pond has a class of its own, which ends in its answer.
        const std::string className = numbered(std::string{'m', static_cast<char>('k' + number)}, sum.value);
        ponds.emplace_back(
            pond.lasting(14, {1, 14}).cueing(2, popSound()).ofClass(className).named(numbered("b", number)));

        // Each sum takes the first duck still waiting with its value, which is then set to 0 so
        // that an equal sum gets another. With answers 7, 5, 7 the first sum of 7 takes a1 and the
        // second a3. Each sum needs a duck of its own, and no answer may be 0.
        const auto duck = std::ranges::find(waiting, sum.value);
        moves.push_back(
            drag(numbered("a", static_cast<int>(duck - waiting.begin()) + 1), numbered("b", number)));
        *duck = 0;
    }
    std::vector<Figure> ducks;
    for (const int answer : answers) {
        const Node duck = clip({emoji("🦆", 150), cardFace(answer).scaled(0.8).at({20, 36})})
                              .ofClass(numbered("mc", answer));
        ducks.emplace_back(
            duck.named(numbered("a", static_cast<int>(ducks.size()) + 1)).as(Node::Role::Touchable));
    }
    page.place(column({grid(ponds, 3, {90, 24}), row(ducks, 80)}, 40));

    page.cheers(moves);
    moves[1].to = moves[0].to;  // A second duck for a pond that has one.
    page.fails(moves);
    return page;
}

Page columnsOfNinePage(const std::string& sentence) {
    constexpr int count = 8;
    // The tap in `via` is on the button that `pageHost` names "_next", so the two names must
    // agree.
    Page page{.sentence = sentence, .sounds = {{"s_b2", spoken(sentence)}}, .via = Moves{tap("_next")}};
    const auto place = [](const std::string& name, Color color) {
        return clip({emptyBox(color)}).named(name);
    };
    std::vector<Figure> bonds;
    std::array<std::vector<Figure>, 2> cards;
    Moves rising;
    Moves falling;
    Moves bothWays;
    Moves repeating;
    for (int k = 1; k <= count; ++k) {
        // Any eight columns that make 9 without a number twice in a row are right, so nothing colours the
        // nine to part them.
        const Figure nine = group({9, "🟣"}, {.size = 48, .perRow = 3});
        bonds.push_back(column({nine, place(numbered("d", k), colour::blue), label("+", 48),
                                place(numbered("c", k), colour::orange)},
                               6));
        cards[0].emplace_back(numberPiece(k).named(numbered("b", k)).as(Node::Role::Touchable));
        cards[1].emplace_back(numberPiece(k).named(numbered("b", count + k)).as(Node::Role::Touchable));

        const auto lay = [&](int upper, int lower, int column) {
            return Moves{drag(numbered("b", upper), numbered("d", column)),
                         drag(numbered("b", lower), numbered("c", column))};
        };
        // Cards b1 to b8 show 1 to 8, and b9 to b16 show them again. For k = 3 the partner is b14,
        // which shows 6, and 3 + 6 = 9. Over the loop each of the sixteen cards is laid once.
        const int partner = 2 * count + 1 - k;
        rising = rising + lay(k, partner, k);
        falling = falling + lay(k, partner, count + 1 - k);
        // 1 + 8 and then 8 + 1, 2 + 7 and then 7 + 2, and so on.
        const int pair = std::min(k, 9 - k);
        // Pair p fills columns 2p - 1 and 2p: k = 2 goes to column 3, and k = 7, also of pair 2,
        // to column 4.
        bothWays = bothWays + lay(k, partner, 2 * pair - (k == pair ? 1 : 0));
        // Only the first column is turned over, with the 8 of b16 on top, and k = 8 later lays b8
        // on top of the last. Every column still makes 9, so the repeated number alone makes this
        // play fail.
        repeating = repeating + (k == 1 ? lay(partner, k, k) : lay(k, partner, k));
    }
    page.place(column({sheet(bonds, count, 18), inTray(column({row(cards[0], 20), row(cards[1], 20)}))}, 20));
    page.cheers(rising);
    page.cheers(falling);
    page.cheers(bothWays);
    // 8 + 1 in the first column as well as in the last.
    page.fails(repeating);
    return page;
}

Page pageHost() {
    Page page{.intro = Page::Intro::None, .board = false, .restart = false};
    page.add(button(Icon::Right).named("_next").at(layout::nextButton));
    page.add(button(Icon::Left).named("_prev").at(layout::prevButton));
    page.plays({tap("_next"), tap("_prev")});
    return page;
}

}  // namespace volume
