#pragma once

#include <optional>

#include "Lumerind/Base.h"
#include "games/Board.h"
#include "games/Record.h"
#include "stage/Catalogue.h"

namespace games {

/// The class of every game movie. Its label, its neighbours and its title follow from its place in the chain.
class Game final : public Lumerind::Base {
public:
    /// `number` counts from 1 to `count`.
    Game(Record record, int number, int count);

private:
    void init() override;
    void InitEvents();

    Record record_;
    int number_;
    int count_;
    std::optional<Board> board_;
};

/// Binds the movies "game1", "game2", ... of a lesson.
void bindChain(stage::Catalogue& catalogue, int lesson, const Chain& chain);

}  // namespace games
