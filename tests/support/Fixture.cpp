/*
 * Builds movie files as JSON text and keeps them in a temporary folder that lives as long as its
 * TempContent. The builders nest: a picture goes into a clip's child list, clips go into movieOf,
 * and the resulting text goes to TempContent::write. Optional parts may be empty strings at each
 * level, since joining drops them. Pictures are named from the root with a leading "/", which
 * write turns into a relative path.
 */
#include "support/Fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tests {
namespace {

std::string svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)" + body + "</svg>";
}

// Skips empty parts, so that an absent `more` leaves no stray comma, which JSON forbids.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        if (!part.empty()) text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

/// A JSON object of `members`. Written onto the opening brace, since g++ takes "{" + a joined text for a copy
/// that may overlap itself.
std::string object(const std::vector<std::string>& members) {
    std::string text = "{";
    text += joined(members);
    return text += '}';
}

// A stream writes 100 as "100" and 37.5 as "37.5", where std::to_string would pad both with zeros.
// It keeps six significant digits.
std::string keys(const char* first, double one, const char* second, double other) {
    std::ostringstream text;
    text << '"' << first << "\": " << one << ", \"" << second << "\": " << other;
    return text.str();
}

std::string placed(const std::string& name, Point at, const std::string& content, const std::string& more) {
    return object({R"("name": ")" + name + '"', keys("x", at.x, "y", at.y), content, more});
}

std::string childList(const std::vector<std::string>& children) {
    return R"("children": [)" + joined(children) + "]";
}

std::string picture(const std::string& file, Size size, Point at = {}) {
    return placed("", at, R"("picture": ")" + file + '"', keys("width", size.width, "height", size.height));
}

}  // namespace

TempContent::TempContent() {
    // mkdtemp overwrites the X's in place with a unique ending, so it needs a writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "lumerind-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    write("box.svg", svg(R"(<rect width="100" height="100" fill="teal"/>)"));
    // A stroke of 25 centred on radius 37.5 covers radii 25 to 50, which leaves the inner half
    // clear.
    write("ring.svg",
          svg(R"(<circle cx="50" cy="50" r="37.5" fill="none" stroke="navy" stroke-width="25"/>)"));
}

TempContent::~TempContent() {
    // The overload with an error code does not throw, as a destructor must not. A folder that
    // cannot be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

// Climbs one "../" for each folder in `path`: in "a/b.json", "/box.svg" becomes "../box.svg", and
// in "Index.json" just "box.svg". The rewrite touches each string that begins with a slash,
// whatever its key, and only in ".json" files.
void TempContent::write(const std::string& path, const std::string& text) const {
    std::string toRoot;
    for (const char letter : path) toRoot += letter == '/' ? "../" : "";

    std::string rewritten = text;
    for (auto at = rewritten.find("\"/"); at != std::string::npos; at = rewritten.find("\"/", at + 1)) {
        rewritten.replace(at + 1, 1, toRoot);
    }
    // An output stream does not make missing folders itself.
    std::filesystem::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path, std::ios::binary) << (path.ends_with(".json") ? rewritten : text);
}

std::string clip(const std::string& name, Point at, const std::vector<std::string>& children,
                 const std::string& more) {
    return placed(name, at, childList(children), more);
}

std::string box(const std::string& name, Point at, Size size, const std::string& more) {
    return clip(name, at, {picture("/box.svg", size)}, more);
}

std::string ring(const std::string& name, Point at, Size size, const std::string& more) {
    return clip(name, at, {picture("/ring.svg", size)}, more);
}

std::string card(const std::string& name, Point at, const std::string& more) {
    // Names a class instead of listing children, so it needs the "btn_Num" that movieOf puts into
    // the library.
    return placed(name, at, R"("class": "btn_Num")", more);
}

std::string textField(const std::string& name) {
    return placed(name, {}, R"("text": "", "width": 100, "height": 100, "size": 60)", {});
}

std::string movieOf(const std::vector<std::string>& children, const std::string& moreOfRoot,
                    const std::string& moreOfMovie) {
    const std::string library =
        R"("library": {"btn_Num": {)" + childList({picture("/box.svg", {100, 100}), textField("txt")}) + "}}";
    // The backdrop is centred on (960, 540) and so covers (0, 0) to (1920, 1080). Coming first, it
    // lies beneath `children` and gives the pointer something to hit where they leave a gap.
    const std::string root = childList({picture("/box.svg", {1920, 1080}, {960, 540}), joined(children)});
    return object({library, R"("root": )" + object({root, moreOfRoot}), moreOfMovie});
}

}  // namespace tests
