// The content root as a boundary: links within it are followed, and nothing outside is ever opened.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>
#include <thread>

#include "support/Player.h"
#include "support/RealTime.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

/// Hears of every file in a folder, and of the folder itself, that is opened or read.
class Watch {
public:
    explicit Watch(const fs::path& folder) : events_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(inotify_add_watch(events_, folder.c_str(), IN_OPEN | IN_ACCESS), 0);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch() { close(events_); }

    /// The names of the files opened or read since the last call, in order; "." for the folder.
    Names seen() const {
        Names names;
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (ssize_t got = 0; (got = read(events_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < got;) {
                inotify_event event{};
                std::copy_n(&buffer[at], sizeof event, reinterpret_cast<char*>(&event));
                names.emplace_back(event.len > 0 ? &buffer[at + sizeof event] : ".");
                at += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
        return names;
    }

private:
    int events_;
};

TEST(ContentRoot, NothingOutsideIsOpenedWhileFilesTurnIntoLinksThatLeadThere) {
    TempContent outside;
    outside.write("decoy.json", movieOf({}));
    outside.write("decoy.mp3", "ID3");
    TempContent tree;
    const fs::path& root = tree.root();
    tree.write("Index.json", movieOf({}));
    tree.write("kept/page.json",
               R"({"sounds": {"pop": "page.mp3"}, "root": {"children": [{"picture": "page.svg"}]}})");
    tree.write("kept/page.svg", contentsOf(root / "box.svg"));
    tree.write("kept/page.mp3", "ID3");

    // Each name in turn becomes a link out of the root, and then its own file again, as fast as can be.
    const Names swapped{"page.json", "page.svg", "page.mp3"};
    std::atomic<int> swaps = 0;
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        for (bool out = true; !done; out = !out) {
            for (const std::string& name : swapped) {
                const fs::path next = root / ("next-" + name);
                if (out) {
                    fs::create_symlink(outside.root() / ("decoy" + fs::path(name).extension().string()),
                                       next);
                } else {
                    fs::create_hard_link(root / "kept" / name, next);
                }
                fs::rename(next, root / name);
            }
            ++swaps;
        }
    });

    const Watch watch(outside.root());
    // A player of its own each time, which has never refused the sound and keeps no picture.
    for (int load = 0; load < 500 || swaps < 500; ++load) {
        Player player(root);
        player.home().root().addLoader()->load("page.json",
                                               [](const Clip& page) { page.librarySound("pop").play(); });
        player.settle();
    }
    done = true;
    swapper.join();
    EXPECT_EQ(watch.seen(), Names{});

    std::ifstream(outside.root() / "decoy.json").get();
    EXPECT_EQ(watch.seen(), (Names{"decoy.json", "decoy.json"})) << "the watch hears an open and a read";
}

TEST(ContentRoot, MayBeALinkAndHoldLinksThatStayWithinIt) {
    TempContent tree;
    const fs::path& root = tree.root();
    const auto picture = [](const std::string& name, double x, const std::string& file) {
        return clip(name, {x, 100}, {R"({"picture": ")" + file + R"(", "width": 100, "height": 100})"});
    };
    tree.write("start.json",
               movieOf({picture("near", 100, "Pictures/near.svg"), picture("far", 300, "Pictures/far.svg"),
                        picture("deep", 500, "Art/far.svg")},
                       "", R"("sounds": {"pop": "Sounds/pop.mp3"})"));
    tree.write("Audio/pop.mp3", "ID3");
    fs::create_directory(root / "Pictures");
    fs::create_symlink("../box.svg", root / "Pictures/near.svg");
    fs::create_symlink(root / "ring.svg", root / "Pictures/far.svg");
    fs::create_directory_symlink("Pictures", root / "Art");
    fs::create_directory_symlink("Audio", root / "Sounds");
    fs::create_symlink("start.json", root / "Index.json");
    TempContent beside;
    fs::create_directory_symlink(root, beside.root() / "content");

    Player player(beside.root() / "content");
    const Screen home = player.home();
    home.root().librarySound("pop").play();
    EXPECT_EQ(player.errors(), Names{});
    EXPECT_EQ(player.sounds.asked, Names{"Sounds/pop.mp3"});
    EXPECT_EQ(player.missingSounds(), Names{});
    for (const std::string name : {"near", "far", "deep"}) EXPECT_TRUE(home.reach(home[name])) << name;
}

}  // namespace
}  // namespace tests
