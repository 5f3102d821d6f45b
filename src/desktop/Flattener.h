#pragma once

#include <chrono>
#include <optional>

#include "desktop/Drawings.h"
#include "desktop/Halos.h"
#include "desktop/Rasters.h"
#include "desktop/Typesetter.h"

namespace desktop {

/// Turns a scene into sprites. It works from the top down and stops at a backdrop, so that the screens
/// stacked beneath cost nothing.
class Flattener {
public:
    /// What a screen waits at most for drawings that are not ready.
    explicit Flattener(std::chrono::milliseconds patience) : patience_(patience) {}

    DisplayList flatten(const stage::Node& scene, const Viewport& viewport);
    /// Gives back memory that only earlier display lists needed. Call it once they are gone.
    void trim();

private:
    /// What a node hands down to all that it holds.
    struct Look {
        stage::Matrix matrix;
        double alpha = 1;
        std::optional<stage::Color> tint;
    };
    struct Pass;

    void visit(const stage::Node& node, const Look& outer, Pass& pass);
    std::optional<Sprite> spriteOf(const stage::Node& leaf, const stage::Matrix& matrix, const Pass& pass);

    std::chrono::milliseconds patience_;
    Typesetter typesetter_;
    Rasters rasters_;
    Drawings drawings_;
    Halos halos_;
};

}  // namespace desktop
