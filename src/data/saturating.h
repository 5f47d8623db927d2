/*
 * Does 32-bit arithmetic in 64 bits and then clamps the result, so the operation itself cannot
 * overflow.
 */
#pragma once

#include <cstdint>
#include <limits>

namespace game {

// 32-bit amounts clamp at their limits instead of wrapping.
inline int32_t SaturateToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    // 2147483647 + 1 is 2147483648 in 64 bits and comes back as 2147483647.
    return SaturateToInt32(static_cast<int64_t>(a) + static_cast<int64_t>(b));
}

inline int32_t SaturatingSub(int32_t a, int32_t b) {
    return SaturateToInt32(static_cast<int64_t>(a) - static_cast<int64_t>(b));
}

inline int32_t SaturatingMul(int32_t a, int32_t b) {
    // The largest product, the minimum times itself, is 2^62 and still fits.
    return SaturateToInt32(static_cast<int64_t>(a) * static_cast<int64_t>(b));
}

}  // namespace game
