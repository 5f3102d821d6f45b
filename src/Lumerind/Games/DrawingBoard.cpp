/*
 * Turns pointer input into strokes on one shape that lies over the board. A press opens a stroke,
 * moves only record the point reached, and the frame handler moves the pen and draws the segment
 * up to that point. A release, or leaving the area where drawing is allowed, draws the rest and
 * closes the stroke.
 */
#include "Lumerind/Games/DrawingBoard.h"

#include <array>

namespace Lumerind::Games {

namespace {

// Indexed by the selected size button: index 2 draws 10 wide.
constexpr std::array<double, 4> thickArray{5, 7, 10, 15};
constexpr std::array<Color, 4> colorArray{0xFF0000, 0xFFFF00, 0x0066FF, 0x00FF00};

}  // namespace

void DrawingBoard::InitDrawWithTools(Clip& root, const Setup& setup) {
    container_ = &root;
    mcBoard_ = &root.child("mcBoard");
    mcColorBoard_ = &root.child("mcColorBoard");
    mcPen_ = &root.child("mcPen");
    Common::SetMcEnable(mcPen_, false);
    defaultColor_ = setup.defaultColorIndex;

    layer_ = &root.addClip();
    layer_->addChild(*mcBoard_);
    shape_ = &layer_->addShape();
    if (setup.boardIndex >= 0) root.addChildAt(*layer_, setup.boardIndex);

    // Strokes take no pointer input, so the layer itself would not hear of a move over one.
    listeners_ = {
        root.everyFrame([this] { followPointer(); }), root.on(Pointer::Down, [this] { startStroke(); }),
        root.onScreenMove([this] { extendStroke(); }), root.on(Pointer::Up, [this] { endStroke(); })};

    sizes_.wire(numberedChildren(root.child("region"), "btnL", thickArray.size(), 1));
    sizes_.select(0);
    colours_.wire(numberedChildren(*mcColorBoard_, "btnC", colorArray.size()),
                  [this] { mcPen_->gotoAndStop(colours_.colourFrame()); });
    Restart();
}

void DrawingBoard::Restart() {
    ClearBoard();
    colours_.select(defaultColor_);
}

void DrawingBoard::ClearBoard() {
    // Keeps a stroke under way from going on over the cleared board.
    stroke_.reset();
    shape_->clear();
}

void DrawingBoard::MouseVisible(bool show) {
    if (container_) container_->dispatch(stage::Event(show ? "ShowMouse" : "HideMouse", true));
}

void DrawingBoard::UnableDraw() {
    if (!container_) return;
    // With the frame listener left running, the next frame could hide the mouse again.
    for (stage::Subscription& listener : listeners_) listener.cancel();
    MouseVisible(true);
    ClearBoard();
}

bool DrawingBoard::canDrawAt(Point point) const {
    return layer_->shapeContains(point) && !(mcColorBoard_->visible && mcColorBoard_->shapeContains(point));
}

void DrawingBoard::followPointer() {
    const Point pointer = container_->pointerPosition();
    mcPen_->moveTo(pointer);
    Common::SetTop(*mcPen_);
    mcPen_->visible = canDrawAt(pointer);
    if (mcPen_->visible) {
        drawStroke();
    } else {
        // Coming back to the board with the button still down draws nothing until a new press.
        endStroke();
    }
    MouseVisible(!mcPen_->visible);
}

void DrawingBoard::startStroke() {
    // The pen will not do for this: a finger lands anywhere, and the pen only catches up at the next frame.
    const Point pointer = container_->pointerPosition();
    // A stroke must start on the board itself; to go on, `canDrawAt` is enough, which asks the
    // whole layer.
    if (mcBoard_->shapeContains(pointer) && canDrawAt(pointer)) stroke_ = {pointer, pointer};
}

void DrawingBoard::extendStroke() {
    const Point pointer = container_->pointerPosition();
    if (stroke_ && canDrawAt(pointer)) stroke_->reached = pointer;
}

void DrawingBoard::drawStroke() {
    // A press without movement has both points equal and draws nothing. Moves from (0, 0) through
    // (3, 1) to (8, 2) within one frame give one segment, (0, 0) to (8, 2).
    if (!stroke_ || stroke_->reached == stroke_->drawnTo) return;
    const int colour = colours_.selected();
    shape_->drawLine(stroke_->drawnTo, stroke_->reached,
                     {.width = thickArray.at(sizes_.selected()),
                      .color = colour == black ? 0x000000 : colorArray.at(colour)});
    stroke_->drawnTo = stroke_->reached;
}

void DrawingBoard::endStroke() {
    // Without this, the stretch reached since the last frame would be lost.
    drawStroke();
    stroke_.reset();
}

}  // namespace Lumerind::Games
