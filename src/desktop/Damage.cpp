#include "desktop/Damage.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr std::size_t maxRects = 48;

class Damage {
public:
    explicit Damage(const PixelRect& screen) : screen_(screen) {}

    void add(const PixelRect& anywhere) {
        PixelRect rect = anywhere.intersected(screen_);
        if (rect.isEmpty()) return;
        const auto isWorthMerging = [&](const PixelRect& other) {
            return rects_.size() == maxRects || waste(rect, other) <= 0;
        };
        while (!rects_.empty()) {
            const auto nearest =
                std::ranges::min_element(rects_, {}, [&](auto& other) { return waste(rect, other); });
            if (!isWorthMerging(*nearest)) break;
            rect = rect.united(*nearest);
            rects_.erase(nearest);
        }
        rects_.push_back(rect);
    }

    const std::vector<PixelRect>& rects() const { return rects_; }

private:
    /// How many more pixels are painted with one rectangle around both than with the two.
    static std::int64_t waste(const PixelRect& a, const PixelRect& b) {
        return a.united(b).area() - a.area() - b.area();
    }

    PixelRect screen_;
    std::vector<PixelRect> rects_;
};

}  // namespace

std::vector<PixelRect> damageBetween(const DisplayList& before, const DisplayList& after,
                                     const PixelRect& screen) {
    std::vector<const Sprite*> byId;
    const auto idOf = [](const Sprite* sprite) { return sprite->id; };
    const auto earlierSelf = [&](const Sprite& sprite) -> const Sprite* {
        if (byId.empty()) {
            for (const Sprite& old : before) byId.push_back(&old);
            std::ranges::sort(byId, {}, idOf);
        }
        const auto found = std::ranges::lower_bound(byId, sprite.id, {}, idOf);
        return found != byId.end() && (*found)->id == sprite.id ? *found : nullptr;
    };

    // Sprites are kept if they look as they did and lie in the same order; all others are damage. Going from
    // the bottom up, one that has been raised to the top is the only one out of order.
    Damage damage(screen);
    std::ptrdiff_t next = std::ssize(before) - 1;
    const auto dropDownTo = [&](std::ptrdiff_t kept) {
        while (next > kept) damage.add(before[next--].box);
    };
    for (std::size_t index = after.size(); index-- > 0;) {
        const Sprite& sprite = after[index];
        const Sprite* old = next >= 0 && before[next].id == sprite.id ? &before[next] : earlierSelf(sprite);
        if (old && old - before.data() <= next && old->looksLike(sprite)) {
            dropDownTo(old - before.data());
            --next;
            damage.add(sprite.fresh);
        } else {
            damage.add(sprite.box);
        }
    }
    dropDownTo(-1);
    return damage.rects();
}

}  // namespace desktop
