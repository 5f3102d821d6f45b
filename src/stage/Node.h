#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "stage/Definition.h"
#include "stage/Geometry.h"

namespace stage {

class Clip;

/// A halo around an object's drawn shape, beneath the object.
struct Glow {
    Color color = 0;
    double blur = 0;      ///< The width of the blur, in stage pixels.
    double strength = 1;  ///< Multiplies the blurred opacity.

    friend bool operator==(const Glow&, const Glow&) = default;
};

/// An object of the scene: a `Clip`, or one of the drawn things in "stage/Drawn.h".
/// Its looks are plain fields; the painter finds out by itself what has changed.
class Node : public std::enable_shared_from_this<Node> {
public:
    enum class Kind { Clip, Image, TextField, Shape };

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    double alpha = 1;
    bool visible = true;
    /// Off: the pointer passes through this picture or text, or through this clip's own pictures and texts.
    bool pointerEnabled = true;
    /// Every pixel takes this colour and keeps its transparency. Of nested tints the outermost shows.
    std::optional<Color> tint;
    std::optional<Glow> glow;

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    Kind kind() const { return kind_; }
    /// Differs from that of every other node, past or present.
    std::uint64_t id() const { return id_; }
    Clip* parent() const { return parent_; }
    /// Whether this is `ancestor` or lies inside it.
    bool isWithin(const Node& ancestor) const;
    /// Visible, and present on its parent's current frame.
    bool isShown() const { return visible && present_; }

    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(double scale) { scaleX = scaleY = scale; }
    Transform transform() const { return {x, y, scaleX, scaleY, rotation}; }
    void setTransform(const Transform& transform);

    Matrix matrix() const { return Matrix::of(transform()); }
    Matrix screenMatrix() const;
    /// The bounding box on screen. None for an object that holds nothing.
    std::optional<Rect> screenBox() const { return boxUnder(screenMatrix()); }
    /// The height of the bounding box within the parent.
    double height() const;

    // The hit tests take screen positions, and ignore `alpha` and this object's own `visible`.
    bool boxContains(Point point) const;
    bool boxOverlaps(const Node& other) const;
    bool shapeContains(Point point) const;

protected:
    explicit Node(Kind kind);

private:
    friend class Clip;

    /// The bounding box once `matrix` has been applied to this object's own coordinates.
    virtual std::optional<Rect> boxUnder(const Matrix& matrix) const = 0;
    virtual bool isDrawnAt(Point local) const = 0;

    Kind kind_;
    std::uint64_t id_;
    Clip* parent_ = nullptr;
    const ChildDef* placement_ = nullptr;  ///< Set while the parent's timeline drives this object.
    bool present_ = true;
};

}  // namespace stage
