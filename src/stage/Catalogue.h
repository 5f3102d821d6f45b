#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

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
    void bindClass(const std::string& className, Maker maker);

    std::shared_ptr<Clip> makeRoot(const std::string& path) const;
    std::shared_ptr<Clip> makeInstance(const std::string& className) const;

private:
    std::map<std::string, Maker> movies_;
    std::map<std::string, Maker> classes_;
};

}  // namespace stage
