// A seeded player that acts like a small child. LUMERIND_SEED and LUMERIND_EVENTS choose another run or a
// longer one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "desktop/Bitmap.h"
#include "desktop/Painter.h"
#include "support/Course.h"
#include "support/Solution.h"

namespace tests {
namespace {

unsigned long setting(const char* name, unsigned long usual) {
    const char* value = std::getenv(name);
    return value ? std::stoul(value) : usual;
}

void collectNamed(const Clip& parent, std::vector<const Clip*>& found) {
    for (const auto& node : parent.children()) {
        const auto* clip = dynamic_cast<const Clip*>(node.get());
        if (!clip || !clip->isShown()) continue;
        if (!clip->name.empty() || parent.name == "host") found.push_back(clip);
        collectNamed(*clip, found);
    }
}

class SmallChild {
public:
    SmallChild(Course& course, unsigned long seed) : course_(course), random_(seed) {}

    /// Pointer events and turns of the loop so far.
    unsigned long events() const { return events_; }

    void act() {
        stage::Stage& stage = course_.stage();
        course_.dice = below(1000) / 1000.0;
        const Point place = somewhere();
        const int whim = below(100);
        if (whim < 45) {
            // A tap or a double tap, with no time for a load to complete.
            for (int taps = whim < 35 ? 1 : 2; taps > 0; --taps) {
                stage.pressPointer(place);
                stage.releasePointer(place);
                events_ += 2;
            }
        } else if (whim < 65) {
            stage.pressPointer(place);
            stage.movePointer(somewhere());
            events_ += 2;
            if (whim < 62) release();  // Else the release is lost, and the drag goes on.
        } else if (whim < 72) {
            stage.movePointer(place);
            ++events_;
        } else if (whim < 75) {
            release();
        } else {
            letTimePass(whim == 99 ? 70 : below(4));
        }
    }

    /// Lets go of everything, and waits for what is under way.
    void calmDown() {
        release();
        course_.settle();
    }

private:
    int below(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }

    void release() {
        course_.stage().releasePointer(somewhere());
        ++events_;
    }

    void letTimePass(int frames) {
        const auto playing = course_.sounds.playing();
        if (!playing.empty() && below(3) == 0) course_.sounds.finish(playing[random_() % playing.size()]);
        course_.tick(frames);
        events_ += 1 + frames;
        if (below(10) == 0) painter_.paint(course_.stage(), screen_.canvas());
    }

    /// Mostly on something with a name; else anywhere, off the screen too.
    Point somewhere() {
        std::vector<const Clip*> things;
        collectNamed(course_.showsActivity() ? course_.activity().root() : course_.stage().scene(), things);
        if (const auto box = things[random_() % things.size()]->screenBox(); box && below(5) > 0) {
            return box->centre() +
                   Point{box->width * (below(81) - 40) / 100, box->height * (below(81) - 40) / 100};
        }
        return {below(2320) - 200.0, below(1480) - 200.0};
    }

    Course& course_;
    std::mt19937 random_;
    unsigned long events_ = 0;
    desktop::Painter painter_{std::chrono::minutes(1)};
    desktop::Bitmap screen_{480, 270};
};

/// A child may have piled pieces on the return button; a grown-up drags them off it.
void uncoverReturnButton(Course& course) {
    for (int tries = 0; course.showsActivity() && tries < 50; ++tries) {
        const Screen page = course.activity();
        if (page.reach(page["btnReturn"])) return;
        page.drag(page.positionOf("btnReturn"), {960, 540});
    }
}

TEST(SmallChild, BreaksNothingAndCanAlwaysGoHome) {
    const unsigned long seed = setting("LUMERIND_SEED", 1);
    const unsigned long events = setting("LUMERIND_EVENTS", 30'000);
    // A sanitizer ends the run without a word from the test, so the seed goes out first.
    std::cout << "LUMERIND_SEED=" << seed << " LUMERIND_EVENTS=" << events << std::endl;

    std::vector<Solution> pages;
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        for (const Solution& page : solutionsOf(lesson)) pages.push_back(page);
    }
    Course course;
    SmallChild child(course, seed);
    for (std::size_t visit = 0; visit < pages.size() || child.events() < events; ++visit) {
        const Solution& page = pages[visit % pages.size()];
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", visit " << visit << ": lesson "
                                        << page.lesson << ' ' << page.page);
        openPage(course, page);
        for (const auto end = child.events() + 100; child.events() < end;) child.act();

        child.calmDown();
        uncoverReturnButton(course);
        for (int tries = 0; tries < 5 && course.showsMenu(); ++tries) course.goHome();
        ASSERT_FALSE(course.showsMenu());
        ASSERT_EQ(course.stage().waitingCallbacks(), 0U);
        ASSERT_EQ(course.errors(), std::vector<std::string>{});
        course.forget();
    }
}

}  // namespace
}  // namespace tests
