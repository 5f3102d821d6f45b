/*
 * Makes the moves of a trial and puts figures on a page. A move's kind shows in what is set: a tap
 * has `from`, a drag has both ends, a wait has just its time. Errors quote the page's sentence to
 * tell which page failed.
 */
#include "kit/Page.h"

#include <algorithm>
#include <stdexcept>

namespace volume {

Move tap(Place place) { return {.from = std::move(place)}; }

Move drag(Place from, Place to) { return {.from = std::move(from), .to = std::move(to)}; }

Move wait(int milliseconds) { return {.milliseconds = milliseconds}; }

Moves operator+(Moves first, const Moves& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

std::vector<Blank> Page::place(const Figure& figure, Rect room) {
    // Checked before anything is added, so a figure that is too big leaves the page unchanged.
    if (figure.size.width > room.width || figure.size.height > room.height) {
        throw std::runtime_error('"' + sentence + "\": a figure of " + decimal(figure.size.width) + " by " +
                                 decimal(figure.size.height) + " does not fit into " + decimal(room.width) +
                                 " by " + decimal(room.height));
    }
    // Adding to an empty figure shifts parts and blanks together into the page's coordinates.
    Figure placed = Figure().add(figure, room.centre());
    for (Node& part : placed.parts) add(std::move(part));
    return placed.blanks;
}

Point Page::positionOf(const std::string& name) const {
    // Searches the root's direct children and takes the first match; a path such as
    // "panelHost/btn0" is not followed.
    const auto found = std::ranges::find(root.children, name, &Node::name);
    if (found == root.children.end()) throw std::runtime_error('"' + sentence + "\": no child named " + name);
    return found->position();
}

bool Page::isJudged() const {
    return std::ranges::any_of(trials,
                               [](const Trial& trial) { return trial.outcome != Trial::Outcome::Play; });
}

}  // namespace volume
