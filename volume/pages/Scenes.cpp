/*
 * Builds free pages from a Scene: its children become the page's root, its buttons go into the
 * tray, and the trial taps each button in turn. A scene page is an exploration page with the
 * restart switched off afterwards. The larger builders further down fill in a Scene and pass it
 * through one of these two, and the small helpers make the faces, sounds and clouds that such
 * scenes are put together from.
 */
#include "pages/Scenes.h"

#include <algorithm>
#include <array>

#include "kit/Motion.h"

namespace volume {

Page explorationPage(const Scene& scene) {
    Page page{.sentence = scene.sentence,
              .intro = scene.intro,
              .board = scene.board,
              .root = clip(scene.children),
              .sounds = scene.sounds,
              .narrations = scene.narrations,
              .outlivesRestart = scene.outlivesRestart};
    // Set after the scene's sounds are copied in, so it replaces a sound that the scene itself
    // calls `sond`.
    page.sounds["sond"] = popSound();

    std::vector<Figure> buttons;
    Moves moves;
    for (const Node& face : scene.buttons) {
        buttons.emplace_back(tapTarget(face));
        // Each tap gets 2500 to play out before the next one comes.
        moves = moves + Moves{tap(face.name), wait(2500)};
    }
    if (!buttons.empty()) {
        const Figure tray = row(buttons, 28);
        page.place(tray, layout::tray);
        // The hand stands 84 to the left of the tray's left edge, and is untouchable so that it
        // takes no tap meant for something else.
        page.add(wandering(emoji("👉", 90), 20, 30)
                     .untouchable()
                     .at(layout::tray.centre() - Point{tray.size.width / 2 + 84, 0}));
    }
    // A scene without buttons still gets a trial, which only waits.
    page.plays(moves.empty() ? Moves{wait(2000)} : moves);

    // Must come after the tray is placed, because it looks for the buttons among the root's
    // children and needs their final positions. A name in `alsoTapped` that no child has is passed
    // over.
    for (Node& button : page.root.children) {
        const auto found = scene.alsoTapped.find(button.name);
        if (found == scene.alsoTapped.end()) continue;
        const Rect area = found->second;
        const Node unseen = box({area.width, area.height}, {.fill = colour::white}).faded(0);
        // The unseen box becomes part of the button, so its place is counted from the button: with
        // the button at (700, 950) and the area's middle at (1000, 700) it goes to (300, -250). It
        // is faded to 0 rather than hidden, as it has to take taps.
        button = button.with(unseen.at(area.centre() - button.position()));
        // A trial of its own for each area, which taps the place and not the name.
        page.plays({tap(area.centre())});
    }
    return page;
}

Page scenePage(const Scene& scene) {
    Page page = explorationPage(scene);
    page.restart = false;
    return page;
}

Node words(const std::string& name, const std::string& writing) {
    // The size is counted in bytes: "10" is written at 72, and "2 + 3", with five, at 60.
    return label(writing, writing.size() > 3 ? 60 : 72).named(name).as(Node::Role::Touchable);
}

Node picture(const std::string& name, const std::string& glyph) {
    return emoji(glyph, 88).named(name).as(Node::Role::Touchable);
}

Node tapTarget(const Node& face) {
    // Yellow and raised, so that no caption is taken for a button.
    const Size plate{std::max(120.0, face.extent().width + 32), 110};
    const Color edge = darker(colour::orange, 0.12);
    // The edge lies 12 lower than the plate, which gives the raised look. The face gives up its
    // name and position to the whole button, so that the name is borne once and the position isn't
    // counted twice.
    return clip({box(plate, {.fill = edge, .stroke = edge, .width = 5}, 36).at({0, 6}),
                 box(plate, {.fill = lighter(colour::yellow, 0.55), .stroke = edge, .width = 5}, 36)
                     .at({0, -6}),
                 face.named("").at({0, -6})})
        .named(face.name)
        .as(Node::Role::Touchable)
        .at(face.position());
}

Figure lively(Figure things) {
    int index = 0;
    // The last argument runs through 40, 47, 54 and 61 and then starts again, so neighbours don't
    // move in step.
    for (Node& thing : things.parts) thing = bobbing(thing, 10, 40 + 7 * (index++ % 4));
    return things;
}

Sound ambience(double pitch) {
    Sound sound;
    for (const double start : {0.2, 0.45, 2.1, 3.8, 4.05, 4.3}) {
        sound.notes.push_back(
            {.start = start, .length = 0.18, .hertz = pitch, .glidesTo = pitch * 1.3, .loudness = 0.07});
    }
    // A silent note at 6 makes the sound last beyond its final audible note, which ends at 4.48,
    // so that a loop has a rest in it.
    sound.notes.push_back({.start = 6, .loudness = 0});
    return sound;
}

std::vector<Node> driftingClouds() {
    // The player puts a cloud back at x 0, so it is drawn to the left of its position, and drifts into view.
    const Node cloud = clip({emoji("☁️", 170).at({-90, 0})}).untouchable();
    return {cloud.named("c1").at({400, 220}), cloud.named("c2").at({900, 250}),
            cloud.named("c3").at({1400, 210}), cloud.named("c4").at({1900, 260})};
}

Page slideApartPage(const std::string& sentence, const std::vector<std::string>& glyphs, bool restart,
                    bool dotFaces) {
    constexpr double size = 140;
    // The player slides a pair until its `b` is at x 1200, so they part by twice the distance from there.
    constexpr double pivotX = 1320;
    Scene scene{.sentence = sentence, .intro = Page::Intro::Cued, .board = true};
    Moves moves;
    // Counts the rows. It is 0 when the row's glyph is fetched and 1 straight after, and from then
    // on it is both the row's number and how many things stand in the left part. At least four
    // glyphs are needed, or at() throws.
    int first = 0;
    for (const Point middle : cells({400, 180, 1300, 710}, 1, 4)) {
        const Figure line = lineOf({5, glyphs.at(first++)}, size);
        std::array<Node, 2> sides;
        for (int k = 0; k < 5; ++k) {
            // Both parts are placed at the pivot, so each thing's own x has the pivot taken off
            // again. The row's middle is at 1050, which makes the shift 1050 + 80 - 1320 = -190,
            // and on the screen the line is centred on 1130.
            sides.at(k < first ? 0 : 1)
                .children.push_back(
                    line.parts[k].at(line.parts[k].position() + Point{middle.x + 80 - pivotX, 0}));
        }
        const std::string hotspot = numbered("a", first);
        scene.children.push_back(sides[0].named(numbered("b", first)).at({pivotX, middle.y}));
        scene.children.push_back(sides[1].named(numbered("c", first)).at({pivotX, middle.y}));
        const auto dots = [](int count, Color color) {
            return row(std::vector<Figure>(count, disc(32, solid(color))), 6);
        };
        const Node face = dotFaces ? row({dots(first, colour::green), dots(5 - first, colour::orange)}, 24)
                                         .asClip()
                                         .named(hotspot)
                                   : words(hotspot, std::to_string(first) + numbered(" and ", 5 - first));
        // Added as a plain child beside its row and not through the scene's buttons, so no tray is
        // made.
        scene.children.push_back(tapTarget(face).at({290, middle.y}));
        moves = moves + Moves{tap(hotspot), wait(600)};
    }
    Page page = restart ? explorationPage(scene) : scenePage(scene);
    // Replaces the trial that the page builder made, which only waits because the scene lists no
    // buttons.
    page.trials = {{Trial::Outcome::Play, moves}};
    return page;
}

Page jumpingSumScene(const std::string& sentence, const Things& first, const Things& second,
                     const Things& extra) {
    const auto jumpers = [](const std::string& name, const Things& things, double size, Point place) {
        return onDemand(hopping(lineOf(things, size))).named(name).at(place);
    };
    const std::string sum = std::to_string(first.count) + numbered(" + ", second.count) +
                            numbered(" = ", first.count + second.count);
    constexpr double size = 170;
    constexpr Point left{600, 720};
    constexpr Point right{1420, 720};
    // The animals answer as the first button does: a child told to tap the frog taps a frog in the pond.
    const double from = left.x - lineOf(first, size).size.width / 2 - 20;
    const double to = right.x + lineOf(second, size).size.width / 2 + 20;
    Scene scene{.sentence = sentence,
                .children = {jumpers("b1", first, size, left), jumpers("b2", second, size, right),
                             caption(sum, 120).named("c1").at({960, 380})},
                .buttons = {picture("a1", first.glyph), words("a2", "?")},
                .alsoTapped = {{"a1", {from, left.y - size / 2 - 20, to - from, size + 40}}},
                .intro = Page::Intro::Cued,
                .sounds = {{"s_qw", ambience(300)}}};
    // With the default `extra` the count is expected to be 0, and no `b3` is made.
    if (extra.count > 0) scene.children.push_back(jumpers("b3", extra, 90, {360, 420}));
    return scenePage(scene);
}

}  // namespace volume
