/*
 * Each lesson function returns its games by value as a chain in playing order, so a caller gets a
 * chain of its own; the last function here takes a catalogue that it may change.
 */
#pragma once

#include "games/Record.h"
#include "stage/Catalogue.h"

namespace games {

Chain lesson01();
Chain lesson02();
Chain lesson03();
Chain lesson04();
Chain lesson05();
Chain lesson06();
Chain lesson07();
Chain lesson08();
Chain lesson09();
Chain lesson10();
Chain lesson11();
Chain lesson12();
Chain lesson13();
Chain lesson14();
Chain lesson15();
Chain lesson16();
Chain lesson17();
Chain lesson18();
Chain lesson19();
Chain lesson20();
Chain lesson21();
Chain lesson22();
Chain lesson23();
Chain lesson24();
Chain lesson25();
Chain lesson26();
Chain lesson27();
Chain lesson28();

void bindLesson12Classes(stage::Catalogue& catalogue);

}  // namespace games
