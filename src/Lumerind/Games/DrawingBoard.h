#pragma once

#include <optional>

#include "Lumerind/Games/Palette.h"

namespace Lumerind::Games {

/// Free drawing on `mcBoard`, with the four colours of `mcColorBoard` and the four pen sizes of `region`.
/// The pen `mcPen` follows the pointer over the board.
class DrawingBoard {
public:
    static constexpr int onTop = -1;
    static constexpr int black = Palette::none;

    struct Setup {
        int boardIndex = 1;             ///< The board's place among the root's children, or `onTop`.
        int defaultColorIndex = black;  ///< The colour after a restart: 0 to 3, or `black`.
    };

    void InitDrawWithTools(Clip& root, const Setup& setup);
    /// Erases the drawing and returns to the default colour. The pen size stays.
    void Restart();
    void ClearBoard();
    /// Sends the bubbling event "ShowMouse" or "HideMouse" from the root.
    void MouseVisible(bool show);
    /// Erases the drawing and stops the board for good.
    void UnableDraw();

private:
    /// A stroke gains one segment a frame at most, however often the pointer moves.
    struct Stroke {
        Point drawnTo;
        Point reached;
    };

    bool canDrawAt(Point point) const;
    void followPointer();
    void startStroke();
    void extendStroke();
    void drawStroke();
    void endStroke();

    Clip* container_ = nullptr;
    Clip* mcBoard_ = nullptr;
    Clip* mcColorBoard_ = nullptr;
    Clip* mcPen_ = nullptr;
    Clip* layer_ = nullptr;  ///< Holds the board, and the drawing above it.
    stage::Shape* shape_ = nullptr;
    Palette colours_;
    Palette sizes_;
    int defaultColor_ = black;
    std::optional<Stroke> stroke_;
    std::vector<stage::Subscription> listeners_;
};

}  // namespace Lumerind::Games
