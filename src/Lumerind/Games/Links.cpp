/*
 * Turns clicks on items into links, draws them through `lineHelper_`, and compares them with an
 * answer key. The first click makes an item pending and starts a rubber band; the second fixes the
 * band and records the link, or takes the band back if it hits the same item. The checks work from
 * the key and from `links_`, which they read through `partnersOf`. An `Init` must run first: it
 * stores the key, whose size gives the number of items.
 */
#include "Lumerind/Games/Links.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "stage/Trace.h"

namespace Lumerind::Games {

namespace {

constexpr double lineThickness = 3;

}  // namespace

void Links::setUp(Clip& root, const std::string& btnName, std::size_t count, Partners partners) {
    container_ = &root;
    partners_ = partners;
    btns_ = numberedChildren(root, btnName, static_cast<int>(count));
    gate_.onClick(btns_, [this](int item) { onClick(item); });
    InitState();
}

void Links::InitState() {
    crtBtn_.reset();
    links_.clear();
    // The old lines have to go before `InitLine`, which empties the list that `ClearLines` works
    // from.
    UnableGame();
    lineHelper_.InitLine(lineThickness, DrawLine::red, *container_);
}

// Leaves `links_` as it is, so a check afterwards still judges the links made.
void Links::UnableGame() {
    lineHelper_.StopLine();
    lineHelper_.ClearLines();
}

void Links::onClick(int item) {
    // This frees the second item clicked as well: with 0 and 1 linked, a line from 2 to 1 leaves
    // only the link between 2 and 1.
    if (partners_ == Partners::One) dissolveLinkOf(item);
    if (!crtBtn_) {
        crtBtn_ = item;
        lineHelper_.StartDraw(dotsOf(item));
        return;
    }
    if (item == *crtBtn_) {
        lineHelper_.StopLine();
        lineHelper_.ClearLastLine();
    } else {
        // The two dots that face each other.
        std::pair<Point, Point> line;
        double shortest = std::numeric_limits<double>::infinity();
        // With dots at x = 0 and 10 facing dots at 30 and 40, the lengths are 30, 40, 20 and 30,
        // so the line runs from 10 to 30. Of equal lengths the first found stays.
        for (const Point from : dotsOf(*crtBtn_)) {
            for (const Point to : dotsOf(item)) {
                const double length = std::hypot(to.x - from.x, to.y - from.y);
                if (length < shortest) line = {from, to};
                shortest = std::min(shortest, length);
            }
        }
        lineHelper_.FixLine(line.first, line.second);
        links_.push_back({.from = *crtBtn_, .to = item, .line = lineHelper_.GetCrtLine()});
    }
    crtBtn_.reset();
}

std::vector<Point> Links::dotsOf(int item) const {
    std::vector<Point> dots;
    for (const char* name : {"in", "out"}) {
        if (const Clip* dot = btns_[item]->findChild(name)) dots.push_back(lineHelper_.placeOf(*dot));
    }
    if (dots.empty()) dots.push_back(lineHelper_.placeOf(*btns_[item]));
    return dots;
}

void Links::dissolveLinkOf(int item) {
    const auto link = std::ranges::find_if(links_, [item](const Link& made) { return made.joins(item); });
    if (link == links_.end()) return;
    lineHelper_.DelLine(link->line);
    links_.erase(link);
}

std::vector<int> Links::partnersOf(int item) const {
    std::vector<int> partners;
    for (const Link& link : links_) {
        if (link.joins(item)) partners.push_back(link.from == item ? link.to : link.from);
    }
    return partners;
}

void Link_Single::Init(Clip& root, const Setup& setup) {
    Key ans = setup.ans;
    // `unlinked` is negative too, and so turns into `skip` here.
    std::ranges::replace_if(
        ans, [](int entry) { return entry < 0; }, skip);
    setUpPairs(root, setup.btnName, std::move(ans));
}

void Link_Single::setUpPairs(Clip& root, const std::string& btnName, Key ans) {
    ansArray_ = std::move(ans);
    setUp(root, btnName, ansArray_.size(), Partners::One);
}

bool Link_Single::Check() const {
    for (int item = 0; item < std::ssize(ansArray_); ++item) {
        const std::vector<int> partners = partnersOf(item);
        stage::trace("link " + (partners.empty() ? "null" : std::to_string(partners.front())));
        const int entry = ansArray_[item];
        // With the key {1, 0}, a link between 0 and 1 gives each the other as partner and passes.
        // An item with no link counts as `unlinked`.
        if (entry != skip && entry != (partners.empty() ? unlinked : partners.front())) return false;
    }
    return true;
}

void Link_Single4::Init(Clip& root, const Setup& setup) {
    gate_.closeUntilClickOn(root.child(setup.color));
    // Passes the key on unchanged, as `Link_Single::Init` would turn `unlinked` into `skip`.
    setUpPairs(root, setup.btnName, setup.ans);
}

void Link_Multi::Init(Clip& root, const Setup& setup) {
    ansArray_ = setup.ans;
    setUp(root, setup.btnName, ansArray_.size(), Partners::Many);
}

bool Link_Multi::judge(Rules rules) const {
    for (int item = 0; item < std::ssize(ansArray_); ++item) {
        const std::vector<int>& allowed = ansArray_[item];
        if (allowed.empty()) continue;

        const std::vector<int> partners = partnersOf(item);
        const bool wantsNoLink = rules == Rules::Extended && allowed.front() == unlinked;
        // Fails an item that lacks a needed link as well as one that has a forbidden link.
        if (partners.empty() != wantsNoLink) return false;

        // An allowed list {2, 3} passes with partners {2} and fails with {2, 4}, where the stray
        // is at position 1.
        const auto stray = std::ranges::find_if(
            partners, [&](int partner) { return std::ranges::find(allowed, partner) == allowed.end(); });
        if (stray == partners.end()) continue;
        if (rules == Rules::Extended) {
            stage::trace(std::to_string(stray - partners.begin()));
            stage::trace(std::to_string(item));
        }
        return false;
    }
    return true;
}

// With the key {{1, 2}, {0, 2}, {0, 1}}, links 0-1 and 1-2 pass `Check`, but fail here because 0
// and 2 are not joined.
bool Link_MultiV2::CheckWhole() const {
    if (!Check()) return false;
    for (int item = 0; item < std::ssize(ansArray_); ++item) {
        const std::vector<int>& allowed = ansArray_[item];
        if (!allowed.empty() && allowed.front() == unlinked) continue;
        const std::vector<int> partners = partnersOf(item);
        const auto linked = [&](int partner) {
            return std::ranges::find(partners, partner) != partners.end();
        };
        if (!std::ranges::all_of(allowed, linked)) return false;
    }
    return true;
}

void Link_MultiV3::Init(Clip& root, const Setup& setup) {
    gate_.closeUntilClickOn(root.child(setup.color));
    Link_MultiV2::Init(root, {.btnName = setup.btnName, .ans = setup.ans});
}

}  // namespace Lumerind::Games
