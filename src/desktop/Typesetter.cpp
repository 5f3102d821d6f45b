#include "desktop/Typesetter.h"

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace desktop {
namespace {

using Layout = Owned<PangoLayout, g_object_unref>;

constexpr double lineHeight = 1.25 * Typesetter::fontSize;
/// From the middle of a line down to its baseline: half the height of a digit, so that a number looks
/// centred.
constexpr double baselineDrop = 0.355 * Typesetter::fontSize;
constexpr double longestLine = 100'000;
constexpr std::size_t maxTextBytes = 4096;
/// A turned text keeps at most this much of its upright drawing, and one that is wider or higher than
/// `widestTurned` pixels none: they are drawn glyph by glyph.
constexpr double mostUprightBytes = 16.0 * megabyte;
constexpr double widestTurned = 1 << 16;
/// Pango finds the emoji font by itself. Named here, it would outrank the others and supply the digits too.
constexpr const char* fallbackFonts = ",Andika,WenQuanYi Micro Hei";

/// Where `cairo` may draw, in its target's units.
stage::Rect clipExtents(cairo_t* cairo) {
    stage::Point from;
    stage::Point to;
    cairo_save(cairo);
    cairo_identity_matrix(cairo);
    cairo_clip_extents(cairo, &from.x, &from.y, &to.x, &to.y);
    cairo_restore(cairo);
    return stage::Rect::spanning(from, to);
}

/// Turned text that covers fewer pixels than this is resampled on the calling thread alone.
constexpr std::int64_t leastBandedPixels = 1 << 18;
constexpr unsigned mostBands = 4;

/// Calls `draw` with a context like `cairo` and a surface with the pixels of `source`, to draw from it.
/// A large image target is drawn in bands of rows, at once on threads of their own, each from a surface of
/// its own: resampling a turned screenful costs several milliseconds on one thread. They draw into
/// `scratch`, which is kept from one call to the next, for threads that touch fresh memory each wait on
/// the others' page faults. It is then composited onto the target.
template <class Draw>
void inBands(cairo_t* cairo, const Surface& source, Surface& scratch, const Draw& draw) {
    cairo_surface_t* target = cairo_get_target(cairo);
    const stage::Rect clip = clipExtents(cairo);
    cairo_matrix_t ctm;
    cairo_get_matrix(cairo, &ctm);
    // In the target's pixels, where a rectangle is one.
    cairo_identity_matrix(cairo);
    const Owned<cairo_rectangle_list_t, cairo_rectangle_list_destroy> clips(
        cairo_copy_clip_rectangle_list(cairo));
    cairo_set_matrix(cairo, &ctm);
    const unsigned bands = std::min(mostBands, std::max(1U, std::thread::hardware_concurrency()));
    double offsetX = 0;
    double offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    const PixelRect area =
        cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE
            ? PixelRect::around(clip).intersected(
                  {0, 0, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target)})
            : PixelRect{};
    if (bands < 2 || area.area() < leastBandedPixels || offsetX != 0 || offsetY != 0 ||
        clips->status != CAIRO_STATUS_SUCCESS || clips->num_rectangles > 1) {
        cairo_save(cairo);
        draw(cairo, source.get());
        cairo_restore(cairo);
        return;
    }
    if (!scratch || cairo_image_surface_get_width(scratch.get()) < area.width ||
        cairo_image_surface_get_height(scratch.get()) < area.height) {
        scratch.reset();
        scratch = makeSurface(area.width, area.height);
    }
    cairo_surface_flush(scratch.get());
    cairo_surface_flush(source.get());
    unsigned char* const pixels = cairo_image_surface_get_data(scratch.get());
    const int stride = cairo_image_surface_get_stride(scratch.get());
    const auto drawBand = [&](unsigned band) {
        const int top = static_cast<int>(static_cast<std::int64_t>(area.height) * band / bands);
        const int bottom = static_cast<int>(static_cast<std::int64_t>(area.height) * (band + 1) / bands);
        if (bottom <= top) return;
        unsigned char* const first = pixels + static_cast<std::ptrdiff_t>(top) * stride;
        for (int row = 0; row < bottom - top; ++row)
            std::memset(first + static_cast<std::ptrdiff_t>(row) * stride, 0,
                        4 * static_cast<std::size_t>(area.width));
        const Surface rows(cairo_image_surface_create_for_data(first, CAIRO_FORMAT_ARGB32, area.width,
                                                               bottom - top, stride));
        const Surface from(cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(source.get()), cairo_image_surface_get_format(source.get()),
            cairo_image_surface_get_width(source.get()), cairo_image_surface_get_height(source.get()),
            cairo_image_surface_get_stride(source.get())));
        const Context pen = contextOn(rows, {area.x, area.y + top, 0, 0});
        cairo_transform(pen.get(), &ctm);
        cairo_set_antialias(pen.get(), cairo_get_antialias(cairo));
        draw(pen.get(), from.get());
    };
    {
        std::vector<std::jthread> helpers;
        for (unsigned band = 1; band < bands; ++band) {
            try {
                helpers.emplace_back(drawBand, band);
            } catch (const std::system_error&) {
                drawBand(band);
            }
        }
        drawBand(0);
    }
    cairo_surface_mark_dirty(scratch.get());
    const Surface drawn(
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, area.width, area.height, stride));
    cairo_save(cairo);
    cairo_identity_matrix(cairo);
    cairo_set_source_surface(cairo, drawn.get(), area.x, area.y);
    addRectangle(cairo, area);
    cairo_fill(cairo);
    cairo_restore(cairo);
}

}  // namespace

/// The emoji pictures of every text, decoded, and resampled to the sizes at which upright texts show them.
/// Each draw takes what it needs, so that only the latest stay.
struct Typesetter::Glyphs {
    struct Decoded {
        Surface image;
        std::size_t bytes() const { return image ? bytesOf(image) : 0; }
    };
    /// Where its PNG lies in the font, which stays loaded, and the size in pixels to which it is resampled:
    /// none for the picture as it is.
    using Key = std::tuple<const char*, unsigned, int, int>;

    Cache<Key, Decoded> cache{8 * megabyte};
};

namespace {

/// A text as outlines and emoji pictures. Drawing it needs no font, so it fills no glyph cache at any size.
class Lettering final : public Artwork {
public:
    Lettering(const Layout& layout, stage::Color color, std::shared_ptr<Typesetter::Glyphs> glyphs)
        : color_(color), glyphs_(std::move(glyphs)) {
        // Unbounded, since Cairo leaves out the glyphs that lie far from a surface.
        const Surface scratch(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
        const Context pen = contextOn(scratch);
        double middle = -lineHeight * (pango_layout_get_line_count(layout.get()) - 1) / 2;
        for (const GSList* line = pango_layout_get_lines_readonly(layout.get()); line; line = line->next) {
            addLine(pen.get(), *static_cast<PangoLayoutLine*>(line->data), middle);
            middle += lineHeight;
        }
        outlines_.reset(cairo_copy_path(pen.get()));
        if (outlines_->num_data > 0) {
            stage::Point from;
            stage::Point to;
            cairo_path_extents(pen.get(), &from.x, &from.y, &to.x, &to.y);
            include(stage::Rect::spanning(from, to));
        }
    }

    stage::Rect box() const override { return box_.value_or(stage::Rect{}); }

    /// Never waits: a text is drawn here and now.
    Drawn drawBy(cairo_t* cairo, Clock::time_point /*deadline*/, bool /*isStill*/) const override {
        cairo_matrix_t ctm;
        cairo_get_matrix(cairo, &ctm);
        if ((ctm.yx == 0 && ctm.xy == 0) || !drawTurned(cairo, ctm)) drawGlyphs(cairo);
        return Drawn::Whole;
    }

    bool drawsAnySize() const override { return true; }

    std::size_t bytes() const override {
        return outlines_->num_data * sizeof(cairo_path_data_t) + emoji_.size() * sizeof(Emoji) +
               (upright_ ? bytesOf(upright_) : 0) + (turned_ ? bytesOf(turned_) : 0);
    }

private:
    struct Emoji {
        Owned<hb_blob_t, hb_blob_destroy> png;
        stage::Rect box;
    };

    void drawGlyphs(cairo_t* cairo) const {
        cairo_matrix_t ctm;
        cairo_get_matrix(cairo, &ctm);
        const bool isUpright = ctm.yx == 0 && ctm.xy == 0 && ctm.xx > 0 && ctm.yy > 0;
        const stage::Rect visible = clipExtents(cairo);
        for (const Emoji& emoji : emoji_) {
            if (isUpright) {
                drawResampled(cairo, emoji, ctm, visible);
            } else if (const auto decoded = glyph(emoji, 0, 0); decoded->image) {
                drawStretched(cairo, decoded->image, emoji.box);
            }
        }
        glyphs_->cache.trim();
        setColor(cairo, color_);
        cairo_append_path(cairo, outlines_.get());
        cairo_fill(cairo);
    }

    /// Its picture, decoded, and resampled to `width` by `height` pixels unless they are 0. Its image is
    /// null if it can't be decoded.
    std::shared_ptr<const Typesetter::Glyphs::Decoded> glyph(const Emoji& emoji, int width,
                                                             int height) const {
        unsigned length = 0;
        const char* png = hb_blob_get_data(emoji.png.get(), &length);
        return glyphs_->cache.get({png, length, width, height}, [&] {
            Surface image;
            if (width == 0) {
                image = decodePng({png, length});
            } else if (const auto whole = glyph(emoji, 0, 0); whole->image) {
                image = makeSurface(width, height);
                drawStretched(contextOn(image).get(), whole->image,
                              {0, 0, static_cast<double>(width), static_cast<double>(height)});
            }
            return std::make_shared<Typesetter::Glyphs::Decoded>(
                Typesetter::Glyphs::Decoded{std::move(image)});
        });
    }

    /// An emoji of an upright text, onto whole pixels unless it is shown larger than its picture. Resampling
    /// a picture to a smaller size costs far more than copying, so each is resampled once to the size at
    /// which it shows. Those that lie outside `visible`, in the target's pixels, are left out.
    void drawResampled(cairo_t* cairo, const Emoji& emoji, const cairo_matrix_t& ctm,
                       const stage::Rect& visible) const {
        const stage::Rect& box = emoji.box;
        const double left = std::round(ctm.xx * box.x + ctm.x0);
        const double top = std::round(ctm.yy * box.y + ctm.y0);
        const stage::Rect shown{left, top, std::round(ctm.xx * box.right() + ctm.x0) - left,
                                std::round(ctm.yy * box.bottom() + ctm.y0) - top};
        if (!shown.grown(1).intersects(visible)) return;
        const auto decoded = glyph(emoji, 0, 0);
        if (!decoded->image) return;
        const PixelRect own = areaOf(decoded->image);
        if (!(shown.width >= 1 && shown.height >= 1 && shown.width <= own.width &&
              shown.height <= own.height)) {
            drawStretched(cairo, decoded->image, box);
            return;
        }
        const auto resampled = glyph(emoji, static_cast<int>(shown.width), static_cast<int>(shown.height));
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        cairo_set_source_surface(cairo, resampled->image.get(), left, top);
        cairo_rectangle(cairo, left, top, shown.width, shown.height);
        cairo_fill(cairo);
        cairo_restore(cairo);
    }

    /// Turned or skewed, a text is its upright pixels at the size it is shown, resampled: an animation
    /// turns them at each frame, and draws its glyphs only when it changes their size. Of a text larger than
    /// the target, only the part that could show as it turns about its origin is kept. False for a text too
    /// large to keep.
    bool drawTurned(cairo_t* cairo, const cairo_matrix_t& ctm) const {
        const stage::Rect own = box();
        const double width = std::round(std::hypot(ctm.xx, ctm.yx) * own.width);
        const double height = std::round(std::hypot(ctm.xy, ctm.yy) * own.height);
        if (!(width >= 1 && height >= 1 && std::fmax(width, height) <= widestTurned)) return false;
        const stage::Size scale{width / own.width, height / own.height};
        // The text's upright pixels have their origin at its top left corner.
        const auto toUpright =
            (stage::Matrix{ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0, ctm.y0} *
             stage::Matrix{.a = 1 / scale.width, .d = 1 / scale.height, .tx = own.x, .ty = own.y})
                .inverse();
        if (!toUpright) return false;
        const stage::Rect target = clipExtents(cairo);
        const stage::Point from{target.x, target.y};
        const stage::Point to{target.right(), target.bottom()};
        const PixelRect text{-1, -1, static_cast<int>(width) + 2, static_cast<int>(height) + 2};
        // With the pixels that the filter blends at its edges.
        const PixelRect needed = PixelRect::around(toUpright->apply(target).grown(1)).intersected(text);
        if (needed.isEmpty()) return true;
        if (!upright_ || uprightSize_ != stage::Size{width, height} || !kept_.contains(needed)) {
            const stage::Point origin{-own.x * scale.width, -own.y * scale.height};
            double reach = 0;
            for (const stage::Point corner : {from, to, {from.x, to.y}, {to.x, from.y}}) {
                const stage::Point away = toUpright->apply(corner) - origin;
                reach = std::fmax(reach, std::hypot(away.x, away.y) + 1);
            }
            kept_ = PixelRect::around({origin.x - reach, origin.y - reach, 2 * reach, 2 * reach})
                        .intersected(text)
                        .united(needed);
            if (static_cast<double>(kept_.area()) * 4 > mostUprightBytes) kept_ = needed;
            if (static_cast<double>(kept_.area()) * 4 > mostUprightBytes) {
                upright_.reset();
                return false;
            }
            upright_ = makeSurface(kept_.width, kept_.height);
            uprightSize_ = {width, height};
            const Context pen = contextOn(upright_, kept_);
            cairo_scale(pen.get(), scale.width, scale.height);
            cairo_translate(pen.get(), -own.x, -own.y);
            drawGlyphs(pen.get());
        }
        inBands(cairo, upright_, turned_, [&](cairo_t* band, cairo_surface_t* upright) {
            cairo_translate(band, own.x, own.y);
            cairo_scale(band, 1 / scale.width, 1 / scale.height);
            cairo_set_source_surface(band, upright, kept_.x, kept_.y);
            cairo_pattern_set_filter(cairo_get_source(band), CAIRO_FILTER_GOOD);
            addRectangle(band, kept_);
            cairo_fill(band);
        });
        return true;
    }

    void addLine(cairo_t* pen, PangoLayoutLine& line, double middle) {
        PangoRectangle extent{};
        pango_layout_line_get_extents(&line, nullptr, &extent);
        double left = -pango_units_to_double(extent.width) / 2;
        for (const GSList* link = line.runs; link; link = link->next) {
            const auto& run = *static_cast<PangoLayoutRun*>(link->data);
            PangoFont* font = run.item->analysis.font;
            hb_font_t* shaper = font ? pango_font_get_hb_font(font) : nullptr;
            if (shaper && hb_ot_color_has_png(hb_font_get_face(shaper))) {
                addEmoji(shaper, *run.glyphs, left, middle);
            } else if (font) {
                cairo_move_to(pen, left, middle + baselineDrop);
                pango_cairo_glyph_string_path(pen, font, run.glyphs);
            }
            left += pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
        }
    }

    /// Each is as wide as its place in the line, and centred on the line's middle.
    void addEmoji(hb_font_t* font, const PangoGlyphString& glyphs, double left, double middle) {
        for (const PangoGlyphInfo& glyph : std::span(glyphs.glyphs, glyphs.num_glyphs)) {
            const double width = pango_units_to_double(glyph.geometry.width);
            hb_glyph_extents_t ink{};
            if (width > 0 && hb_font_get_glyph_extents(font, glyph.glyph, &ink) && ink.width > 0) {
                const double height = width * std::abs(ink.height) / ink.width;
                const stage::Rect box{left, middle - height / 2, width, height};
                emoji_.push_back({{hb_ot_color_glyph_reference_png(font, glyph.glyph), {}}, box});
                include(box);
            }
            left += width;
        }
    }

    void include(const stage::Rect& rect) { box_ = box_ ? box_->united(rect) : rect; }

    stage::Color color_;
    std::shared_ptr<Typesetter::Glyphs> glyphs_;
    Owned<cairo_path_t, cairo_path_destroy> outlines_;
    std::vector<Emoji> emoji_;
    std::optional<stage::Rect> box_;
    /// The text upright, at the size in whole pixels at which it was last turned, with a clear pixel around
    /// it: the part `kept_` of it.
    mutable Surface upright_;
    mutable stage::Size uprightSize_;
    mutable PixelRect kept_;
    /// Where a large turned drawing is made, before it is copied to its target.
    mutable Surface turned_;
};

Owned<gchar, g_free> validUtf8(const std::string& text) {
    return {g_utf8_make_valid(text.data(), static_cast<gssize>(std::min(text.size(), maxTextBytes))), {}};
}

Layout layOut(PangoContext* context, const std::string& text, const stage::TextStyle& style, int lineWidth) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), validUtf8(style.font + fallbackFonts).get());
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), Typesetter::fontSize * PANGO_SCALE);

    Layout layout(pango_layout_new(context));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_width(layout.get(), lineWidth);
    pango_layout_set_text(layout.get(), validUtf8(text).get(), -1);
    return layout;
}

}  // namespace

Typesetter::Typesetter()
    : fonts_(pango_cairo_font_map_new()),
      context_(pango_font_map_create_context(fonts_.get())),
      glyphs_(std::make_shared<Glyphs>()) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), false);
}

std::shared_ptr<const Artwork> Typesetter::set(const std::string& text, const stage::TextStyle& style) {
    const int lineWidth =
        pango_units_from_double(std::fmin(style.box.width * fontSize / style.size, longestLine));
    return cache_.get({text, style.font, style.bold, style.color, lineWidth}, [&] {
        return std::make_shared<Lettering>(layOut(context_.get(), text, style, lineWidth), style.color,
                                           glyphs_);
    });
}

}  // namespace desktop

// Fontconfig links its records by offsets, which the leak checker can't follow.
// D-Bus, which SDL calls, keeps a table of its own to the end.
// Librsvg loses the text of each XML entity that a picture declares.
// NOLINTBEGIN(bugprone-reserved-identifier): the leak checker looks for these names.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:xmlParseEntityValue";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier)
