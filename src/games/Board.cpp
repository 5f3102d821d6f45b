/*
 * Sets up a record's templates in their listed order, then its own mechanics, and restarts them in
 * that same order.
 */
#include "games/Board.h"

namespace games {

Board::Board(Clip& root, const Record& record) : verdict_(record.verdict) {
    for (const InstanceMaker& make : record.templates) instances_.push_back(make(root));
    if (record.ownMechanics) restartOwn_ = record.ownMechanics(root);
}

void Board::restart() {
    for (const auto& instance : instances_) instance->restart();
    if (restartOwn_) restartOwn_();
}

}  // namespace games
