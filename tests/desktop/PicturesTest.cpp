#include "desktop/Pictures.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <thread>

#include "Drawing.h"
#include "decoding/Cairo.h"
#include "desktop/Bitmap.h"
#include "desktop/Decoder.h"
#include "desktop/PictureFile.h"
#include "movie/Assets.h"
#include "movie/ContentTree.h"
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
        const auto timeLeft = std::make_shared<stage::PictureSource::Duration>(std::chrono::seconds(10));
        return pictures_.open(*movie::openExisting(tree_, name), {}, timeLeft);
    }

    std::shared_ptr<const stage::Picture> openFileOf(const std::string& bytes) {
        const std::string name = std::to_string(++files_);
        std::ofstream(content.root() / name, std::ios::binary) << bytes;
        return open(name);
    }

    TempContent content;

private:
    desktop::Pictures pictures_{pictureDecoder(), std::cerr};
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

TEST_F(Pictures, APngIsDrawnAsItsPixelsSay) {
    // Opaque, half clear, clear and faint, in every channel order that could be mixed up.
    const std::vector<std::uint32_t> argb{0xFFFF0000, 0x80008000, 0x00000000, 0x1A0D0A00,
                                          0xFF0000FF, 0x80404040, 0xFF123456, 0x40201000};
    const decoding::Surface original = decoding::makeSurface(4, 2);
    for (int y = 0; y < 2; ++y)
        std::ranges::copy(std::span(argb).subspan(4 * y, 4),
                          decoding::rowOf<std::uint32_t>(original, y).begin());
    cairo_surface_mark_dirty(original.get());
    cairo_surface_write_to_png(original.get(), (content.root() / "pixels.png").c_str());
    EXPECT_EQ(pixelsOf(drawnAtItsSize(*open("pixels.png"))), argb);

    // A palette with clear entries, and grey with alpha at 16 bits, interlaced: as Cairo reads them itself.
    for (
        const std::string& file :
        {"\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x05\x00\x00\x00\x05\x08\x03\x00\x00\x00\xBA\xB1\xD6\xD7\x00\x00\x00\x09\x50\x4C\x54\x45\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\x2D\x4A\xCD\x8A\x00\x00\x00\x03\x74\x52\x4E\x53\xFF\x80\x00\x7F\x6D\x68\x78\x00\x00\x00\x16\x49\x44\x41\x54\x78\x9C\x63\x60\x60\x64\x62\x60\x04\x13\x4C\x0C\x60\x82\x01\x49\x04\x00\x01\x87\x00\x1A\x47\x34\xEF\xC7\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"s, "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x09\x00\x00\x00\x07\x10\x04\x00\x00\x01\x57\x05\x43\x3E\x00\x00\x00\x0C\x74\x45\x58\x74\x43\x6F\x6D\x6D\x65\x6E\x74\x00\x73\x65\x65\x64\xCB\x99\xB6\xE3\x00\x00\x00\xCE\x49\x44\x41\x54\x78\x9C\x15\x8C\xA1\x0D\x45\x21\x10\x04\x91\x48\x3C\x4D\xA0\xD0\x94\x40\x50\xC8\x93\x18\xE4\xEB\xE1\x8A\x40\xE2\x41\x9E\x83\x04\x43\x05\x84\x50\x02\x55\x7C\x7E\x36\x39\x31\xB7\x3B\x8C\xB1\x4F\x9D\xFE\x29\x16\xE1\x1D\xC6\x86\x8D\x30\xEC\xE9\xC3\x32\x5D\x3F\x95\xC5\xA3\xBA\x0E\x9B\xC5\x23\x8C\x25\xA3\x6B\x32\x11\x92\xC9\x22\x99\xD3\x93\x79\xF0\x82\xAE\x17\x22\x5C\xC8\xE2\xC2\xE9\x17\x98\xF4\x9F\x72\xFC\x53\x48\x9F\x6A\xE1\x39\xA4\x4F\xC6\xF1\x64\x90\x92\x69\xE1\xCD\xA4\x1F\xD6\xF1\x61\x91\x86\x6D\xE1\xC9\xA5\xBF\xE0\xF8\x05\xA4\x0B\x2D\x3C\x07\x63\x48\xD2\x23\xE9\x8A\xE4\x38\x52\x7C\xAF\x7F\xB2\x40\x6A\x01\xE9\x74\xA4\x57\x2A\x53\xFA\x32\x75\x2D\xD3\xF1\x32\x23\x94\x89\x54\x66\x16\x65\xB6\x50\xE6\xE9\x65\xBE\xD2\xDA\xD2\xAF\xAD\xEB\xDA\x8E\xAF\x1D\x61\x6D\xA4\xB5\xB3\x58\xBB\x85\xB5\x4F\x5F\xFB\x07\x0A\x21\x7C\xCF\x4F\x7F\xCC\xBB\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"s}) {
        const auto picture = openFileOf(file);
        const decoding::Surface byCairo = desktop::decodePng(file);
        ASSERT_TRUE(byCairo);
        EXPECT_EQ(pixelsOf(drawnAtItsSize(*picture)), pixelsOf(byCairo));
    }
}

std::shared_ptr<const desktop::PictureFile> read(desktop::Decoder& decoder, std::string bytes) {
    const auto timeLeft = std::make_shared<stage::PictureSource::Duration>(std::chrono::seconds(10));
    return decoder.read("backdrop.png", std::move(bytes), {}, timeLeft);
}

TEST_F(Pictures, LargePngsThatGiveUpTheirPixelsDecodeThemAgain) {
    // Each has 8 MiB of pixels, which only the last few such pictures keep.
    constexpr int width = 2048;
    constexpr int height = 1024;
    const auto backdrop = [&](std::uint32_t color) {
        desktop::Bitmap bitmap(width, height);
        std::fill_n(static_cast<std::uint32_t*>(bitmap.canvas().pixels), width * height, color);
        bitmap.savePng(content.root() / "backdrop.png");
        std::ostringstream bytes;
        bytes << std::ifstream(content.root() / "backdrop.png", std::ios::binary).rdbuf();
        return bytes.str();
    };
    const std::vector<std::uint32_t> colors{0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0x123456,
                                            0xFFFF00, 0x00FFFF, 0xFF00FF, 0x654321, 0xC0C0C0};
    desktop::Decoder decoder(pictureDecoder(), std::cerr);
    const std::vector<pid_t> started = decoders();
    std::vector<std::shared_ptr<const desktop::PictureFile>> pictures;
    for (const std::uint32_t color : colors) {
        pictures.push_back(read(decoder, backdrop(color)));
        // One that is forgotten while its pixels are kept.
        read(decoder, backdrop(~color));
    }
    std::vector<std::size_t> order(colors.size());
    std::iota(order.begin(), order.end(), 0);
    for (int round = 0; round < 2; ++round) {
        for (const std::size_t index : order) {
            const decoding::Surface drawn = drawnAtItsSize(*pictures[index]);
            EXPECT_EQ(decoding::rowOf<std::uint32_t>(drawn, height / 2)[width / 2],
                      0xFF000000 | colors[index]);
        }
        std::ranges::reverse(order);
    }
    // A decoder that goes down is started again, and reads what it had: the same one drew them all.
    EXPECT_EQ(decoders(), started);
}

/// The memory of `process` that is resident and its own: neither its program nor the memory it shares.
std::size_t ownMemoryOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string field; status >> field;) {
        std::size_t kilobytes = 0;
        if (field == "RssAnon:" && status >> kilobytes) return kilobytes << 10;
    }
    return 0;
}

TEST(PicturesOfManyMenus, OfLargePngsInTurnKeepTheDecoderWithinWhatOneMovieMayKeep) {
    TempContent content;
    desktop::Pictures pictures(pictureDecoder(), std::cerr);
    movie::ContentTree tree(content.root(), pictures);
    const auto open = [&](const std::string& name, Size shown) {
        return pictures.open(*tree.open(name), shown,
                             std::make_shared<stage::PictureSource::Duration>(std::chrono::seconds(10)));
    };
    open("ring.svg", {});
    ASSERT_EQ(decoders().size(), 1U);
    const pid_t decoder = decoders().front();
    const std::size_t started = ownMemoryOf(decoder);
    ASSERT_GT(started, 0U);

    // Each menu shows seventy pictures of a few KiB, with 1 MiB of pixels each, and then goes.
    desktop::Bitmap bitmap(512, 512);
    std::fill_n(static_cast<std::uint32_t*>(bitmap.canvas().pixels), 512 * 512, 0xFF3366CC);
    bitmap.savePng(content.root() / "tile.png");
    std::ostringstream tile;
    tile << std::ifstream(content.root() / "tile.png", std::ios::binary).rdbuf();
    for (int menu = 0; menu < 10; ++menu) {
        SCOPED_TRACE(menu);
        std::vector<std::shared_ptr<const stage::Picture>> shown;
        for (int card = 0; card < 70; ++card) {
            const std::string name = std::to_string(menu) + "-" + std::to_string(card) + ".png";
            std::ofstream(content.root() / name, std::ios::binary) << tile.str();
            shown.push_back(open(name, {128, 128}));
        }
        for (const auto& picture : shown)
            EXPECT_EQ(desktop::rowOf<std::uint32_t>(drawnAt(*picture, {128, 128}), 64)[64], 0xFF3366CC);
        // What a movie keeps is its files, which are small here, and the decoder's pixels of those last
        // drawn, up to 64 MiB.
        EXPECT_LT(ownMemoryOf(decoder), started + 96 * desktop::megabyte);
    }
    EXPECT_THAT(decoders(), testing::ElementsAre(decoder));
}

/// Holds the process still for 2.5 s, as a loaded machine might.
std::jthread holdUp(pid_t decoder) {
    kill(decoder, SIGSTOP);
    return std::jthread([decoder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        kill(decoder, SIGCONT);
    });
}

TEST_F(Pictures, ADecoderThatIsLostIsStartedAgain) {
    const auto first = open("ring.svg");
    const auto second = open("box.svg");
    ASSERT_EQ(decoders().size(), 1U);
    kill(decoders().front(), SIGKILL);

    EXPECT_TRUE(first->isDrawnAt({0.9, 0.5}));
    EXPECT_FALSE(first->isDrawnAt({0.5, 0.5}));
    EXPECT_TRUE(second->isDrawnAt({0.5, 0.5}));
}

TEST(PicturesOfADecoder, ThatIsHeldUpAtStartOrLaterWorkAllTheSame) {
    TempContent content;
    std::ostringstream diagnostics;
    desktop::Pictures pictures(pictureDecoder(), diagnostics);
    movie::ContentTree tree(content.root(), pictures);
    const auto open = [&](const std::string& name) {
        const auto timeLeft = std::make_shared<stage::PictureSource::Duration>(std::chrono::seconds(10));
        return pictures.open(*tree.open(name), {}, timeLeft);
    };

    ASSERT_EQ(decoders().size(), 1U);
    auto held = holdUp(decoders().front());
    const auto ring = open("ring.svg");
    EXPECT_EQ(diagnostics.str(), "The picture decoder is slow to start; Lumerind waits for it.\n");
    held.join();

    // As the pointer passes over the ring, it is drawn to be hit tested.
    held = holdUp(decoders().front());
    EXPECT_TRUE(ring->isDrawnAt({0.9, 0.5}));
    EXPECT_FALSE(ring->isDrawnAt({0.5, 0.5}));
    EXPECT_TRUE(open("box.svg")->isDrawnAt({0.5, 0.5}));
    EXPECT_EQ(diagnostics.str(), "The picture decoder is slow to start; Lumerind waits for it.\n");
}

TEST(PicturesOfADecoder, ThatIsHeldUpAsThePointerCrossesALessonCardLeaveTheCardWorking) {
    Course course;
    course.home().click("mcIntro/btn");
    const auto decoder = decoders();
    ASSERT_EQ(decoder.size(), 1U);
    const auto held = holdUp(decoder.front());
    course.home().click("btn0");
    EXPECT_TRUE(course.showsMenu());
    // The card was drawn to be hit tested by a decoder started anew.
    EXPECT_NE(decoders(), decoder);
    EXPECT_THAT(course.errors(), testing::IsEmpty());
}

TEST_F(Pictures, AreReadAgainOnceWritten) {
    const auto page = content.root() / "page.svg";
    const auto write = [&](const std::string& x) {
        std::ofstream(page) << svg(R"(<rect width="20" height="20" x=")" + x + R"("/>)");
    };
    write("00");
    EXPECT_TRUE(open("page.svg")->isDrawnAt({0.25, 0.5}));

    // Of the same size, and with its time set back, past a tick of the system's clock.
    const auto written = std::filesystem::last_write_time(page);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    write("20");
    std::filesystem::last_write_time(page, written);
    EXPECT_FALSE(open("page.svg")->isDrawnAt({0.25, 0.5}));
}

TEST_F(Pictures, AreOneForEachFileWhateverItsNames) {
    std::filesystem::create_directory(content.root() / "other");
    std::filesystem::create_hard_link(content.root() / "ring.svg", content.root() / "other/link.svg");
    std::filesystem::copy_file(content.root() / "ring.svg", content.root() / "copy.svg");
    const auto ring = open("ring.svg");
    EXPECT_EQ(open("other/link.svg"), ring);
    EXPECT_NE(open("copy.svg"), ring);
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
