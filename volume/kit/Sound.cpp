/*
 * Describes sounds as spoken words or as lists of synthesised notes, and derives a digest from
 * that description. Effects are short notes that glide in pitch.
 */
#include "kit/Sound.h"

#include <cmath>

#include "kit/Text.h"

namespace volume {

std::string Sound::digest() const {
    std::string description = words;
    for (const Note& note : notes) {
        for (const double number : {note.start, note.length, note.hertz, note.glidesTo, note.loudness}) {
            // `to_string` writes six decimals, so smaller differences do not change the digest.
            description += ' ' + std::to_string(number);
        }
    }
    return volume::digest(description);
}

Sound spoken(std::string words) { return {.words = std::move(words)}; }

Sound melody(const std::vector<int>& semitones, double beat) {
    constexpr double middleC = 261.63;
    Sound sound;
    for (const int semitone : semitones) {
        // The notes so far give the start. A note lasts three beats, so it rings on under the next
        // two. Semitone 12 doubles middle C to 523.26 Hz.
        sound.notes.push_back({.start = beat * static_cast<double>(sound.notes.size()),
                               .length = 3 * beat,
                               .hertz = middleC * std::exp2(semitone / 12.0),
                               .loudness = 0.35});
    }
    return sound;
}

Sound clickSound() { return {.notes = {{.length = 0.09, .hertz = 950, .glidesTo = 650}}}; }

Sound popSound() { return {.notes = {{.length = 0.16, .hertz = 380, .glidesTo = 980}}}; }

Sound chimeSound() { return melody({12, 16, 19}, 0.09); }

Sound boingSound() {
    // The second note starts at 520, where the first one's glide ends, and overlaps it by 0.04.
    return {.notes = {{.length = 0.18, .hertz = 180, .glidesTo = 520},
                      {.start = 0.14, .length = 0.3, .hertz = 520, .glidesTo = 300}}};
}

}  // namespace volume
