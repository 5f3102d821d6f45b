/*
 * Plays each input of the fuzzer as a movie and aborts unless it either runs silently or is
 * refused with a single error line. One Rig, made at the start from the content root in the
 * arguments, serves all inputs, while each input gets a new stage. StandIn answers the stage's
 * request for a movie with the input, and Rig then ticks, paints and drags what has come of it.
 */
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <set>
#include <span>
#include <sstream>

#include "desktop/Painter.h"
#include "desktop/Pictures.h"
#include "movie/Assets.h"
#include "movie/ContentTree.h"
#include "movie/Reader.h"
#include "stage/Stage.h"

namespace {

namespace fs = std::filesystem;

/// A content tree in which the input stands in for every movie. The tree itself is only read.
class StandIn final : public stage::Content {
public:
    // Only a view: it must be set before a stage starts, and its bytes must outlast the playing.
    std::string_view input;

    explicit StandIn(const fs::path& root) : tree_(root, pictures_) {
        for (const fs::path& file : fs::recursive_directory_iterator(root)) {
            if (file.extension() != stage::movieExtension) continue;
            // Kept relative to the root: a movie in root/a/b gives a/b, and one in the root itself
            // gives the empty path. The set drops repeats.
            folders_.insert(file.lexically_relative(root).parent_path());
        }
    }

    /// The input's paths make sense only from the folder that it came from, so each is tried.
    std::shared_ptr<const stage::MovieDef> movie(const std::string& /*path*/) override {
        // Parsed once and outside the try: what is wrong with the JSON itself is the same in every
        // folder, so an error here goes straight to the caller.
        const auto file = movie::Value::parse(input);
        for (auto folder = folders_.begin();;) {
            try {
                // Each folder gets new assets with the full time for pictures, so a failed try
                // takes nothing from the next.
                movie::Assets assets(
                    tree_, pictures_, *folder,
                    std::make_shared<stage::PictureSource::Duration>(movie::limits::pictureTime));
                return std::make_shared<const stage::MovieDef>(movie::readMovie(*file, assets));
            } catch (const stage::ContentError&) {
                // Errors are dropped while there are folders left; that of the last one goes on to
                // the caller.
                if (++folder == folders_.end()) throw;
            }
        }
    }

    std::string nameOf(const std::string& path) const override { return tree_.nameOf(path); }
    std::unique_ptr<const stage::File> open(const std::string& path) const override {
        return tree_.open(path);
    }

private:
    // Has to stand before the tree, which is built with a reference to it.
    desktop::Pictures pictures_{LUMERIND_DECODER, std::cerr};
    movie::ContentTree tree_;
    // Starts with the root's own folder, so the set is never empty and movie() may use its first
    // element.
    std::set<fs::path> folders_{fs::path()};
};

// No sound ever gets a voice, so there is none to stop and none that finishes.
class Silence final : public stage::Audio {
public:
    std::optional<Voice> play(const stage::File& /*file*/, Kind /*kind*/) override { return std::nullopt; }
    void stop(Voice /*voice*/) override {}
    std::vector<Voice> takeFinished() override { return {}; }
};

/// What lasts from one input to the next, as it does from one movie to the next in the player.
class Rig {
public:
    explicit Rig(const fs::path& contentRoot) : content_(contentRoot) {}

    void play(std::string_view input) {
        content_.input = input;
        std::ostringstream diagnostics;
        // The stage is new for each input, and the function that always gives 0 adds nothing that
        // could differ between two runs of the same input.
        stage::Stage stage({content_, silence_, diagnostics, [] { return 0.0; }}, {});
        const bool started = stage.start("input");
        if (started) exercise(stage);

        const std::string lines = diagnostics.str();
        // One line means that the first line break is also the last character: a second line, or a
        // missing break at the end, fails.
        const bool isOneError = lines.starts_with("error: input: ") && lines.find('\n') == lines.size() - 1;
        if (started ? !lines.empty() : !isOneError) {
            std::cerr << "A movie must play without a word or be refused in one line, but this gave:\n"
                      << lines;
            // libFuzzer takes the abort as a crash and keeps the input.
            std::abort();
        }
    }

private:
    static constexpr int width = 320;
    static constexpr int height = 200;

    void exercise(stage::Stage& stage) {
        // Valid only after a successful start, when the scene has the movie as its first child.
        auto& root = static_cast<stage::Clip&>(*stage.scene().children().front());
        const stage::Size size = stage.format().size;
        const stage::Point middle{size.width / 2, size.height / 2};

        paint(stage);
        for (int tick = 0; tick < 3; ++tick) {
            // Goes straight to the time of the next turn, so no real time is spent waiting.
            stage.advanceTo(stage.nextTurn());
            paint(stage);
        }
        if (!root.children().empty()) {
            // The last child may have no box on the screen, and then there is nothing to aim at.
            if (const auto box = root.children().back()->screenBox()) drag(stage, box->centre(), middle);
        }
        drag(stage, middle, {});
        root.gotoAndPlay(root.totalFrames());
        stage.advanceTo(stage.nextTurn());
        paint(stage);
    }

    /// Does to whatever lies at `from` all that an activity might do to a card.
    void drag(stage::Stage& stage, stage::Point from, stage::Point to) {
        stage.pressPointer(from);
        if (stage::Clip* card = stage.pointer().targetAt(from)) {
            stage.attempt(card->movie(), [card] {
                // The card gets a copy of itself as a child, tinted red, so that tint, glow and
                // nesting are painted together while it is dragged.
                card->addInstanceOf(*card).tint = 0xff0000;
                card->glow = stage::Glow{.color = 0xffff00, .blur = 20, .strength = 2};
                card->startDrag();
            });
            stage.movePointer(to);
            // The results of these two don't matter; the calls are made to run their code on
            // strange shapes.
            card->dropTarget();
            card->shapeContains(to);
            paint(stage);
        }
        // Comes after every press, even if nothing lay under it, so the pointer is never left
        // down.
        stage.releasePointer(to);
    }

    void paint(const stage::Stage& stage) {
        // The last number is the length of a row in bytes: 320 x 4 = 1280.
        painter_.paint(stage, {pixels_.data(), width, height, width * sizeof(std::uint32_t)});
    }

    StandIn content_;
    Silence silence_;
    desktop::Painter painter_;
    // The round brackets ask for 64,000 pixels; in braces the number would be the value of a
    // single pixel.
    std::vector<std::uint32_t> pixels_ = std::vector<std::uint32_t>(std::size_t{width} * height);
};

// Made once in LLVMFuzzerInitialize, which libFuzzer calls before the first input.
std::unique_ptr<Rig> rig;

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    // libFuzzer leaves arguments with two dashes alone.
    constexpr std::string_view option = "--content=";
    for (const std::string_view argument : std::span(*arguments, *count)) {
        // If the option is given more than once, the last one counts.
        if (argument.starts_with(option)) rig = std::make_unique<Rig>(argument.substr(option.size()));
    }
    if (!rig) {
        std::cerr << "Name a content root with " << option << "<folder>\n";
        std::exit(EXIT_FAILURE);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes are viewed and not copied. They belong to libFuzzer and are valid only during this
    // call.
    rig->play({reinterpret_cast<const char*>(data), size});
    return 0;
}
