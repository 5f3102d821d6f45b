/*
 * Times pieces of work, prints each figure beside its limit, and leads a course through all its
 * activities. The measurements build on typicalTime, which takes the median of single timings, and
 * on report, to which reportAgainst turns with a limit worked out from another figure.
 */
#include "Measuring.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>

namespace bench {

// The steady clock never jumps when the system's time is set.
double millisecondsOf(const stage::Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Sorts a copy of its own. Of an even number it takes the upper middle one: 3 of 1, 2, 3, 4. An
// empty list makes at() throw.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double typicalTime(int runs, const stage::Action& work) {
    std::vector<double> times(runs);
    for (double& time : times) time = millisecondsOf(work);
    return median(times);
}

void report(const std::string& what, double figure, double limit, const std::string& unit,
            const std::string& reference) {
    // A missed limit is only printed; the run goes on.
    std::printf("%-6s %-58s %8.3f %-2s  at most %8.3f  %s\n", figure <= limit ? "ok" : "MISSED", what.c_str(),
                figure, unit.c_str(), limit, reference.c_str());
    // Each line appears at once, even through a pipe.
    std::fflush(stdout);
}

void reportAgainst(const std::string& what, double milliseconds, double factor, const std::string& other,
                   double otherMilliseconds) {
    std::ostringstream reference;
    reference.precision(3);
    reference << factor << " x " << other << " (" << otherMilliseconds << " ms); it is "
              << milliseconds / otherMilliseconds << " x";
    // With a factor of 1.3 and another figure of 20 ms the limit is 26 ms.
    report(what, milliseconds, factor * otherMilliseconds, "ms", reference.str());
}

void tour(tests::Course& course, const ClickHandler& open, const ClickHandler& pass) {
    for (int lesson = 1; lesson <= tests::lessonCount; ++lesson) {
        pass([&] { course.openLesson(lesson); });
        for (const char* entry : {"a1", "a2", "a3", "a4"}) {
            open([&] { course.menu().click(entry); });
            // The activity is asked for anew at each turn, and its last page is the one without
            // btnNext.
            while (course.activity().root().findChild("btnNext"))
                open([&] { course.activity().click("btnNext"); });
            pass([&] { course.activity().click("btnReturn"); });
        }
    }
    pass([&] { course.goHome(); });
}

}  // namespace bench
