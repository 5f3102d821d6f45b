#pragma once

#include <cstddef>
#include <memory>

#include "decoding/Canvas.h"
#include "decoding/Latest.h"

namespace desktop {

/// Keeps what is costly to make: every value that someone still holds, and of the spare ones the most
/// recently used, up to a budget. A `Value` tells its size by `bytes()`.
template <class Key, class Value>
class Cache {
public:
    explicit Cache(std::size_t spareBytes) : spareBytes_(spareBytes) {}

    std::shared_ptr<const Value> get(const Key& key, const auto& make) {
        if (const auto* found = entries_.find(key)) return *found;
        return entries_.keep(key, make());
    }

    /// Drops the value of `key`, so that the next `get` makes it anew.
    void erase(const Key& key) { entries_.take(key); }

    /// Drops the spare values that are over the budget.
    void trim() { entries_.trim(spareBytes_); }

private:
    struct Measure {
        static constexpr std::size_t overhead = 1024;

        static std::size_t bytes(const std::shared_ptr<const Value>& value) {
            return value->bytes() + overhead;
        }
        static bool isSpare(const std::shared_ptr<const Value>& value) { return value.use_count() == 1; }
    };

    std::size_t spareBytes_;
    decoding::Latest<Key, std::shared_ptr<const Value>, Measure> entries_;
};

using decoding::megabyte;

}  // namespace desktop
