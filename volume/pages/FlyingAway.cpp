/*
 * Shows a subtraction as a story: some birds fly off a branch, and then the sum is shown and
 * spoken. A still picture of all the birds lies beneath the clip `mc`, which plays the story over
 * 70 frames, and the bell `btn0` is what the trial taps.
 */
#include "pages/FlyingAway.h"

#include "kit/Motion.h"
#include "pages/NumberCards.h"

namespace volume {

Page flyingAwayPage(const std::string& sentence, const Things& birds, int leaving) {
    constexpr int frames = 70;
    const Point middle{1120, 535};
    const int staying = birds.count - leaving;
    const Node bird = emoji(birds.glyph, 180).mirrored();
    const Node branch =
        clip({box({1400, 700}, {.fill = lighter(colour::blue, 0.82)}, 30),
              line({-660, 70}, {560, 70}, pen(colour::brown, 26)), emoji("🍃", 130).at({600, 60})});

    Node still = branch;
    Node story = branch.lasting(frames, {1, frames});
    for (int k = 0; k < birds.count; ++k) {
        // Birds sit 220 apart from the left: five of them reach from -500 to 380, and a sixth, at
        // 600, would be past the end of the branch at 560.
        const Point perch{-500.0 + 220 * k, -20};
        still.children.push_back(bird.at(perch));
        // Starts on the perch itself, so that the bird does not jump as it takes off. It rises to
        // the right and fades.
        const std::vector<Key> flight{{.frame = 2, .x = perch.x, .y = perch.y, .alpha = 1},
                                      {.frame = 28, .x = perch.x + 180, .y = -240, .alpha = 0.35}};
        // The birds on the right leave: of 5 with 2 leaving, 0 to 2 stay and 3 and 4 fly. Flying
        // rightwards, they cross none that stay.
        story.children.push_back(k < staying ? bird.at(perch) : bird.keyed(flight));
    }
    const std::string all = std::to_string(birds.count);
    const Figure sum = numberSentence(all + numbered(" - ", leaving) + numbered(" = ", staying));
    // Frame 28 is where the flight ends, so the sum and the spoken sentence give the result just
    // then and not before.
    story =
        story.with(sum.asClip().scaled(2).at({0, 220}).during(28, frames))
            .cueing(2, chimeSound())
            .cueing(28, spoken(all + numbered(" take away ", leaving) + numbered(" leaves ", staying) + "."));

    Page page{.sentence = sentence};
    page.add(still.at(middle));
    page.add(story.named("mc").at(middle));
    page.add(clip({disc(270, {.fill = colour::cream, .stroke = colour::orange, .width = 10}),
                   swaying(emoji("🔔", 180))})
                 .named("btn0")
                 .at({235, 535}));
    page.plays({tap("btn0"), wait(1500)});
    return page;
}

}  // namespace volume
