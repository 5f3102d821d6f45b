/*
 * Plays narration, loads and unloads movies, shows feedback movies and offers small clip helpers.
 * One channel carries the narration and the click sound, so each new sound stops the one before
 * it. Sound paths start from mainDir, which must be set before a sound is asked for; feedback
 * paths start from contentDir where that is set. Navigation is only requested here, by events
 * dispatched from the sending clip.
 */
#include "Lumerind/Common.h"

#include <stdexcept>

#include "Lumerind/Base.h"
#include "Lumerind/Events.h"
#include "stage/Stage.h"
#include "stage/Trace.h"

namespace Lumerind {
namespace {

// Folders, as seen from a lesson folder.
constexpr const char* duiDir = "../Shared/Swfs/";
constexpr const char* cuoDir = "../Shared/Swfs/";
constexpr const char* sdSharedDir = "../Shared/Sounds/";
constexpr const char* sdIntroDir = "Sounds/";

constexpr int duiCount = 4;
constexpr int cuoCount = 2;

std::vector<std::string> numbered(const std::string& stem, int count, const std::string& suffix = {}) {
    std::vector<std::string> paths;
    for (int number = 1; number <= count; ++number) paths.push_back(stem + std::to_string(number) + suffix);
    return paths;
}

}  // namespace

Common* Common::_instance = nullptr;

Common& Common::getInstance() {
    if (!_instance) {
        // The constructor throws once _instance is set, so the object is built before the pointer
        // is assigned. The stage is handed the ownership; _instance only points to the object.
        auto common = std::make_shared<Common>();
        common->InitCheerOrFail();
        _instance = common.get();
        stage::Stage::running().keep(std::move(common));
    }
    return *_instance;
}

Common::Common() {
    if (_instance) throw std::logic_error("can only be instantiated once");
}

Common::~Common() {
    if (_instance == this) _instance = nullptr;
}

void Common::PlayTitle(bool play, const std::string& name) { PlaySd(play, sdSharedDir, name, "Title"); }

void Common::PlayIntro(bool play, const std::string& name) { PlaySd(play, sdIntroDir, name, "Intro"); }

void Common::PlayGameSd(bool play, const std::string& name, int number) {
    PlaySd(play, sdIntroDir, name, "Sd" + std::to_string(number));
}

void Common::PlayDJ() { PlaySd(true, sdSharedDir, "Sd", "DJ"); }

void Common::PlayMuBiao(bool play) {
    StopChannel();
    channel = InitSound(mainDir + sdSharedDir + "Sd_Mubiao.mp3").play();
    // The path of the lesson's part is built when the opening ends, from the mainDir of that
    // moment. With `play` off the opening is still heard, and PlaySd() then only stops the
    // channel.
    channel.onEnd([this, play] { PlaySd(play, sdIntroDir, lbCaidan, "Mubiao"); });
}

stage::Sound Common::InitSound(const std::string& path) { return stage::Stage::running().soundFile(path); }

void Common::PlaySd(bool play, const std::string& folder, const std::string& name, const std::string& kind) {
    // Stopping comes before the test, which makes a call with `play` off the way to silence the
    // narration. With mainDir "Volume5/lession3/", PlayIntro(true, "Game1") plays
    // "Volume5/lession3/Sounds/Game1_Intro.mp3".
    StopChannel();
    if (!play || name.empty()) return;
    const std::string path = mainDir + folder + name + "_" + kind + ".mp3";
    stage::trace(stage::plainPath(path));
    channel = InitSound(path).play();
}

void Common::StopChannel() { channel.stop(); }

std::shared_ptr<stage::Loader> Common::LoadSwf(const std::string& path, Clip& container,
                                               stage::Loader::OnLoaded onLoaded) {
    stage::trace(stage::plainPath(path));
    auto loader = container.addLoader();
    loader->load(path, [this, loader, onLoaded = std::move(onLoaded)](Clip& root) {
        if (!onLoaded) return;
        onLoaded(root);
        // Set after onLoaded, so while that runs, an UnloadSwf() without a loader still reaches
        // the previous movie. A load without onLoaded leaves tmpLoader as it was.
        tmpLoader = loader;
    });
    return loader;
}

void Common::UnloadSwf(stage::Loader* loader) {
    StopChannel();
    if (!loader) loader = tmpLoader.get();
    if (loader) loader->unload();
}

void Common::Back(Clip& sender) { sender.dispatch(stage::Event(CustomEvent::ReturnToIndexEvent, true)); }

void Common::LoadGameOrTanmi(const std::string& url, Clip& sender) {
    sender.dispatch(MsgEvent(CustomEvent::LoadSwf, LoadRequest{url}, true));
}

void Common::InitCheerOrFail() {
    duiNames = numbered(std::string(duiDir) + "dui", duiCount, stage::movieExtension);
    cuoNames = numbered(std::string(cuoDir) + "cuo", cuoCount, stage::movieExtension);
}

std::vector<std::string> feedbackMovies() {
    const std::string folder = "Volume" + std::to_string(crtVolume) + "/Shared/Swfs/";
    std::vector<std::string> movies = numbered(folder + "dui", duiCount);
    for (std::string& movie : numbered(folder + "cuo", cuoCount)) movies.push_back(std::move(movie));
    return movies;
}

void Common::ShowCheer(bool right, Clip& container, Clip* btnCheck) {
    SetMcEnable(btnCheck, false);

    const auto& names = right ? duiNames : cuoNames;
    // The cast rounds the scaled random number down to an index: with 4 names, 0.6 gives 2.4, so
    // index 2, the third movie. at() throws if the index is out of range.
    std::string path =
        names.at(static_cast<std::size_t>(container.stage().random() * static_cast<double>(names.size())));
    // The leading "../" goes because contentDir already names the volume folder:
    // "../Shared/Swfs/dui3" becomes "Volume5/Shared/Swfs/dui3", with the extension kept.
    if (!contentDir.empty()) path = contentDir + path.substr(std::string_view("../").size());
    stage::trace(path);

    stage::Loader& loader = *container.addLoader();
    const Action finish = [&container, &loader, btnCheck] {
        container.removeChild(loader);
        loader.unload();
        SetMcEnable(btnCheck, true);
    };
    const auto watch = [finish](Clip& root) {
        root.everyFrame([&root, finish] {
            if (root.currentFrame() == root.totalFrames()) finish();
        });
    };
    loader.load(path, watch, finish);
}

void Common::SetMcEnable(Clip* clip, bool enabled) {
    if (!clip) {
        stage::trace("mc in setmcenable is null");
        return;
    }
    clip->pointerEnabled = clip->pointerChildren = enabled;
}

void Common::SetArrayEnable(const std::vector<Clip*>& clips, bool enabled) {
    for (Clip* clip : clips) SetMcEnable(clip, enabled);
}

void Common::SetTop(Clip& clip) { clip.parent()->addChild(clip); }

void Common::ClearMcChildren(Clip& clip) { clip.removeChildren(); }

Clip& Common::CopyItem(const Clip& source, const std::string& name, Clip& parent) {
    Clip& copy = CopyItemOri(source, name, parent);
    // The copy arrives on top and moves down one: with 3 children before, it goes from index 3 to
    // 2 and the old top child ends at 3. The parent needs a child beforehand, or the index would
    // be -1.
    parent.addChildAt(copy, parent.indexOf(copy) - 1);
    return copy;
}

Clip& Common::CopyItemOri(const Clip& source, const std::string& name, Clip& parent) {
    Clip& copy = parent.addInstanceOf(source);
    copy.name = name;
    copy.moveTo(source.position());
    return copy;
}

void Common::SetMcsFrame(const std::vector<Clip*>& clips, int frame) {
    for (Clip* clip : clips) clip->gotoAndStop(frame);
}

void Common::creatFilter(Clip& clip) { clip.glow = {.color = 0xFF0000, .blur = 20, .strength = 2}; }

void Common::removFilter(Clip& clip) { clip.glow.reset(); }

void Common::SetColor(Clip& clip, Color color) { clip.tint = color; }

std::vector<Clip*> numberedChildren(const Clip& parent, std::string_view prefix, int count, int first) {
    std::vector<Clip*> clips;
    // Numbers run from `first` to `first + count - 1`: "btn" with a count of 14 from 0 gives btn0
    // to btn13. The pointers do not own the clips.
    for (int number = first; number < first + count; ++number) clips.push_back(&parent.child(prefix, number));
    return clips;
}

}  // namespace Lumerind
