#pragma once

#include <memory>
#include <string>

#include "stage/Definition.h"

namespace stage {

class Clip;
class Stage;

/// One load of a movie file. Every clip knows the movie it came from, and does nothing once that has ended.
struct Movie {
    Stage& stage;
    std::string path;
    std::shared_ptr<const MovieDef> definition;
    std::weak_ptr<Clip> root;
    bool ended = false;
};

}  // namespace stage
