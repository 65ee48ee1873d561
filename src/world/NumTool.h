// Real-to-integer conversions of the world model. Every rule that turns a real into
// an integer truncates toward zero through these, so a value out of range saturates
// at the type's limit (NaN gives 0) instead of being undefined.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

struct NumTool {
  static int ToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
  }
  static std::int64_t ToLong(double v) {
    if (std::isnan(v)) return 0;
    // 2^63 is exactly representable; anything at or above it saturates.
    if (v >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
  }
};
