/*
 * Turns the sounds of a tree into MP3 bytes and returns them along with the tree's files. Sounds
 * that have no recording in the cache are shared out among worker threads. Each is synthesised
 * from notes or spoken by flite, then encoded by lame. The cache is read back once the workers
 * have ended, so a recording must be complete before it takes its final name.
 */
#include "output/Studio.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <future>
#include <numbers>
#include <stdexcept>
#include <thread>

namespace volume {
namespace fs = std::filesystem;
namespace {

constexpr int sampleRate = 22050;

void run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    // A status of zero means a normal exit with code 0, so a child that is killed by a signal
    // throws too.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed, or is not installed");
    }
}

std::vector<double> synthesised(const std::vector<Note>& notes) {
    std::vector<double> samples;
    for (const Note& note : notes) {
        const auto first = static_cast<std::size_t>(note.start * sampleRate);
        const auto count = static_cast<std::size_t>(note.length * sampleRate);
        samples.resize(std::max(samples.size(), first + count));
        double phase = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const double progress = static_cast<double>(k) / static_cast<double>(count);
            // Adding up the phase step by step keeps the wave unbroken while the pitch glides.
            phase += 2 * std::numbers::pi *
                     std::lerp(note.hertz, note.glidesTo > 0 ? note.glidesTo : note.hertz, progress) /
                     sampleRate;
            // Rises over the first thirtieth of the note and falls towards nothing at its end,
            // which avoids clicks. Halfway through it is 1 * 0.5 * 0.5 = 0.25.
            const double envelope = std::min(1.0, progress * 30) * (1 - progress) * (1 - progress);
            samples[first + k] += note.loudness * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase));
        }
    }
    return samples;
}

std::string littleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int k = 0; k < size; ++k) bytes += static_cast<char>(value >> 8 * k & 0xFF);
    return bytes;
}

/// Mono, 16 bits.
std::string waveFile(const std::vector<double>& samples) {
    std::string data;
    // Overlapping notes can add up to more than 1, and tanh bends the sum back so that it fits 16
    // bits. A negative sample keeps its two's complement bytes: -2 becomes FE FF.
    for (const double sample : samples) data += littleEndian(std::lround(std::tanh(sample) * INT16_MAX), 2);
    const auto chunk = [](const char* tag, const std::string& body) {
        return tag + littleEndian(body.size(), 4) + body;
    };
    const std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(sampleRate, 4) +
                               littleEndian(2 * sampleRate, 4) + littleEndian(2, 2) + littleEndian(16, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

void record(const Sound& sound, const fs::path& mp3) {
    const std::string wav = mp3.string() + ".wav";
    const std::string unfinished = mp3.string() + ".part";
    if (sound.words.empty()) {
        writeFile(wav, waveFile(synthesised(sound.notes)));
    } else {
        run({"flite", "-voice", "slt", "--setf", "duration_stretch=1.15", "-t", sound.words, "-o", wav});
    }
    run({"lame", "--quiet", "-b", "56", wav, unfinished});
    fs::remove(wav);
    // The final name appears after the encoding has succeeded, since `recorded` takes any file of
    // that name for a finished recording.
    fs::rename(unfinished, mp3);
}

}  // namespace

Files recorded(const Tree& tree, const fs::path& cache) {
    const auto recordingOf = [&](const Sound& sound) { return cache / (sound.digest() + ".mp3"); };
    fs::create_directories(cache);

    // Keyed by recording, so that equal sounds on several paths make one job and no two workers
    // write the same file.
    std::map<fs::path, const Sound*> distinct;
    for (const auto& [path, sound] : tree.sounds) {
        if (!fs::exists(recordingOf(sound))) distinct[recordingOf(sound)] = &sound;
    }
    const std::vector<std::pair<fs::path, const Sound*>> jobs(distinct.begin(), distinct.end());
    std::atomic<std::size_t> next = 0;
    // Declared after `jobs` and `next`, so that it is destroyed before them. If get() rethrows one
    // worker's failure, the other futures still wait for their threads, which use both.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t job = next++; job < jobs.size(); job = next++)
                record(*jobs[job].second, jobs[job].first);
        });
    }
    for (auto& worker : workers) worker.get();

    Files files = tree.files;
    for (const auto& [path, sound] : tree.sounds) files[path] = readFile(recordingOf(sound));
    return files;
}

}  // namespace volume
