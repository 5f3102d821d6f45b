/*
 * Blends two packed RGB colours channel by channel.
 */
#include "kit/Colours.h"

#include <cmath>

namespace volume {

Color mixed(Color from, Color to, double share) {
    Color result = 0;
    for (const int shift : {16, 8, 0}) {
        // Keep `share` within 0 to 1, or a channel can leave 0 to 255 and spill into its
        // neighbours. White taken 0.25 towards black gives 191.25, so 0xBF.
        const double channel = std::lerp(from >> shift & 0xFF, to >> shift & 0xFF, share);
        result |= static_cast<Color>(std::lround(channel)) << shift;
    }
    return result;
}

}  // namespace volume
