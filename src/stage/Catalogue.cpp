/*
 * Finds the maker bound to a movie's path or to a class name and calls it for a new clip, or makes
 * a plain Clip if there is none.
 */
#include "stage/Catalogue.h"

#include "stage/Loader.h"
#include "stage/Platform.h"

namespace stage {
namespace {

template <class Key>
const Catalogue::Maker* find(const std::map<Key, Catalogue::Maker>& makers, const Key& key) {
    const auto found = makers.find(key);
    return found == makers.end() ? nullptr : &found->second;
}

std::shared_ptr<Clip> make(const Catalogue::Maker* maker) {
    return maker ? (*maker)() : std::make_shared<Clip>();
}

/// How the catalogue knows a movie, however its path was written.
std::string movieKey(const std::string& path) { return plainPath(path); }

}  // namespace

void Catalogue::bindMovie(const std::string& movie, Maker maker) {
    // The key is stored without going through movieKey(), so `movie` must already have the plain
    // form that lookups produce. Binding a key again replaces its maker.
    movies_[movie + movieExtension] = std::move(maker);
}

void Catalogue::bindClass(const std::string& className, Maker maker) {
    classes_[className] = std::move(maker);
}

void Catalogue::bindClassIn(const std::string& movie, const std::string& className, Maker maker) {
    classesOfMovies_[{movie + movieExtension, className}] = std::move(maker);
}

std::shared_ptr<Clip> Catalogue::makeRoot(const std::string& path) const {
    return make(find(movies_, movieKey(path)));
}

std::shared_ptr<Clip> Catalogue::makeInstance(const std::string& path, const std::string& className) const {
    // The general binding is tried only when the movie has none of its own for this name.
    const Maker* own = find(classesOfMovies_, std::pair(movieKey(path), className));
    return make(own ? own : find(classes_, className));
}

}  // namespace stage
