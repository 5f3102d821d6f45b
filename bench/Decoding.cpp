/*
 * Measures what the picture decoder costs, in time and in memory. measureDecoding paints one large
 * PNG, has the decoder read it again and again, and sets the median against a decode by libpng in
 * this process. It then runs two memory measurements, each with a content folder and a Pictures of
 * its own. Their figures come from /proc through ownMegabytes and lastDecoder, so a decoder must
 * be running when they are asked for.
 */
#include <png.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Measuring.h"
#include "decoding/Cairo.h"
#include "desktop/Decoder.h"
#include "desktop/PictureFile.h"
#include "desktop/Pictures.h"
#include "movie/ContentTree.h"
#include "support/Course.h"
#include "support/Fixture.h"
#include "support/Screens.h"

namespace bench {
namespace {

/// The pixels of `image`, which have been written to since they were last read, as a PNG file.
std::string pngFileOf(const decoding::Surface& image) {
    // Cairo can't notice pixels that were written straight into its memory. Without this call it
    // might go on using what it knew of the surface before.
    cairo_surface_mark_dirty(image.get());
    std::string file;
    // The lambda captures nothing, so that it converts to the plain function pointer that cairo
    // takes; the string reaches it through the closure pointer instead. Cairo hands over the file
    // in pieces, hence the append.
    const auto write = [](void* into, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(into)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(image.get(), write, &file) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("a picture can't be written");
    return file;
}

/// A full-screen backdrop as a painting program saves it: a sky, hills and flowers, with a little grain.
std::string backdrop() {
    const decoding::Surface image = decoding::makeSurface(screenWidth, screenHeight, CAIRO_FORMAT_RGB24);
    {
        // The context has a block of its own, so that it is gone before the pixels are changed by
        // hand below.
        const decoding::Context context = decoding::contextOn(image);
        cairo_t* cairo = context.get();
        cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, screenHeight);
        cairo_pattern_add_color_stop_rgb(sky, 0, 0.35, 0.6, 0.95);
        cairo_pattern_add_color_stop_rgb(sky, 1, 0.85, 0.93, 1);
        cairo_set_source(cairo, sky);
        cairo_paint(cairo);
        cairo_pattern_destroy(sky);
        // A fixed seed gives the same picture on each run of one build, so that its timings can be
        // compared.
        std::mt19937 random(1);
        const auto within = [&](double low, double high) {
            return std::uniform_real_distribution<double>(low, high)(random);
        };
        for (int hill = 0; hill < 5; ++hill) {
            // The centre lies 300 pixels below the lower edge, so only the cap of the circle
            // shows: its top is at y = 1380 - 900 = 480 for the largest radius and at 880 for the
            // smallest.
            cairo_arc(cairo, within(0, screenWidth), screenHeight + 300, within(500, 900), 0, 2 * M_PI);
            cairo_set_source_rgb(cairo, within(0.2, 0.4), within(0.55, 0.8), within(0.2, 0.35));
            cairo_fill(cairo);
        }
        for (int flower = 0; flower < 400; ++flower) {
            cairo_arc(cairo, within(0, screenWidth), within(600, screenHeight), within(4, 24), 0, 2 * M_PI);
            cairo_set_source_rgba(cairo, within(0.6, 1), within(0, 1), within(0, 1), 0.8);
            cairo_fill(cairo);
        }
    }
    // Cairo may still hold back drawing; the flush brings it into memory before the rows are read
    // directly.
    cairo_surface_flush(image.get());
    // Noise of at most 2 a channel is hardly visible, but it keeps the smooth areas from shrinking
    // to almost nothing in the PNG, which would make the decoding too easy.
    std::uniform_int_distribution<int> grain(-2, 2);
    std::mt19937 random(2);
    for (int y = 0; y < screenHeight; ++y) {
        for (std::uint32_t& pixel : decoding::rowOf<std::uint32_t>(image, y)) {
            // The shifts 0, 8 and 16 reach blue, green and red. The top byte is left as it is.
            for (int shift = 0; shift < 24; shift += 8) {
                // The clamp keeps a channel within its byte: 254 + 2 would be 256 and spill into
                // the next channel, so it becomes 255.
                const int channel =
                    std::clamp(static_cast<int>(pixel >> shift & 0xFF) + grain(random), 0, 255);
                // Clears the channel's byte and puts the new value there: 0xFE8040 with red raised
                // to 255 becomes 0xFF8040.
                pixel = (pixel & ~(0xFFU << shift)) | static_cast<std::uint32_t>(channel) << shift;
            }
        }
    }
    return pngFileOf(image);
}

/// What the decoder's own work is measured against: libpng alone, into blue, green, red and alpha.
void decodeByLibpng(const std::string& file) {
    png_image image{};
    // libpng refuses the structure unless the version is set and the rest is zero when reading
    // begins.
    image.version = PNG_IMAGE_VERSION;
    // The buffer is made anew at each call, so its allocation and zeroing count in the time
    // measured.
    std::vector<unsigned char> pixels;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size())) {
        image.format = PNG_FORMAT_BGRA;
        // The size depends on the header just read and on the format just chosen: 1920 x 1080 x 4
        // is 8,294,400 bytes for the backdrop.
        pixels.resize(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    }
    // Both steps leave their error in the structure, so this one check covers a failed start and a
    // failed finish.
    if (PNG_IMAGE_FAILED(image)) throw std::runtime_error(std::string("libpng: ") + image.message);
    png_image_free(&image);
}

/// The resident memory of `process` that is its own, neither its program nor what it shares, in MB.
double ownMegabytes(pid_t process) {
    // The file is read word by word until the field's name, whose number follows in kB: 51200
    // gives 50. If the process is gone, nothing can be read and the loop falls through to the
    // exception.
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string field; status >> field;) {
        double kilobytes = 0;
        if (field == "RssAnon:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the memory of a process cannot be read");
}

/// The picture decoder that this thread has started last.
pid_t lastDecoder() {
    // The kernel lists here the children of one thread only, so this must be called on the thread
    // that started the decoder. The last number in the list is taken; -1 remains if there is none.
    std::ifstream children("/proc/self/task/" + std::to_string(gettid()) + "/children");
    pid_t last = -1;
    for (pid_t child = 0; children >> child;) last = child;
    if (last < 0) throw std::runtime_error("the decoder is not running");
    return last;
}

/// The pixels of `width` by `height` that `paint` paints, as a PNG file.
std::string pngOf(int width, int height, const std::function<void(const desktop::Surface&)>& paint) {
    // The painting may go through cairo or write the rows directly, since pngFileOf marks the
    // surface as changed before reading it.
    const desktop::Surface image = desktop::makeSurface(width, height);
    paint(image);
    return pngFileOf(image);
}

/// Ten menus, one after another, each of seventy cards of 1024 by 1024 pixels in a few KiB, each drawn.
void measureMenusOfLargePngs() {
    // At 4 bytes a pixel each card is 4 MiB once decoded, so the 700 cards come to 2800 MiB. The
    // limit of 100 MB can be kept only if most of those pixels are given up on the way.
    tests::TempContent content;
    std::ostringstream diagnostics;
    desktop::Pictures pictures(tests::pictureDecoder(), diagnostics);
    movie::ContentTree tree(content.root(), pictures);
    const std::string card = pngOf(1024, 1024, [](const desktop::Surface& image) {
        const desktop::Context context = desktop::contextOn(image);
        cairo_set_source_rgb(context.get(), 0.9, 0.6, 0.2);
        cairo_paint(context.get());
    });
    int refused = 0;
    for (int menu = 0; menu < 10; ++menu) {
        std::filesystem::create_directory(content.root() / ("menu" + std::to_string(menu)));
        // The cards live for one menu only: they are let go before the next menu is made.
        std::vector<std::shared_ptr<const stage::Picture>> cards;
        for (int number = 0; number < 70; ++number) {
            const std::string name = "menu" + std::to_string(menu) + "/" + std::to_string(number) + ".png";
            std::ofstream(content.root() / name, std::ios::binary) << card;
            const auto timeLeft = std::make_shared<stage::PictureSource::Duration>(std::chrono::seconds(10));
            try {
                cards.push_back(pictures.open(*tree.open(name), {200, 200}, timeLeft));
            } catch (const stage::ContentError&) {
                // A refusal is counted and the menu goes on without that card. The limit below is
                // 0, so a single one shows as missed. Other exceptions end the benchmark.
                ++refused;
            }
        }
        // Drawing starts only when the whole menu has been opened, so all of its pictures are held
        // at once.
        for (const auto& shown : cards) {
            const desktop::Surface drawn = desktop::makeSurface(200, 200);
            const desktop::Context context = desktop::contextOn(drawn);
            // After both steps the origin is at pixel (100, 100) and one unit is 200 pixels long.
            cairo_scale(context.get(), 200, 200);
            cairo_translate(context.get(), 0.5, 0.5);
            tests::drawnOnScreens(dynamic_cast<const desktop::PictureFile&>(*shown), context.get());
        }
    }
    report("cards refused in ten menus of seventy 1024x1024 PNGs", refused, 0, "", "");
    report("decoder's own memory after those menus", ownMegabytes(lastDecoder()), 100, "MB",
           "the pixels of those drawn last, and the files");
}

/// Three screens at once, each of which shows one PNG of nearly 16 MiB under eight names.
void measureScreensOfOneFile() {
    tests::TempContent content;
    std::ostringstream diagnostics;
    desktop::Pictures pictures(tests::pictureDecoder(), diagnostics);
    movie::ContentTree tree(content.root(), pictures);
    std::mt19937 random(3);
    // Random colours don't compress, so the file stays large as well as its pixels, which take
    // 16,000,000 bytes at 4 each. The top byte is always 0xFF, so that every pixel is opaque.
    const std::string photo = pngOf(2000, 2000, [&](const desktop::Surface& image) {
        for (int y = 0; y < 2000; ++y) {
            for (std::uint32_t& pixel : desktop::rowOf<std::uint32_t>(image, y))
                pixel = 0xFF000000 | (random() & 0xFFFFFF);
        }
    });
    std::ofstream(content.root() / "photo.png", std::ios::binary) << photo;
    const auto timeLeft = std::make_shared<stage::PictureSource::Duration>(std::chrono::seconds(10));
    // Once the decoder is ready.
    pictures.open(*tree.open("ring.svg"), {}, timeLeft);
    // Both starting figures are taken after the decoder has been started and the photo made, so
    // neither counts in the differences below. The string with the photo lives on until the end
    // and cancels out.
    const double playerBefore = ownMegabytes(getpid());
    const double decoderBefore = ownMegabytes(lastDecoder());
    const auto folder = [](int screen) { return "screen" + std::to_string(screen); };
    for (int screen = 0; screen < 3; ++screen) {
        std::filesystem::create_directory(content.root() / folder(screen));
        std::string children;
        for (int name = 0; name < 8; ++name) {
            const std::string link = "photo" + std::to_string(name) + ".png";
            // A hard link is another name for the same file on disk: 24 names in three folders,
            // but one content.
            std::filesystem::create_hard_link(content.root() / "photo.png",
                                              content.root() / folder(screen) / link);
            children += std::string(children.empty() ? "" : ", ") + R"({"picture": ")" + link + "\"}";
        }
        content.write(folder(screen) + "/screen.json", R"({"root": {"children": [)" + children + "]}}");
    }
    // A link is a change of the file, which is read again if it is linked once more after it was read.
    std::vector<std::shared_ptr<const stage::MovieDef>> screens;
    // The vector keeps all three movies alive while the memory is read.
    for (int screen = 0; screen < 3; ++screen) screens.push_back(tree.movie(folder(screen) + "/screen.json"));
    // A copy for each of the 24 names would go far beyond 40 MB.
    report("player's own memory for three screens of one 16 MiB PNG", ownMegabytes(getpid()) - playerBefore,
           40, "MB", "the file once");
    report("decoder's own memory for them", ownMegabytes(lastDecoder()) - decoderBefore, 40, "MB",
           "the file and its pixels once");
}

}  // namespace

void measureDecoding() {
    const std::string file = backdrop();
    std::ostringstream diagnostics;
    desktop::Decoder decoder(tests::pictureDecoder(), diagnostics);
    const auto read = [&] {
        const auto timeLeft = std::make_shared<stage::PictureSource::Duration>(std::chrono::seconds(10));
        decoder.read("backdrop.png", file, {}, timeLeft);
    };
    // The first reading is not timed, so that what is done only once stays out of the median.
    read();
    // An odd number, so that the median is the one in the middle: the 11th of 21.
    constexpr int runs = 21;
    const double reading = typicalTime(runs, read);
    const double byLibpng = typicalTime(runs, [&] { decodeByLibpng(file); });
    reportAgainst("reading a full-screen PNG", reading, 1.3, "one decode by libpng", byLibpng);
    // A decoder that had something to say did not simply read the picture, so its times are not
    // accepted as a result.
    if (!diagnostics.str().empty()) throw std::runtime_error("the decoder said: " + diagnostics.str());
    measureMenusOfLargePngs();
    measureScreensOfOneFile();
}

}  // namespace bench
