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
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed, or is not installed");
    }
}

/// Mono, 16 bits, low byte first.
std::string synthesised(const std::vector<Note>& notes) {
    std::vector<double> samples;
    for (const Note& note : notes) {
        const auto first = static_cast<std::size_t>(note.start * sampleRate);
        const auto count = static_cast<std::size_t>(note.length * sampleRate);
        samples.resize(std::max(samples.size(), first + count));
        double phase = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const double progress = static_cast<double>(k) / static_cast<double>(count);
            phase += 2 * std::numbers::pi *
                     std::lerp(note.hertz, note.glidesTo > 0 ? note.glidesTo : note.hertz, progress) /
                     sampleRate;
            const double envelope = std::min(1.0, progress * 30) * (1 - progress) * (1 - progress);
            samples[first + k] += note.loudness * envelope * (std::sin(phase) + 0.25 * std::sin(2 * phase));
        }
    }
    std::string bytes;
    for (const double sample : samples) {
        const auto value = static_cast<std::uint16_t>(std::lround(std::tanh(sample) * INT16_MAX));
        bytes += {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    }
    return bytes;
}

void record(const Sound& sound, const fs::path& mp3) {
    const std::string raw = mp3.string() + ".raw";
    const std::string unfinished = mp3.string() + ".part";
    if (sound.words.empty()) {
        writeFile(raw, synthesised(sound.notes));
        run({"lame", "--quiet", "-r", "-s", "22.05", "-m", "m", "-b", "64", raw, unfinished});
    } else {
        run({"flite", "-voice", "slt", "--setf", "duration_stretch=1.15", "-t", sound.words, "-o", raw});
        run({"lame", "--quiet", "-b", "48", raw, unfinished});
    }
    fs::remove(raw);
    fs::rename(unfinished, mp3);
}

}  // namespace

Files recorded(const Tree& tree, const fs::path& cache) {
    const auto recordingOf = [&](const Sound& sound) { return cache / (sound.digest() + ".mp3"); };
    fs::create_directories(cache);

    std::map<fs::path, const Sound*> distinct;
    for (const auto& [path, sound] : tree.sounds) {
        if (!fs::exists(recordingOf(sound))) distinct[recordingOf(sound)] = &sound;
    }
    const std::vector<std::pair<fs::path, const Sound*>> jobs(distinct.begin(), distinct.end());
    std::atomic<std::size_t> next = 0;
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
