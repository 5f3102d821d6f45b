/*
 * Turns drawn faces into tappable items and builds judged pages from them. Rings makes each item
 * and notes the tap that rings it, under wanted or unwanted, so all items must be made before the
 * page asks for its solution and near misses. The page then gets its winning and losing move
 * lists, each winning one beginning with the tap on the crayon.
 */
#include "pages/Ringing.h"

#include <algorithm>

#include "pages/Crayons.h"
#include "pages/Sums.h"

namespace volume {

Node Rings::item(int index, const Figure& face, bool wanted) {
    // The same name goes on the node and into the noted tap, so each index may be used only once
    // on a page.
    const std::string name = numbered("btn", index);
    (wanted ? wanted_ : unwanted_).push_back(tap(name));

    const Size size{face.size.width + margin, face.size.height + margin};
    const double radius = std::min({size.width / 2, size.height / 2, 80.0});
    // All but unseen, an unplated item's plate still takes a tap between its things.
    const Node plate =
        box(size,
            plated_ ? Paint{.fill = colour::white, .stroke = lighter(colour::grey, 0.4), .width = 3}
                    : Paint{.fill = colour::white, .opacity = 0.02},
            radius);
    return clip({plate, face.asClip(),
                 box(size, pen(colour::red, 10), radius).during(ringedFrame_, ringedFrame_)})
        .lasting(2, {1})
        .named(name)
        .as(Node::Role::Touchable);
}

std::vector<Moves> Rings::nearMisses() const {
    // Needs at least one wanted and one unwanted item, since neither list may be empty here.
    return {wanted_ + Moves{unwanted_.front()}, Moves(wanted_.begin(), wanted_.end() - 1)};
}

Page ringingPage(const std::string& sentence, const Figure& figure, const Rings& rings) {
    Page page{.sentence = sentence};
    page.place(figure);
    const Moves opening = addGateCrayon(page);
    page.cheers(opening + rings.solution());
    for (const Moves& miss : rings.nearMisses()) page.fails(opening + miss);
    // Until the crayon is tapped nothing takes a ring.
    page.fails(rings.solution());
    return page;
}

Page ringTheNumberPage(const std::string& sentence, const std::vector<NumberChoice>& questions) {
    Rings rings;
    // Runs on through all the questions, so that the second picture's numbers don't take the names
    // of the first's.
    int index = 0;
    std::vector<Figure> asked;
    for (const NumberChoice& question : questions) {
        std::vector<Figure> choices;
        for (const int number : question.numbers) {
            choices.emplace_back(rings.item(index++, padded(label(std::to_string(number), 60), {90, 90}),
                                            number == question.count));
        }
        asked.push_back(row({question.picture, grid(choices, 2, {16, 16})}, 16));
    }
    return ringingPage(sentence, sheet(asked, 2), rings);
}

}  // namespace volume
