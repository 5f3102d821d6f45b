/*
 * Runs the start screen: lesson buttons load a menu movie into a container, page buttons switch
 * between two halves of the lessons, and an event from a menu brings the screen back. init() sets
 * the paths first, since later clicks build lesson folders from them. The current page is shared
 * state: it picks the picture and shifts the lesson numbers.
 */
#include "Codes/Index.h"

#include "Lumerind/Events.h"
#include "Lumerind/MenuBase.h"
#include "stage/Stage.h"

namespace Codes {

using Lumerind::crtVolume;
using Lumerind::CustomEvent;
using stage::Pointer;

void Index::init() {
    stage().enterFullScreen();
    ConfigPath();
    ConfigMenu();
    InitUI();
    InitEvent();
    PlayAnime();
    SetLogo(false);
}

void Index::ConfigPath() {
    common.contentDir = "Volume" + std::to_string(crtVolume) + "/";
    lesDir = common.contentDir + "lession";
}

// The frame depends on page and volume: with volume 5, page 0 shows frame 5 and page 1 shows frame
// 1 * 5 * 10 + 5 = 55.
void Index::ConfigMenu() { child("mcMenu").gotoAndStop(crtPage * crtVolume * 10 + crtVolume); }

void Index::InitUI() {
    lesContainer = &child("lesContainer");
    for (int k = 0; k < halfCount; ++k) {
        // The page is read at the click, not here, so one handler serves both pages: with 14
        // buttons, k = 0 loads lesson 1 on page 0 and lesson 15 on page 1.
        child("btn", k).on(Pointer::Click, [this, k] { LoadMenu(k + halfCount * crtPage + 1); });
    }
    for (int page = 0; page < pageCount; ++page) {
        Clip& button = child("btnPage", page);
        button.textField("txt").text = std::to_string(crtVolume) + "-" + std::to_string(page + 1);
        button.on(Pointer::Click, [this, page] { turnToPage(page); });
    }
    mcs = Lumerind::numberedChildren(*this, "mc", halfCount);
    for (Clip* mc : mcs) mc->visible = true;

    child("btnExit").on(Pointer::Click, [this] { stage().exit(); });
    Clip& intro = child("mcIntro");
    intro.child("btn").on(Pointer::Click, [&intro] { intro.visible = false; });
    intro.child("mcCloud").child("mc").textField("txt").text = std::to_string(crtVolume);
}

void Index::InitEvent() {
    on(CustomEvent::ReturnToHome, [this](const stage::Event&) {
        UnloadMenu();
        SetLogo(false);
    });
    on(CustomEvent::ShowLogo, [this](const stage::Event&) { SetLogo(true); });
    on(CustomEvent::HideLogo, [this](const stage::Event&) { SetLogo(false); });
}

void Index::PlayAnime() { child("mcIntro").visible = true; }

void Index::turnToPage(int page) {
    crtPage = page;
    ConfigMenu();
    // The click sound is found by way of a lesson folder; any will do.
    common.mainDir = lesDir + "1/";
    common.PlayDJ();
    for (Clip* mc : mcs) mc->visible = true;
}

void Index::LoadMenu(int lesson) {
    const std::string folder = lesDir + std::to_string(lesson) + "/";
    ldMenu = common.LoadSwf(folder + "caidan" + stage::movieExtension, *lesContainer, [this](Clip& menu) {
        std::make_shared<Lumerind::MenuBase>()->InitGame(menu.child("container"));
        SetLogo(true);
    });
    common.mainDir = folder;
}

void Index::UnloadMenu() {
    common.UnloadSwf(ldMenu.get());
    Lumerind::Common::ClearMcChildren(*lesContainer);
    // The click sound comes last because UnloadSwf() stops the channel that it plays on.
    common.PlayDJ();
}

void Index::SetLogo(bool show) { child("mcLogo").visible = show; }

}  // namespace Codes
