#include "lessons/Lessons.h"
#include "pages/NumberCards.h"
#include "pages/Scenes.h"
#include "pages/Sharing.h"
#include "pages/Stickers.h"

namespace volume {
namespace {

Page scene() {
    return slideApartPage("Tap the numbers, and watch 5 part into two groups.", {"🦀", "⭐", "🐠", "🥥"},
                          false);
}

Page exploration() {
    return slideApartPage("Tap the numbers to find four ways of making 5.", {"🍉", "🐢", "⛵", "🐬"}, true);
}

Page stickers() {
    return stickerBoard(
        {.count = 8, .landscape = Landscape::Beach, .task = "make two groups that are 5 in all."});
}

std::vector<Page> games() {
    // to come
    return {};
}

std::vector<Page> practice() {
    std::vector<std::string> cards;
    for (const int number : upTo(1, 4))
        cards.insert(cards.end(), {numbered("a", number), numbered("b", number)});
    Page page = sharingPage("Share 5 crabs between the plates, and lay the numbers.", "🦀",
                            namesFrom("c", 1, 5), {1, 1, 2, 2, 3, 3, 4, 4}, cards);
    page.intro = Page::Intro::Cued;
    return {page};
}

}  // namespace

Lesson lesson07() {
    return {.title = "Making 5",
            .emblem = "🖐️",
            .objectives = "part five things into two groups.",
            .theme = {Landscape::Beach, colour::teal},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
