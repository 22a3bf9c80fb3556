#pragma once
// Arithmetic on stored counts (launches, retries, clicks, spins, coins): a count at the end of the
// int range stays there instead of wrapping round.

#include <cstdint>
#include <limits>

namespace tamblin {

class Counter {
public:
    Counter() = delete;

    static constexpr int32_t Add(int32_t count, int32_t delta) {
        int32_t sum = 0;
        if (!__builtin_add_overflow(count, delta, &sum)) return sum;
        return delta > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    }
};

}  // namespace tamblin
