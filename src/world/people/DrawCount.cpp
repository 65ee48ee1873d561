#include "world/people/DrawCount.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TOLMAR_DRAW_COUNT_WIDE 1
#endif

namespace DrawCount {

Bounds::Bounds(const std::array<std::uint64_t, 3>& ends, std::uint64_t t, std::uint64_t round) : total(t) {
  // The rejection test works in 32-bit lanes, and the bound's formula needs e (r + 1)
  // to fit in 64 bits.
  if (round < 8 || t < 2 || t > 0x7FFFFFFFu) return;
  const std::uint64_t q = UINT64_MAX / t;
  const std::uint64_t r = UINT64_MAX % t;
  for (std::size_t k = 0; k < above.size(); ++k) {
    const std::uint64_t e = ends[k];
    // 2^64 - 1 = q t + r, so e 2^64 - 1 = e q t + (e (r + 1) - 1).
    const std::uint64_t bound = e < t ? e * q + (e * (r + 1) - 1) / t : UINT64_MAX;
    above[k] = bound ^ (std::uint64_t{1} << 63);
  }
  usable = true;
}

namespace {

#ifdef TOLMAR_DRAW_COUNT_WIDE
// The lanes' constants of one round.
struct Lanes {
  __m256i sign, b0, b1, b2, d0, d1, d2, mul, shift, limit;
};

// Adds the units of n outputs (a multiple of four) at p to fields, unless one of them is
// doubtful or the sum raises a top bit; answers whether it added them.
__attribute__((target("avx2"))) inline bool CountLanes(const Lanes& l, const std::uint64_t* p, int n,
                                                        std::uint64_t& fields) {
  constexpr std::uint64_t kTops = 0x8000800080008000ULL;
  __m256i units = _mm256_setzero_si256();
  __m256i doubt = _mm256_setzero_si256();
  for (int g = 0; g < n; g += 4) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + g));
    doubt = _mm256_or_si256(doubt, _mm256_cmpgt_epi32(l.limit, _mm256_add_epi32(_mm256_mullo_epi32(x, l.mul), l.shift)));
    const __m256i v = _mm256_xor_si256(x, l.sign);
    units = _mm256_add_epi64(units, _mm256_and_si256(_mm256_cmpgt_epi64(v, l.b0), l.d0));
    units = _mm256_add_epi64(units, _mm256_and_si256(_mm256_cmpgt_epi64(v, l.b1), l.d1));
    units = _mm256_add_epi64(units, _mm256_and_si256(_mm256_cmpgt_epi64(v, l.b2), l.d2));
  }
  // Only the lanes of the high halves hold the test.
  if (_mm256_movemask_epi8(doubt) & static_cast<int>(0xF0F0F0F0u)) return false;
  const __m128i half = _mm_add_epi64(_mm256_castsi256_si128(units), _mm256_extracti128_si256(units, 1));
  const std::uint64_t sum = static_cast<std::uint64_t>(_mm_cvtsi128_si64(half)) +
                            static_cast<std::uint64_t>(_mm_extract_epi64(half, 1)) + static_cast<std::uint64_t>(n);
  if ((fields + sum) & kTops) return false;
  fields += sum;
  return true;
}

__attribute__((target("avx2"))) const std::uint64_t* GroupsWide(const std::uint64_t* p, const std::uint64_t* end,
                                                               const Bounds& bounds, std::uint64_t& fields) {
  Lanes l;
  l.sign = _mm256_set1_epi64x(static_cast<long long>(std::uint64_t{1} << 63));
  l.b0 = _mm256_set1_epi64x(static_cast<long long>(bounds.above[0]));
  l.b1 = _mm256_set1_epi64x(static_cast<long long>(bounds.above[1]));
  l.b2 = _mm256_set1_epi64x(static_cast<long long>(bounds.above[2]));
  // A draw's unit 1 << (16 slot) is 1 plus the steps d_k = 2^(16(k+1)) - 2^(16k) of the
  // totals it reaches.
  l.d0 = _mm256_set1_epi64x(static_cast<long long>((std::uint64_t{1} << 16) - 1));
  l.d1 = _mm256_set1_epi64x(static_cast<long long>((std::uint64_t{1} << 32) - (std::uint64_t{1} << 16)));
  l.d2 = _mm256_set1_epi64x(static_cast<long long>((std::uint64_t{1} << 48) - (std::uint64_t{1} << 32)));
  // The bounded draw rejects an output x only when x total mod 2^64 < total, so only
  // when the high half of that low word is 0, which needs v = (x's high half) total mod
  // 2^32 to be 0 or above 2^32 - total: (v + total - 1) mod 2^32 < total. The sign flip
  // of this unsigned comparison is folded into the added constant.
  const auto t32 = static_cast<std::uint32_t>(bounds.total);
  l.mul = _mm256_set1_epi32(static_cast<int>(t32));
  l.shift = _mm256_set1_epi32(static_cast<int>((t32 - 1) ^ 0x80000000u));
  l.limit = _mm256_set1_epi32(static_cast<int>(t32 ^ 0x80000000u));
  while (end - p >= 16 && CountLanes(l, p, 16, fields)) p += 16;
  // Then four at a time, up to the four that stop the count.
  while (end - p >= 4 && CountLanes(l, p, 4, fields)) p += 4;
  return p;
}

using GroupsFn = const std::uint64_t* (*)(const std::uint64_t*, const std::uint64_t*, const Bounds&, std::uint64_t&);

GroupsFn PickGroups() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? GroupsWide : nullptr;
}
#endif

}  // namespace

#ifdef TOLMAR_DRAW_COUNT_WIDE
GroupsFn WideFn() {
  static const GroupsFn wide = PickGroups();
  return wide;
}
#endif

bool Wide() {
#ifdef TOLMAR_DRAW_COUNT_WIDE
  return WideFn() != nullptr;
#else
  return false;
#endif
}

const std::uint64_t* Groups(const std::uint64_t* p, const std::uint64_t* end, const Bounds& bounds,
                            std::uint64_t& fields) {
#ifdef TOLMAR_DRAW_COUNT_WIDE
  if (bounds.usable) {
    if (const GroupsFn wide = WideFn()) return wide(p, end, bounds, fields);
  }
#endif
  (void)end;
  (void)bounds;
  (void)fields;
  return p;
}

}  // namespace DrawCount
