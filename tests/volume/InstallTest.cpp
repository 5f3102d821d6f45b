/*
 * Installs one set of files and then a second over it, to pin down when `volume::install` may
 * replace a folder: one that still holds what it installed gives way whole, while one that was
 * changed since is refused and keeps its old index.
 */
#include <gtest/gtest.h>

#include <functional>

#include "output/Tree.h"
#include "support/Fixture.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

const volume::Files first{{"Index.json", "1"}, {"lesson/old.json", "1"}};
const volume::Files second{{"Index.json", "2"}};

TEST(Install, ReplacesItsOwnContentWhole) {
    const TempContent temporary;
    const fs::path folder = temporary.root() / "content";
    ASSERT_TRUE(volume::install(first, folder));
    ASSERT_TRUE(volume::install(second, folder));
    EXPECT_EQ(volume::readFile(folder / "Index.json"), "2");
    // The second set has no lesson, so a folder left here would mean that the two sets were
    // merged.
    EXPECT_FALSE(exists(folder / "lesson"));
}

TEST(Install, LeavesAloneWhatSomeoneElseHasTouched) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> changes{
        {"an edited file",
         [](const fs::path& folder) { volume::writeFile(folder / "lesson/old.json", "mine"); }},
        {"a new file", [](const fs::path& folder) { volume::writeFile(folder / "notes.txt", "mine"); }},
        {"a link to another folder", [](const fs::path& folder) {
             // The link is relative and resolves beside itself, so the same files are still found
             // through it. Nothing but the folder being a link gives the change away.
             fs::rename(folder, folder.parent_path() / "elsewhere");
             fs::create_directory_symlink("elsewhere", folder);
         }}};
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const TempContent temporary;
        const fs::path folder = temporary.root() / "content";
        ASSERT_TRUE(volume::install(first, folder));
        change(folder);
        EXPECT_FALSE(volume::install(second, folder));
        EXPECT_EQ(volume::readFile(folder / "Index.json"), "1");
    }
}

}  // namespace
}  // namespace tests
