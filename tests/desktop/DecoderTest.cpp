#include "desktop/Decoder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "Drawing.h"
#include "desktop/Pictures.h"
#include "movie/ContentTree.h"
#include "support/Fixture.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t red = 0xFFFF0000;

/// Pictures read and drawn by a decoder that answers each file as its first word says.
class HostileDecoder : public testing::Test {
protected:
    std::shared_ptr<const stage::Picture> open(const std::string& name, const std::string& bytes) {
        std::ofstream(content.root() / name, std::ios::binary) << bytes;
        stage::PictureSource::Duration timeLeft = 10s;
        return pictures.open(*tree.open(name), {}, timeLeft);
    }

    std::vector<std::string> lines() {
        std::vector<std::string> all;
        std::istringstream text(diagnostics.str());
        for (std::string line; std::getline(text, line);) all.push_back(line);
        diagnostics.str("");
        return all;
    }

    /// A movie whose root shows each of `files`.
    void writeMovie(const std::string& name, const std::vector<std::string>& files) {
        std::string children;
        for (const std::string& file : files)
            children += std::string(children.empty() ? "" : ", ") + R"({"picture": ")" + file + "\"}";
        content.write(name, R"({"root": {"children": [)" + children + "]}}");
    }

    TempContent content;
    std::ostringstream diagnostics;
    desktop::Pictures pictures{FAKE_DECODER, diagnostics};
    movie::ContentTree tree{content.root(), pictures};
};

TEST_F(HostileDecoder, EachWrongReplyCostsAtMostOneLineAndTheNextPictureDraws) {
    struct Case {
        std::string mode;
        std::string refusal;       ///< Of the picture as it is read, if any.
        std::string drawingFault;  ///< Of the one line that drawing it gives, if any.
    };
    const std::vector<Case> cases{
        {"nan", "a size out of range"},
        {"negative", "a size out of range"},
        {"huge", "a size out of range"},
        {"longReason", "makes no sense"},
        {"endlessReason", "makes no sense"},
        {"forgedLine", "makes no sense"},
        {"garbled", "makes no sense"},
        {"outOfTurn", "answers out of turn"},
        {"late", "takes too long to read"},
        {"exit", "brings down its decoder"},
        {"twice", "", "answers out of turn"},
        {"shrinks"},
        {"grows"},
        {"drawNan", "", "makes no sense"},
        {"drawLate", "", "takes too long to draw"},
        {"drawExit", "", "brings down its decoder"},
    };
    int files = 0;
    for (const auto& [mode, refusal, drawingFault] : cases) {
        SCOPED_TRACE(mode);
        const std::string name = mode + "\n" + std::to_string(++files) + ".svg";
        if (!refusal.empty()) {
            EXPECT_THAT([&] { open(name, mode); },
                        testing::ThrowsMessage<stage::ContentError>(testing::AllOf(
                            testing::HasSubstr(refusal), testing::Not(testing::HasSubstr("\n")))));
        } else {
            const auto picture = open(name, mode);
            const auto drawn = pixelsOf(drawnAtItsSize(*picture));
            if (drawingFault.empty()) {
                EXPECT_THAT(drawn, testing::Each(red));
            } else {
                const auto said = lines();
                ASSERT_EQ(said.size(), 1U);
                EXPECT_THAT(said[0],
                            testing::StartsWith("error: " + mode + "?" + std::to_string(files) + ".svg: "));
                EXPECT_THAT(said[0], testing::HasSubstr(drawingFault));
                // The verdict stands, and costs no more.
                drawnAtItsSize(*picture);
                EXPECT_TRUE(picture->isDrawnAt({0.5, 0.5}));
            }
        }
        EXPECT_THAT(lines(), testing::IsEmpty());
        EXPECT_THAT(pixelsOf(drawnAtItsSize(*open("next.svg", "sound " + std::to_string(files)))),
                    testing::Each(red));
        EXPECT_THAT(lines(), testing::IsEmpty());
    }
}

TEST_F(HostileDecoder, APictureThatBecomesTooSlowToDrawKeepsItsLastDrawing) {
    const auto picture = open("tiring.svg", "tiring");
    EXPECT_THAT(pixelsOf(drawnAt(*picture, {10, 10})), testing::Each(red));
    EXPECT_THAT(lines(), testing::IsEmpty());
    // Too slow twice, and then never asked for again: the last drawing is stretched, at once.
    EXPECT_THAT(pixelsOf(drawnAt(*picture, {40, 40})), testing::Each(red));
    EXPECT_THAT(lines(), testing::ElementsAre("error: tiring.svg: the picture takes too long to draw"));
    const auto began = std::chrono::steady_clock::now();
    for (double side = 41; side < 80; ++side)
        EXPECT_THAT(pixelsOf(drawnAt(*picture, {side, side})), testing::Each(red));
    EXPECT_LT(std::chrono::steady_clock::now() - began, 3s);
    EXPECT_THAT(lines(), testing::IsEmpty());
}

TEST_F(HostileDecoder, AMovieOfSlowPicturesIsRefusedOnceItsTimeIsUp) {
    std::vector<std::string> files;
    for (int file = 0; file < 20; ++file) {
        files.push_back(std::to_string(file) + ".svg");
        content.write(files.back(), "sleepy " + files.back());
    }
    writeMovie("slow.json", files);
    EXPECT_THAT([&] { tree.movie("slow.json"); },
                testing::ThrowsMessage<stage::ContentError>(
                    testing::AllOf(testing::HasSubstr("the movie's pictures take more than 10 s to read"),
                                   testing::Not(testing::HasSubstr("children[19]")))));
}

TEST_F(HostileDecoder, AMovieOfManyLargeFilesIsRefused) {
    std::vector<std::string> files;
    for (int file = 0; file < 9; ++file) {
        files.push_back(std::to_string(file) + ".svg");
        content.write(files.back(), "sound" + std::string((16 << 20) - 6, ' '));
    }
    writeMovie("large.json", files);
    EXPECT_THAT([&] { tree.movie("large.json"); },
                testing::ThrowsMessage<stage::ContentError>(testing::HasSubstr(
                    "root.children[8].picture: the movie's picture files have more than 128 MiB")));
    writeMovie("fewer.json", {files.begin(), files.end() - 1});
    EXPECT_NO_THROW(tree.movie("fewer.json"));
}

}  // namespace
}  // namespace tests
