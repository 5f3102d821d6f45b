#include "lessons/Lessons.h"
#include "pages/Calendar.h"

namespace volume {
namespace {

Page scene() {
    // to come
    return {};
}

Page exploration() {
    // to come
    return {};
}

Page stickers() {
    // to come
    return {};
}

std::vector<Page> games() {
    using enum Weekday;
    return {
        monthLengthsPage("Colour 31 and 30. Tick the shortest with the red crayon.",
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
        sundaysPage("Take the crayon. Ring what happens on a red Sunday.", {"April",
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
    // to come
    return {};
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
