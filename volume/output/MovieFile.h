#pragma once

#include <map>
#include <string>

#include "kit/Node.h"
#include "output/Tree.h"

namespace volume {

/// Adds a movie file to `tree`, with its pictures, the sounds that it cues and its named `sounds`.
void addMovie(Tree& tree, const std::filesystem::path& file, const Node& root,
              const std::map<std::string, Sound>& sounds = {});

}  // namespace volume
