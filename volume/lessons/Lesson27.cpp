#include "lessons/Lessons.h"

namespace volume {
namespace {

Page scene() {
    // to come
    return {};
}

Page exploration() {
    // to come
    return {};
}

Page stickers() {
    // to come
    return {};
}

std::vector<Page> games() {
    // to come
    return {};
}

std::vector<Page> practice() {
    // to come
    return {};
}

}  // namespace

Lesson lesson27() {
    return {.title = "Count and chart",
            .emblem = "📊",
            .objectives = "count things, and show how many on a chart.",
            .theme = {Landscape::Farm, colour::teal},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
