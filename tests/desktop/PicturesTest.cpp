#include "desktop/Pictures.h"

#include <gmock/gmock.h>

#include <fstream>

#include "desktop/Bitmap.h"
#include "movie/Assets.h"
#include "movie/ContentTree.h"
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
        return pictures_.open(*movie::openExisting(tree_, name));
    }

    std::shared_ptr<const stage::Picture> openFileOf(const std::string& bytes) {
        const std::string name = std::to_string(++files_);
        std::ofstream(content.root() / name, std::ios::binary) << bytes;
        return open(name);
    }

    TempContent content;

private:
    desktop::Pictures pictures_;
    movie::ContentTree tree_{content.root(), pictures_};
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

TEST_F(Pictures, AreReadAgainOnceWritten) {
    const auto page = content.root() / "page.svg";
    const auto write = [&](const std::string& x) {
        std::ofstream(page) << svg(R"(<rect width="20" height="20" x=")" + x + R"("/>)");
    };
    write("00");
    EXPECT_TRUE(open("page.svg")->isDrawnAt({0.25, 0.5}));

    // Of the same size, and as if written a second later even on a coarse clock.
    const auto written = std::filesystem::last_write_time(page);
    write("20");
    std::filesystem::last_write_time(page, written + std::chrono::seconds(1));
    EXPECT_FALSE(open("page.svg")->isDrawnAt({0.25, 0.5}));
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
    EXPECT_THAT([&] { open("."); }, refusal("not an ordinary file"));
}

}  // namespace
}  // namespace tests
