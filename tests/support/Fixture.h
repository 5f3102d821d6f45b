#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "stage/Geometry.h"

// Small movie files for tests, written as JSON text. `more` is further keys, such as `"frames": 2`.
namespace tests {

using stage::Point;
using stage::Size;

/// A content tree in a temporary folder. Its root holds "box.svg" (solid) and "ring.svg" (a ring, clear in
/// its corners and within half its radius), each 100 by 100.
class TempContent {
public:
    TempContent();
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;
    ~TempContent();

    const std::filesystem::path& root() const { return root_; }
    /// Makes the folders on the way. A file name that begins with "/" inside `text`, such as "/box.svg",
    /// is rewritten to reach the root from `path`.
    void write(const std::string& path, const std::string& text) const;

private:
    std::filesystem::path root_;
};

std::string clip(const std::string& name, Point at = {}, const std::vector<std::string>& children = {},
                 const std::string& more = {});
/// A clip that shows a solid rectangle.
std::string box(const std::string& name, Point at, Size size = {100, 100}, const std::string& more = {});
std::string ring(const std::string& name, Point at, Size size = {100, 100}, const std::string& more = {});
/// An instance of "btn_Num": a box of 100 by 100 with a text field `txt`.
std::string card(const std::string& name, Point at, const std::string& more = {});
std::string textField(const std::string& name);

/// A movie whose root has a backdrop and then `children`, and whose library has "btn_Num".
std::string movieOf(const std::vector<std::string>& children, const std::string& moreOfRoot = {},
                    const std::string& moreOfMovie = {});

}  // namespace tests
