// A click on an item of one side and then on one of the other joins the two. An item that takes one link
// loses the one it had when it is clicked again.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "practice/Items.h"
#include "practice/Practices.h"
#include "stage/Trace.h"

namespace practice {
namespace {

/// The numbers of the `a` item and the `b` item.
using Link = std::array<int, 2>;
using Links = std::vector<Link>;

struct Side {
    int count = 0;
    bool takesOneLink = true;
};

class TwoSidedLink {
public:
    TwoSidedLink(Clip& root, Side a, Side b)
        : rules_{a, b}, sides_{items(root, "a", a.count), items(root, "b", b.count)}, sp_(root.addShape()) {
        root.stop();
        for (const std::size_t side : {0U, 1U}) {
            for (int number = 1; number <= rules_.at(side).count; ++number) {
                item(side, number).on(Pointer::Click, [this, side, number] { click(side, number); });
            }
        }
    }

    const Links& links() const { return links_; }

    /// An item that was waiting keeps its glow until the next click.
    void restart() {
        links_.clear();
        waitingSide_.reset();
        redraw();
    }

private:
    Clip& item(std::size_t side, int number) const { return *sides_.at(side).at(number - 1); }

    void click(std::size_t side, int number) {
        for (const auto& clips : sides_) {
            for (Clip* clip : clips) Common::removFilter(*clip);
        }
        // An item that takes one link loses the one it had: the new line replaces the old.
        if (rules_.at(side).takesOneLink) {
            std::erase_if(links_, [&](const Link& link) { return link.at(side) == number; });
            redraw();
        }
        clicked_.at(side) = number;
        if (waitingSide_.value_or(side) == side) {
            Common::creatFilter(item(side, number));
            waitingSide_ = side;
            return;
        }
        links_.push_back(clicked_);
        waitingSide_.reset();
        redraw();
    }

    void redraw() {
        sp_.clear();
        for (const Link& link : links_)
            sp_.drawLine(item(0, link[0]).position(), item(1, link[1]).position(),
                         {.width = 3, .color = 0xFF0000});
    }

    std::array<Side, 2> rules_;
    std::array<std::vector<Clip*>, 2> sides_;
    stage::Shape& sp_;
    Link clicked_{};
    std::optional<std::size_t> waitingSide_;
    Links links_;
};

SetUp twoSidedLink(Side a, Side b, const std::function<bool(const Links&)>& test) {
    return [=](Clip& root) -> Mechanic {
        const auto board = std::make_shared<TwoSidedLink>(root, a, b);
        return {[board] { board->restart(); }, [board, test] { return test(board->links()); }};
    };
}

/// Every `b` item is linked to the `a` item of its own number.
SetUp likeWithLike(int pairs) {
    return twoSidedLink({pairs}, {pairs}, [pairs](const Links& links) {
        if (std::ranges::any_of(links, [](const Link& link) { return link[0] != link[1]; })) {
            stage::trace("bb");
            return false;
        }
        return std::ssize(links) == pairs;
    });
}

/// `a1` has odd items only and `a2` even ones, at least one each. Items left unlinked don't count.
bool oddsAndEvens(const Links& links) {
    const auto hasLink = [&](int a) {
        return std::ranges::any_of(links, [a](const Link& link) { return link[0] == a; });
    };
    return hasLink(1) && hasLink(2) &&
           std::ranges::all_of(links, [](const Link& link) { return link[0] % 2 == link[1] % 2; });
}

bool thirdAndFifth(const Links& links) { return std::ranges::is_permutation(links, Links{{3, 1}, {5, 1}}); }

}  // namespace

void bindTwoSidedLinks(stage::Catalogue& catalogue) {
    bindPractice(catalogue, 9, likeWithLike(4));
    bindPractice(catalogue, 11, likeWithLike(3));
    bindPractice(catalogue, 17, twoSidedLink({.count = 2, .takesOneLink = false}, {5}, oddsAndEvens));
    bindPractice(catalogue, 18, twoSidedLink({6}, {.count = 1, .takesOneLink = false}, thirdAndFifth));
    bindPractice(catalogue, 19, likeWithLike(4));
}

}  // namespace practice
