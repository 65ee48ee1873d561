// The coin flips of a club without books over the players it looks at when its window
// opens: thousands in a row, so they are read straight from the generator's block
// instead of a bounded draw each, with the same draws in the same order, four or eight
// at a time in vector lanes where the processor has them. Beside them, the other tests
// a club makes of many players in a row: which it can afford when its window opens,
// and which of its targets the daily weighing leaves out at once.
#pragma once

#include <algorithm>
#include <climits>
#include <array>
#include <cstddef>
#include <cstdint>

#include "framework/GameToolRandom.h"
#include "framework/LanePacks.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TOLMAR_CLUB_FLIPS_WIDE 1
#endif

namespace club_flips {

// The flip is GameTool::Random(0, 100) >= 50: the high half of the product of an output
// and 100, drawn again while its low half is under 2^64 mod 100 (the bounded draw's
// rejection). The high half is 50 or more exactly when the output is 2^63 or more, so a
// kept output comes up by its top bit.
constexpr std::uint64_t kSpan = 100;
constexpr std::uint64_t kRejected = (0 - kSpan) % kSpan;

// One player's flip from the outputs at p (p < end): false when it was rejected and
// must be drawn again; otherwise its result in *up.
inline bool One(const std::uint64_t*& p, bool* up) {
  std::uint64_t low = 0;
  const std::uint64_t drawn = GameTool::random_detail::MulHigh(*p++, kSpan, &low);
  *up = drawn >= 50;
  return low >= kRejected;
}

#ifdef TOLMAR_CLUB_FLIPS_WIDE
// The lanes of four 32-bit values whose bit is set in a 4-bit mask, moved to the front.
struct Packs {
  std::array<std::array<std::uint8_t, 16>, 16> at{};
  constexpr Packs() {
    for (int mask = 0; mask < 16; ++mask) {
      int to = 0;
      for (int lane = 0; lane < 4; ++lane) {
        if (!(mask & (1 << lane))) continue;
        for (int b = 0; b < 4; ++b) at[mask][to * 4 + b] = static_cast<std::uint8_t>(lane * 4 + b);
        ++to;
      }
      for (; to < 4; ++to) {
        for (int b = 0; b < 4; ++b) at[mask][to * 4 + b] = 0x80;
      }
    }
  }
};
inline constexpr Packs kPacks{};

// The same for eight lanes.
using lane_packs::kPacks8;

// Flips players eight at a time in 256-bit lanes, as Fours does four. Whether an output
// is rejected is told first by the low 32 bits of its product by 100, which are under
// 16 whenever the whole low half is: a group where any 32-bit lane looks so (an upper
// half may, very seldom) stops for the exact test one at a time. The kept ids are
// packed in a register and stored whole (the eight places from out + *kept are free).
__attribute__((target("avx2"))) inline std::size_t Eights2(const int* clubs, const int* ids, const std::uint64_t* p,
                                                          std::size_t most, int own, int* out, std::size_t* kept) {
  static_assert(kRejected == 16);
  const __m256i owner = _mm256_set1_epi32(own);
  __m256i span = _mm256_set1_epi32(static_cast<int>(kSpan));
  // One multiply a lane, rather than the shifts and adds the compiler would make of a
  // known factor.
  __asm__("" : "+x"(span));
  const __m256i zero = _mm256_setzero_si256();
  std::size_t done = 0;
  std::size_t got = *kept;
  for (; done + 8 <= most; done += 8) {
    const __m256i raw0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + done));
    const __m256i raw1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + done + 4));
    // Any lane of either under 16 is in the lesser of the two.
    const __m256i low = _mm256_min_epu32(_mm256_mullo_epi32(raw0, span), _mm256_mullo_epi32(raw1, span));
    const __m256i club = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(clubs + done));
    const __m256i stop =
        _mm256_or_si256(_mm256_cmpeq_epi32(_mm256_srli_epi32(low, 4), zero), _mm256_cmpeq_epi32(club, owner));
    if (!_mm256_testz_si256(stop, stop)) break;
    const unsigned up = static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(raw0))) |
                        (static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(raw1))) << 4);
    const __m256i id = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ids + done));
    const __m256i pick = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kPacks8.at[up].data()));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + got), _mm256_permutevar8x32_epi32(id, pick));
    got += static_cast<std::size_t>(__builtin_popcount(up));
  }
  *kept = got;
  return done;
}

// Of the players (clubs[i], prices[i], ids[i]) at another club than own whose price is
// at most money (money >= 0), writes the ids to out (which holds n) and returns how
// many, in order; eight at a time in 256-bit lanes.
__attribute__((target("avx2"))) inline std::size_t AffordWide(const int* clubs, const int* prices, const int* ids,
                                                             std::size_t n, int own, std::int64_t money, int* out) {
  // Every price is an int: a sum above the largest affords them all.
  const int most = static_cast<int>(std::min<std::int64_t>(money, 0x7FFFFFFF));
  const __m256i owner = _mm256_set1_epi32(own);
  const __m256i bound = _mm256_set1_epi32(most);
  std::size_t got = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i club = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(clubs + i));
    const __m256i price = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(prices + i));
    const __m256i left = _mm256_or_si256(_mm256_cmpeq_epi32(club, owner), _mm256_cmpgt_epi32(price, bound));
    const unsigned take = ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(left))) & 0xFFu;
    const __m256i id = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ids + i));
    const __m256i pick = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kPacks8.at[take].data()));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + got), _mm256_permutevar8x32_epi32(id, pick));
    got += static_cast<std::size_t>(__builtin_popcount(take));
  }
  for (; i < n; ++i) {
    if (clubs[i] == own) continue;
    out[got] = ids[i];
    got += static_cast<std::size_t>(money >= prices[i]);
  }
  return got;
}

// Flips players of other clubs than own four at a time with outputs none of which is
// rejected, from the start of at most most players and outputs, while the groups are
// plain: returns how many were flipped (a multiple of four, one output each) and
// writes the ids that come up at out, adding their count to *kept. A group holding the
// club's own player or a rejected output stops it, untouched.
__attribute__((target("avx2"))) inline std::size_t Fours(const int* clubs, const int* ids, const std::uint64_t* p,
                                                         std::size_t most, int own, int* out, std::size_t* kept) {
  static_assert(kRejected == 16);
  const __m128i owner = _mm_set1_epi32(own);
  std::size_t done = 0;
  std::size_t got = *kept;
  for (; done + 4 <= most; done += 4) {
    const __m128i club = _mm_loadu_si128(reinterpret_cast<const __m128i*>(clubs + done));
    const __m256i raw = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + done));
    // The low half of raw × 100 = raw × 64 + raw × 32 + raw × 4; rejected when under 16.
    const __m256i low = _mm256_add_epi64(_mm256_add_epi64(_mm256_slli_epi64(raw, 6), _mm256_slli_epi64(raw, 5)),
                                         _mm256_slli_epi64(raw, 2));
    const __m256i rejected = _mm256_cmpeq_epi64(_mm256_srli_epi64(low, 4), _mm256_setzero_si256());
    const __m128i mine = _mm_cmpeq_epi32(club, owner);
    if (!_mm256_testz_si256(rejected, rejected) || !_mm_testz_si128(mine, mine)) break;
    const int up = _mm256_movemask_pd(_mm256_castsi256_pd(raw));
    const __m128i id = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ids + done));
    const __m128i pick = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kPacks.at[static_cast<std::size_t>(up)].data()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + got), _mm_shuffle_epi8(id, pick));
    got += static_cast<std::size_t>(__builtin_popcount(static_cast<unsigned>(up)));
  }
  *kept = got;
  return done;
}

// The same eight at a time in 512-bit lanes, where the processor has them. The kept ids
// are packed in a register and stored whole (the eight places from out + *kept are
// free: no more are kept than flipped).
__attribute__((target("avx512f,avx512vl,avx512dq"))) inline std::size_t Eights(const int* clubs, const int* ids,
                                                                     const std::uint64_t* p, std::size_t most, int own,
                                                                     int* out, std::size_t* kept) {
  const __m256i owner = _mm256_set1_epi32(own);
  const __m512i span = _mm512_set1_epi64(static_cast<long long>(kSpan));
  const __m512i rejected_below = _mm512_set1_epi64(static_cast<long long>(kRejected));
  const __m512i zero = _mm512_setzero_si512();
  std::size_t done = 0;
  std::size_t got = *kept;
  for (; done + 8 <= most; done += 8) {
    const __m256i club = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(clubs + done));
    const __m512i raw = _mm512_loadu_si512(p + done);
    // The low half of raw × 100; rejected when under 16.
    const __m512i low = _mm512_mullo_epi64(raw, span);
    const __mmask8 stop = _mm512_cmplt_epu64_mask(low, rejected_below) | _mm256_cmpeq_epi32_mask(club, owner);
    if (stop != 0) break;
    // Kept when the output is 2^63 or more: its sign bit.
    const __mmask8 up = _mm512_cmplt_epi64_mask(raw, zero);
    const __m256i id = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ids + done));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + got), _mm256_maskz_compress_epi32(up, id));
    got += static_cast<std::size_t>(__builtin_popcount(static_cast<unsigned>(up)));
  }
  *kept = got;
  return done;
}

// The bounds NotShortOfDays compares the packed states with, in 32-bit lanes.
struct DayBounds {
  __m256i first, second, third;  // reached[1] to reached[3]
  __m256i below, above;          // std - 1 and 4 × std: the states from 1 to 3
  __m256i second_below, third_below;
};

// Whether each of eight packed states is of a state from 1 to 3 with a count short of
// the one it must reach.
__attribute__((target("avx2"))) inline __m256i ShortOfDays(__m256i packed, const DayBounds& b) {
  const __m256i usual = _mm256_and_si256(_mm256_cmpgt_epi32(packed, b.below), _mm256_cmpgt_epi32(b.above, packed));
  const __m256i reach =
      _mm256_blendv_epi8(_mm256_blendv_epi8(b.first, b.second, _mm256_cmpgt_epi32(packed, b.second_below)), b.third,
                         _mm256_cmpgt_epi32(packed, b.third_below));
  return _mm256_and_si256(usual, _mm256_cmpgt_epi32(reach, packed));
}

// Of the n records (null for someone gone), writes to out the places of those the
// daily weighing of targets does not leave out at once, in order, and returns how many
// (out holds n + 8): left out are the gone and those whose packed state, read state_at
// bytes into the record, is of a state from 1 to 3 (each std packed values wide) with a
// count short of reached[state]. Eight at a time where none of them is gone, four at a
// time among the gone, one at a time at the end.
template <typename T>
__attribute__((target("avx2"))) inline std::size_t NotShortOfDays(const T* const* records, std::size_t n,
                                                                  std::ptrdiff_t state_at, int std,
                                                                  const std::int64_t* reached, std::uint32_t* out) {
  auto narrow = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); };
  const DayBounds bounds{_mm256_set1_epi32(narrow(reached[1])), _mm256_set1_epi32(narrow(reached[2])),
                         _mm256_set1_epi32(narrow(reached[3])), _mm256_set1_epi32(std - 1),
                         _mm256_set1_epi32(4 * std),           _mm256_set1_epi32(2 * std - 1),
                         _mm256_set1_epi32(3 * std - 1)};
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low_halves = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // The gather adds each record's address to this base.
  const int* const base = reinterpret_cast<const int*>(state_at);
  std::size_t got = 0;
  std::size_t done = 0;
  while (done + 4 <= n) {
    const __m256i at0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(records + done));
    const __m256i gone0 = _mm256_cmpeq_epi64(at0, zero);
    unsigned keep = 0;
    std::size_t step = 4;
    if (done + 8 <= n) {
      const __m256i at1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(records + done + 4));
      const __m256i gone = _mm256_or_si256(gone0, _mm256_cmpeq_epi64(at1, zero));
      if (_mm256_testz_si256(gone, gone)) {
        // None gone: the gather reads every record.
        const __m256i packed =
            _mm256_set_m128i(_mm256_i64gather_epi32(base, at1, 1), _mm256_i64gather_epi32(base, at0, 1));
        keep = ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(ShortOfDays(packed, bounds)))) & 0xFFu;
        step = 8;
      }
    }
    if (step == 4) {
      const __m128i gone = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(gone0, low_halves));
      const __m128i packed = _mm256_mask_i64gather_epi32(_mm_setzero_si128(), base, at0,
                                                         _mm_xor_si128(gone, _mm_set1_epi32(-1)), 1);
      const __m256i left =
          _mm256_or_si256(_mm256_castsi128_si256(gone), ShortOfDays(_mm256_castsi128_si256(packed), bounds));
      keep = ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(left))) & 0xFu;
    }
    if (keep != 0) {
      const __m256i pick = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kPacks8.at[keep].data()));
      const __m256i places = _mm256_add_epi32(lanes, _mm256_set1_epi32(static_cast<int>(done)));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + got), _mm256_permutevar8x32_epi32(places, pick));
      got += static_cast<std::size_t>(__builtin_popcount(keep));
    }
    done += step;
  }
  for (; done < n; ++done) {
    const T* record = records[done];
    if (!record) continue;
    const int packed = *reinterpret_cast<const int*>(reinterpret_cast<const char*>(record) + state_at);
    if (packed >= std && packed < 4 * std) {
      const int state = 1 + static_cast<int>(packed >= 2 * std) + static_cast<int>(packed >= 3 * std);
      if (packed < reached[state]) continue;
    }
    out[got++] = static_cast<std::uint32_t>(done);
  }
  return got;
}

// Whether the 512-bit lanes can be used on this processor.
inline bool Widest() {
  static const bool widest = __builtin_cpu_supports("avx512f") != 0 && __builtin_cpu_supports("avx512vl") != 0 &&
                             __builtin_cpu_supports("avx512dq") != 0;
  return widest;
}
#endif

// Of the players (clubs[i], ids[i]) at another club than own, in order, writes to out
// the ids of those whose flip comes up and returns how many: one flip each, as
// GameTool::Random(0, 100) >= 50 makes it. Gen reads ahead as GameTool's generator
// does (Ready, Block, Ahead, Skip); out holds n ids. wide uses the vector lanes (only
// where the processor has them).
template <typename Gen>
std::size_t Flip(Gen& gen, const int* clubs, const int* ids, std::size_t n, int own, int* out, bool wide) {
  std::size_t kept = 0;
  std::size_t i = 0;
  while (i < n) {
    gen.Ready();
    const std::uint64_t* const begin = gen.Block();
    const std::uint64_t* p = begin;
    const std::uint64_t* const end = begin + gen.Ahead();
    while (i < n && p != end) {
#ifdef TOLMAR_CLUB_FLIPS_WIDE
      if (wide) {
        std::size_t most = std::min(n - i, static_cast<std::size_t>(end - p));
        {
          const std::size_t done = Widest() ? Eights(clubs + i, ids + i, p, most, own, out, &kept)
                                            : Eights2(clubs + i, ids + i, p, most, own, out, &kept);
          i += done;
          p += done;
          most -= done;
        }
        const std::size_t done = Fours(clubs + i, ids + i, p, most, own, out, &kept);
        i += done;
        p += done;
        if (i == n || p == end) break;
      }
#endif
      // One at a time where a group of four is not plain: the club's own player takes no
      // draw, a rejected output is drawn again.
      if (clubs[i] == own) {
        ++i;
        continue;
      }
      bool up = false;
      if (!One(p, &up)) continue;
      // Written either way and kept by the flip: a branch on a coin flip would miss half the time.
      out[kept] = ids[i];
      kept += static_cast<std::size_t>(up);
      ++i;
    }
    gen.Skip(static_cast<int>(p - begin));
  }
  return kept;
}

// Of the players (clubs[i], prices[i], ids[i]) at another club than own, in order,
// writes to out the ids of those whose price is at most money (money >= 0) and returns
// how many; out holds n ids. wide uses the vector lanes (only where the processor has
// them).
inline std::size_t Afford(const int* clubs, const int* prices, const int* ids, std::size_t n, int own,
                          std::int64_t money, int* out, bool wide) {
#ifdef TOLMAR_CLUB_FLIPS_WIDE
  if (wide) return AffordWide(clubs, prices, ids, n, own, money, out);
#endif
  std::size_t got = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (clubs[i] == own) continue;
    // Written either way and kept by the comparison, without a branch.
    out[got] = ids[i];
    got += static_cast<std::size_t>(money >= prices[i]);
  }
  return got;
}

// Whether the vector lanes can be used on this processor.
inline bool Wide() {
#ifdef TOLMAR_CLUB_FLIPS_WIDE
  static const bool wide = __builtin_cpu_supports("avx2") != 0;
  return wide;
#else
  return false;
#endif
}

}  // namespace club_flips
