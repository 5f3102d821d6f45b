#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "stage/Clip.h"
#include "stage/Loader.h"

namespace Lumerind {

using stage::Action;
using stage::Clip;
using stage::Color;
using stage::Point;
using stage::Pointer;

/// A clip that moves, with the home position that a restart puts it back to.
struct Item {
    Clip* clip;
    Point pos;

    explicit Item(Clip& placed) : clip(&placed), pos(placed.position()) {}
};

/// The one service that every movie of a run shares: paths, narration, feedback, loading and scene helpers.
class Common {
public:
    // Activity labels. Lower-cased, a label is the name of the activity's movie.
    static constexpr const char* lbQingjing = "Qingjing";
    static constexpr const char* lbTanMi1 = "TanMi1";
    static constexpr const char* lbTanMi2 = "TanMi2";
    static constexpr const char* lbBaobao = "Baobao";
    static constexpr const char* lbCaidan = "Caidan";
    static constexpr const char* lbGame1 = "Game1";
    static constexpr const char* lbGame2 = "Game2";
    static constexpr const char* lbGame3 = "Game3";
    static constexpr const char* lbGame4 = "Game4";
    static constexpr const char* lbGame5 = "Game5";
    static constexpr const char* lbGame6 = "Game6";
    static constexpr const char* lbGame7 = "Game7";
    static constexpr const char* lbGame8 = "Game8";
    static constexpr const char* lbGame9 = "Game9";
    static constexpr const char* lbGame10 = "Game10";
    static constexpr std::array lbGames{lbGame1, lbGame2, lbGame3, lbGame4, lbGame5,
                                        lbGame6, lbGame7, lbGame8, lbGame9, lbGame10};
    // Title labels that several activities share.
    static constexpr const char* lbTanMi = "TanMi";
    static constexpr const char* lbGame = "Game";

    std::string mainDir;     ///< The lesson folder, ending in "/".
    std::string contentDir;  ///< The volume folder, ending in "/".
    /// The loader of the menu or activity whose load completed last.
    std::shared_ptr<stage::Loader> tmpLoader;

    /// Made on first use; lives as long as the running stage.
    static Common& getInstance();
    /// Throws while the instance exists.
    Common();
    Common(const Common&) = delete;
    Common& operator=(const Common&) = delete;
    ~Common();

    // Narration: one sound at a time. With `play` off or without a name, these only stop the narration.
    void PlayTitle(bool play, const std::string& name = {});
    void PlayIntro(bool play, const std::string& name = {});
    void PlayGameSd(bool play, const std::string& name = {}, int number = 0);
    /// The click sound.
    void PlayDJ();
    /// The objectives: the shared opening and then, with `play`, the lesson's own part.
    void PlayMuBiao(bool play);
    static stage::Sound InitSound(const std::string& path);

    // Loading and navigation.
    std::shared_ptr<stage::Loader> LoadSwf(const std::string& path, Clip& container,
                                           stage::Loader::OnLoaded onLoaded = {});
    /// Stops the narration and unloads `loader`, by default `tmpLoader`.
    void UnloadSwf(stage::Loader* loader = nullptr);
    static void Back(Clip& sender);
    static void LoadGameOrTanmi(const std::string& url, Clip& sender);

    /// Plays a cheer or fail movie over `container`. `btnCheck`, which may be null, rests meanwhile.
    void ShowCheer(bool right, Clip& container, Clip* btnCheck);

    // Scene helpers.
    static void SetMcEnable(Clip* clip, bool enabled);
    static void SetArrayEnable(const std::vector<Clip*>& clips, bool enabled);
    static void SetTop(Clip& clip);
    static void ClearMcChildren(Clip& clip);
    /// A new instance of the source's class at the source's x and y, just below the top child of `parent`.
    static Clip& CopyItem(const Clip& source, const std::string& name, Clip& parent);
    /// As `CopyItem`, but the copy is on top.
    static Clip& CopyItemOri(const Clip& source, const std::string& name, Clip& parent);
    static void SetMcsFrame(const std::vector<Clip*>& clips, int frame);
    /// Takes `Item`s, or anything derived from them, home.
    template <class Items>
    static void ResetBtnPos(const Items& items) {
        for (const Item& item : items) item.clip->moveTo(item.pos);
    }
    /// The distinct values, in the order of their first occurrence.
    template <class Value>
    static std::vector<Value> filterArray(const std::vector<Value>& values) {
        std::vector<Value> distinct;
        for (const Value& value : values) {
            if (std::ranges::find(distinct, value) == distinct.end()) distinct.push_back(value);
        }
        return distinct;
    }
    /// Gives the clip a red glow.
    static void creatFilter(Clip& clip);
    static void removFilter(Clip& clip);
    static void SetColor(Clip& clip, Color color);

private:
    void PlaySd(bool play, const std::string& folder, const std::string& name, const std::string& kind);
    void StopChannel();
    void InitCheerOrFail();

    static Common* _instance;
    std::vector<std::string> duiNames;
    std::vector<std::string> cuoNames;
    stage::Channel channel;
};

/// The cheers and the fails, from the content root and without the movie extension.
std::vector<std::string> feedbackMovies();

/// The `count` children of `parent` named `prefix` and a number, counting from `first`.
std::vector<Clip*> numberedChildren(const Clip& parent, std::string_view prefix, int count, int first = 0);

}  // namespace Lumerind
