/*
 * Lays out the menu of one lesson: a heading with its emblem, number and title, four tiles for the
 * activities, and the buttons for going back and for the introduction. Tiles are named by their
 * order in the list, and an empty `host` inside `container` is added last, above the rest.
 */
#include "kit/Buttons.h"
#include "shell/Shell.h"

namespace volume {
namespace {

struct Entry {
    const char* glyph;
    const char* word;
    Color color;
};

Node entryTile(const Entry& entry) {
    // The dark box comes first and sits 10 lower, so it shows as a soft shadow under the tile.
    return clip({box({360, 380}, {.fill = colour::ink, .opacity = 0.15}, 56).at({0, 10}),
                 box({360, 380}, {.fill = lighter(entry.color, 0.8), .stroke = entry.color, .width = 10}, 56),
                 emoji(entry.glyph, 200).at({0, -44}), label(entry.word, 56).at({0, 122})});
}

}  // namespace

Node lessonMenu(const Lesson& lesson, int number) {
    const Paint paper{.fill = colour::white, .stroke = lesson.theme.accent, .width = 8};
    Node root = clip({backdrop(lesson.theme), box({1060, 200}, paper, 100).at({1030, 320}),
                      disc(290, paper).at({500, 320}), emoji(lesson.emblem, 200).at({500, 320}),
                      label(numbered("Lesson ", number), 40, darker(colour::grey)).at({1090, 266}),
                      text(lesson.title, 76, {860, 100}).at({1090, 344})});

    // The order matters: the first entry becomes a1 and the last a4. A fifth would need a further
    // cell and a higher loop bound.
    const std::vector<Entry> entries{{"👀", "Look", colour::blue},
                                     {"🔍", "Explore", colour::green},
                                     {"🎲", "Play", colour::orange},
                                     {"✏️", "Practise", colour::pink}};
    const auto places = cells({110, 540, 1700, 420}, 4, 1);
    for (int k = 0; k < 4; ++k)
        root.children.push_back(
            entryTile(entries[k]).named(numbered("a", k + 1)).as(Node::Role::Touchable).at(places[k]));

    return root.with(button(Icon::Home).named("btnBack").as(Node::Role::Touchable).at(layout::returnButton))
        .with(button(Icon::Speaker).named("mubiao").as(Node::Role::Touchable).at(layout::introButton))
        .with(clip({clip().named("host")}).named("container"));
}

}  // namespace volume
