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

Lesson lesson25() {
    return {.title = "Tens and ones",
            .emblem = "🧮",
            .objectives = "count in tens and ones.",
            .theme = {Landscape::Room, colour::teal},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
