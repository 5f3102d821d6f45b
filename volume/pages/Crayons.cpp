#include "pages/Crayons.h"

#include "kit/Motion.h"
#include "kit/Things.h"

namespace volume {
namespace {

/// A plate with a crayon of each of `colors`, side by side.
Node crayonButton(const std::vector<Color>& colors, bool chosen) {
    const Color color = colors.front();
    const Paint plate{.fill = chosen ? lighter(color) : colour::white,
                      .stroke = chosen ? darker(color) : colour::grey,
                      .width = chosen ? 9.0 : 3.0};
    Node button = clip({box({116, 116}, plate)});
    const auto count = static_cast<double>(colors.size());
    const double length = (chosen ? 120 : 100) - 14 * (count - 1);
    for (std::size_t k = 0; k < colors.size(); ++k)
        button.children.push_back(
            crayon(colors[k], length).at({34 * (static_cast<double>(k) - (count - 1) / 2), 0}));
    return button;
}

}  // namespace

Moves addGateCrayon(Page& page, Point place, const std::vector<Color>& colors, bool pointedAt) {
    // The player makes a clip of this class look pressed when the pointer goes down on it, and up again
    // when it is let go over it. Pressed, the crayon lets the pointer through to an unseen twin beneath it
    // that is no part of the class, so it is never let go over: once taken, it shows as chosen, as the gate
    // stays open. The twin has the crayon's shape, so that every tap that presses the crayon ends on it
    // and so is a tap on `color0`.
    const Node resting = crayonButton(colors, false);
    const Node looks = flipbook({resting, crayonButton(colors, true).untouchable()});
    page.add(clip({resting.faded(0), clip({looks.named("bg")}).ofClass("btn_Color0_2").named("crayon")})
                 .named("color0")
                 .as(Node::Role::Touchable)
                 .at(place));
    // A restart leaves the gate open, and the crayon chosen.
    page.outlivesRestart.push_back("color0");
    if (pointedAt) page.add(wandering(emoji("👉", 96), 24, 30).untouchable().at(place - Point{150, 0}));
    return {tap("color0")};
}

Node afterTheCrayon(const Node& hint) {
    constexpr int alone = 120;
    return appearingAfter(hint, alone);
}

Figure palette(const std::vector<Color>& colors, const std::string& prefix, double gap) {
    std::vector<Figure> buttons;
    for (const Color color : colors) {
        const Node button = flipbook({crayonButton({color}, false), crayonButton({color}, true)});
        buttons.emplace_back(
            button.named(numbered(prefix, static_cast<int>(buttons.size()))).as(Node::Role::Touchable));
    }
    return row(buttons, gap);
}

}  // namespace volume
