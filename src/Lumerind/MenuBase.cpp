/*
 * Runs a lesson's menu: buttons and `LoadSwf` events both end in `Load`, which puts the activity
 * into `host` and shows the container. `ReturnToIndexEvent` undoes this by unloading, silencing
 * the stage and hiding the container again. The logo is switched by events sent from the menu's
 * root, so whatever shows it only has to listen.
 */
#include "Lumerind/MenuBase.h"

#include <array>

#include "Lumerind/Events.h"
#include "stage/Stage.h"

namespace Lumerind {
namespace {

struct Entry {
    const char* button;
    const char* path;
    bool showsLogo;
};

constexpr std::array entries{
    Entry{"a1", "qingjing", true},
    Entry{"a2", "tanmi1", true},
    Entry{"a3", "game1", false},
    Entry{"a4", "baobao", false},
};

}  // namespace

void MenuBase::InitGame(Clip& panel) {
    // Has to be set first, since `menuRoot` finds the menu movie as the parent of `container`.
    container = &panel;
    host = &panel.child("host");
    crtLes = Common::lbCaidan;
    InitUI();
    InitEvents();
    PlayIntro(true);
}

void MenuBase::InitUI() {
    for (const Entry& entry : entries) {
        // The entry is copied into the listener. For "a3" it loads `mainDir`, "game1" and the
        // movie extension joined together, and hides the logo.
        menuRoot().child(entry.button).on(Pointer::Click, [menu = self(), entry] {
            // Loading names the entry's movie.
            menu->Load(menu->common.mainDir + entry.path);
            menu->ShowLogo(entry.showsLogo);
        });
    }
    container->visible = false;
}

void MenuBase::InitEvents() {
    Clip& root = menuRoot();
    root.on(CustomEvent::ReturnToIndexEvent, [menu = self(), &root](const stage::Event&) {
        menu->common.UnloadSwf();
        root.stage().stopAllSounds();
        menu->PlayDJ();
        menu->container->visible = false;
        menu->ShowLogo(true);
    });
    root.on(CustomEvent::LoadSwf, [menu = self(), &root](const stage::Event& event) {
        // The cast to a reference throws `std::bad_cast` if an event of this type carries anything
        // but a `LoadRequest`.
        const std::string& url = dynamic_cast<const MsgEvent<LoadRequest>&>(event).param().url;
        root.stage().stopAllSounds();
        menu->Load(menu->common.mainDir + url);
        menu->ShowLogo(false);
        // Matches anywhere in the path, and brings back the logo that the line before has hidden,
        // as the menu's own entry for this activity does.
        if (url.find("tanmi1") != std::string::npos) menu->ShowLogo(true);
    });
    root.child("btnBack").on(Pointer::Click,
                             [&root] { root.dispatch(stage::Event(CustomEvent::ReturnToHome, true)); });
    root.child("mubiao").on(Pointer::Click, [menu = self()] { menu->common.PlayMuBiao(true); });
}

void MenuBase::Load(const std::string& path) {
    common.LoadSwf(path + stage::movieExtension, *host, [menu = self()](Clip& activity) {
        menu->container->visible = true;
        // The host is emptied before the new activity goes in, so activities don't pile up in it.
        Common::ClearMcChildren(*menu->host);
        menu->host->addChild(activity);
    });
}

void MenuBase::ShowLogo(bool show) {
    menuRoot().dispatch(stage::Event(show ? CustomEvent::ShowLogo : CustomEvent::HideLogo, true));
}

}  // namespace Lumerind
