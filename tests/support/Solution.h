#pragma once

#include <string>
#include <variant>
#include <vector>

#include "support/Player.h"

// The moves that the volume builder writes beside the content tree, in "moves/lesson<N>.json". That is a
// list of pages:
//
//   {"page": "game2", "via": [<move>...], "restart": "btnRestart", "outlivesRestart": ["pen"],
//    "trials": [{"expect": "cheer", "moves": [<move>...]}, {"expect": "fail", ...}]}
//
// A move is {"click": <place>}, {"drag": <place>, "to": <place>} or {"wait": <milliseconds>}, and a place is
// a child's path or [x, y]. "expect" is "cheer", "fail", or "play" where nothing is judged.
namespace tests {

using Place = std::variant<std::string, Point>;

struct Click {
    Place place;
};
struct Drag {
    Place from;
    Place to;
};
using Move = std::variant<Click, Drag, std::chrono::milliseconds>;

/// One way to play a page from its start.
struct Trial {
    Verdict expected = Verdict::None;
    std::vector<Move> moves;
};

struct Solution {
    int lesson = 0;
    /// The movie's name. A page inside another movie has that one's name and a number: "baobao2".
    std::string page;
    /// For a page inside another movie, what to do in that one to bring it up.
    std::optional<std::vector<Move>> via;
    /// The page's restart control; empty if it has none.
    std::string restart;
    /// Children that a restart leaves as they are.
    std::vector<std::string> outlivesRestart;
    /// The first is the one that the contact sheet shows.
    std::vector<Trial> trials;
};

class Course;

/// Every page of a lesson, in the order a child meets them.
std::vector<Solution> solutionsOf(int lesson);
/// Goes to the page by pointer, and gives it freshly started.
Screen openPage(Course& course, const Solution& solution);
void play(Player& player, const Screen& screen, const Move& move);

}  // namespace tests
