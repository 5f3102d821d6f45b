#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "decoding/Canvas.h"

namespace desktop {

/// Keeps what is costly to make: every value that someone still holds, and of the spare ones the most
/// recently used, up to a budget. A `Value` tells its size by `bytes()`.
template <class Key, class Value>
class Cache {
public:
    explicit Cache(std::size_t spareBytes) : spareBytes_(spareBytes) {}

    std::shared_ptr<const Value> get(const Key& key, const auto& make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) found = entries_.emplace(key, Entry{make()}).first;
        found->second.lastUse = ++uses_;
        return found->second.value;
    }

    /// Drops the value of `key`, so that the next `get` makes it anew.
    void erase(const Key& key) { entries_.erase(key); }

    /// Drops the spare values that are over the budget.
    void trim() {
        std::vector<typename std::map<Key, Entry>::iterator> spare;
        std::size_t bytes = 0;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (entry->second.value.use_count() > 1) continue;
            spare.push_back(entry);
            bytes += entry->second.bytes();
        }
        if (bytes <= spareBytes_) return;
        std::ranges::sort(spare, {}, [](auto entry) { return entry->second.lastUse; });
        for (auto oldest = spare.begin(); bytes > spareBytes_; ++oldest) {
            bytes -= (*oldest)->second.bytes();
            entries_.erase(*oldest);
        }
    }

private:
    struct Entry {
        static constexpr std::size_t overhead = 1024;

        std::shared_ptr<const Value> value;
        std::uint64_t lastUse = 0;

        std::size_t bytes() const { return value->bytes() + overhead; }
    };

    std::size_t spareBytes_;
    std::map<Key, Entry> entries_;
    std::uint64_t uses_ = 0;
};

using decoding::megabyte;

}  // namespace desktop
