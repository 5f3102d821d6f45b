#pragma once

#include <string>
#include <vector>

#include "stage/Node.h"

// The leaves of the scene: what is actually drawn.
namespace stage {

/// A picture, centred on its position.
class Image final : public Node {
public:
    explicit Image(PictureDef definition) : Node(Kind::Image), definition_(std::move(definition)) {}

    const std::shared_ptr<const Picture>& picture() const { return definition_.picture; }
    Size size() const { return definition_.size; }

private:
    std::optional<Rect> boxUnder(const Matrix& matrix) const override;
    bool isDrawnAt(Point local) const override;

    PictureDef definition_;
};

/// A box centred on its position, with the text centred and wrapped in it.
class TextField final : public Node {
public:
    std::string text;

    explicit TextField(const TextDef& definition)
        : Node(Kind::TextField), text(definition.text), style_(definition.style) {}

    const TextStyle& style() const { return style_; }

private:
    std::optional<Rect> boxUnder(const Matrix& matrix) const override;
    bool isDrawnAt(Point local) const override;

    TextStyle style_;
};

struct LineStyle {
    double width = 1;
    Color color = 0x000000;
};

/// An opaque straight line with round ends.
struct Segment {
    Point from;
    Point to;
    LineStyle style;

    Rect box() const { return Rect::spanning(from, to).grown(style.width / 2); }
    bool contains(Point point) const;
};

/// A surface for lines drawn at run time. It takes no pointer input.
class Shape final : public Node {
public:
    Shape() : Node(Kind::Shape) {}

    void drawLine(Point from, Point to, LineStyle style);
    void clear();

    const std::vector<Segment>& segments() const { return segments_; }
    /// Changes on `clear`. While it stays the same, segments are only ever appended.
    int generation() const { return generation_; }
    /// The box around every segment, in the shape's own coordinates.
    const std::optional<Rect>& box() const { return box_; }

private:
    std::optional<Rect> boxUnder(const Matrix& matrix) const override;
    bool isDrawnAt(Point local) const override;

    std::vector<Segment> segments_;
    std::vector<Rect>
        runBoxes_;  ///< Around each run of segments, so a hit test skips most of a long drawing.
    std::optional<Rect> box_;
    int generation_ = 0;
};

}  // namespace stage
