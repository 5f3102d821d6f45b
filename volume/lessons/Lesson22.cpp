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

Lesson lesson22() {
    return {.title = "Sums up to 10",
            .emblem = "🚂",
            .objectives = "add and take away with all the numbers up to ten.",
            .theme = {Landscape::Town, colour::green},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
