/*
 * Runs one game of a chain and binds the whole chain. `init` wires the buttons before it makes the
 * board, which works because the handlers look up `board_` only when clicked.
 */
#include "games/Game.h"

#include <string>
#include <utility>

namespace games {
namespace {

// Games count from 1, the label table from 0.
const char* labelOf(int number) { return Lumerind::Common::lbGames.at(number - 1); }

}  // namespace

Game::Game(Record record, int number, int count)
    : record_(std::move(record)), number_(number), count_(count) {}

void Game::init() {
    if (record_.stopsTimeline) stop();
    crtLes = labelOf(number_);
    InitEvents();
    PlayTitle(number_ == 1 || record_.repeatsTitle);
    board_.emplace(*this, record_);
}

void Game::InitEvents() {
    AddBtnEvent(child("btnIntro"));
    AddBtnEvent(child("btnReturn"));
    AddBtnEvent(child("btnRestart"), [this] { board_->restart(); });
    // Without a verdict `isRight` has nothing to call, so no check button is wired.
    if (record_.verdict) AddBtnEvent(child("btnCheck"), [this] { ShowCheer(board_->isRight()); });
    if (number_ > 1) AddBtnEvent(child("btnPrev"), {}, labelOf(number_ - 1));
    // In a chain of four, game 1 gets no `btnPrev` and game 4 no `btnNext`.
    if (number_ < count_) AddBtnEvent(child("btnNext"), {}, labelOf(number_ + 1));
}

void bindChain(stage::Catalogue& catalogue, int lesson, const Chain& chain) {
    const int count = static_cast<int>(chain.size());
    for (int number = 1; number <= count; ++number) {
        catalogue.bindMovie(Lumerind::lessonMovie(lesson, "game" + std::to_string(number)),
                            stage::Catalogue::makerOf<Game>(chain[number - 1], number, count));
    }
}

}  // namespace games
