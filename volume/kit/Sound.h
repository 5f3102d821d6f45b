#pragma once

#include <string>
#include <vector>

namespace volume {

/// A soft, bell-like note that may glide from one pitch to another. Times are in seconds.
struct Note {
    double start = 0;
    double length = 0.2;
    double hertz = 440;
    double glidesTo = 0;  ///< 0 for a steady pitch.
    double loudness = 0.5;
};

/// Words for the narrator, or else notes.
struct Sound {
    std::string words;
    std::vector<Note> notes;

    /// The same for equal sounds, and different for different ones.
    std::string digest() const;
};

Sound spoken(std::string words);
/// Notes `beat` seconds apart, each given as its number of semitones above middle C.
Sound melody(const std::vector<int>& semitones, double beat = 0.14);

Sound clickSound();
Sound popSound();
Sound chimeSound();
Sound boingSound();

}  // namespace volume
