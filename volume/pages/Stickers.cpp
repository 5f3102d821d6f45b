/*
 * Builds a board with a box of stickers that are dragged out onto it. One list of stickers is made
 * from the drawings, the page's own words and the landscape's pictures, and a sticker's index in
 * it names its button and its class. The panel's layout, the board and the moves that lay stickers
 * all go by that index, so they must be given the same Stickers. Pictures, numbers and signs are
 * grouped only in where they lie, which leaves the indices alone.
 */
#include "pages/Stickers.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "kit/Motion.h"

namespace volume {
namespace {

constexpr double sizeOnBoard = 150;
constexpr double sizeInPanel = 80;
/// A sticker's slot in the panel, and the room between slots and around them.
constexpr double slot = 80;
constexpr double pitch = 92;
constexpr double margin = 14;
/// The panel hangs between the sentence and the buttons at the bottom, so that nothing it covers is needed
/// while it is open, and it keeps off the screen's edge.
constexpr Rect room{1380, layout::board.y, layout::screen.width - 16 - 1380,
                    layout::tray.y - 12 - layout::board.y};
// Cut down to whole rows, with the margin taken off at both ends. The search for a layout goes by
// these two limits.
constexpr int mostRows = static_cast<int>((room.height - 2 * margin) / pitch);
constexpr int mostColumns = static_cast<int>((room.width - 2 * margin) / pitch);

// Words parted by spaces, the likeliest to be used first, since the list is cut off when the board
// has enough. Where a list runs over several literals each but the last ends in a space, or two
// pictures would join into one word.
const char* thingsOf(Landscape landscape) {
    const std::map<Landscape, const char*> things{
        {Landscape::Meadow,
         "🌼 🦋 🐝 🐞 🌷 🐰 🐌 🐦 🌻 🍄 🌳 🌈 🐛 🍓 🦔 🐭 "
         "🌹 🍀 🪁 ☀️ 🏡 🐜 🌸 🍯 🐱 🐶"},
        {Landscape::Pond,
         "🐸 🦆 🐟 🐢 🪷 🦋 🦩 🐌 🐥 🦦 🌳 🌿 🐊 🐞 🛶 🌼 "
         "🦫 🐦 ☀️ 🌈 🍄"},
        {Landscape::Beach, "🦀 ⭐ 🐚 🐠 ⛵ 🌴 ⛱️ 🥥 🐬 🍉 🪣 🐢"},
        {Landscape::Sea,
         "🐠 🐟 🐙 🦀 🐡 🐬 🐳 🦑 🐢 🦐 ⭐ 🐚 🦞 🦈 🪸 ⚓ "
         "🤿 🧜 💎 🌿 🪨"},
        {Landscape::Forest,
         "🐿️ 🌰 🍄 🐦 🦊 🦔 🦉 🦌 🐻 🐰 🌲 🌳 🍁 🍎 🫐 🐌 "
         "🦋 ⛺ 🐗 🦝 🪵"},
        {Landscape::Farm,
         "🐄 🐑 🐷 🐔 🐥 🥚 🐴 🐐 🦆 🐶 🐈 🚜 🥕 🌽 🍎 🌻 "
         "🌳 🧺"},
        {Landscape::Snow,
         "🐧 🐟 ⛄ 🧤 🧣 🛷 🦌 🦭 🌲 🦉 🦊 ⛸️ 🎿 🐻 🧦 🎩 "
         "🏔️ 🐳 🛖 🧥 ☕ 🐰"},
        {Landscape::Night,
         "⭐ 🚀 🛸 👽 🌙 🌍 🪐 🤖 🛰️ ☄️ 🔭 🌟 🌕 👾 🦉 ⛺ "
         "🦇 🏰 🎆 🐺 🌲 🔥"},
        {Landscape::Town,
         "🎈 🚗 🚌 🚲 🚂 🚃 🚕 🚒 🚑 🚚 🛴 🚦 🌳 🐕 🐈 👧 "
         "👦 👮 🍦 🪁 ⚽ 🧸 🚁 ✈️ 🏠 🏪 ⛲ 🌷 🐦 🎁 ☀️"},
        {Landscape::Room,
         "🧸 ⚽ 🚗 🎈 🎳 🥁 🪀 🎲 🤖 🚂 🐈 🐶 📚 🪴 🛋️ 🪑 "
         "🖼️ ⏰ 🎸 🎁 🧩 🖍️"}};
    return things.at(landscape);
}

Node sticker(const std::string& word) {
    // In UTF-8 a first byte with its high bit set begins a character beyond ASCII, which is taken
    // for an emoji. Digits and plain signs have it clear and are written on a tile.
    const bool isEmoji = (word.front() & 0x80) != 0;
    if (isEmoji) return emoji(word, sizeOnBoard);
    // Only the drawn text gets the longer minus. The word stays "-", which is what a search for
    // the sticker must ask for.
    return clip({box({sizeOnBoard, sizeOnBoard},
                     {.fill = lighter(colour::yellow, 0.55), .stroke = colour::orange, .width = 6}, 32),
                 text(word == "-" ? "−" : word, 96, {sizeOnBoard, sizeOnBoard})});
}

/// Pictures come first, then the numbers from the least, then the signs, each kind on rows of its own.
int kindOf(const std::string& word) {
    // The empty word of a drawing is caught first, since it has no front to look at.
    if (word.empty() || (word.front() & 0x80) != 0) return 0;
    return std::isdigit(static_cast<unsigned char>(word.front())) != 0 ? 1 : 2;
}

struct Sticker {
    std::string word;  ///< Empty for a drawing.
    Node face;
};

// All drawings are taken, then words until there are `count` stickers. Without drawings, a count
// of 12 and three own words leave nine places for the landscape's pictures.
std::vector<Sticker> allOf(const Stickers& stickers) {
    std::vector<Sticker> all;
    for (const Node& drawing : stickers.drawn) all.push_back({"", drawing});
    std::set<std::string> taken;
    // The space keeps the last own word apart from the landscape's first.
    std::istringstream words(stickers.own + ' ' + thingsOf(stickers.landscape));
    for (std::string word; std::ssize(all) < stickers.count && words >> word;) {
        // A word that comes twice is taken once, so a picture listed by the page isn't repeated
        // from the landscape.
        if (taken.insert(word).second) all.push_back({word, sticker(word)});
    }
    if (std::ssize(all) < stickers.count)
        throw std::runtime_error(numbered("too few stickers for a board of ", stickers.count));
    return all;
}

/// Where each sticker lies in the panel, by its number, and the panel's size.
std::pair<std::vector<Point>, Size> slotsFor(const std::vector<Sticker>& all) {
    std::vector<std::vector<int>> kinds(3);
    for (int index = 0; index < std::ssize(all); ++index) kinds.at(kindOf(all[index].word)).push_back(index);
    // Sorted by value, as text would put "10" before "9".
    std::ranges::stable_sort(kinds[1], {}, [&all](int index) { return std::stoi(all[index].word); });
    // Takes the fewest columns whose rows fit. With three columns, 12 pictures, 5 numbers and 2
    // signs need 4 + 2 + 1 = 7 rows.
    for (int columns = 1; columns <= mostColumns; ++columns) {
        std::vector<Point> places(all.size());
        int row = 0;
        for (const auto& kind : kinds) {
            for (int k = 0; k < std::ssize(kind); ++k) {
                // The half leads to the middle of the slot: the first is at 14 + 46 = 60, and the
                // next at 152.
                places[kind[k]] =
                    Point{margin + pitch * (k % columns + 0.5), margin + pitch * (row + k / columns + 0.5)};
            }
            // Rounds up, so that 5 in three columns take (5 + 2) / 3 = 2 rows and the next kind
            // starts on a fresh one. A kind without stickers takes none.
            row += (std::ssize(kind) + columns - 1) / columns;
        }
        if (row <= mostRows) return {places, {2 * margin + pitch * columns, 2 * margin + pitch * row}};
    }
    throw std::runtime_error(numbered("too many stickers for the panel: ", static_cast<int>(all.size())));
}

}  // namespace

Moves layingStickers(const Stickers& stickers, const std::vector<std::string>& words, Point first,
                     double step) {
    const std::vector<Sticker> all = allOf(stickers);
    Moves moves;
    for (const std::string& word : words) {
        const auto found = std::ranges::find(all, word, &Sticker::word);
        if (found == all.end()) throw std::runtime_error("no sticker shows " + word);
        // The moves made so far count the steps: the first word goes to `first`, the third to two
        // steps beyond. The list holds drags alone, without a tap on `btnMenu`.
        const Point to = first + Point{step * static_cast<double>(moves.size()), 0};
        moves.push_back(drag(numbered("panelHost/btn", static_cast<int>(found - all.begin())), to));
    }
    return moves;
}

Page stickerBoard(const Stickers& stickers) {
    const std::vector<Sticker> all = allOf(stickers);
    const auto [places, size] = slotsFor(all);
    // Held to the right of the room, so a panel with fewer columns leaves more of the board free.
    const Rect panel{room.right() - size.width, room.y, size.width, size.height};

    // The host stays at (0, 0), where the player's scrolling would put it, and holds the panel in its place.
    Node host = clip({clip({box(size, {.fill = colour::cream}, 28)}).named("bg").at(panel.centre())})
                    .named("panelHost");
    const Paint empty{
        .fill = lighter(colour::orange, 0.72), .stroke = lighter(colour::orange, 0.45), .width = 3};
    int index = 0;
    for (const auto& [word, face] : all) {
        // Makes the longer side 150 once the copy's scale is applied. At a scale of 2, a face 300
        // by 100 is shrunk by 150 / 300 / 2 = 0.25 to 75, and doubled it is 150.
        const double fit =
            sizeOnBoard / std::max(face.extent().width, face.extent().height) / stickers.copyScale;
        // A thin sticker is picked up anywhere in its slot, and one that runs out leaves its slot empty.
        const double whole = sizeOnBoard / stickers.copyScale;
        const Node source =
            clip({box({whole, whole}, {.fill = colour::white}).faded(0), face.at({}).scaled(fit)})
                .ofClass(numbered("sticker", index));
        const Point place = Point{panel.x, panel.y} + places.at(index);
        // The slot goes in before its sticker, so that it lies beneath, and is untouchable so that
        // it takes no drag.
        host.children.push_back(box({slot + 8, slot + 8}, empty, 20).untouchable().at(place));
        // Undoes the board size in favour of the panel's: at a copy scale of 2 the factor is 2 *
        // 80 / 150, which brings the 75 of a fitted face to 80.
        host.children.push_back(source.scaled(stickers.copyScale * sizeInPanel / sizeOnBoard)
                                    .named(numbered("btn", index))
                                    .as(Node::Role::Touchable)
                                    .at(place));
        ++index;
    }

    Page page{.sentence = "Open the box, and " + stickers.task,
              .board = false,
              .rotate = stickers.turning,
              .outlivesRestart = {"panelHost"}};
    page.add(host);
    // The frame lies over the stickers, so it must let taps through to them.
    page.add(clip({box(size, {.stroke = colour::orange, .width = 8}, 28)})
                 .named("menu")
                 .untouchable()
                 .at(panel.centre()));
    page.add(clip({box(size, {})}).named("mcCover").hidden().at(panel.centre()));
    page.add(clip({disc(128, {.fill = colour::cream, .stroke = colour::orange, .width = 8}),
                   swaying(emoji("🎁", 88))})
                 .named("btnMenu")
                 .at(layout::rotateButton - Point{stickers.turning ? 150.0 : 0.0, 4}));

    Moves moves{tap("btnMenu")};
    const std::vector<Point> spots{{330, 720}, {620, 800}, {900, 690}, {1170, 780}};
    // The last sticker is left for a drag of its own, so the end of the list is tried too: of 12
    // stickers the trial lays 0 to 3 and then 11, and of three it lays 0, 1 and 2. There must be
    // at least one.
    for (int k = 0; k < std::min(stickers.count - 1, 4); ++k)
        moves.push_back(drag(numbered("panelHost/btn", k), spots[k]));
    moves.push_back(drag(numbered("panelHost/btn", stickers.count - 1), Point{1140, 520}));
    if (stickers.turning) moves.push_back(tap("btnRotate"));
    page.plays(moves);
    return page;
}

}  // namespace volume
