// The child picks up a pen, perhaps chooses a colour, and marks regions with it.
#include <algorithm>
#include <memory>

#include "practice/Items.h"
#include "practice/Practices.h"
#include "stage/Trace.h"

namespace practice {
namespace {

/// The clip `pen`, which follows the pointer from a click on it until it is put down.
class Pen {
public:
    struct Setup {
        int swatches = 0;
        int frameOfFirstColour = 1;
        bool goesHome = true;  ///< When it is put down.
    };

    Pen(Clip& root, const Setup& setup)
        : root_(root), pen_(root.child("pen")), p_(pen_.position()), goesHome_(setup.goesHome) {
        pen_.on(Pointer::Click, [this] { pickUp(); });
        for (int swatch = 1; swatch <= setup.swatches; ++swatch) {
            root.child("a", swatch)
                .on(Pointer::Click, [this, swatch, frame = setup.frameOfFirstColour + swatch - 1] {
                    n_ = swatch;
                    if (isInHand()) pen_.gotoAndStop(frame);
                });
        }
    }

    /// A click on a region with the pen in hand runs `mark`, with the number of the swatch clicked last, or
    /// 0.
    void marks(const std::vector<Clip*>& regions, const std::function<void(Clip& region, int n)>& mark) {
        for (Clip* region : regions) {
            region->on(Pointer::Click, [this, region, mark] {
                if (isInHand()) mark(*region, n_);
            });
        }
    }

    void putDownOnKuang() {
        root_.child("kuang").on(Pointer::Click, [this] { putDown(); });
    }

    void putDown() {
        gensui_.cancel();
        Common::SetMcEnable(&pen_, true);
        if (goesHome_) pen_.moveTo(p_);
    }

    void showNoColour() { pen_.gotoAndStop(1); }

private:
    bool isInHand() const { return gensui_.isActive(); }

    void pickUp() {
        // It lies under the pointer from now on, and must not take the clicks meant for what is beneath.
        Common::SetMcEnable(&pen_, false);
        const auto follow = [this] { pen_.moveTo(root_.pointerPosition()); };
        follow();
        gensui_ = root_.everyFrame(follow);
    }

    Clip& root_;
    Clip& pen_;
    stage::Point p_;
    bool goesHome_;
    int n_ = 0;
    stage::Subscription gensui_;
};

void colour(Clip& region, int n) { region.gotoAndStop(n + 1); }

/// The movie holds the answer: it labels the right frame of each region "dui".
bool allRightByLabel(const std::vector<Clip*>& regions) {
    return std::ranges::all_of(regions, [](const Clip* region) { return region->currentLabel() == "dui"; });
}

/// Free colouring, in which the first colour is that of a blank region.
Mechanic lesson16(Clip& root) {
    const auto regions = items(root, "b", 48);
    const auto pen = std::make_shared<Pen>(root, Pen::Setup{.swatches = 3, .goesHome = false});
    pen->putDownOnKuang();
    pen->marks(regions, [](Clip& region, int n) { region.gotoAndStop(n); });
    return {[=] {
        pen->showNoColour();
        Common::SetMcsFrame(regions, 1);
    }};
}

Mechanic lesson20(Clip& root) {
    const auto regions = items(root, "a", 9);
    Clip* xiang = &root.child("xiang");
    const auto pen = std::make_shared<Pen>(root, Pen::Setup{});
    pen->putDownOnKuang();
    pen->marks(regions, [](Clip& region, int) { region.gotoAndStop(2); });
    return {[pen, regions, xiang] {
                xiang->gotoAndStop(1);
                Common::SetMcsFrame(regions, 1);
            },
            [=] {
                if (!allRightByLabel(regions)) return false;
                stage::trace("dui");
                xiang->gotoAndStop(2);
                return true;
            }};
}

Mechanic lesson22(Clip& root) {
    const auto regions = items(root, "a", 8);
    const auto pen = std::make_shared<Pen>(root, Pen::Setup{});
    pen->putDownOnKuang();
    pen->marks(regions, [](Clip& region, int) { region.alpha = 1; });
    makeTransparent(regions);
    return {[pen, regions] { makeTransparent(regions); }, [=] { return onlyFirstAreOpaque(regions, 3); }};
}

/// Any colours will do. Only a restart puts the pen down.
Mechanic lesson26(Clip& root) {
    const auto regions = items(root, "b", 3);
    const auto panding = [=] {
        return std::ranges::none_of(regions, [](const Clip* region) { return region->currentFrame() == 1; });
    };
    const auto jiangli = [=] {
        std::string frames;
        for (const Clip* region : regions)
            frames.append(frames.empty() ? "" : " ").append(std::to_string(region->currentFrame()));
        stage::trace(frames);
        if (panding()) stage::trace("dui");
    };

    const auto pen = std::make_shared<Pen>(root, Pen::Setup{.swatches = 7});
    pen->marks(regions, colour);
    for (Clip* region : regions) region->on(Pointer::Click, jiangli);
    return {[=] {
                Common::SetMcsFrame(regions, 1);
                pen->putDown();
                pen->showNoColour();
            },
            panding};
}

Mechanic lesson27(Clip& root) {
    const auto regions = items(root, "b", 8);
    const auto pen = std::make_shared<Pen>(root, Pen::Setup{.swatches = 2, .frameOfFirstColour = 2});
    pen->putDownOnKuang();
    pen->marks(regions, colour);
    return {[pen, regions] { Common::SetMcsFrame(regions, 1); }, [=] { return allRightByLabel(regions); }};
}

}  // namespace

void bindPenMarkings(stage::Catalogue& catalogue) {
    bindHostedPage(catalogue, 1, lesson16);
    bindPractice(catalogue, 20, lesson20);
    bindPractice(catalogue, 22, lesson22);
    bindPractice(catalogue, 26, lesson26);
    bindPractice(catalogue, 27, lesson27);
}

}  // namespace practice
