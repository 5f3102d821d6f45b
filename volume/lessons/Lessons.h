/*
 * Declares a function for each lesson and one that gathers their results.
 */
#pragma once

#include <vector>

#include "kit/Lesson.h"

namespace volume {

// Each call runs every lesson function again. Keep the returned vector alive while any Activity
// refers to its pages.
std::vector<Lesson> allLessons();

Lesson lesson01();
Lesson lesson02();
Lesson lesson03();
Lesson lesson04();
Lesson lesson05();
Lesson lesson06();
Lesson lesson07();
Lesson lesson08();
Lesson lesson09();
Lesson lesson10();
Lesson lesson11();
Lesson lesson12();
Lesson lesson13();
Lesson lesson14();
Lesson lesson15();
Lesson lesson16();
Lesson lesson17();
Lesson lesson18();
Lesson lesson19();
Lesson lesson20();
Lesson lesson21();
Lesson lesson22();
Lesson lesson23();
Lesson lesson24();
Lesson lesson25();
Lesson lesson26();
Lesson lesson27();
Lesson lesson28();

}  // namespace volume
