/*
 * Loads a movie into a loader in two stages: `load` clears the old one and schedules the work, and
 * `open` builds and starts the new root when its turn comes.
 */
#include "stage/Loader.h"

#include "stage/Stage.h"

namespace stage {

void Loader::load(std::string path, OnLoaded onLoaded, Action onFailed) {
    unload();
    // The load holds on to its loader, and so completes even if that has been taken off the scene.
    pending_ = stage().schedule({}, *this,
                                [this, kept = shared(), path = std::move(path),
                                 onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
                                    // By the time `onFailed` runs, `open` has already emptied the
                                    // loader.
                                    if (!open(path, onLoaded) && onFailed) onFailed();
                                });
}

void Loader::unload() {
    pending_.cancel();
    if (const auto movie = loaded_.lock()) stage().end(*movie);
}

bool Loader::open(const std::string& path, const OnLoaded& onLoaded) {
    Stage& stage = this->stage();
    const bool opened = stage.attempt(path, [&] {
        const auto definition = stage.platform_.content.movie(path);
        const auto root = stage.catalogue_.makeRoot(path);
        const auto movie = std::make_shared<Movie>(Movie{stage, path, definition, root});
        stage.movies_.push_back(movie);
        // Recorded before anything is built, so that `unload` can end a movie that fails halfway.
        loaded_ = movie;
        root->build(*definition->root, movie);
        // Between `build` and `start`, because `init` expects both the children and a place in the
        // scene.
        adopt(root);
        root->start();
        if (onLoaded) onLoaded(*root);
    });
    if (!opened) unload();
    return opened;
}

}  // namespace stage
