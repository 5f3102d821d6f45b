/*
 * Builds rows of clickable boxes for the click-driven tests and reads results back as plain
 * values. A test puts the text from the builders into a movie, clicks boxes by prefix and number,
 * then compares frame numbers or drawn segments with literals.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/Player.h"

namespace tests {

using Lines = std::vector<std::string>;
using Numbers = std::vector<int>;

/// Boxes of five frames, named `prefix` and a number, that lie at x = 200, 400, 600 and so on.
inline std::string row(const std::string& prefix, int count, double y, int first = 0) {
    // `first` shifts only the names, not the places: row("btn", 3, 300, 1) gives btn1 to btn3,
    // still at x = 200, 400 and 600. A count of 0 gives empty text.
    std::string boxes;
    for (int k = 0; k < count; ++k) {
        if (k > 0) boxes += ", ";
        boxes += box(prefix + std::to_string(first + k), {200.0 * (k + 1), y}, {100, 100}, R"("frames": 5)");
    }
    return boxes;
}

inline std::string colourGate() { return box("color0", {1800, 100}); }

inline void clickEach(const Screen& screen, const std::string& prefix, const Numbers& numbers) {
    // Clicks follow the order of the list, and a repeated number is clicked again.
    for (const int number : numbers) screen.click(prefix + std::to_string(number));
}

inline Numbers framesOf(const Screen& screen, const std::string& prefix, int count, int first = 0) {
    Numbers frames;
    for (int k = 0; k < count; ++k)
        frames.push_back(screen[prefix + std::to_string(first + k)].currentFrame());
    return frames;
}

/// A segment as the tests compare it.
struct Drawn {
    Point from;
    Point to;
    double width;
    stage::Color color;

    // Coordinates and widths are compared exactly, without a tolerance.
    friend bool operator==(const Drawn&, const Drawn&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Drawn& line) {
        return out << line.from.x << ',' << line.from.y << " to " << line.to.x << ',' << line.to.y
                   << " width " << line.width << " colour " << line.color;
    }
};
using Drawing = std::vector<Drawn>;

/// Every segment of the shapes that lie directly in `parent`, bottom first.
inline Drawing drawingIn(const Clip& parent) {
    Drawing drawing;
    for (const auto& child : parent.children()) {
        // Clips are passed over and not searched. The test of the kind is also what makes the cast
        // below valid.
        if (child->kind() != stage::Node::Kind::Shape) continue;
        for (const stage::Segment& line : static_cast<const stage::Shape&>(*child).segments()) {
            drawing.push_back({line.from, line.to, line.style.width, line.style.color});
        }
    }
    return drawing;
}

}  // namespace tests
