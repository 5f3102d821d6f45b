#pragma once

#include <functional>
#include <memory>
#include <string>

#include "stage/Clip.h"

namespace stage {

/// Every movie file's name ends with this.
inline const std::string movieExtension = ".json";

/// A place in the scene where a movie will show once it has loaded.
class Loader final : public Clip {
public:
    using OnLoaded = std::function<void(Clip& root)>;

    /// Unloads, then loads `path` (from the content root) on a later turn of the loop. The movie starts
    /// inside the loader, then `onLoaded` runs. If the file is refused, or if either throws, the load fails:
    /// one error line, an empty loader, and `onFailed`.
    void load(std::string path, OnLoaded onLoaded = {}, Action onFailed = {});
    /// Gives up a pending load and ends the loaded movie, wherever its root has been moved since.
    void unload();

private:
    friend class Stage;

    /// False if the load failed.
    bool open(const std::string& path, const OnLoaded& onLoaded);

    std::weak_ptr<Movie> loaded_;
    Subscription pending_;
};

}  // namespace stage
