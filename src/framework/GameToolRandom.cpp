#include "framework/GameToolRandom.h"

#include <cmath>
#include <random>

namespace GameTool {

namespace {

std::mt19937_64& Engine() {
  static std::mt19937_64 engine([] {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
  }());
  return engine;
}

// Uniform in [0, n) for n > 0, without the bias of a plain modulo: outputs below
// 2^64 mod n are drawn again (at most half of them for any n, so this ends quickly).
std::uint64_t Below(std::uint64_t n) {
  const std::uint64_t threshold = (0 - n) % n;
  for (;;) {
    std::uint64_t r = Engine()();
    if (r >= threshold) return r % n;
  }
}

int TruncInt(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

std::int64_t TruncLong(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

int Factor(int point) { return TruncInt(powf(10.0f, static_cast<float>(point))); }

// Month lengths of the birth draw, in month order; February always has 28 days here.
constexpr int kBirthMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

void SetSeed(std::uint64_t seed) { Engine().seed(seed); }

std::uint64_t NextRaw() { return Engine()(); }

int Random(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

std::int64_t RandomLong(std::int64_t min, std::int64_t max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + Below(span));
}

float Random(float min, float max, int point) {
  float lo = min < max ? min : max;
  float hi = min < max ? max : min;
  // 24 random bits over 2^24 − 1 steps: both ends can come out.
  float u = static_cast<float>(Engine()() >> 40) / 16777215.0f;
  float v = lo + (hi - lo) * u;
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return Format(v, point);
}

float Format(float value, int point) {
  if (point < 0) return value;
  int factor = Factor(point);
  if (factor == 0) return value;
  return static_cast<float>(TruncInt(value * static_cast<float>(factor))) / static_cast<float>(factor);
}

double Format(double value, int point) {
  if (point < 0) return value;
  int factor = Factor(point);
  if (factor == 0) return value;
  double f = static_cast<double>(factor);
  return static_cast<double>(TruncLong(value * f)) / f;
}

int RandomBirth(int date, int age) {
  std::vector<int> months;
  for (int m = 1; m <= 12; ++m) months.push_back(m);
  int month = Random(months, GameWeightEvent<int>([](int m) { return kBirthMonthDays[m - 1]; }));
  int day = Random(1, kBirthMonthDays[month - 1]);
  int y = date / 10000;
  int m = (date / 100) % 100;
  int d = date % 100;
  int year = (month < m || (month == m && day <= d)) ? y - age : y - age - 1;
  return year * 10000 + month * 100 + day;
}

std::string StrToVert(std::string_view str) {
  std::string out;
  out.reserve(str.size() * 2);
  for (std::size_t i = 0; i < str.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(str[i]);
    // A break goes before every character but the first: before each byte that is not
    // a UTF-8 continuation byte.
    if (i > 0 && (c & 0xC0) != 0x80) out.push_back('\n');
    out.push_back(str[i]);
  }
  return out;
}

}  // namespace GameTool
