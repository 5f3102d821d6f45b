/*
 * Turns SVG text into a picture that keeps the parsed document and renders it afresh at each draw.
 * The text is checked and its elements counted before librsvg parses it. The document then gets
 * its resolution, is measured, and passes into the picture's ownership.
 */
#include <librsvg/rsvg.h>

#include "desktop/PictureFile.h"
#include "desktop/SvgCheck.h"

namespace desktop {
namespace {

using Document = Owned<RsvgHandle, g_object_unref>;

constexpr double cssDotsPerInch = 96;
constexpr std::size_t bytesPerElement = 2048;

stage::Size sizeOf(const Document& document) {
    stage::Size size;
    // Fails if the width or height is relative, as a missing one is; a viewBox 300 by 150 then
    // gives that size.
    if (rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &size.width, &size.height)) return size;
    gboolean hasViewBox = false;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(document.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    return hasViewBox ? stage::Size{viewBox.width, viewBox.height} : stage::Size{};
}

class Svg final : public PictureFile {
public:
    Svg(stage::Size size, Document document, std::size_t bytes)
        : PictureFile(size), document_(std::move(document)), bytes_(bytes) {}

    void draw(cairo_t* cairo) const override {
        const RsvgRectangle whole{0, 0, size().width, size().height};
        cairo_save(cairo);
        // Fits the document into one unit each way from the box's corner: at 200 wide, x = 100
        // lands half a unit in.
        transform(cairo, {.a = 1 / whole.width, .d = 1 / whole.height, .tx = box().x, .ty = box().y});
        cairo_rectangle(cairo, 0, 0, whole.width, whole.height);
        cairo_clip(cairo);
        // Given a context that has failed, the library would write a warning of its own.
        if (cairo_status(cairo) == CAIRO_STATUS_SUCCESS) {
            rsvg_handle_render_document(document_.get(), cairo, &whole, nullptr);
        }
        cairo_restore(cairo);
    }

    std::size_t bytes() const override { return bytes_ + maskBytes(); }

private:
    Document document_;
    std::size_t bytes_;
};

}  // namespace

std::shared_ptr<const PictureFile> readSvg(const std::string& text) {
    const std::size_t elements = checkSvg(text);
    // Read from memory, a document has no folder, and so can reach no file whatever it holds.
    Document document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
    if (!document) throw stage::ContentError("the picture is a broken SVG");
    // Must precede the measuring, which converts physical units by it: a width of 1in becomes 96
    // pixels.
    rsvg_handle_set_dpi(document.get(), cssDotsPerInch);
    const stage::Size size = sizeOf(document);
    checkPictureSize(size);
    // The memory held is estimated: ten elements add 20480 bytes to the text's length.
    return std::make_shared<Svg>(size, std::move(document), text.size() + elements * bytesPerElement);
}

}  // namespace desktop
