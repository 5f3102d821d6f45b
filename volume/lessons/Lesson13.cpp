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

Lesson lesson13() {
    return {.title = "Taking from 6",
            .emblem = "🎈",
            .objectives = "take some away from six, and see how many are left.",
            .theme = {Landscape::Town, colour::red},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
