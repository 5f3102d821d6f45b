/*
 * Gives libFuzzer its changed inputs. An input that parses as JSON mostly gets one change to one
 * of its values, made by a Mutator; in the other cases libFuzzer's own mutation of the bytes takes
 * over.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

#include "movie/Limits.h"

// Changing bytes nearly always breaks the JSON, and so tries only the parser. Most changes are therefore made
// to the values, which gets strange but lawful movies through to the stage and the painter.

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace {

using nlohmann::json;
namespace limits = movie::limits;

// Good for one change: it keeps pointers into the movie, which the change itself may make invalid.
class Mutator {
public:
    // The same seed and input give the same change, so a run can be repeated.
    explicit Mutator(unsigned seed) : dice_(seed) {}

    // The count must not be 0.
    std::size_t below(std::size_t count) { return dice_() % count; }

    /// False, and nothing changed, if `movie` is nested too deep to be walked.
    bool change(json& movie) {
        if (!collect(movie, 0)) return false;
        json& target = *pick(values_);
        if (target.is_number()) {
            target = oddNumber();
        } else if (target.is_boolean()) {
            target = !target.get<bool>();
        } else if (target.is_array() && !target.empty()) {
            // The value is copied before the array grows, since it may lie in this very array or
            // even contain it.
            target.push_back(json(below(2) == 0 ? pick(target) : *pick(values_)));
        } else if (target.is_object() && below(4) != 0) {
            // Adds the key if the object lacks it, so numbers also turn up where none were given.
            target[pick(numberKeys)] = oddNumber();
        } else {
            // Strings, nulls, empty arrays and one object in four are replaced by a copy of any
            // value, perhaps of the whole movie.
            target = json(*pick(values_));
        }
        return true;
    }

private:
    static constexpr std::array numberKeys{"x",     "y",     "scaleX", "scaleY", "rotation",
                                           "alpha", "width", "height", "frames"};
    static constexpr std::array ranges{limits::position, limits::scale,    limits::alpha,
                                       limits::side,     limits::textSize, limits::stageSide};
    static constexpr std::array smallNumbers{1e-320, 1e-150, 1e-9, 1e-3, 0.5, -1.0, 2.0, 3.0, 45.0, 90.0};

    template <class Choices>
    auto pick(Choices& choices) -> decltype(choices[0]) {
        // The choices must not be empty. The result refers to the element itself and is no copy.
        return choices[below(choices.size())];
    }

    double oddNumber() {
        if (below(2) == 0) return pick(smallNumbers);
        const movie::Range range = pick(ranges);
        // Takes the very ends of a range, where a limit that is off by a little would show.
        return below(2) == 0 ? range.least : range.most;
    }

    bool collect(json& value, std::size_t depth) {
        values_.push_back(&value);
        if (!value.is_structured()) return true;
        // The depth is checked before going down, which bounds the recursion. Simple values pass
        // at any depth; an object or array at jsonDepth stops the walk, even if it is empty.
        return depth < limits::jsonDepth &&
               std::all_of(value.begin(), value.end(), [&](json& part) { return collect(part, depth + 1); });
    }

    std::mt19937 dice_;
    std::vector<json*> values_;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    Mutator mutator(seed);
    // With false as its last argument the parser throws nothing and marks the result as discarded.
    json movie = json::parse(data, data + size, nullptr, false);
    if (!movie.is_discarded() && mutator.below(4) != 0 && mutator.change(movie)) {
        const std::string changed = movie.dump();
        // The input is overwritten only if the new text fits, so the fallback below still finds it
        // whole.
        if (changed.size() <= room) return std::ranges::copy(changed, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, room);
}
