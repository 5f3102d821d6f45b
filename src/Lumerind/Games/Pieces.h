#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "Lumerind/Common.h"

namespace Lumerind::Games {

/// A clip that is dragged itself, and how it lay at set-up.
struct Piece : Item {
    std::size_t index;
    stage::Transform trans;

    Piece(Clip& placed, std::size_t index) : Item(placed), index(index), trans(placed.transform()) {}
};

/// The base of the templates whose numbered pieces are dragged themselves.
class Pieces {
public:
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    std::vector<Clip*> Btns() const;

protected:
    struct Handling {
        bool raise = false;
        std::function<void(const Piece&)> onDrop = [](const Piece&) {};
    };

    Pieces() = default;
    ~Pieces() = default;

    void wirePieces(Clip& root, std::string_view prefix, int count, const Handling& handling);
    /// With `wholeTransform` the pieces get their scale and rotation back too.
    void goHome(bool wholeTransform = false);

    std::vector<Piece> btns;
};

}  // namespace Lumerind::Games
