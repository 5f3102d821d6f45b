#include "stage/Catalogue.h"

#include <filesystem>

#include "stage/Loader.h"

namespace stage {
namespace {

std::shared_ptr<Clip> make(const std::map<std::string, Catalogue::Maker>& makers, const std::string& key) {
    const auto found = makers.find(key);
    return found == makers.end() ? std::make_shared<Clip>() : found->second();
}

}  // namespace

void Catalogue::bindMovie(const std::string& movie, Maker maker) {
    movies_[movie + movieExtension] = std::move(maker);
}

void Catalogue::bindClass(const std::string& className, Maker maker) {
    classes_[className] = std::move(maker);
}

std::shared_ptr<Clip> Catalogue::makeRoot(const std::string& path) const {
    return make(movies_, std::filesystem::path(path).lexically_normal().generic_string());
}

std::shared_ptr<Clip> Catalogue::makeInstance(const std::string& className) const {
    return make(classes_, className);
}

}  // namespace stage
