#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace decoding {

/// Values by key, of which the latest used are kept within a budget of bytes. `Measure` tells the bytes of a
/// value by `bytes(value)`, and by `isSpare(value)` whether it may be given up: one that is held elsewhere is
/// kept, but counts towards all that is kept.
template <class Key, class Value, class Measure>
class Latest {
public:
    /// The value of `key`, now the latest used, if there is one.
    Value* find(const Key& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end()) return nullptr;
        found->second.lastUse = ++uses_;
        return &found->second.value;
    }

    /// The value of `key`, if there is one, which is not counted as a use.
    const Value* peek(const Key& key) const {
        const auto found = entries_.find(key);
        return found == entries_.end() ? nullptr : &found->second.value;
    }

    /// Keeps `value` for `key`, in place of what it had, as the latest used.
    Value& keep(const Key& key, Value value) {
        auto& entry = entries_.insert_or_assign(key, Entry{std::move(value)}).first->second;
        entry.lastUse = ++uses_;
        return entry.value;
    }

    /// What `key` had, which is no longer kept.
    std::optional<Value> take(const Key& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end()) return std::nullopt;
        std::optional<Value> taken(std::move(found->second.value));
        entries_.erase(found);
        return taken;
    }

    /// The bytes of all that is kept.
    std::size_t bytes() const {
        std::size_t all = 0;
        for (const auto& [key, entry] : entries_) all += Measure::bytes(entry.value);
        return all;
    }

    /// Gives up spare values, those used longest ago first, until the spare ones have no more than `spare`
    /// bytes, and all of them, with `outside` bytes more, no more than `all`.
    void trim(std::size_t spare, std::size_t all = std::numeric_limits<std::size_t>::max(),
              std::size_t outside = 0) {
        std::vector<typename std::map<Key, Entry>::iterator> spares;
        std::size_t spareBytes = 0;
        std::size_t allBytes = outside;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            const std::size_t bytes = Measure::bytes(entry->second.value);
            allBytes += bytes;
            if (!Measure::isSpare(entry->second.value)) continue;
            spares.push_back(entry);
            spareBytes += bytes;
        }
        std::ranges::sort(spares, {}, [](auto entry) { return entry->second.lastUse; });
        for (const auto oldest : spares) {
            if (spareBytes <= spare && allBytes <= all) break;
            const std::size_t bytes = Measure::bytes(oldest->second.value);
            spareBytes -= bytes;
            allBytes -= bytes;
            entries_.erase(oldest);
        }
    }

private:
    struct Entry {
        Value value;
        std::uint64_t lastUse = 0;
    };

    std::map<Key, Entry> entries_;
    std::uint64_t uses_ = 0;
};

}  // namespace decoding
