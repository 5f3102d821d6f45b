#include "desktop/Painter.h"

#include <gtest/gtest.h>

#include <random>

#include "desktop/Bitmap.h"
#include "support/Player.h"

namespace tests {
namespace {

using decoding::PixelRect;
using desktop::Bitmap;
using stage::Color;

constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;
constexpr Color red = 0xFF0000;
constexpr Color blue = 0x0000FF;
constexpr Point middle{960, 540};
constexpr Size wholeStage{1920, 1080};
/// So that each screen shows every picture whole.
constexpr std::chrono::minutes patient{1};

/// A scene on a white ground, and a screen that follows it.
class Easel : public Playground {
public:
    explicit Easel(std::vector<std::string> children, int width = 1920, int height = 1080)
        : Playground(movieOf({clip("all", {}, onGround(std::move(children)))})), bitmap_(width, height) {
        screen["all/ground"].tint = white;
    }

    Clip& operator[](const std::string& path) const { return screen["all/" + path]; }
    Clip& all() const { return screen["all"]; }

    std::vector<PixelRect> paint() { return painter_.paint(player.stage(), bitmap_.canvas()); }
    void invalidate() { painter_.invalidate(); }
    Color at(int x, int y) const { return bitmap_.at(x, y); }

    /// Paints, and tells where the screen is other than white.
    PixelRect inkBox() {
        paint();
        return boxWhere([&](int x, int y) { return at(x, y) != white; });
    }

    /// Paints, and tells where the screen differs from what a new painter makes of the scene.
    PixelRect staleBox() {
        paint();
        Bitmap fresh(bitmap_.canvas().width, bitmap_.canvas().height);
        desktop::Painter(patient).paint(player.stage(), fresh.canvas());
        return boxWhere([&](int x, int y) { return at(x, y) != fresh.at(x, y); });
    }

private:
    static std::vector<std::string> onGround(std::vector<std::string> children) {
        children.insert(children.begin(), box("ground", middle, wholeStage));
        return children;
    }

    PixelRect boxWhere(const auto& holds) {
        const desktop::Canvas canvas = bitmap_.canvas();
        PixelRect found;
        for (int y = 0; y < canvas.height; ++y) {
            for (int x = 0; x < canvas.width; ++x) {
                if (holds(x, y)) found = found.united({x, y, 1, 1});
            }
        }
        return found;
    }

    Bitmap bitmap_;
    desktop::Painter painter_{patient};
};

std::string label(const std::string& text, int width) {
    return clip("label", middle,
                {R"({"name": "txt", "size": 100, "height": 125, "width": )" + std::to_string(width) +
                 R"(, "text": ")" + text + "\"}"});
}

std::string spinner(const std::string& name, Point at) {
    return clip(
        name, at,
        {ring(
             "wheel", {}, {300, 200},
             R"("keys": [{"frame": 1, "rotation": 0, "scaleX": 1}, {"frame": 9, "rotation": 80, "scaleX": 2}])"),
         box("blink", {}, {90, 90}, R"("from": 3, "to": 5)")},
        R"("frames": 9)");
}

TEST(Painter, PiecemealEqualsFromScratch) {
    const std::vector<std::string> texts{"", "7", "3 + 4 is seven", "🐸", "苹果"};
    for (const unsigned seed : {1, 2, 3}) {
        Easel easel({card("card", {500, 500}), card("twin", {560, 540}), ring("ring", {700, 500}, {500, 500}),
                     box("box", {900, 600}, {700, 400}), spinner("spinner", {1200, 400}),
                     clip("group", {600, 700}, {ring("a", {}), card("b", {60, 0})}), clip("pad"),
                     box("cover", middle, wholeStage, R"("visible": false)")},
                    333, 210);
        stage::Shape& shape = easel["pad"].addShape();
        std::vector<std::shared_ptr<Clip>> clips;
        for (const char* path :
             {"card", "twin", "ring", "box", "spinner", "group", "group/a", "group/b", "pad"}) {
            clips.push_back(easel[path].shared());
        }

        std::mt19937 random(seed);
        const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
        const auto anywhere = [&] { return Point{below(22000) / 10.0 - 140, below(13000) / 10.0 - 110}; };
        const auto anyColor = [&] { return static_cast<Color>(below(white)); };
        const std::vector<std::function<void(Clip&)>> changes{
            [&](Clip& clip) { clip.moveTo(anywhere()); },
            [&](Clip& clip) { clip.x += below(9); },
            [&](Clip& clip) { clip.setScale((below(12) - 3) / 3.0); },
            [&](Clip& clip) { clip.rotation = below(2) * below(360); },
            [&](Clip& clip) { clip.alpha = std::min(below(8) / 4.0, 1.0); },
            [&](Clip& clip) { clip.visible = below(4) > 0; },
            [&](Clip& clip) { clip.tint = below(2) ? std::optional(anyColor()) : std::nullopt; },
            [&](Clip& clip) {
                clip.glow = below(3) ? std::optional(stage::Glow{anyColor(), 60, 2}) : std::nullopt;
            },
            [&](Clip& clip) { easel.all().addChildAt(clip, 1 + below(clips.size())); },
            [&](Clip& clip) { easel.all().addChild(clip); },
            [&](Clip& clip) {
                if (clip.parent()) clip.parent()->removeChild(clip);
            },
            [&](Clip&) { easel.player.tick(); },
            [&](Clip&) { easel["cover"].visible = below(4) == 0; },
            [&](Clip&) { clips[below(2)]->textField("txt").text = texts[below(texts.size())]; },
            [&](Clip&) {
                shape.drawLine(anywhere(), anywhere(), {5.0 + below(40), anyColor()});
            },
            [&](Clip&) {
                const Point from = anywhere();
                below(5) ? shape.drawLine(from, from + Point{30, 20}, {25, anyColor()}) : shape.clear();
            },
        };
        for (int step = 0; step < 60; ++step) {
            for (int paints = 0; paints < 3; ++paints) {
                easel.paint();
                for (int count = below(3); count >= 0; --count)
                    changes[below(changes.size())](*clips[below(clips.size())]);
            }
            ASSERT_TRUE(easel.staleBox().isEmpty()) << "seed " << seed << ", step " << step;
        }
    }
}

TEST(Painter, RepaintsOnlyWhatChanged) {
    Easel easel({spinner("hidden", middle), box("cover", middle, wholeStage), box("piece", {200, 200}),
                 card("card", {800, 200}), clip("pad")});
    easel["card"].glow = {red, 20, 2};
    stage::Shape& shape = easel["pad"].addShape();
    shape.drawLine({0, 0}, {1920, 1080}, {10, red});
    const std::vector<PixelRect> everything{{0, 0, 1920, 1080}};
    EXPECT_EQ(easel.paint(), everything);

    easel.player.tick(3);
    EXPECT_TRUE(easel.paint().empty()) << "nothing has changed but beneath the cover";

    easel["piece"].x += 10;
    EXPECT_EQ(easel.paint(), (std::vector<PixelRect>{{150, 150, 110, 100}}));

    easel.all().addChild(easel["piece"]);
    EXPECT_EQ(easel.paint(), (std::vector<PixelRect>{{160, 150, 100, 100}}));

    shape.drawLine({500, 500}, {520, 500}, {10, red});
    EXPECT_EQ(easel.paint(), (std::vector<PixelRect>{{494, 494, 32, 12}}));

    easel.invalidate();
    EXPECT_EQ(easel.paint(), everything);
}

TEST(Painter, TintAlphaGlowAndLines) {
    Easel easel({clip("outer", {200, 200}, {ring("inner", {})}), clip("faded", {400, 200}, {box("half", {})}),
                 box("lit", {600, 200}), clip("pad")});
    easel["outer"].tint = blue;
    easel["outer/inner"].tint = red;
    easel["faded"].tint = black;
    easel["faded"].alpha = 0.5;
    easel["faded/half"].alpha = 0.4;
    easel["lit"].tint = blue;
    easel["lit"].glow = {red, 20, 2};
    easel["pad"].addShape().drawLine({800, 200}, {900, 200}, {40, blue});
    easel.paint();

    EXPECT_EQ(easel.at(240, 200), blue) << "the outermost tint shows";
    EXPECT_EQ(easel.at(200, 200), white) << "a tint keeps transparency";
    EXPECT_EQ(easel.at(400, 200), 0xCCCCCCU) << "alphas multiply";
    EXPECT_EQ(easel.at(649, 200), blue) << "a glow lies beneath";
    EXPECT_EQ(easel.at(655, 200) & red, red);
    EXPECT_NEAR(easel.at(655, 200) & blue, 0x80, 0x10) << "half way out, a glow has half its colour";
    EXPECT_EQ(easel.at(660, 200), white);
    EXPECT_EQ(easel.at(917, 200), blue);
    EXPECT_EQ(easel.at(917, 217), white) << "a line's end is round";
}

TEST(Painter, FitsTheStageBetweenBlackBarsWithSharpEdges) {
    Easel easel({box("piece", {300.4, 300.4}, {150, 150}), box("edge", {0, 0}, {300, 300})}, 1280, 1024);
    easel["piece"].tint = easel["edge"].tint = blue;
    easel.paint();
    for (const auto& [x, y, color] : std::vector<std::tuple<int, int, Color>>{{0, 151, black},
                                                                              {0, 152, blue},
                                                                              {1279, 871, white},
                                                                              {1279, 872, black},
                                                                              {149, 350, white},
                                                                              {150, 350, blue},
                                                                              {249, 350, blue},
                                                                              {250, 350, white}}) {
        EXPECT_EQ(easel.at(x, y), color) << x << ", " << y;
    }
    const desktop::Viewport viewport(wholeStage, 1280, 1024);
    EXPECT_EQ(viewport.toStage({640, 512}), middle);
    EXPECT_EQ(viewport.toScreen({0, 0}), (Point{0, 152}));
}

TEST(Painter, TextIsCentredWrappedAndNeverClipped) {
    struct Case {
        std::string text;
        int boxWidth;
        Size ink;
    };
    for (const auto& [text, boxWidth, ink] : std::vector<Case>{{"8", 125, {48, 73}},
                                                               {"🔴", 125, {110, 110}},
                                                               {"国", 125, {84, 90}},
                                                               {"888 888", 400, {370, 73}},
                                                               {std::string(30, '8'), 1900, {1750, 73}},
                                                               {"888 888", 200, {166, 198}},
                                                               {"888", 20, {166, 73}}}) {
        const PixelRect box = Easel({label(text, boxWidth)}).inkBox();
        SCOPED_TRACE(text + " in " + std::to_string(boxWidth));
        EXPECT_NEAR(box.x + box.width / 2.0, middle.x, 4);
        EXPECT_NEAR(box.y + box.height / 2.0, middle.y, 4);
        EXPECT_NEAR(box.width, ink.width, 6);
        EXPECT_NEAR(box.height, ink.height, 6);
    }
}

TEST(Painter, SurvivesExtremeScales) {
    Easel easel({clip("thing", middle, {box("solid", {}), card("card", {})})}, 320, 180);
    Clip& thing = easel["thing"];
    thing.tint = blue;
    thing.glow = {red, 1e9, 1e9};
    thing.child("card").textField("txt").text = "🐸 8 \xFF";
    thing.addShape().drawLine({-50, -50}, {50, 50}, {10, red});
    for (const double rotation : {0, 30}) {
        thing.rotation = rotation;
        for (const double scale : {0.0, 1e-300, 1e-9, 1e6, 1e12, -1e300, std::nan(""), 100.0, 10'000.0}) {
            thing.setScale(scale);
            easel.paint();
        }
        EXPECT_EQ(easel.at(0, 0), blue);
    }
}

}  // namespace
}  // namespace tests
