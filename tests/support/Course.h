#pragma once

#include <string>

#include "support/Player.h"

namespace tests {

inline constexpr int lessonCount = 28;

/// Where the build has put the starter volume.
/// The program that reads and draws pictures for the player.
std::filesystem::path pictureDecoder();
std::filesystem::path starterVolume();

/// The whole program on a whole content tree, entered by the start screen.
class Course : public Player {
public:
    Course();
    explicit Course(const std::filesystem::path& contentRoot, stage::Catalogue catalogue,
                    stage::Audio* audio = nullptr);
    /// The whole program, heard on `audio`.
    Course(const std::filesystem::path& contentRoot, stage::Audio& audio);

    /// Goes from wherever the player is to a lesson's menu, by pointer.
    Screen openLesson(int lesson);
    /// Goes from wherever the player is to an activity ("qingjing", "tanmi2", "game3", ...), by pointer.
    Screen open(int lesson, const std::string& movie);
    /// Goes back to the start screen, by pointer.
    void goHome();

    /// The lesson menu and the activity that show now. They throw if there is none.
    Screen menu();
    Screen activity();
    bool showsMenu();
    bool showsActivity();

private:
    [[noreturn]] void fail(std::string what) const;
};

}  // namespace tests
