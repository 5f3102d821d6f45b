#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/Course.h"

namespace bench {

inline constexpr int screenWidth = 1920;
inline constexpr int screenHeight = 1080;

double millisecondsOf(const stage::Action& work);
double median(std::vector<double> values);
/// The median time of `runs` runs, in milliseconds.
double typicalTime(int runs, const stage::Action& work);

/// Prints one figure, the most that it may be, and where that limit comes from.
void report(const std::string& what, double figure, double limit, const std::string& unit,
            const std::string& reference);
/// The same where the limit is `factor` times another figure of the same run.
void reportAgainst(const std::string& what, double milliseconds, double factor, const std::string& other,
                   double otherMilliseconds);

/// Visits every activity of every lesson. Each click that opens one is handed to `open`; the rest to `pass`.
using ClickHandler = std::function<void(const stage::Action& click)>;
void tour(tests::Course& course, const ClickHandler& open, const ClickHandler& pass);

/// The stage and the painter, without a window.
void measurePainting();
/// The picture decoder, as the player uses it.
void measureDecoding();
/// The speakers on the real decoder and mixer.
void measureSound();
/// The real program, on a virtual display.
void measureProgram();

}  // namespace bench
