/*
 * Turns a lesson's JSON list of moves into Solutions, and carries such moves out on a Screen.
 * Reading is strict: a missing key or an unknown word throws instead of giving a default, except
 * for "via", whose absence means that the page opens directly. To open a page inside another
 * movie, openPage plays the "via" moves on the host through the same `play` that serves the
 * trials.
 */
#include "support/Solution.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "support/Course.h"

namespace tests {
namespace {

using nlohmann::json;

// A string is kept as a path and looked up only when the move is played, since earlier moves may
// have shifted the child.
Place readPlace(const json& place) {
    if (place.is_string()) return place.get<std::string>();
    return Point{place.at(0), place.at(1)};
}

std::vector<Move> readMoves(const json& list) {
    std::vector<Move> moves;
    for (const json& move : list) {
        if (move.contains("click")) {
            moves.emplace_back(Click{readPlace(move.at("click"))});
        } else if (move.contains("drag")) {
            moves.emplace_back(Drag{readPlace(move.at("drag")), readPlace(move.at("to"))});
        } else {
            // Whatever is neither a click nor a drag must have "wait", or `at` throws.
            moves.emplace_back(std::chrono::milliseconds(move.at("wait").get<int>()));
        }
    }
    return moves;
}

Solution readSolution(int lesson, const json& page) {
    const std::map<std::string, Verdict> verdicts{
        {"cheer", Verdict::Cheer}, {"fail", Verdict::Fail}, {"play", Verdict::None}};
    // "restart" must be present even for a page without such a control, where it is empty.
    Solution solution{.lesson = lesson, .page = page.at("page"), .restart = page.at("restart")};
    page.at("outlivesRestart").get_to(solution.outlivesRestart);
    if (page.contains("via")) solution.via = readMoves(page.at("via"));
    for (const json& trial : page.at("trials")) {
        solution.trials.push_back({verdicts.at(trial.at("expect")), readMoves(trial.at("moves"))});
    }
    return solution;
}

}  // namespace

std::vector<Solution> solutionsOf(int lesson) {
    // Lesson 2 is read from "moves/lesson2.json". If the file is missing, the parser meets empty
    // input and throws.
    std::ifstream file(std::filesystem::path(BUILD_FOLDER) / "moves" /
                       ("lesson" + std::to_string(lesson) + ".json"));
    std::vector<Solution> solutions;
    for (const json& page : json::parse(file)) solutions.push_back(readSolution(lesson, page));
    return solutions;
}

Screen openPage(Course& course, const Solution& solution) {
    if (!solution.via) return course.open(solution.lesson, solution.page);

    // Drops one character, so "baobao2" is opened by way of "baobao"; the number must have a
    // single digit.
    const Screen host = course.open(solution.lesson, solution.page.substr(0, solution.page.size() - 1));
    for (const Move& move : *solution.via) play(course, host, move);
    // The page is expected in the host's last child. If that is no loader, the cast gives null; if
    // nothing was loaded, it has no children. Both are reported as a page that did not open.
    const auto* loader = dynamic_cast<const stage::Loader*>(host.root().children().back().get());
    if (!loader || loader->children().empty()) throw std::runtime_error(solution.page + " did not open");
    return {course, dynamic_cast<Clip&>(*loader->children().front())};
}

void play(Player& player, const Screen& screen, const Move& move) {
    if (const auto* click = std::get_if<Click>(&move)) {
        std::visit([&](const auto& place) { screen.click(place); }, click->place);
    } else if (const auto* drag = std::get_if<Drag>(&move)) {
        const auto* target = std::get_if<std::string>(&drag->to);
        // A path as target becomes the point where that child stands now. The start stays a path
        // or a point, and the visit picks the `drag` overload for it.
        const Point to = target ? screen.positionOf(*target) : std::get<Point>(drag->to);
        std::visit([&](const auto& from) { screen.drag(from, to); }, drag->from);
    } else {
        player.wait(std::get<std::chrono::milliseconds>(move));
    }
}

}  // namespace tests
