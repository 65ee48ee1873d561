#include "framework/GameToolRandom.h"

#include <cmath>
#include <random>

namespace GameTool {

namespace {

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

namespace random_detail {

std::uint64_t DeviceSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

void Twister::Seed(std::uint64_t seed) {
  state_[0] = seed;
  for (int i = 1; i < kSize; ++i) {
    const std::uint64_t prev = state_[i - 1];
    state_[i] = 6364136223846793005ULL * (prev ^ (prev >> 62)) + static_cast<std::uint64_t>(i);
  }
  next_ = kSize;
}

namespace {

// One block of the twister: the next state from the current one, and its outputs
// tempered. Plain integer operations, so every build computes the same block; the
// loops are written for the compiler to vectorize.
inline void NextBlock(std::uint64_t* state, std::uint64_t* out) {
  constexpr int kSize = Twister::kSize;
  constexpr int kShift = 156;
  constexpr std::uint64_t kUpper = 0xFFFFFFFF80000000ULL;
  constexpr std::uint64_t kLower = 0x7FFFFFFFULL;
  constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
  auto mix = [&](int i, int j, int k) {
    const std::uint64_t y = (state[i] & kUpper) | (state[j] & kLower);
    // A mask, not a choice: the low bit is a coin toss that would defeat a branch.
    state[i] = state[k] ^ (y >> 1) ^ (kMatrix & (0 - (y & 1)));
  };
  int i = 0;
  for (; i < kSize - kShift; ++i) mix(i, i + 1, i + kShift);
  for (; i < kSize - 1; ++i) mix(i, i + 1, i + kShift - kSize);
  mix(kSize - 1, 0, kShift - 1);
  for (int k = 0; k < kSize; ++k) {
    std::uint64_t y = state[k];
    y ^= (y >> 29) & 0x5555555555555555ULL;
    y ^= (y << 17) & 0x71D67FFFEDA60000ULL;
    y ^= (y << 37) & 0xFFF7EEE000000000ULL;
    out[k] = y ^ (y >> 43);
  }
}

void NextBlockPlain(std::uint64_t* state, std::uint64_t* out) { NextBlock(state, out); }

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TOLMAR_TWISTER_WIDE 1
// The same block in 256-bit lanes, where the processor has them: the generator's
// refills are a good part of the template refresh of the international windows.
__attribute__((target("avx2"))) void NextBlockWide(std::uint64_t* state, std::uint64_t* out) { NextBlock(state, out); }
// And with the AVX-512 instructions on 256-bit lanes (three-way logic, masks), where
// the processor has them: a block in about half the instructions.
__attribute__((target("avx512f,avx512vl"))) void NextBlockWidest(std::uint64_t* state, std::uint64_t* out) {
  NextBlock(state, out);
}
#endif

using BlockFn = void (*)(std::uint64_t*, std::uint64_t*);

BlockFn PickBlock() {
#ifdef TOLMAR_TWISTER_WIDE
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")) return NextBlockWidest;
  if (__builtin_cpu_supports("avx2")) return NextBlockWide;
#endif
  return NextBlockPlain;
}

}  // namespace

void Twister::Refill() {
  static const BlockFn block = PickBlock();
  block(state_, out_);
  next_ = 0;
}

}  // namespace random_detail

void SetSeed(std::uint64_t seed) { random_detail::Engine().Seed(seed); }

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
