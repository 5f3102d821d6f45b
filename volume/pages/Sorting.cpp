/*
 * Makes a sorting page on which a thing's index is also its set of features, one to a bit. The
 * page is laid out first, because the winning and losing moves are worked out from where the two
 * boxes ended up. Every single feature is accepted as the rule, with its two sides in either box.
 */
#include "pages/Sorting.h"

#include <array>

#include "pages/Mosaics.h"

namespace volume {

Node featureShape(int features, double size) {
    const Color color = (features & 1) != 0 ? colour::blue : colour::red;
    // Features 5, which is 1 + 4, gives a small blue square.
    const double across = (features & 4) != 0 ? size / 2 : size;
    return ((features & 2) != 0 ? roundTile(across, color) : rectangleTile({across, across}, color)).filled();
}

Page anyFeaturePage(const std::string& sentence, const std::string& prefix, const std::vector<Node>& things,
                    const std::vector<int>& order) {
    const int count = static_cast<int>(things.size());
    const auto bin = [](const std::string& name) {
        return clip({box({800, 400},
                         {.fill = lighter(colour::brown, 0.7), .stroke = colour::brown, .width = 10}, 40)})
            .named(name)
            .as(Node::Role::Touchable);
    };
    std::vector<Figure> loose;
    loose.reserve(order.size());
    for (const int index : order)
        loose.emplace_back(clip({things.at(index)}).named(numbered(prefix, index)).as(Node::Role::Touchable));

    Page page{.sentence = sentence};
    page.place(column({row(loose, 70), row({bin("area0"), bin("area1")}, 100)}, 70));

    const auto sorting = [&](const auto& sideOf) {
        // Each box has room for exactly half the things. The count must be a power of two, or some
        // split is uneven and at() throws.
        const auto places = cells({-380, 0, 760, 0}, count / 2, 1);
        std::array<int, 2> filled{};
        Moves moves;
        for (int index = 0; index < count; ++index) {
            const int side = sideOf(index) ? 1 : 0;
            moves.push_back(drag(numbered(prefix, index),
                                 page.positionOf(numbered("area", side)) + places.at(filled.at(side)++)));
        }
        return moves;
    };
    // Eight things give the features 1, 2 and 4, and so six winning sortings.
    for (int feature = 1; feature < count; feature *= 2) {
        page.cheers(sorting([&](int index) { return (index & feature) != 0; }));
        page.cheers(sorting([&](int index) { return (index & feature) == 0; }));
    }
    // Two even halves, but by no one feature.
    page.fails(sorting([](int index) { return (index & 1) != (index >> 1 & 1); }));
    return page;
}

}  // namespace volume
