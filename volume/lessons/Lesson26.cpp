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

Lesson lesson26() {
    return {.title = "The calendar",
            .emblem = "📅",
            .objectives = "find days, weeks and months on the calendar.",
            .theme = {Landscape::Meadow, colour::blue},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
