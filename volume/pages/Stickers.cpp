#include "pages/Stickers.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "kit/Motion.h"

namespace volume {
namespace {

constexpr double sizeOnBoard = 150;
constexpr double sizeInPanel = 84;
constexpr double pitch = 100;
constexpr double railWidth = 56;
/// The panel shows through the whole height of the screen.
constexpr Rect panel{1684, 0, 236, layout::screen.height};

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
    const bool isEmoji = (word.front() & 0x80) != 0;
    if (isEmoji) return emoji(word, sizeOnBoard);
    return clip({box({sizeOnBoard, sizeOnBoard},
                     {.fill = lighter(colour::yellow, 0.55), .stroke = colour::orange, .width = 6}, 32),
                 text(word == "-" ? "−" : word, 96, {sizeOnBoard, sizeOnBoard})});
}

std::vector<Node> allOf(const Stickers& stickers) {
    std::vector<Node> all = stickers.drawn;
    std::set<std::string> taken;
    std::istringstream words(stickers.own + ' ' + thingsOf(stickers.landscape));
    for (std::string word; std::ssize(all) < stickers.count && words >> word;) {
        if (taken.insert(word).second) all.push_back(sticker(word));
    }
    if (std::ssize(all) < stickers.count)
        throw std::runtime_error(numbered("too few stickers for a board of ", stickers.count));
    return all;
}

/// The panel's ground, with a rail of arrows to drag it by if it is longer than the screen.
Node panelGround(double height) {
    Svg ground({panel.width, height});
    ground.rect(Rect::centred({panel.width, height}), {.fill = colour::cream});
    if (height > panel.height) {
        const double x = (railWidth - panel.width) / 2;
        ground.rect({-panel.width / 2, -height / 2, railWidth, height},
                    {.fill = lighter(colour::orange, 0.4)});
        for (const Point middle : cells({x, -height / 2, 0, height}, 1, static_cast<int>(height / 200))) {
            for (const double side : {-1.0, 1.0}) {
                ground.polygon({middle + Point{-15, side * 10}, middle + Point{15, side * 10},
                                middle + Point{0, side * 34}},
                               {.fill = colour::white});
            }
        }
    }
    return clip({ground.picture()}).named("bg").at({panel.width / 2, height / 2});
}

}  // namespace

Page stickerBoard(const Stickers& stickers) {
    const int columns = stickers.count > 10 ? 2 : 1;
    const int rows = (stickers.count + columns - 1) / columns;
    const double height = std::max(panel.height, pitch * rows + 40);
    const double overhang = height - panel.height;
    const double rail = overhang > 0 ? railWidth : 0;
    const double used = std::min(height - 40, 1.6 * pitch * rows);
    const auto places = cells({rail, (height - used) / 2, panel.width - rail, used}, columns, rows);

    Node host = clip({panelGround(height)}).named("panelHost").at({panel.x, panel.y});
    int index = 0;
    for (const Node& face : allOf(stickers)) {
        const double fit =
            sizeOnBoard / std::max(face.extent().width, face.extent().height) / stickers.copyScale;
        const Node source = clip({face.at({}).scaled(fit)}).ofClass(numbered("sticker", index));
        host.children.push_back(source.scaled(stickers.copyScale * sizeInPanel / sizeOnBoard)
                                    .named(numbered("btn", index))
                                    .as(Node::Role::Touchable)
                                    .at(places.at(index)));
        ++index;
    }

    Page page{.sentence = "Open the box, and " + stickers.task,
              .board = false,
              .rotate = true,
              .outlivesRestart = {"panelHost"}};
    page.add(host);
    page.add(clip({box({8, panel.height}, {.fill = colour::orange}, 0)})
                 .named("menu")
                 .untouchable()
                 .at({panel.x - 3, panel.centre().y}));
    page.add(clip({box({panel.width, panel.height}, {})}).named("mcCover").hidden().at(panel.centre()));
    page.add(clip({disc(128, {.fill = colour::cream, .stroke = colour::orange, .width = 8}),
                   swaying(emoji("🎁", 88))})
                 .named("btnMenu")
                 .at(layout::rotateButton - Point{150, 4}));

    Moves moves{tap("btnMenu")};
    const std::vector<Point> spots{{330, 720}, {620, 800}, {900, 690}, {1170, 780}};
    for (int k = 0; k < std::min(stickers.count - 1, 4); ++k)
        moves.push_back(drag(numbered("panelHost/btn", k), spots[k]));
    if (overhang > 0) moves.push_back(drag(Point{panel.x + rail / 2, 1000}, Point{panel.x, -overhang}));
    page.plays(moves + Moves{drag(numbered("panelHost/btn", stickers.count - 1), Point{1440, 680}),
                             tap("btnRotate")});
    return page;
}

}  // namespace volume
