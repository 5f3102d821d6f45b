#pragma once

#include <pango/pango.h>

#include <memory>
#include <string>
#include <tuple>

#include "desktop/Artwork.h"
#include "desktop/Cache.h"
#include "stage/Definition.h"

namespace desktop {

/// Turns texts into artwork. All are set at one size, to be scaled like pictures: so each font is loaded
/// once, and a text breaks its lines alike on every screen.
class Typesetter {
public:
    /// The size of the colour emoji font's own pictures.
    static constexpr double fontSize = 109;

    struct Glyphs;

    Typesetter();

    /// `text` at `fontSize`, wrapped as it would be in the style's box, and centred on the origin.
    std::shared_ptr<const Artwork> set(const std::string& text, const stage::TextStyle& style);
    void trim() { cache_.trim(); }

private:
    /// Text, font, boldness, colour and width of line.
    using Wording = std::tuple<std::string, std::string, bool, stage::Color, int>;

    Owned<PangoFontMap, g_object_unref> fonts_;
    Owned<PangoContext, g_object_unref> context_;
    std::shared_ptr<Glyphs> glyphs_;
    Cache<Wording, Artwork> cache_{megabyte};
};

}  // namespace desktop
