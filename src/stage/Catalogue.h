#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "stage/Clip.h"

namespace stage {

/// Binds movies and library classes to their code. Whatever it doesn't list is a plain clip.
class Catalogue {
public:
    using Maker = std::function<std::shared_ptr<Clip>()>;

    /// Makes a `Class` from copies of `arguments`.
    template <class Class, class... Arguments>
    static Maker makerOf(Arguments... arguments) {
        return [=] { return std::shared_ptr<Clip>(std::make_shared<Class>(arguments...)); };
    }

    /// `movie` is the path from the content root, without the movie extension.
    void bindMovie(const std::string& movie, Maker maker);
    /// The class in every movie.
    void bindClass(const std::string& className, Maker maker);
    /// The class in `movie` alone, whatever it is bound to in every movie. A library's class names are its
    /// own, and another movie may well have one by the same name.
    void bindClassIn(const std::string& movie, const std::string& className, Maker maker);

    /// `path` is the movie's from the content root.
    std::shared_ptr<Clip> makeRoot(const std::string& path) const;
    std::shared_ptr<Clip> makeInstance(const std::string& path, const std::string& className) const;

private:
    std::map<std::string, Maker> movies_;
    std::map<std::string, Maker> classes_;
    std::map<std::pair<std::string, std::string>, Maker> classesOfMovies_;
};

}  // namespace stage
