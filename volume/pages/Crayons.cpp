#include "pages/Crayons.h"

#include "kit/Motion.h"
#include "kit/Things.h"

namespace volume {
namespace {

Node crayonButton(Color color, bool chosen) {
    const Paint plate{.fill = chosen ? lighter(color) : colour::white,
                      .stroke = chosen ? darker(color) : colour::grey,
                      .width = chosen ? 9.0 : 3.0};
    return clip({box({116, 116}, plate), crayon(color, chosen ? 120 : 100)});
}

}  // namespace

Moves addGateCrayon(Page& page, Point place) {
    const Node looks = flipbook({crayonButton(colour::red, false), crayonButton(colour::red, true)});
    // The player makes a clip of this class look pressed while the pointer is down on it.
    page.add(clip({looks.named("bg")})
                 .ofClass("btn_Color0_2")
                 .named("color0")
                 .as(Node::Role::Touchable)
                 .at(place));
    page.add(wandering(emoji("👉", 96), 24, 30).untouchable().at(place - Point{150, 0}));
    return {tap("color0")};
}

Figure palette(const std::vector<Color>& colors, const std::string& prefix) {
    std::vector<Figure> buttons;
    for (const Color color : colors) {
        const Node button = flipbook({crayonButton(color, false), crayonButton(color, true)});
        buttons.emplace_back(
            button.named(numbered(prefix, static_cast<int>(buttons.size()))).as(Node::Role::Touchable));
    }
    return row(buttons, 24);
}

}  // namespace volume
