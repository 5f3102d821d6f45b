// The crayon that a page must be tapped open by.
#include <gtest/gtest.h>

#include "support/Course.h"

namespace tests {
namespace {

TEST(Crayon, ATapAnywhereOnItOpensThePageAndLeavesItChosen) {
    Course course;
    // Just inside each edge of the crayon's plate, where the tap starts on its rim.
    for (const Point edge : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
        SCOPED_TRACE(testing::Message() << edge.x << "," << edge.y);
        const Screen page = course.open(6, "game3");
        const stage::Rect plate = page["color0"].screenBox().value();
        const Point middle{plate.x + plate.width / 2, plate.y + plate.height / 2};
        page.click(middle + Point{edge.x * (plate.width / 2 - 1), edge.y * (plate.height / 2 - 1)});
        EXPECT_EQ(page["color0/crayon/bg"].currentFrame(), 2) << "the crayon shows as chosen";
        page.click("btn0");
        EXPECT_EQ(page["btn0"].currentFrame(), 2) << "the pair takes its ring";
        page.restart();
        EXPECT_EQ(page["color0/crayon/bg"].currentFrame(), 2) << "after a restart";
        course.goHome();
    }
}

}  // namespace
}  // namespace tests
