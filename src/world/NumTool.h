// Real-to-integer conversions of the world model. Every rule that turns a real into
// an integer truncates toward zero through these, so a value out of range saturates
// at the type's limit (NaN gives 0) instead of being undefined.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

struct NumTool {
  // The highest standard (of players, coaches, referees) a loaded unit keeps: far above
  // any that play reaches, and small enough that 100 times it plus every record's
  // impact stays a sum the model can hold.
  static constexpr int kMaxStandard = 10000;
  // The largest sum of money (and of a year's income or expense) a loaded unit keeps:
  // a thousand times the richest world's, so that adding any fee or wage stays in range.
  static constexpr std::int64_t kMaxMoney = 1000000000000000;  // 10^15
  // The largest tally a loaded record keeps (matches, goals, points): sums and the
  // three points of a win stay in range.
  static constexpr int kMaxCount = 1000000;
  static int Count(int v) { return Clamp(v, 0, kMaxCount); }
  static std::int64_t Money(std::int64_t v) { return Clamp(v, -kMaxMoney, kMaxMoney); }

  // A saved value brought into the range the model holds it in.
  template <typename T>
  static T Clamp(T v, T lo, T hi) {
    return v < lo ? lo : (v > hi ? hi : v);
  }
  // Sums and products in 64 bits, saturated at the int range.
  static int SatInt(std::int64_t v) {
    return static_cast<int>(Clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  static std::int64_t SatAdd(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }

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
