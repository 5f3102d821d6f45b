#include "desktop/Cache.h"
#include "desktop/PictureFile.h"

namespace desktop {
namespace {

/// A picture with more pixels than this, such as a backdrop, is decoded anew each time it is drawn.
constexpr std::size_t maxKeptBytes = megabyte;

stage::ContentError broken() { return stage::ContentError("the picture is a broken PNG"); }

/// The size that the file claims, known before any memory is spent on its pixels.
stage::Size sizeInHeader(std::string_view file) {
    constexpr std::size_t tagAt = 12;
    constexpr std::size_t field = 4;
    if (file.size() < tagAt + 3 * field || file.substr(tagAt, field) != "IHDR") throw broken();
    const auto numberAt = [file](std::size_t offset) {
        double number = 0;
        for (const unsigned char byte : file.substr(offset, field)) number = number * 256 + byte;
        return number;
    };
    return {numberAt(tagAt + field), numberAt(tagAt + 2 * field)};
}

class Png final : public PictureFile {
public:
    Png(stage::Size size, std::string file)
        : PictureFile(size), file_(std::move(file)), pixels_(decodePng(file_)) {
        if (!pixels_) throw broken();
        if (bytesOf(pixels_) > maxKeptBytes) pixels_.reset();
    }

    void draw(cairo_t* cairo) const override {
        if (pixels_) {
            drawStretched(cairo, pixels_, box());
        } else if (const Surface decoded = decodePng(file_)) {
            drawStretched(cairo, decoded, box());
        }
    }

    std::size_t bytes() const override {
        return file_.size() + (pixels_ ? bytesOf(pixels_) : 0) + maskBytes();
    }

private:
    std::string file_;
    Surface pixels_;
};

}  // namespace

std::shared_ptr<const PictureFile> readPng(std::string bytes) {
    const stage::Size size = sizeInHeader(bytes);
    checkPictureSize(size);
    return std::make_shared<Png>(size, std::move(bytes));
}

}  // namespace desktop
