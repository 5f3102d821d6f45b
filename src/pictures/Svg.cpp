/*
 * Turns SVG text into a document that can be drawn repeatedly. The text passes checkSvg before the
 * SVG library parses it, then its size is measured and checked, and only then does the object take
 * ownership of the parsed handle. Drawing reuses that handle and the measured size.
 */
#include <librsvg/rsvg.h>

#include "pictures/Documents.h"
#include "pictures/SvgCheck.h"

namespace pictures {

using decoding::Owned;
namespace {

using Handle = Owned<RsvgHandle, g_object_unref>;

constexpr double cssDotsPerInch = 96;

// Width and height in absolute units win. Failing those, as with percentages, the viewBox gives
// the size: "0 0 40 20" yields 40 by 20. With neither, the size stays zero.
stage::Size sizeOf(const Handle& handle) {
    stage::Size size;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &size.width, &size.height)) return size;
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    return hasViewBox ? stage::Size{viewBox.width, viewBox.height} : stage::Size{};
}

class Svg final : public Document {
public:
    Svg(stage::Size size, Handle handle) : size_(size), handle_(std::move(handle)) {}

    stage::Size size() const override { return size_; }

    void draw(cairo_t* cairo) const override {
        const RsvgRectangle whole{0, 0, size_.width, size_.height};
        cairo_save(cairo);
        // The clip keeps shapes that overrun the picture's own rectangle from showing; the save
        // and restore around it keep it from outliving this call.
        cairo_rectangle(cairo, 0, 0, whole.width, whole.height);
        cairo_clip(cairo);
        // Given a context that has failed, the library would write a warning of its own.
        if (cairo_status(cairo) == CAIRO_STATUS_SUCCESS) {
            rsvg_handle_render_document(handle_.get(), cairo, &whole, nullptr);
        }
        cairo_restore(cairo);
    }

private:
    stage::Size size_;
    Handle handle_;
};

}  // namespace

std::unique_ptr<Document> readSvg(std::string text) {
    checkSvg(text);
    // Read from memory, a document has no folder, and so can reach no file whatever it holds.
    Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
    if (!handle) throw stage::ContentError("the picture is a broken SVG");
    // Must precede sizeOf, which converts physical units with it: a width of 1in becomes 96
    // pixels.
    rsvg_handle_set_dpi(handle.get(), cssDotsPerInch);
    const stage::Size size = sizeOf(handle);
    checkPictureSize(size);
    return std::make_unique<Svg>(size, std::move(handle));
}

}  // namespace pictures
