#include "framework/SecretToolWide.h"

#include <immintrin.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace secret_wide {

namespace {

// Multiplication in AES's field GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr unsigned FieldMul(unsigned a, unsigned b) {
  unsigned p = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) p ^= a;
    a <<= 1;
    if (a & 0x100) a ^= 0x11B;
  }
  return p;
}

// The S-box: each byte's multiplicative inverse (0 for 0) through the affine map.
constexpr std::array<unsigned char, 256> kSbox = [] {
  std::array<unsigned char, 256> s{};
  for (unsigned x = 0; x < 256; ++x) {
    unsigned inv = 0;
    for (unsigned y = 1; x != 0 && y < 256; ++y) {
      if (FieldMul(x, y) == 1) {
        inv = y;
        break;
      }
    }
    unsigned r = 0;
    for (unsigned i = 0; i < 8; ++i) {
      const unsigned bit = (inv >> i) ^ (inv >> ((i + 4) % 8)) ^ (inv >> ((i + 5) % 8)) ^ (inv >> ((i + 6) % 8)) ^
                           (inv >> ((i + 7) % 8)) ^ (0x63u >> i);
      r |= (bit & 1) << i;
    }
    s[x] = static_cast<unsigned char>(r);
  }
  return s;
}();
static_assert(kSbox[0x00] == 0x63 && kSbox[0x53] == 0xED && kSbox[0xFF] == 0x16);

// The rounds after the first key's (which the loads add) on W registers of type V at
// once; key holds the Nr + 1 round keys, each repeated across a register. Spelled once
// per register width below.
#define SECRET_ROUNDS(V, ENC, LAST)                                                 \
  template <int Nr, int W>                                                          \
  inline void Rounds(V(&b)[W], const V* key) {                                      \
    _Pragma("GCC unroll 16") for (int r = 1; r < Nr; ++r) {                         \
      _Pragma("GCC unroll 8") for (int j = 0; j < W; ++j) b[j] = ENC(b[j], key[r]); \
    }                                                                               \
    _Pragma("GCC unroll 8") for (int j = 0; j < W; ++j) b[j] = LAST(b[j], key[Nr]); \
  }

}  // namespace

int ExpandKey(const unsigned char* key, std::size_t size, unsigned char* keys) {
  const std::size_t nk = size / 4;
  const int rounds = static_cast<int>(nk) + 6;
  const std::size_t words = 4 * static_cast<std::size_t>(rounds + 1);
  std::memcpy(keys, key, size);
  unsigned char rcon = 1;
  for (std::size_t i = nk; i < words; ++i) {
    unsigned char t[4];
    std::memcpy(t, keys + 4 * (i - 1), 4);
    if (i % nk == 0) {
      const unsigned char first = t[0];
      t[0] = static_cast<unsigned char>(kSbox[t[1]] ^ rcon);
      t[1] = kSbox[t[2]];
      t[2] = kSbox[t[3]];
      t[3] = kSbox[first];
      rcon = static_cast<unsigned char>((rcon << 1) ^ ((rcon & 0x80) ? 0x1B : 0));
    } else if (nk > 6 && i % nk == 4) {
      for (unsigned char& c : t) c = kSbox[c];
    }
    for (std::size_t j = 0; j < 4; ++j) keys[4 * i + j] = static_cast<unsigned char>(keys[4 * (i - nk) + j] ^ t[j]);
  }
  return rounds;
}

// ---- Base64 with AVX2 (the byte shuffles of Muła and Lemire's method): 24 bytes to
// 32 characters, twelve to each 128-bit lane.

namespace {

// Per lane, the shuffle that takes the twelve bytes from the given offset of the lane:
// each group of three bytes a b c as the 32-bit word b a c b, whose low half is a:b and
// high half b:c big-end first, so each six-bit value lies at a fixed bit of its half.
constexpr std::array<unsigned char, 32> Spread(int low_at, int high_at) {
  std::array<unsigned char, 32> t{};
  for (int lane = 0; lane < 2; ++lane) {
    const int at = lane == 0 ? low_at : high_at;
    for (int g = 0; g < 4; ++g) {
      const int a = at + 3 * g;
      const int word[4] = {a + 1, a, a + 2, a + 1};
      for (int k = 0; k < 4; ++k) t[16 * lane + 4 * g + k] = static_cast<unsigned char>(word[k]);
    }
  }
  return t;
}
template <typename T>
constexpr std::array<T, 32 / sizeof(T)> Repeat(T value) {
  std::array<T, 32 / sizeof(T)> t{};
  t.fill(value);
  return t;
}

// The constants of the encoding that its instructions can read from memory.
struct Base64Constants {
  alignas(32) std::array<unsigned char, 32> at_front = Spread(0, 0);
  // For 32 bytes loaded four before the 24: the first twelve lie four into the low lane.
  alignas(32) std::array<unsigned char, 32> behind = Spread(4, 0);
  // For a high lane holding the last twelve bytes of a block.
  alignas(32) std::array<unsigned char, 32> high_behind = Spread(0, 4);
  alignas(32) std::array<std::uint32_t, 8> down = Repeat(0x04000040u);
  alignas(32) std::array<std::uint32_t, 8> up = Repeat(0x01000010u);
  alignas(32) std::array<unsigned char, 32> six_bits = Repeat<unsigned char>(63);
  alignas(32) std::array<unsigned char, 32> above_digits = Repeat<unsigned char>(51);
  alignas(32) std::array<unsigned char, 32> above_capitals = Repeat<unsigned char>(25);
};
constexpr Base64Constants kBase64;

__attribute__((target("avx2"))) inline __m256i Load256(const void* p) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

__attribute__((target("avx2"))) inline void Store256(char* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// The 32 characters of the 24 bytes whose first twelve are in the low lane of v and
// whose last twelve are in its high lane, each at the offset its spread reads. The
// constants are read from k at each use: a kernel short of registers launders k's
// address, so that the compiler cannot keep them in registers and each load becomes
// the operand of the instruction that uses it.
__attribute__((target("avx2"))) inline __m256i Base64Lanes(__m256i v, const std::array<unsigned char, 32>& spread,
                                                          const Base64Constants& k) {
  // The offset from a six-bit value to its character, by range: A-Z, a-z, 0-9, +, /.
  const __m256i offsets = _mm256_setr_epi8(65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0,  //
                                           65, 71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 0, 0);
  v = _mm256_shuffle_epi8(v, Load256(spread.data()));
  // Each half's upper value comes down by the high half of a product (a:b by 2^6 puts
  // a's top six bits at the bottom of the low byte, b:c by 2^10 its value at the bottom
  // of the third), the lower value up by the low half of another (a:b by 2^4, b:c by
  // 2^8, to the bottom of the second and fourth bytes). Bits above the six are dropped.
  const __m256i down = _mm256_mulhi_epu16(v, Load256(k.down.data()));
  const __m256i up = _mm256_mullo_epi16(v, Load256(k.up.data()));
  v = _mm256_and_si256(_mm256_blendv_epi8(down, up, _mm256_set1_epi32(static_cast<int>(0xFF00FF00u))),
                       Load256(k.six_bits.data()));
  // The range of each value: 0 for A-Z, else 1 + (value - 51 saturated at 0).
  __m256i range = _mm256_subs_epu8(v, Load256(k.above_digits.data()));
  range = _mm256_sub_epi8(range, _mm256_cmpgt_epi8(v, Load256(k.above_capitals.data())));
  return _mm256_add_epi8(v, _mm256_shuffle_epi8(offsets, range));
}

// The address of k, unknown to the compiler from here on.
inline const Base64Constants& Laundered(const Base64Constants& k) {
  const Base64Constants* p = &k;
  asm("" : "+r"(p));
  return *p;
}

}  // namespace

__attribute__((target("avx2"))) std::size_t EncodeAvx2(const unsigned char* in, std::size_t n, char* out) {
  if (n < 28) return 0;
  const Base64Constants& k = kBase64;
  // The first 24 bytes in two loads (nothing may be read before in), the rest in one.
  const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 12));
  Store256(out, Base64Lanes(_mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1), k.at_front, k));
  std::size_t i = 24;
  out += 32;
  // Four loads a turn, then two: fewer turns of the loop per byte.
  for (; i + 100 <= n; i += 96, out += 128) {
    const __m256i a = Load256(in + i - 4);
    const __m256i b = Load256(in + i + 20);
    const __m256i c = Load256(in + i + 44);
    const __m256i d = Load256(in + i + 68);
    Store256(out, Base64Lanes(a, k.behind, k));
    Store256(out + 32, Base64Lanes(b, k.behind, k));
    Store256(out + 64, Base64Lanes(c, k.behind, k));
    Store256(out + 96, Base64Lanes(d, k.behind, k));
  }
  for (; i + 52 <= n; i += 48, out += 64) {
    const __m256i a = Load256(in + i - 4);
    const __m256i b = Load256(in + i + 20);
    Store256(out, Base64Lanes(a, k.behind, k));
    Store256(out + 32, Base64Lanes(b, k.behind, k));
  }
  if (i + 28 <= n) {
    Store256(out, Base64Lanes(Load256(in + i - 4), k.behind, k));
    i += 24;
  }
  return i;
}

// ---- AES-NI: eight blocks at a time (the round keys stay in memory, sixteen registers
// being too few for them and the blocks).

namespace {

__attribute__((target("aes,avx"))) inline __m128i Enc128(__m128i a, __m128i b) { return _mm_aesenc_si128(a, b); }
__attribute__((target("aes,avx"))) inline __m128i Last128(__m128i a, __m128i b) { return _mm_aesenclast_si128(a, b); }

#pragma GCC push_options
#pragma GCC target("aes,avx")
SECRET_ROUNDS(__m128i, Enc128, Last128)
#pragma GCC pop_options

// The same with each round key the instruction's memory operand at a fixed offset from
// one register, so that none takes a register of its own (the compiler would load each
// key into one, or keep an address per key). The statements name no memory: the keys
// are written once, before any encryption with them.
template <int R, int W>
__attribute__((target("aes,avx"))) inline void RoundFromMemory(__m128i (&b)[W], const __m128i* key) {
#pragma GCC unroll 12
  for (int j = 0; j < W; ++j) {
    if constexpr (R < 0) {
      asm("vaesenclast {%c[at](%[key]), %[b], %[b]|%[b], %[b], [%[key] + %c[at]]}"
          : [b] "+x"(b[j])
          : [at] "i"(-16 * R), [key] "r"(key));
    } else {
      asm("vaesenc {%c[at](%[key]), %[b], %[b]|%[b], %[b], [%[key] + %c[at]]}"
          : [b] "+x"(b[j])
          : [at] "i"(16 * R), [key] "r"(key));
    }
  }
}

template <int Nr, int W, int... R>
__attribute__((target("aes,avx"))) inline void RoundsFromMemory(__m128i (&b)[W], const __m128i* key,
                                                               std::integer_sequence<int, R...>) {
  (RoundFromMemory<R + 1>(b, key), ...);
  RoundFromMemory<-Nr>(b, key);
}

template <int Nr, int W>
__attribute__((target("aes,avx"))) inline void RoundsFromMemory(__m128i (&b)[W], const __m128i* key) {
  RoundsFromMemory<Nr>(b, key, std::make_integer_sequence<int, Nr - 1>());
}

template <int Nr>
__attribute__((target("aes,avx"))) void AesNi(const unsigned char* keys, const unsigned char* in, std::size_t n,
                                              unsigned char* out) {
  __m128i key[Nr + 1];
#pragma GCC unroll 16
  for (int r = 0; r <= Nr; ++r) key[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + 16 * r));
  std::size_t i = 0;
  for (; i + 128 <= n; i += 128) {
    __m128i b[8];
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j)
      b[j] = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 16 * j)), key[0]);
    Rounds<Nr>(b, key);
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 16 * j), b[j]);
  }
  for (; i < n; i += 16) {
    __m128i b[1] = {_mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)), key[0])};
    Rounds<Nr>(b, key);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), b[0]);
  }
}

// The same with the cipher's Base64 text written straight from the registers: three
// blocks are four lanes of twelve bytes, two of them across a block's end.
__attribute__((target("aes,avx2"))) inline void Base64Blocks(__m128i b0, __m128i b1, __m128i b2, char* out,
                                                            const Base64Constants& k) {
  const __m256i first = _mm256_inserti128_si256(_mm256_castsi128_si256(b0), _mm_alignr_epi8(b1, b0, 12), 1);
  const __m256i second = _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_alignr_epi8(b2, b1, 8)), b2, 1);
  Store256(out, Base64Lanes(first, k.at_front, k));
  Store256(out + 32, Base64Lanes(second, k.high_behind, k));
}

template <int Nr, int W>
__attribute__((target("aes,avx2"))) inline void AesNiBase64Turn(__m128i first_key, const __m128i* key,
                                                                const unsigned char* in, char* out,
                                                                const Base64Constants& k) {
  __m128i b[W];
#pragma GCC unroll 12
  for (int j = 0; j < W; ++j)
    b[j] = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16 * j)), first_key);
  RoundsFromMemory<Nr>(b, key);
#pragma GCC unroll 4
  for (int j = 0; j < W; j += 3) Base64Blocks(b[j], b[j + 1], b[j + 2], out + 64 * (j / 3), k);
}

// Twelve blocks a turn, enough for the rounds of one block to wait on the others'
// rather than on their own. Registers are then short: the round keys after the first
// and most of the encoding's constants are read from memory by the instructions that
// use them.
template <int Nr>
__attribute__((target("aes,avx2"))) void AesNiBase64(const unsigned char* keys, const unsigned char* in, std::size_t n,
                                                     char* out) {
  const auto* key = reinterpret_cast<const __m128i*>(keys);
  const __m128i first_key = _mm_loadu_si128(key);
  const Base64Constants& k = Laundered(kBase64);
  const unsigned char* const end = in + n / 192 * 192;
  for (; in != end; in += 192, out += 256) AesNiBase64Turn<Nr, 12>(first_key, key, in, out, k);
  if (n % 192 >= 96) {
    AesNiBase64Turn<Nr, 6>(first_key, key, in, out, k);
    in += 96;
    out += 128;
  }
  if (n % 96 != 0) AesNiBase64Turn<Nr, 3>(first_key, key, in, out, k);
}

// ---- VAES on 256-bit registers: two blocks per register, eight registers at a time.

__attribute__((target("vaes,avx2"))) inline __m256i Enc256(__m256i a, __m256i b) { return _mm256_aesenc_epi128(a, b); }
__attribute__((target("vaes,avx2"))) inline __m256i Last256(__m256i a, __m256i b) {
  return _mm256_aesenclast_epi128(a, b);
}

#pragma GCC push_options
#pragma GCC target("vaes,avx2")
SECRET_ROUNDS(__m256i, Enc256, Last256)
#pragma GCC pop_options

template <int Nr>
__attribute__((target("vaes,avx2"))) void Vaes256(const unsigned char* keys, const unsigned char* in, std::size_t n,
                                                  unsigned char* out) {
  __m256i key[Nr + 1];
#pragma GCC unroll 16
  for (int r = 0; r <= Nr; ++r) {
    key[r] = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + 16 * r)));
  }
  std::size_t i = 0;
  for (; i + 256 <= n; i += 256) {
    __m256i b[8];
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j)
      b[j] = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i + 32 * j)), key[0]);
    Rounds<Nr>(b, key);
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 32 * j), b[j]);
  }
  for (; i + 32 <= n; i += 32) {
    __m256i b[1] = {_mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i)), key[0])};
    Rounds<Nr>(b, key);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), b[0]);
  }
  if (i < n) {
    // One block left: the low half of a register.
    __m256i b[1] = {
        _mm256_xor_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i))), key[0])};
    Rounds<Nr>(b, key);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(b[0]));
  }
}

// ---- VAES on 512-bit registers: four blocks per register, eight registers at a time,
// the round keys held in registers.

__attribute__((target("vaes,avx512f"))) inline __m512i Enc512(__m512i a, __m512i b) {
  return _mm512_aesenc_epi128(a, b);
}
__attribute__((target("vaes,avx512f"))) inline __m512i Last512(__m512i a, __m512i b) {
  return _mm512_aesenclast_epi128(a, b);
}

#pragma GCC push_options
#pragma GCC target("vaes,avx512f")
SECRET_ROUNDS(__m512i, Enc512, Last512)
#pragma GCC pop_options

template <int Nr>
__attribute__((target("vaes,avx512f"))) void Vaes512(const unsigned char* keys, const unsigned char* in, std::size_t n,
                                                     unsigned char* out) {
  __m512i key[Nr + 1];
#pragma GCC unroll 16
  for (int r = 0; r <= Nr; ++r) {
    // (The masked form for the reason given at EncodeVbmiStep.)
    key[r] = _mm512_maskz_broadcast_i32x4(0xFFFF, _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + 16 * r)));
  }
  std::size_t i = 0;
  for (; i + 512 <= n; i += 512) {
    __m512i b[8];
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) b[j] = _mm512_xor_si512(_mm512_loadu_si512(in + i + 64 * j), key[0]);
    Rounds<Nr>(b, key);
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) _mm512_storeu_si512(out + i + 64 * j, b[j]);
  }
  for (; i + 64 <= n; i += 64) {
    __m512i b[1] = {_mm512_xor_si512(_mm512_loadu_si512(in + i), key[0])};
    Rounds<Nr>(b, key);
    _mm512_storeu_si512(out + i, b[0]);
  }
  if (i < n) {
    // One to three blocks left: two 64-bit lanes each.
    const auto lanes = static_cast<__mmask8>((1u << ((n - i) / 8)) - 1);
    __m512i b[1] = {_mm512_xor_si512(_mm512_maskz_loadu_epi64(lanes, in + i), key[0])};
    Rounds<Nr>(b, key);
    _mm512_mask_storeu_epi64(out + i, lanes, b[0]);
  }
}

}  // namespace

#define SECRET_BY_ROUNDS(Kernel)                  \
  switch (rounds) {                               \
    case 10: Kernel<10>(keys, in, n, out); break; \
    case 12: Kernel<12>(keys, in, n, out); break; \
    default: Kernel<14>(keys, in, n, out); break; \
  }

void EncryptAesNi(const unsigned char* keys, int rounds, const unsigned char* in, std::size_t n, unsigned char* out) {
  SECRET_BY_ROUNDS(AesNi)
}

void EncryptVaes256(const unsigned char* keys, int rounds, const unsigned char* in, std::size_t n, unsigned char* out) {
  SECRET_BY_ROUNDS(Vaes256)
}

void EncryptVaes512(const unsigned char* keys, int rounds, const unsigned char* in, std::size_t n, unsigned char* out) {
  SECRET_BY_ROUNDS(Vaes512)
}

void EncryptEncodeAesNi(const unsigned char* keys, int rounds, const unsigned char* in, std::size_t n, char* out) {
  SECRET_BY_ROUNDS(AesNiBase64)
}

// ---- Base64 with AVX-512 VBMI: 48 bytes to 64 characters in four instructions.

namespace {

// For each 32-bit word of the result, the bytes b a c b of one group a b c: its low half
// then holds a:b and its high half b:c, big-end first, so each of the four six-bit
// values starts at a fixed bit of the word.
constexpr std::array<unsigned char, 64> kGather = [] {
  std::array<unsigned char, 64> t{};
  for (unsigned j = 0; j < 16; ++j) {
    t[4 * j] = static_cast<unsigned char>(3 * j + 1);
    t[4 * j + 1] = static_cast<unsigned char>(3 * j);
    t[4 * j + 2] = static_cast<unsigned char>(3 * j + 2);
    t[4 * j + 3] = static_cast<unsigned char>(3 * j + 1);
  }
  return t;
}();

// Where the four values of each word start, in its 64-bit lane: a's top six bits at 10,
// a's last two and b's first four at 4, b's last four and c's first two at 22, c's last
// six at 16 (and 32 more in the lane's upper word). The lookup reads the low six bits.
constexpr std::uint64_t kShifts = 0x3036242A1016040AULL;

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline __m512i EncodeVbmiStep(__m512i v, __m512i gather,
                                                                                     __m512i shifts, __m512i chars) {
  // The masked forms (all lanes) say the same as the plain ones without GCC 12's false
  // warning about their undefined source.
  constexpr auto kAll = ~__mmask64{0};
  v = _mm512_maskz_permutexvar_epi8(kAll, gather, v);
  v = _mm512_maskz_multishift_epi64_epi8(kAll, shifts, v);
  return _mm512_maskz_permutexvar_epi8(kAll, v, chars);
}

}  // namespace

__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void EncodeVbmi(const unsigned char* in, std::size_t n,
                                                                       char* out) {
  const __m512i gather = _mm512_loadu_si512(kGather.data());
  const __m512i shifts = _mm512_set1_epi64(static_cast<long long>(kShifts));
  const __m512i chars = _mm512_loadu_si512(kBase64Chars);
  constexpr __mmask64 kBytes = (__mmask64{1} << 48) - 1;
  std::size_t i = 0;
  for (; i + 48 <= n; i += 48, out += 64) {
    _mm512_storeu_si512(out, EncodeVbmiStep(_mm512_maskz_loadu_epi8(kBytes, in + i), gather, shifts, chars));
  }
  if (i < n) {
    const std::size_t rest = n - i;
    const __mmask64 bytes = (__mmask64{1} << rest) - 1;
    const __mmask64 text = (__mmask64{1} << (rest / 3 * 4)) - 1;
    _mm512_mask_storeu_epi8(out, text, EncodeVbmiStep(_mm512_maskz_loadu_epi8(bytes, in + i), gather, shifts, chars));
  }
}

}  // namespace secret_wide
