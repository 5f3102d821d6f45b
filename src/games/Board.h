#pragma once

#include "games/Record.h"

namespace games {

/// A record's templates and own mechanics, set up on the root of an activity. It must live as long as the
/// root takes input, and knows nothing of buttons or feedback.
class Board {
public:
    Board(Clip& root, const Record& record);

    void restart();
    /// Only for a record that has a verdict.
    bool isRight() { return verdict_(instances_); }

private:
    Instances instances_;
    Action restartOwn_;
    Judge verdict_;
};

}  // namespace games
