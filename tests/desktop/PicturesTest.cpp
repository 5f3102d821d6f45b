#include "desktop/Pictures.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "desktop/Bitmap.h"
#include "desktop/Cairo.h"
#include "desktop/PictureFile.h"
#include "support/Course.h"
#include "support/Fixture.h"

namespace tests {
namespace {

using namespace std::string_literals;

std::string svg(const std::string& body, const std::string& size = R"(width="40" height="20")") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + size + ">" + body + "</svg>";
}

/// Ten levels, each of which uses the one before ten times.
std::string multiplyingUses() {
    std::string body = R"(<rect id="g0" width="1" height="1"/>)";
    for (int level = 1; level <= 10; ++level) {
        body += "<g id='g" + std::to_string(level) + "'>";
        for (int use = 0; use < 10; ++use) body += "<use href='#g" + std::to_string(level - 1) + "'/>";
        body += "</g>";
    }
    return body;
}

class Pictures : public testing::Test {
protected:
    std::shared_ptr<const stage::Picture> open(const std::string& name) {
        return pictures_.open(content.root() / name);
    }

    std::shared_ptr<const stage::Picture> openFileOf(const std::string& bytes) {
        const std::string name = std::to_string(++files_);
        std::ofstream(content.root() / name, std::ios::binary) << bytes;
        return open(name);
    }

    TempContent content;

private:
    desktop::Pictures pictures_{pictureDecoder(), std::cerr};
    int files_ = 0;
};

TEST_F(Pictures, KnowTheirSizeAndWhereTheyAreDrawn) {
    const auto ring = open("ring.svg");
    EXPECT_EQ(ring->size(), (Size{100, 100}));
    EXPECT_TRUE(ring->isDrawnAt({0.9, 0.5}));
    for (const Point clear : {Point{0.5, 0.5}, {0.05, 0.05}, {1, 1}, {-0.1, 0.5}})
        EXPECT_FALSE(ring->isDrawnAt(clear));
    EXPECT_EQ(open("./ring.svg"), ring);

    const auto corner =
        openFileOf(svg(R"(<rect width="15" height="30" opacity="0.01"/>)", R"(viewBox="0 0 30 60")"));
    EXPECT_EQ(corner->size(), (Size{30, 60}));
    EXPECT_TRUE(corner->isDrawnAt({0.45, 0.45}));
    EXPECT_FALSE(corner->isDrawnAt({0.45, 0.55}));

    desktop::Bitmap(700, 500).savePng(content.root() / "photo.png");
    EXPECT_EQ(open("photo.png")->size(), (Size{700, 500}));
    EXPECT_TRUE(open("photo.png")->isDrawnAt({1, 1}));
}

TEST_F(Pictures, APngIsDrawnAsItsPixelsSay) {
    // Opaque, half clear, clear and faint, in every channel order that could be mixed up.
    const std::vector<std::uint32_t> argb{0xFFFF0000, 0x80008000, 0x00000000, 0x1A0D0A00,
                                          0xFF0000FF, 0x80404040, 0xFF123456, 0x40201000};
    const desktop::Surface original = desktop::makeSurface(4, 2);
    for (int y = 0; y < 2; ++y)
        std::ranges::copy(std::span(argb).subspan(4 * y, 4),
                          desktop::rowOf<std::uint32_t>(original, y).begin());
    cairo_surface_mark_dirty(original.get());
    cairo_surface_write_to_png(original.get(), (content.root() / "pixels.png").c_str());

    const auto picture = std::dynamic_pointer_cast<const desktop::PictureFile>(open("pixels.png"));
    ASSERT_TRUE(picture);
    const desktop::Surface drawn = desktop::makeSurface(4, 2);
    const desktop::Context context = desktop::contextOn(drawn);
    cairo_scale(context.get(), 4, 2);
    cairo_translate(context.get(), 0.5, 0.5);
    picture->draw(context.get());
    cairo_surface_flush(drawn.get());
    for (int y = 0; y < 2; ++y) {
        const auto row = desktop::rowOf<std::uint32_t>(drawn, y);
        EXPECT_EQ(std::vector(row.begin(), row.end()),
                  std::vector(argb.begin() + 4 * y, argb.begin() + 4 * y + 4));
    }
}

TEST_F(Pictures, ADecoderThatIsLostIsStartedAgain) {
    const auto first = open("ring.svg");
    const auto second = open("box.svg");
    // Ends every process this one has started: here, only the decoder.
    std::ifstream children("/proc/self/task/" + std::to_string(gettid()) + "/children");
    int killed = 0;
    for (pid_t child = 0; children >> child; ++killed) kill(child, SIGKILL);
    ASSERT_EQ(killed, 1);

    EXPECT_TRUE(first->isDrawnAt({0.9, 0.5}));
    EXPECT_FALSE(first->isDrawnAt({0.5, 0.5}));
    EXPECT_TRUE(second->isDrawnAt({0.5, 0.5}));
}

TEST_F(Pictures, MayUseWhatDrawingProgramsWrite) {
    const std::string dot =
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";
    for (
        const std::string& file : {
            svg("<image width='40' height='40' href='data:image/png;base64," + dot + "'/>"),
            svg(R"x(<linearGradient id="g"><stop/></linearGradient><rect width="40" height="20" fill="url('#g')"/>)x"),
            "<!DOCTYPE svg [<!ENTITY wide '40'>]>" + svg("<rect width='&wide;' height='20'/>"),
        }) {
        EXPECT_TRUE(openFileOf(file)->isDrawnAt({0.5, 0.5})) << file;
    }
}

TEST_F(Pictures, AreRefusedWithTheReason) {
    const auto refusal = [](const std::string& reason) {
        return testing::ThrowsMessage<stage::ContentError>(testing::HasSubstr(reason));
    };
    const std::string pngHeader = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "neither"},
        {"<svg><g></svg>", "neither"},
        {"<html/>", "broken SVG"},
        {svg("", ""), "no size"},
        {svg("", R"(width="9000" height="10")"), "pixels"},
        {pngHeader, "broken PNG"},
        {pngHeader + "\0\0\0\x10\0\0\0\x10"s, "broken PNG"},
        {pngHeader + "\0\0\x20\0\0\0\x20\0"s, "pixels"},
        {svg(std::string(17 << 20, ' ')), "larger than"},
        {svg("<image href='box.svg'/>"), "another file"},
        {svg("<use xmlns:x='http://www.w3.org/1999/xlink' x:href='box.svg#a'/>"), "another file"},
        {svg("<rect style='fill: URL( box.svg#a )'/>"), "another file"},
        {svg("<style>@import 'a.css';</style>"), "another file"},
        {"<?xml-stylesheet href='a.css'?>" + svg(""), "another file"},
        {"<!DOCTYPE svg [<!ENTITY a SYSTEM 'box.svg'>]>" + svg("&a;"), "another file"},
        {svg("<image href='data:image/svg+xml,%3Csvg/%3E'/>"), "embeds"},
        {svg(multiplyingUses()), "too complex"},
        {svg("<g id='a'><use href='#a'/></g>"), "too complex"},
        {svg("<filter><feTurbulence numOctaves='1000000000'/></filter>"), "too complex"},
    };
    for (const auto& [file, reason] : cases) {
        EXPECT_THAT(([this, &bytes = file] { openFileOf(bytes); }), refusal(reason)) << file.substr(0, 200);
    }
    EXPECT_THAT([&] { open("absent.svg"); }, refusal("missing"));
    EXPECT_THAT([&] { open("."); }, refusal("missing"));
}

}  // namespace
}  // namespace tests
