#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace game {

/// Adds `amount` to a profile total, which stops at the largest (or smallest) int rather than wrapping round.
inline void addSaturated(int& total, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(total) + amount;
    total = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

} // namespace game
