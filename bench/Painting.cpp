/*
 * Measures the painter on a bitmap in memory: opening pages, dragging, drawing, a still screen and
 * turning texts. Most measurements set up a Studio, change its course by clicks, moves or ticks,
 * and time the painting that follows. Where a fixed limit in milliseconds would say little, the
 * limit is a multiple of another figure taken in the same run, such as a full repaint or a plain
 * copy of the frame.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "Measuring.h"
#include "desktop/Bitmap.h"
#include "desktop/Painter.h"
#include "desktop/Typesetter.h"

namespace bench {
namespace {

using stage::Point;
using tests::Screen;

// A course with its painter and its frame. All three last as long as the Studio, so a paint has to
// deal only with what has changed since the one before, unless the painter is invalidated.
struct Studio {
    tests::Course course;
    // It waits for every drawing, so that what is measured is the whole of it.
    desktop::Painter painter{std::chrono::minutes(1)};
    desktop::Bitmap frame{screenWidth, screenHeight};

    // Gives the number of parts that were repainted, which measureStillScreen adds up.
    std::size_t paint() { return painter.paint(course.stage(), frame.canvas()).size(); }

    // Without invalidate() each run after the first would find the frame up to date and measure
    // next to nothing.
    double fullRepaint(int runs) {
        return typicalTime(runs, [&] {
            painter.invalidate();
            paint();
        });
    }
};

double plainCopy() {
    desktop::Bitmap from(screenWidth, screenHeight);
    desktop::Bitmap to(screenWidth, screenHeight);
    // The stride counts any padding at the end of a row. Both bitmaps have the same size, so one
    // number of bytes fits both.
    const auto bytes = static_cast<std::size_t>(from.canvas().stride) * screenHeight;
    return typicalTime(200, [&] { std::memcpy(to.canvas().pixels, from.canvas().pixels, bytes); });
}

void measureEveryPage() {
    constexpr double frameTime = 1000.0 / 30;
    Studio studio;
    std::vector<double> openings;
    std::pair<double, std::string> slowest;
    std::pair<double, std::string> busiest;
    const auto clickAndPaint = [&](const stage::Action& click) {
        click();
        studio.paint();
    };
    const auto open = [&](const stage::Action& click) {
        // The click and its paint are timed together, as the wait that a user would notice.
        openings.push_back(millisecondsOf([&] { clickAndPaint(click); }));
        const std::string& page = studio.course.activity().root().movie().path;
        // Pairs compare by time first and by path only if the times are equal. The pair copies the
        // path, which belongs to a page that the next click may close.
        slowest = std::max(slowest, {openings.back(), page});
        // These repaints come after the opening has been timed and don't count in it.
        busiest = std::max(busiest, {studio.fullRepaint(15), page});
    };
    // The other clicks are painted too, though not timed; otherwise the next opening would have to
    // paint their changes as well.
    tour(studio.course, open, clickAndPaint);

    report("opening an activity, median", median(openings), frameTime, "ms", "one frame");
    report("opening the slowest, " + slowest.second, slowest.first, 2 * frameTime, "ms", "two frames");
    reportAgainst("full repaint of the busiest, " + busiest.second, busiest.first, 10,
                  "a plain copy of the frame", plainCopy());
}

/// One move of the pointer along a wide figure of eight, painted.
double pointerStep(Studio& studio, const Screen& page, int runs, bool ticks) {
    // The phase carries on from call to call, so that the pointer goes on along its path instead
    // of jumping back to the start.
    static double phase = 0;
    return typicalTime(runs, [&] {
        phase += 0.013;
        // The pointer stays within x from 160 to 1760 and y from 215 to 855, and moves at most
        // about 10 pixels a step in either direction.
        page.moveTo({960 + 800 * std::sin(phase), 535 + 320 * std::sin(2.31 * phase)});
        if (ticks) studio.course.tick();
        studio.paint();
    });
}

void measureDragging() {
    Studio studio;
    const Screen cards = studio.course.open(23, "game5");
    // Taken before the card is picked up, as the reference for the steps: each may take a fifth of
    // it.
    const double repaint = studio.fullRepaint(100);
    cards.press("btn3");
    reportAgainst("one step of dragging a card", pointerStep(studio, cards, 500, false), 0.2,
                  "a full repaint", repaint);
    cards.release();

    const Screen beads = studio.course.open(4, "game2");
    // Lays the copies out in 30 columns and 20 rows, from btn0, btn1 and btn2 in turn: copy 31 is
    // a btn1 and goes to column 1, row 1, at (159, 225). The one held afterwards is the 600th.
    for (int copy = 0; copy < 599; ++copy)
        beads.drag("btn" + std::to_string(copy % 3),
                   Point{100.0 + copy % 30 * 59, 190.0 + copy / 30 % 20 * 35});
    beads.press("btn2");
    report("the same among 600 copies", pointerStep(studio, beads, 500, false), 2, "ms", "");
}

void measureDrawing() {
    Studio studio;
    const Screen board = studio.course.open(19, "game5");
    const auto stroke = [&](int segments) {
        // The stroke starts where the pointer is, so no long line leads to its first segment.
        board.press(studio.course.stage().pointer().position());
        const double time = pointerStep(studio, board, segments, true);
        board.release();
        return time;
    };
    // Brings the pointer onto its path before the first press.
    pointerStep(studio, board, 1, true);
    stroke(10);
    // Has to be timed before the long stroke, since it stands for a board that is still almost
    // empty.
    const double early = stroke(51);
    stroke(10'000);
    reportAgainst("a frame of the drawing board after 10,000 segments", stroke(51), 2, "one after 10", early);
}

void measureStillScreen() {
    Studio studio;
    studio.course.open(23, "game1");
    // Paints what the opening has changed, so that the count starts from a finished frame.
    studio.paint();
    std::size_t parts = 0;
    for (int frame = 0; frame < 300; ++frame) {
        studio.course.tick();
        parts += studio.paint();
    }
    // The limit is 0: a single part repainted without need shows as missed.
    report("parts repainted in 300 frames of a still screen", static_cast<double>(parts), 0, "", "");
}

/// A frame of a movie whose children each turn a full circle in 360 frames, as a grid of 6 by 4 on the
/// stage if there are many; `child` is the keys of each but the turn.
double turningFrame(const std::string& child, int count = 1) {
    const std::string turn = R"("keys": [{"frame": 1, "rotation": 0}, {"frame": 360, "rotation": 360}])";
    std::vector<std::string> children;
    for (int index = 0; index < count; ++index) {
        // A single child turns in the middle. In the grid, index 7 is in column 1, row 1, at (480,
        // 405).
        const Point at =
            count == 1 ? Point{960, 540} : Point{160.0 + 320 * (index % 6), 135.0 + 270 * (index / 6)};
        children.push_back(R"({"x": )" + std::to_string(at.x) + R"(, "y": )" + std::to_string(at.y) +
                           R"(, "frames": 360, "children": [{)" + child + ", " + turn + "}]}");
    }
    tests::Playground ground(tests::movieOf(children));
    desktop::Painter painter;
    desktop::Bitmap frame{screenWidth, screenHeight};
    // The first paint is not timed, so what is prepared once for a picture or a text is left out.
    painter.paint(ground.player.stage(), frame.canvas());
    return typicalTime(count == 1 ? 200 : 60, [&] {
        ground.player.tick();
        painter.paint(ground.player.stage(), frame.canvas());
    });
}

void measureTurningText() {
    std::string emoji;
    for (const char* one : {"🐦", "🦉", "💬", "👉", "💨", "🪺", "🐸", "🌼", "🍎", "🐟"}) emoji += one;
    // Each emoji takes 4 bytes in UTF-8, so the ten make 40, and 4,000 bytes are 100 rounds or
    // 1,000 emoji.
    std::string text;
    while (text.size() < 4'000) text += emoji;
    // The text runs far below its box, so the picture takes the size of its ink.
    const stage::TextStyle style{.box = {900, 900}, .size = 60};
    const stage::Rect ink = desktop::Typesetter().set(text, style)->box();
    // The ink is measured at the typesetter's own font size; this factor brings it to the size of
    // the style.
    const double toStage = style.size / desktop::Typesetter::fontSize;
    // The picture gets the same width and height as the ink, so that both turn over an equal area.
    const std::string picture = R"("picture": "box.svg", "width": )" + std::to_string(ink.width * toStage) +
                                R"(, "height": )" + std::to_string(ink.height * toStage);
    const std::string lettering = R"("text": ")" + text + R"(", "size": 60, "width": 900, "height": 900)";
    reportAgainst("a frame of a turning text of 1,000 emoji", turningFrame(lettering), 1.5,
                  "a turning picture of its size", turningFrame(picture));
    // As many as a movie's texts may add up to, each as long as one may be.
    reportAgainst("a frame of 24 turning texts of 1,000 emoji", turningFrame(lettering, 24), 1,
                  "24 turning pictures of their size", turningFrame(picture, 24));
}

}  // namespace

// Each measurement sets up its own stage and painter, so none finds drawings left by another.
void measurePainting() {
    measureEveryPage();
    measureDragging();
    measureDrawing();
    measureStillScreen();
    measureTurningText();
}

}  // namespace bench
