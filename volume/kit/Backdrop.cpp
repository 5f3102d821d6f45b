#include "kit/Backdrop.h"

#include "kit/Layout.h"
#include "kit/Svg.h"

namespace volume {

Node backdrop(const Theme& theme) {
    const Size size{layout::screen.width, layout::screen.height};
    return Svg(size)
        .rect(Rect::centred(size), {.fill = lighter(theme.accent)})
        .rect({-size.width / 2, horizon - size.height / 2, size.width, size.height}, {.fill = lighter(colour::green, 0.45)})
        .picture()
        .at(layout::screen.centre());
}

}  // namespace volume
