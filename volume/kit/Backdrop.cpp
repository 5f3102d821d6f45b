/*
 * Draws the landscape behind a page as one vector picture, tinted by the theme's accent.
 * `backdrop` looks up the painter for the theme's landscape, and the painter chains calls on a
 * shared `Scenery`, each of which adds shapes to the same `Svg`. Later shapes cover earlier ones,
 * so painters work from the sky to the foreground. `picture` closes the drawing and must come
 * last.
 */
#include "kit/Backdrop.h"

#include "kit/Layout.h"
#include "kit/Svg.h"

namespace volume {
namespace {

constexpr double width = layout::screen.width;
constexpr double height = layout::screen.height;
constexpr Color grass = 0xA5DB86;
constexpr Color sand = 0xF8E3AE;

/// The pieces that landscapes are made of, in screen coordinates.
class Scenery {
public:
    // Moves the origin from the centre to the upper left corner, so that the painters can use
    // screen coordinates: on a screen of 1920 by 1080 the shift is -960, -540. The group stays
    // open until `picture` closes it.
    Scenery() {
        svg.markup("<g transform=\"translate(" + decimal(-width / 2) + ' ' + decimal(-height / 2) + ")\">");
    }

    // Adds the closing tag, so it may be called once, after all shapes. The picture is then placed
    // by its centre.
    Node picture() { return svg.markup("</g>").picture().at(layout::screen.centre()); }

    // The lower colour is reached at 55 percent of the height, which is 594 of 1080, and fills the
    // rest. The gradient has a fixed id, so a scene takes one sky, and it must be drawn first
    // since it covers everything.
    Scenery& sky(Color top, Color bottom) {
        svg.markup(R"(<linearGradient id="sky" x2="0" y2="1"><stop stop-color=")" + hex(top) +
                   R"("/><stop offset=".55" stop-color=")" + hex(bottom) + R"("/></linearGradient>)");
        // The longer delimiter is needed because the text itself holds a bracket followed by a
        // quote, which would end a plain raw string.
        svg.markup(R"svg(<rect width="1920" height="1080" fill="url(#sky)"/>)svg");
        return *this;
    }

    Scenery& fairSky(Color accent) {
        sky(0x9FD8F7, mixed(0xE9F8FF, accent, 0.1));
        svg.circle({1700, 270}, 92, {.fill = 0xFFF3B0, .opacity = 0.6})
            .circle({1700, 270}, 64, {.fill = 0xFFE070});
        return cloud({230, 260}, 1).cloud({1380, 210}, 0.7).cloud({700, 200}, 0.55);
    }

    // `at` is the middle of the base's upper edge. The corner radius of 28 is half the base's
    // height of 56, so the ends are round at any scale.
    Scenery& cloud(Point at, double scale) {
        const Paint white{.fill = colour::white};
        svg.rect({at.x - 120 * scale, at.y, 240 * scale, 56 * scale}, white, 28 * scale)
            .circle({at.x - 42 * scale, at.y + 4 * scale}, 44 * scale, white)
            .circle({at.x + 28 * scale, at.y - 6 * scale}, 56 * scale, white);
        return *this;
    }

    /// Fills everything below a wavy line at `top`. A negative `swell` begins with a hollow.
    Scenery& band(double top, Color color, double swell = 0, int waves = 2) {
        // The curve reaches half of `swell`, since that is the height of its control point. With
        // 130 and three waves on a width of 1920, each wave is 640 long and the line goes 65 up,
        // 65 down and 65 up. `t` mirrors the control point, which makes hills and hollows
        // alternate. `waves` must be at least 1.
        const double step = width / waves;
        std::string data = "M0 " + decimal(top) + " q" + decimal(step / 2) + ' ' + decimal(-swell) + ' ' +
                           decimal(step) + " 0";
        for (int wave = 1; wave < waves; ++wave) data += " t" + decimal(step) + " 0";
        svg.path(data + " V" + decimal(height) + " H0 Z", {.fill = color});
        return *this;
    }

    // Three bands from back to front, the far one palest. Each fills down to the lower edge, so
    // another order would hide the ridges behind.
    Scenery& hills(Color color) {
        return band(horizon - 70, lighter(color, 0.45), 130, 3)
            .band(horizon - 20, color, -36)
            .band(900, darker(color, 0.06), 40, 3);
    }

    // `foot` is the middle of the trunk's lower end, and `size` the full height: the upper circle
    // ends at 0.72 + 0.28 of it. A tree of 300 with its foot at 600 therefore reaches up to 300.
    Scenery& tree(Point foot, double size, Color leaves = 0x6DBE6A) {
        svg.rect({foot.x - size * 0.06, foot.y - size * 0.5, size * 0.12, size * 0.5},
                 {.fill = colour::brown}, 6)
            .circle({foot.x - size * 0.2, foot.y - size * 0.55}, size * 0.22, {.fill = darker(leaves, 0.08)})
            .circle({foot.x + size * 0.2, foot.y - size * 0.55}, size * 0.22, {.fill = darker(leaves, 0.08)})
            .circle({foot.x, foot.y - size * 0.72}, size * 0.28, {.fill = leaves});
        return *this;
    }

    Scenery& fir(Point foot, double size, Color needles) {
        svg.rect({foot.x - size * 0.04, foot.y - size * 0.2, size * 0.08, size * 0.2},
                 {.fill = colour::brown});
        for (const double tier : {0.0, 1.0, 2.0}) {
            // The tiers begin at 0.15, 0.37 and 0.59 of the size and are each 0.4 high, so they
            // overlap and the tip is at 0.99. They are drawn upwards, each lighter and narrower
            // than the one it partly covers.
            const double base = foot.y - size * (0.15 + 0.22 * tier);
            const double reach = size * (0.3 - 0.06 * tier);
            svg.polygon({{foot.x - reach, base}, {foot.x + reach, base}, {foot.x, base - size * 0.4}},
                        {.fill = lighter(needles, 0.08 * tier)});
        }
        return *this;
    }

    Scenery& flowers(Color petals) {
        // The places keep to the left and right, and leave the middle from 330 to 1330 free.
        for (const Point at : {Point{24, 880},
                               {150, 935},
                               {330, 1040},
                               {1330, 1045},
                               {1500, 940},
                               {1890, 860},
                               {70, 700},
                               {1830, 690}}) {
            for (const Point offset : {Point{-11, 0}, {11, 0}, {0, -11}, {0, 11}})
                svg.circle(at + offset, 9, {.fill = petals});
            svg.circle(at, 7, {.fill = colour::cream});
        }
        return *this;
    }

    /// A tuft of three blades: reeds, or seaweed.
    Scenery& tuft(Point foot, double size, Color color) {
        // The more a blade leans, the lower it ends: at a size of 200, a lean of 0.28 ends 56 to
        // the right and 153 up, while 0.03 goes almost straight up to 199. The control point lies
        // on the other side of the foot, which bends the blade outwards.
        for (const double lean : {-0.25, 0.03, 0.28}) {
            svg.path("M" + decimal(foot.x) + ' ' + decimal(foot.y) + " q" + decimal(-size * lean / 3) + ' ' +
                         decimal(-size / 2) + ' ' + decimal(size * lean) + ' ' +
                         decimal(-size * (1 - lean * lean * 3)),
                     pen(color, size / 12));
        }
        return *this;
    }

    Scenery& house(Point foot, Size size, Color walls, Color roof) {
        const double left = foot.x - size.width / 2;
        // `size` measures the walls alone. The roof adds 0.36 of the width on top, 75.6 for a
        // house 210 wide, and juts out by 14 on either side.
        const double top = foot.y - size.height;
        svg.rect({left, top, size.width, size.height}, {.fill = walls})
            .polygon({{left - 14, top}, {left + size.width + 14, top}, {foot.x, top - size.width * 0.36}},
                     {.fill = roof})
            .rect({foot.x - 20, foot.y - 62, 40, 62}, {.fill = roof}, 6);
        for (const double side : {-0.26, 0.26})
            svg.rect({foot.x + side * size.width - 18, top + 22, 36, 36}, {.fill = colour::white}, 6);
        return *this;
    }

    /// Dots spread evenly but irregularly above `bottom`: stars, snow or bubbles.
    Scenery& specks(int count, double bottom, double radius, const Paint& paint) {
        // Computed from `k` instead of drawn by chance, so a scene looks the same each time. The
        // first dot is at x = 743 and 37/101 of `bottom`, the second at 1486 and 47/101. As 743
        // and 1920 share no factor, no x returns within 1920 dots. The radius takes turns at 0.75,
        // 1 and 0.5 of the given one.
        for (int k = 1; k <= count; ++k) {
            svg.circle({k * 743 % 1920 * 1.0, bottom * (k * k * 37 % 101) / 101}, radius * (2 + k % 3) / 4,
                       paint);
        }
        return *this;
    }

    // Open to the painters, which add shapes of their own in the same coordinates.
    Svg svg{{width, height}};
};

void meadow(Scenery& scene, Color accent) {
    scene.fairSky(accent).hills(grass).tree({90, 600}, 300).tree({1840, 580}, 220).flowers(accent);
}

void pond(Scenery& scene, Color accent) {
    scene.fairSky(accent).hills(grass).tree({1830, 570}, 240);
    scene.svg.ellipse({960, 830}, {2000, 530}, {.fill = 0x9ADBF2, .stroke = 0xD5F1FA, .width = 14})
        .ellipse({230, 900}, {130, 44}, {.fill = 0x7CC77B})
        .ellipse({1720, 800}, {110, 38}, {.fill = 0x7CC77B});
    scene.tuft({50, 760}, 190, 0x5CAE62).tuft({1880, 930}, 170, 0x5CAE62);
}

void beach(Scenery& scene, Color accent) {
    // The white band and the sand have the same waves, 18 apart, so a strip of foam of even height
    // follows the water's edge.
    scene.fairSky(accent)
        .band(horizon - 110, 0x7FD0EC)
        .band(horizon - 26, colour::white, 22, 7)
        .band(horizon - 8, sand, 22, 7);
    scene.band(930, darker(sand, 0.04), 36, 3)
        .tuft({60, 800}, 120, 0x8FC97A)
        .tuft({1870, 740}, 100, 0x8FC97A);
}

void sea(Scenery& scene, Color accent) {
    scene.sky(0xB4ECF7, 0x79CBEA).band(horizon + 120, 0x6DC0E4, 70, 3).band(930, sand, 44, 4);
    scene.specks(26, 860, 15, {.fill = colour::white, .opacity = 0.35});
    scene.tuft({50, 960}, 320, 0x47AE8B)
        .tuft({1870, 960}, 280, 0x47AE8B)
        .tuft({170, 950}, 120, accent)
        .tuft({1760, 960}, 110, accent);
}

void forest(Scenery& scene, Color accent) {
    scene.sky(0xBDE7F2, 0xF1FAE4).cloud({1300, 210}, 0.7);
    // The firs stand 160 apart from edge to edge, and the remainder varies their height: 190, 243,
    // 226 and so on. Their feet are below the line of the next band, which hides them.
    for (int k = 0; k < 13; ++k) scene.fir({k * 160.0, horizon + 10}, 190.0 + k * 53 % 70, 0xAEDBB4);
    scene.band(horizon - 10, 0x9BD284, 20, 3).band(900, 0x8FC979, -40, 3);
    scene.fir({60, 700}, 480, 0x4FA76D).tree({1850, 690}, 460).flowers(accent);
}

void farm(Scenery& scene, Color accent) {
    scene.fairSky(accent).hills(0xB8DF87).house({150, horizon}, {210, 150}, 0xE9796B, 0xA9544B);
    const Paint wood{.fill = 0xFBF1DC};
    // The last post stands at 300 + 70 * 23 = 1910, and the rails run past the right edge, so the
    // fence seems to go on. The rails are drawn later and lie across the posts.
    for (int post = 0; post < 24; ++post) scene.svg.rect({300.0 + 70 * post, horizon - 72, 16, 76}, wood, 7);
    scene.svg.rect({280, horizon - 56, width, 11}, wood).rect({280, horizon - 26, width, 11}, wood);
    scene.tree({1840, 600}, 260).flowers(colour::yellow);
}

void snow(Scenery& scene, Color accent) {
    // The flakes come before the hills, which cover those that fall behind them.
    scene.sky(0xA9CFF2, mixed(0xE6F1FC, accent, 0.1)).specks(60, horizon, 8, {.fill = colour::white});
    scene.band(horizon - 80, 0xD6E6F7, 150, 3).band(horizon - 20, 0xF6FAFF, -36).band(900, 0xE4EEFA, 40, 3);
    scene.fir({70, 640}, 340, 0x62AF9B).fir({1860, 620}, 290, 0x62AF9B);
}

void night(Scenery& scene, Color accent) {
    scene.sky(0x3B468F, mixed(0x8F9BDD, accent, 0.25)).specks(70, horizon - 90, 5, {.fill = 0xFFF3B0});
    // A crescent made of two arcs between the same points: the outer one goes the long way round
    // with a radius of 72, the inner one returns the short way with 62.
    scene.svg.path("M1720 200 a72 72 0 1 0 62 104 a62 62 0 0 1 -62 -104 Z", {.fill = 0xFFF3B0});
    scene.band(horizon - 70, 0x8490D2, 130, 3).band(horizon - 20, 0xA7B1E6, -36).band(900, 0x9AA5DF, 40, 3);
}

void town(Scenery& scene, Color accent) {
    scene.fairSky(accent);
    const std::vector<Color> paints{colour::pink, colour::yellow, colour::teal, colour::orange,
                                    colour::purple};
    // Houses 170 wide stand 198 apart, and the gap of 28 is just what two roofs jut out, so the
    // eaves meet. The five paints come round twice, and the heights vary as 130, 177, 154 and so
    // on.
    for (int k = 0; k < 10; ++k) {
        const Color paint = paints[k % paints.size()];
        scene.house({70.0 + 198 * k, horizon}, {170, 130.0 + k * 47 % 70}, lighter(paint, 0.72),
                    lighter(paint, 0.42));
    }
    scene.band(horizon, 0xE3DED6).band(horizon + 26, 0xF1EDE6).band(925, grass);
}

void room(Scenery& scene, Color accent) {
    scene.sky(lighter(accent, 0.7), lighter(accent, 0.86))
        .specks(44, horizon - 50, 14, {.fill = colour::white, .opacity = 0.5});
    // The floor covers the white band from the horizon down, which leaves a skirting board 26
    // high.
    scene.band(horizon - 26, colour::white).band(horizon, 0xF0D3A6);
    for (int plank = 1; plank < 6; ++plank)
        scene.svg.rect({0, horizon + 88 * plank, width, 3}, {.fill = 0xE2BF8C});
    scene.svg.ellipse({960, 830}, {1640, 380},
                      {.fill = lighter(accent, 0.78), .stroke = lighter(accent, 0.5), .width = 14});
}

}  // namespace

Node backdrop(const Theme& theme) {
    const std::map<Landscape, void (*)(Scenery&, Color)> painters{
        {Landscape::Meadow, meadow}, {Landscape::Pond, pond},     {Landscape::Beach, beach},
        {Landscape::Sea, sea},       {Landscape::Forest, forest}, {Landscape::Farm, farm},
        {Landscape::Snow, snow},     {Landscape::Night, night},   {Landscape::Town, town},
        {Landscape::Room, room}};
    Scenery scene;
    // `at` throws for a landscape that has no painter, so a new one needs an entry in the map
    // above.
    painters.at(theme.landscape)(scene, theme.accent);
    return scene.picture();
}

}  // namespace volume
