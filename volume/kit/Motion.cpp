/*
 * Wraps a node in a clip whose timeline moves or fades it. The node goes to the origin inside,
 * where the keys act on it, and the clip takes over its old position. The drifting clips have no
 * stops and end on the pose they began with, so they repeat without a jump, while the fade stops
 * on its last frame.
 */
#include "kit/Motion.h"

#include <cmath>
#include <numbers>

namespace volume {
namespace {

/// Swings one number of `thing` smoothly from `rest` to `rest + reach` and back.
Node swinging(const Node& thing, std::optional<double> Key::*number, double rest, double reach, int period) {
    constexpr int steps = 8;
    std::vector<Key> keys;
    for (int step = 0; step <= steps; ++step) {
        // Integer division spreads nine keys from frame 1 to `period`: for 48 they include 1, 6,
        // 24 and 48. A period below 9 would put two keys on one frame.
        Key& key = keys.emplace_back(Key{.frame = 1 + (period - 1) * step / steps});
        // The cosine term runs from 0 to 1 at step 4 and back to 0, slowing at both ends.
        key.*number = rest + reach * (1 - std::cos(2 * std::numbers::pi * step / steps)) / 2;
    }
    return clip({thing.at({}).keyed(keys)}).lasting(period).at(thing.position());
}

}  // namespace

Node bobbing(const Node& thing, double height, int period) {
    return swinging(thing, &Key::y, 0, -height, period);
}

Node swaying(const Node& thing, double degrees, int period) {
    // Keys replace the node's rotation, so its own angle is built in: one turned by 10 and swaying
    // by 8 goes from 2 to 18 and back.
    return swinging(thing, &Key::rotation, thing.transform.rotation - degrees, 2 * degrees, period);
}

Node wandering(const Node& thing, double distance, int period) {
    return swinging(thing, &Key::x, 0, distance, period);
}

Node nudging(const Node& thing, Point reach, int period) {
    // Out and back in eight smooth steps.
    std::vector<Key> keys;
    for (int step = 0; step <= 8; ++step) {
        const double share = (1 - std::cos(std::numbers::pi * step / 4)) / 2;
        keys.push_back({.frame = 1 + (period - 1) * step / 8, .x = reach.x * share, .y = reach.y * share});
    }
    return clip({thing.at({}).keyed(keys)}).lasting(period).at(thing.position());
}

Node appearingAfter(const Node& thing, int wait) {
    constexpr int fade = 15;
    const int shown = wait + fade;
    // The last key sets alpha to 1 whatever the node's own alpha was. A `wait` above 1 keeps the
    // three key frames rising.
    return clip({thing.at({}).keyed(
                    {{.frame = 1, .alpha = 0}, {.frame = wait, .alpha = 0}, {.frame = shown, .alpha = 1}})})
        .lasting(shown, {shown})
        .at(thing.position());
}

}  // namespace volume
