/*
 * Builds the lesson on weekdays, months and dates. The scene shows the seven days, and the
 * exploration makes twelve month cards that each say their name when tapped. The games and the
 * practice describe a month by its name, its length and the weekday of its first day, and every
 * other weekday follows from those. lesson26 puts the pages together.
 */
#include "lessons/Lessons.h"
#include "pages/Calendar.h"
#include "pages/Pens.h"
#include "pages/Scenes.h"
#include "pages/Stickers.h"

namespace volume {
namespace {

Page scene() {
    const std::vector<std::pair<const char*, const char*>> week{
        {"Mon", "🎒"}, {"Tue", "🎨"}, {"Wed", "⚽"}, {"Thu", "📚"}, {"Fri", "🎵"}, {"Sat", "🚲"}, {"Sun", "🧺"}};
    std::vector<Figure> days;
    // Each day is framed and turned into a clip of its own, so that the row is made of seven
    // separate parts.
    for (const auto& [day, glyph] : week) {
        days.emplace_back(framed(column({label(day), emoji(glyph, 160)}),
                                 {.fill = colour::white, .stroke = colour::blue}, 28)
                              .asClip());
    }
    Scene story{.sentence = "A week has seven days, from Monday to Sunday.",
                .children = driftingClouds(),
                .intro = Page::Intro::Cued};
    // The days are added after the clouds that the children began with, so the row comes later in
    // the list than the clouds.
    story.children.push_back(appearing(row(days, 20), 22).at({960, 640}));
    return scenePage(story);
}

Page exploration() {
    // The position in this list gives the month its number, so the entries must stay in calendar
    // order.
    const std::vector<std::pair<const char*, const char*>> months{
        {"January", "⛄"},   {"February", "🧤"}, {"March", "🌱"},    {"April", "☔"},
        {"May", "🌷"},       {"June", "🍓"},        {"July", "🌞"},     {"August", "⛱️"},
        {"September", "🍎"}, {"October", "🍁"},     {"November", "🍄"}, {"December", "🌲"}};
    Scene scene{.sentence = "A year has 12 months. Tap each one to hear its name.",
                .children = driftingClouds(),
                .intro = Page::Intro::Cued,
                .outlivesRestart = {"c1", "c2", "c3", "c4"}};
    Moves moves;
    int number = 0;
    // Six columns by two rows give exactly twelve places. A larger grid would read past the end of
    // months.
    for (const Point place : cells({60, 330, 1800, 580}, 6, 2)) {
        // The index is used before it is raised: January is read at 0, and number is 1 by the time
        // the card and the names a1 and b1 are made.
        const auto& [month, glyph] = months[number++];
        const Node leaf =
            clip({box({272, 262}, {.fill = colour::white, .stroke = colour::orange, .width = 8}),
                  text(month, 42, {260, 56}).at({0, -92}),
                  label(std::to_string(number), 110, colour::blue).at({0, 30})});
        // The month's picture shows for a while and goes, so that every tap says the name again.
        constexpr int shows = 90;
        // The white box hides the big numeral but not the month's name. Centred at y = 30 with a
        // height of 170 it reaches from -55 to 115, while the name is centred higher, at -92. Box
        // and picture use the same length, so the numeral comes back when the picture goes.
        const Node shown =
            clip({box({230, 170}, {.fill = colour::white}).at({0, 30}).during(2, shows),
                  emoji(glyph, 150)
                      .during(2, shows)
                      .keyed({{.frame = 2, .y = 60, .alpha = 0}, {.frame = 12, .y = 30, .alpha = 1}})})
                .lasting(shows, {1});
        // The card goes in before its picture, at the same place, so the picture can lie over it.
        scene.children.push_back(leaf.named(numbered("a", number)).at(place));
        scene.children.push_back(shown.cueing(2, spoken(month)).named(numbered("b", number)).at(place));
        moves.push_back(tap(numbered("a", number)));
    }
    Page page = explorationPage(scene);
    // The months are tapped where they lie and the scene has no buttons, so the twelve taps
    // gathered in the loop become the moves of the first trial. That needs the finished page, with
    // at least one trial in it.
    page.trials.front().moves = moves;
    return page;
}

Page stickers() {
    return stickerBoard({.count = 3,
                         .own = "🌞 🌧️ ⛄",
                         .landscape = Landscape::Meadow,
                         .copyScale = 3,
                         .task = "show today's weather."});
}

std::vector<Page> games() {
    using enum Weekday;
    // The weekdays follow from the lengths. January has 31 days, three more than four weeks, so
    // February starts three days after Monday, on Thursday. In the October game the 12th is eleven
    // days after a Monday, a Friday, and the 31st is a Wednesday: both have their cards. April
    // starts on a Sunday, so only the pictures on the 8th and the 22nd are to be ringed. In May
    // the 4th, 8th and 23rd have no date card and rely on Friday, Tuesday and Wednesday.
    return {
        monthLengthsPage("Colour the 31s and the 30s. Tap red, then tick the shortest.",
                         {{"January", 31, Monday},
                          {"February", 28, Thursday},
                          {"March", 31, Thursday},
                          {"April", 30, Sunday},
                          {"May", 31, Tuesday},
                          {"June", 30, Friday}}),
        countingDaysPage("Count the blue days. Then find each picture's weekday.",
                         {"October", 31, Monday, {{12, "⚽"}, {1, "🎈"}, {31, "🎃"}}},
                         {1, 2, 3, 4, 5, 6, 7, 28, 29, 30, 31, weekdayCard(Monday), weekdayCard(Wednesday),
                          weekdayCard(Friday)}),
        sundaysPage("Tap the crayon first. Ring what is on a red Sunday.", {"April",
                                                                            30,
                                                                            Sunday,
                                                                            {{3, "🎨"},
                                                                             {14, "⚽"},
                                                                             {26, "🎹"},
                                                                             {8, "🎂"},
                                                                             {18, "🚌"},
                                                                             {6, "📚"},
                                                                             {16, "🌷"},
                                                                             {22, "🎪"},
                                                                             {28, "🚲"},
                                                                             {11, "🦁"}}}),
        datesPage("Find each picture. What is its date, or its weekday?",
                  {"May",
                   31,
                   Tuesday,
                   {{17, "🎂"}, {23, "⚽"}, {2, "🎈"}, {8, "🚌"}, {26, "🎁"}, {10, "🎨"}, {4, "🦁"}}},
                  {weekdayCard(Monday), weekdayCard(Tuesday), weekdayCard(Wednesday), weekdayCard(Thursday),
                   weekdayCard(Friday), 2, 10, 15, 17, 26, 31}),
    };
}

std::vector<Page> practice() {
    // With the 1st on a Tuesday, the Sundays are the 6th, 13th, 20th and 27th.
    return {paintingSundaysPage("Take the pen, tap a colour, and colour all the Sundays.",
                                {.name = "June", .days = 30, .first = Weekday::Tuesday})};
}

}  // namespace

Lesson lesson26() {
    return {.title = "The calendar",
            .emblem = "📅",
            .objectives = "find days, weeks and months on the calendar.",
            .theme = {Landscape::Meadow, colour::blue},
            .scene = scene(),
            .exploration = exploration(),
            .stickers = stickers(),
            .games = games(),
            .practice = practice()};
}

}  // namespace volume
