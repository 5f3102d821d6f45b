#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "decoding/Cairo.h"
#include "desktop/Painter.h"

namespace tests {

/// Captioned pictures of the stage: side by side in "<name>.png", and each one larger in the folder "<name>".
class Sheet {
public:
    /// Empties the folder.
    explicit Sheet(std::filesystem::path name);

    void add(const stage::Stage& stage, const std::string& caption);
    void save() const;

private:
    struct Tile {
        decoding::Surface picture;
        std::string caption;
    };

    std::filesystem::path name_;
    desktop::Painter painter_{std::chrono::minutes(1)};
    std::vector<Tile> tiles_;
};

}  // namespace tests
