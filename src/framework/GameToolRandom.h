// Random draws and small collection helpers of the world simulation.
//
// Every draw comes from one process-wide generator (64-bit Mersenne Twister). It starts
// from a random seed; SetSeed makes a run reproducible. The integer and float draws are
// computed here from the generator's raw output, so a seed gives the same results with
// any compiler or standard library.
//
// The draws sit in this header so that the match engine, which makes a few hundred per
// match, pays for neither a call nor a division: a bounded integer is the high half of
// the 128-bit product of a raw output and the range (multiply-shift), with a rejection
// step that keeps it exactly uniform; only a rare rejected output costs a division.
//
// The weighted picks walk their candidates once, in the sequence's own order, calling
// the weight function once per candidate; a weight of 0 or less leaves the candidate out.
// Weight totals are 64-bit, so large weights cannot overflow.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Ordered.h"

template <typename T>
using GameWeightEvent = std::function<int(T)>;
template <typename T>
using GameCheckEvent = std::function<bool(T)>;

namespace GameTool {

template <typename Seq>
using ItemOf = std::ranges::range_value_t<const Seq>;

// Truncation toward zero to point decimals; point < 0 leaves the value as it is.
float Format(float value, int point);
double Format(double value, int point);

namespace random_detail {

// A seed from the platform's entropy source, for runs that set none.
std::uint64_t DeviceSeed();

// The 64-bit Mersenne Twister, output for output the same as std::mt19937_64, with the
// block of outputs it has computed ahead open to reading: a caller that may need up to
// k draws can look at the next k at once and then consume only those it used, without
// a branch per draw.
class Twister {
 public:
  static constexpr int kSize = 312;

  explicit Twister(std::uint64_t seed) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint64_t operator()() {
    if (next_ >= kSize) [[unlikely]] Refill();
    return out_[next_++];
  }
  // Outputs that can be looked at before the generator computes its next block.
  int Ahead() const { return kSize - next_; }
  // The output i places ahead (0 the next), for i < Ahead(); consumes nothing.
  std::uint64_t Peek(int i) const { return out_[next_ + i]; }
  // The Ahead() outputs ahead, in order, for a loop that reads many.
  const std::uint64_t* Block() const { return out_ + next_; }
  // Consumes n ≤ Ahead() outputs, as n calls would.
  void Skip(int n) { next_ += n; }
  // Computes the next block when nothing is ahead, so that Ahead() > 0 after it; the
  // outputs are the same as without it.
  void Ready() {
    if (next_ >= kSize) Refill();
  }

 private:
  void Refill();

  std::uint64_t state_[kSize];
  // The block's outputs, tempered at once when it is computed, so that reading one is a
  // plain load.
  std::uint64_t out_[kSize];
  int next_ = kSize;
};

inline Twister& Engine() {
  static Twister engine(DeviceSeed());
  return engine;
}

// The high 64 bits of a × b from 32-bit halves; the low 64 bits go to *low. For
// compilers without a 128-bit integer.
inline std::uint64_t MulHighPortable(std::uint64_t a, std::uint64_t b, std::uint64_t* low) {
  const std::uint64_t a_lo = a & 0xFFFFFFFFu, a_hi = a >> 32;
  const std::uint64_t b_lo = b & 0xFFFFFFFFu, b_hi = b >> 32;
  const std::uint64_t ll = a_lo * b_lo, lh = a_lo * b_hi, hl = a_hi * b_lo, hh = a_hi * b_hi;
  const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  *low = (mid << 32) | (ll & 0xFFFFFFFFu);
  return hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
}

inline std::uint64_t MulHigh(std::uint64_t a, std::uint64_t b, std::uint64_t* low) {
#if defined(__SIZEOF_INT128__)
  __extension__ using U128 = unsigned __int128;
  const U128 p = static_cast<U128>(a) * b;
  *low = static_cast<std::uint64_t>(p);
  return static_cast<std::uint64_t>(p >> 64);
#else
  return MulHighPortable(a, b, low);
#endif
}

// Uniform in [0, n) for n > 0. Each of the n results is the high half of exactly
// ⌊2^64 / n⌋ products once the low halves below 2^64 mod n are drawn again; a low half
// of n or more is never below that threshold, so the division computing it is skipped.
inline std::uint64_t Below(std::uint64_t n) {
  std::uint64_t low;
  std::uint64_t high = MulHigh(Engine()(), n, &low);
  if (low < n) [[unlikely]] {
    const std::uint64_t threshold = (0 - n) % n;
    while (low < threshold) high = MulHigh(Engine()(), n, &low);
  }
  return high;
}

}  // namespace random_detail

void SetSeed(std::uint64_t seed);
// The next raw 64-bit output of the generator.
inline std::uint64_t NextRaw() { return random_detail::Engine()(); }

// Uniform from min to max − 1 (max excluded); min when max ≤ min.
inline int Random(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(random_detail::Below(span)));
}
// The same over 64-bit bounds.
inline std::int64_t RandomLong(std::int64_t min, std::int64_t max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + random_detail::Below(span));
}
// Uniform between min and max, both included (either order); truncated toward zero to
// point decimals when point ≥ 0.
inline float Random(float min, float max, int point) {
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  // The top 24 bits over 2^24 − 1 steps: both ends can come out.
  const float u = static_cast<float>(random_detail::Engine()() >> 40) / 16777215.0f;
  float v = lo + (hi - lo) * u;
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return point < 0 ? v : Format(v, point);
}
// A birth date (yyyymmdd) of someone who is age years old on date. Months weigh by their
// length (February 28); the day is drawn from 1 to the month's length minus one.
int RandomBirth(int date, int age);

// A line break between every two adjacent characters (UTF-8 code points).
std::string StrToVert(std::string_view str);

namespace random_detail {

template <typename T>
struct Pool {
  std::vector<std::int64_t> weights;
  std::vector<T> items;
  std::int64_t total = 0;
};

template <typename T, typename Seq>
Pool<T> MakePool(const Seq& items, const GameWeightEvent<T>& calcer) {
  Pool<T> pool;
  if (!calcer) return pool;
  for (const auto& item : items) {
    int w = calcer(item);
    if (w <= 0) continue;
    pool.weights.push_back(w);
    pool.items.push_back(item);
    pool.total += w;
  }
  return pool;
}

// The index of the pool entry that r (0 ≤ r < total) falls on.
template <typename T>
std::size_t Locate(const Pool<T>& pool, std::int64_t r) {
  for (std::size_t i = 0; i < pool.weights.size(); ++i) {
    if (r < pool.weights[i]) return i;
    r -= pool.weights[i];
  }
  return pool.weights.size() - 1;
}

}  // namespace random_detail

// One candidate, drawn with probability proportional to its weight; the item type's
// default (0, null) when no weight is positive.
template <typename Seq>
ItemOf<Seq> Random(const Seq& items, const GameWeightEvent<ItemOf<Seq>>& calcer) {
  using T = ItemOf<Seq>;
  auto pool = random_detail::MakePool<T>(items, calcer);
  if (pool.total <= 0) return T{};
  return pool.items[random_detail::Locate(pool, RandomLong(0, pool.total))];
}

// The place among n candidates that a weighted draw picks, as Random picks its item
// without building the pool: weights of 0 or less leave a candidate out, and one draw
// below the total of the others falls on the first place whose running total passes
// it; -1, with no draw, when no weight is positive. weigh(i) is asked twice for each
// place and must not draw.
template <typename Weigh>
int RandomPlace(std::size_t n, Weigh&& weigh) {
  std::int64_t total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (const auto w = weigh(i); w > 0) total += w;
  }
  if (total <= 0) return -1;
  std::int64_t r = RandomLong(0, total);
  int last = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const std::int64_t w = weigh(i);
    if (w <= 0) continue;
    if (r < w) return static_cast<int>(i);
    r -= w;
    last = static_cast<int>(i);
  }
  return last;
}
// The same over weights already made, written out so that the total is summed many
// weights at a time.
inline int RandomPlace(const int* weights, std::size_t n) {
  std::int64_t total = 0;
  for (std::size_t i = 0; i < n; ++i) total += weights[i] > 0 ? weights[i] : 0;
  if (total <= 0) return -1;
  std::int64_t r = RandomLong(0, total);
  int last = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const std::int64_t w = weights[i];
    if (w <= 0) continue;
    if (r < w) return static_cast<int>(i);
    r -= w;
    last = static_cast<int>(i);
  }
  return last;
}

// Up to count weighted draws, in the order drawn. With repeat an item can come again and
// exactly count items are returned; without, a drawn item leaves the pool, so asking for
// more than the pool holds returns every positive-weight item once.
template <typename Seq>
std::vector<ItemOf<Seq>> Random(const Seq& items, int count, bool repeat,
                                const GameWeightEvent<ItemOf<Seq>>& calcer) {
  using T = ItemOf<Seq>;
  std::vector<T> result;
  auto pool = random_detail::MakePool<T>(items, calcer);
  if (pool.total <= 0 || count <= 0) return result;
  result.reserve(static_cast<std::size_t>(count));
  while (static_cast<int>(result.size()) < count) {
    std::size_t i = random_detail::Locate(pool, RandomLong(0, pool.total));
    result.push_back(pool.items[i]);
    if (!repeat) {
      pool.total -= pool.weights[i];
      pool.weights.erase(pool.weights.begin() + static_cast<std::ptrdiff_t>(i));
      pool.items.erase(pool.items.begin() + static_cast<std::ptrdiff_t>(i));
      if (pool.total <= 0) break;
    }
  }
  return result;
}

// True when some item passes; without a checker, when there is any item.
template <typename Seq>
bool Exist(const Seq& items, const GameCheckEvent<ItemOf<Seq>>& checker) {
  for (const auto& item : items) {
    if (!checker || checker(item)) return true;
  }
  return false;
}

// The first item that passes, else the item type's default; without a checker the
// default at once.
template <typename Seq>
ItemOf<Seq> Seek(const Seq& items, const GameCheckEvent<ItemOf<Seq>>& checker) {
  using T = ItemOf<Seq>;
  if (!checker) return T{};
  for (const auto& item : items) {
    if (checker(item)) return item;
  }
  return T{};
}

// A new list of the items that pass, in order; without a checker a copy of all.
template <typename Seq>
std::vector<ItemOf<Seq>> Select(const Seq& items, const GameCheckEvent<ItemOf<Seq>>& checker) {
  std::vector<ItemOf<Seq>> result;
  for (const auto& item : items) {
    if (!checker || checker(item)) result.push_back(item);
  }
  return result;
}

namespace random_detail {
inline int AddClamped(int a, int b) {
  std::int64_t s = static_cast<std::int64_t>(a) + b;
  if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(s);
}
inline float AddClamped(float a, float b) { return a + b; }
}  // namespace random_detail

// Adds every element of joiner to keeper (present ones stay once).
template <typename T>
void Merge(OrderedSet<T>* keeper, const OrderedSet<T>* joiner) {
  if (!keeper || !joiner) return;
  for (const auto& v : *joiner) keeper->Insert(v);
}
template <typename T>
void Merge(OrderedSet<T>* keeper, const std::vector<T>* joiner) {
  if (!keeper || !joiner) return;
  for (const auto& v : *joiner) keeper->Insert(v);
}

// Adds value to keeper's total for key (a new key starts at value).
template <typename T, typename V>
  requires(std::same_as<V, int> || std::same_as<V, float>)
void Merge(OrderedMap<T, V>* keeper, const T& key, V value) {
  if (!keeper) return;
  if (V* cur = keeper->Find(key)) {
    *cur = random_detail::AddClamped(*cur, value);
  } else {
    keeper->Set(key, value);
  }
}
// Adds every per-key total of joiner to keeper's.
template <typename T, typename V>
  requires(std::same_as<V, int> || std::same_as<V, float>)
void Merge(OrderedMap<T, V>* keeper, const OrderedMap<T, V>* joiner) {
  if (!keeper || !joiner) return;
  for (const auto& [key, value] : *joiner) Merge(keeper, key, value);
}

}  // namespace GameTool
