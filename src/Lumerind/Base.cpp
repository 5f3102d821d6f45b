/*
 * Gives activities their shared behaviour by passing narration, feedback and navigation on to the
 * one Common. Standard buttons are wired by clip name. The activity label fills in for a missing
 * sound name, so it must be set before such a sound is asked for. The free functions at the end
 * build movie names and paths.
 */
#include "Lumerind/Base.h"

#include <cctype>
#include <stdexcept>

#include "stage/Stage.h"
#include "stage/Trace.h"

namespace Lumerind {
namespace {

constexpr int introIdle = 1;
constexpr int introOn = 2;

// Several activities share one title sound: "TanMi2" gives "TanMi" and "Game3" gives "Game", while
// "Baobao" stays as it is.
std::string titleLabel(const std::string& label) {
    if (label == Common::lbTanMi1 || label == Common::lbTanMi2) return Common::lbTanMi;
    if (std::ranges::count(Common::lbGames, label) > 0) return Common::lbGame;
    return label;
}

/// True if the button is now on.
bool flip(Clip& btnIntro) {
    const bool wasIdle = btnIntro.currentFrame() == introIdle;
    btnIntro.gotoAndStop(wasIdle ? introOn : introIdle);
    return wasIdle;
}

}  // namespace

void Base::PlayTitle(bool play, const std::string& name) {
    common.PlayTitle(play, name.empty() ? titleLabel(crtLes) : name);
}

void Base::PlayIntro(bool play, const std::string& name) {
    common.PlayIntro(play, name.empty() ? crtLes : name);
}

void Base::PlayDJ() { common.PlayDJ(); }

void Base::BackToMenu() { Common::Back(*this); }

void Base::ShowCheer(bool right) { common.ShowCheer(right, *this, findChild("btnCheck")); }

void Base::AddBtnEvent(Clip& button, Action action, const std::string& target) {
    // btnRestart and btnCheck call the action on a click, so a missing one becomes an action that
    // does nothing and can be called.
    if (!action) action = [] {};

    if (button.name == "btnIntro") {
        button.on(Pointer::Click, [this, &button] { PlayIntro(flip(button)); });
    } else if (button.name == "btnReturn") {
        button.on(Pointer::Click, [this] { BackToMenu(); });
    } else if (button.name == "btnRestart") {
        button.on(Pointer::Click, [this, action] {
            PlayDJ();
            action();
        });
    } else if (button.name == "btnCheck") {
        button.on(Pointer::Click, action);
    } else if (button.name == "btnNext" || button.name == "btnPrev") {
        button.on(Pointer::Click, [this, url = movieNameOf(target)] {
            if (url.empty()) {
                stage::trace("url is empty");
            } else {
                Common::LoadGameOrTanmi(url, *this);
            }
        });
    } else {
        throw std::invalid_argument(button.name + " is not a standard button");
    }
}

void Base::AddIntroEvent(IntroToggle toggle) {
    if (toggle == IntroToggle::None) return;
    Clip& btnIntro = child("btnIntro");
    if (toggle == IntroToggle::Framework) {
        AddBtnEvent(btnIntro);
        return;
    }
    btnIntro.on(Pointer::Click, [this, &btnIntro] {
        // Sounds stop before the flip, or a sound that frame 2 cues would be stopped as well.
        stage().stopAllSounds();
        flip(btnIntro);
    });
}

std::string movieNameOf(std::string label) {
    // tolower() is undefined for most negative values, which a plain char may hold, hence the
    // cast. "TanMi1" becomes "tanmi1".
    for (char& letter : label) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return label;
}

std::string lessonMovie(int lesson, const std::string& movie) {
    return "Volume" + std::to_string(crtVolume) + "/lession" + std::to_string(lesson) + "/" + movie;
}

}  // namespace Lumerind
