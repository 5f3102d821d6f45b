#pragma once

#include <string>

#include "Lumerind/Common.h"

namespace Lumerind {

inline constexpr int crtVolume = 5;
inline constexpr int totalLes = 28;

/// What an activity's `btnIntro` does.
enum class IntroToggle {
    Framework,  ///< Starts and stops the intro narration.
    StopAll,    ///< Flips its frame and stops all sounds. Whatever its second frame cues is heard.
    None,       ///< The movie has no such button.
};

/// The base of every activity's class, whose instance is the root of the activity's movie.
class Base : public Clip {
public:
    /// The activity label; an activity sets it first thing when it starts.
    std::string crtLes;
    Common& common = Common::getInstance();

    /// Without a name, the title that goes with `crtLes`.
    void PlayTitle(bool play, const std::string& name = {});
    /// Without a name, the intro of `crtLes`.
    void PlayIntro(bool play, const std::string& name = {});
    void PlayDJ();
    void BackToMenu();
    void ShowCheer(bool right);

    /// Wires a standard button by its name:
    ///   btnIntro          toggles the intro narration
    ///   btnReturn         returns to the lesson menu
    ///   btnRestart        plays the click sound, then runs `action`
    ///   btnCheck          runs `action`
    ///   btnNext, btnPrev  ask for the activity labelled `target`
    void AddBtnEvent(Clip& button, Action action = {}, const std::string& target = {});
    /// Wires `btnIntro` in the given way.
    void AddIntroEvent(IntroToggle toggle);
};

/// The name of the movie of the activity with that label.
std::string movieNameOf(std::string label);

/// The path of a lesson's movie from the content root, as the catalogue wants it.
std::string lessonMovie(int lesson, const std::string& movie);

}  // namespace Lumerind
