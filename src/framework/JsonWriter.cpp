// The writer of the program's fixed JSON form. Save files and stored settings are
// compared and re-read in this exact form, so every character here is deliberate.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Log.h"
#include "framework/Json.h"
#include "framework/JsonOut.h"
#include "engine/Utf8.h"

namespace {

// Deeper trees are cut off: the reader refuses them, and a tree that refers to
// itself would otherwise never end.
constexpr int kMaxDepth = 512;

constexpr char kHex[] = "0123456789abcdef";

// Digits of a number: 17 at most, and as many again, so that they can be copied a
// fixed width at a time.
constexpr std::size_t kMantRoom = 48;
// Room for the longest number text, a sign, 17 digits, a point and an exponent of three
// digits, and for a fixed-width copy of digits after it.
constexpr std::size_t kNumberRoom = 24 + kMantRoom / 2;

std::size_t NumberChars(double value, int digits, char* out);
std::size_t FloatChars(double value, char* out);
std::size_t FloatChars(float value, char* out);

// Powers of ten that fit 64 bits, 10^0 to 10^19.
constexpr std::uint64_t kPow10[20] = {1ull,
                                      10ull,
                                      100ull,
                                      1000ull,
                                      10000ull,
                                      100000ull,
                                      1000000ull,
                                      10000000ull,
                                      100000000ull,
                                      1000000000ull,
                                      10000000000ull,
                                      100000000000ull,
                                      1000000000000ull,
                                      10000000000000ull,
                                      100000000000000ull,
                                      1000000000000000ull,
                                      10000000000000000ull,
                                      100000000000000000ull,
                                      1000000000000000000ull,
                                      10000000000000000000ull};

// The decimal digits of 00 to 99, two by two.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// n / 100^k as a fixed-point number of 56 fraction bits, rounded up, for k = 1, 2, 3.
// Below 10^8 the excess stays under the smallest step of the digits still to come.
constexpr std::uint64_t kHundredths[3] = {(std::uint64_t{1} << 56) / 100 + 1, (std::uint64_t{1} << 56) / 10000 + 1,
                                          (std::uint64_t{1} << 56) / 1000000 + 1};

// The leading one or two digits of the fixed-point fraction t, and every next two.
inline char* LeadDigits(std::uint64_t t, bool one, char* out) {
  const auto digits = static_cast<std::uint32_t>(t >> 56);
  if (one) {
    *out = static_cast<char>('0' + digits);
    return out + 1;
  }
  std::memcpy(out, kPairs + 2 * digits, 2);
  return out + 2;
}
inline char* NextDigits(std::uint64_t& t, char* out) {
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << 56) - 1;
  t = (t & kFraction) * 100;
  std::memcpy(out, kPairs + 2 * (t >> 56), 2);
  return out + 2;
}

// Writes n, of count digits (3 to 8), at out; gives the end. The leading one or two
// digits are the whole part of the fixed-point fraction, every next two the whole
// part of its fraction times 100.
char* FewDigits(std::uint32_t n, int count, char* out) {
  std::uint64_t t = 0;
  auto lead = [&](int k) {
    t = n * kHundredths[k];
    out = LeadDigits(t, count % 2 != 0, out);
  };
  auto next = [&] { out = NextDigits(t, out); };
  switch (count) {
    case 3:
    case 4:
      lead(0);
      next();
      break;
    case 5:
    case 6:
      lead(1);
      next();
      next();
      break;
    default:
      lead(2);
      next();
      next();
      next();
      break;
  }
  return out;
}

#if defined(__SSE2__)
// The digits (values 0 to 9) of the two numbers of four digits held times four in the
// 16-bit lanes 0 and 1 of fours, in eight 16-bit lanes: the first number's, then the second's.
inline __m128i QuadDigits(__m128i fours) {
  // Each number in four lanes, then x / 1000, x / 100, x / 10 and x: a product's high
  // half by ceil(2^k / 10^j), then a shift by the rest of k + 2.
  const __m128i wide = _mm_unpacklo_epi16(fours, fours);
  const __m128i x = _mm_unpacklo_epi32(wide, wide);
  const __m128i div = _mm_setr_epi16(8389, 5243, 13108, static_cast<short>(32768), 8389, 5243, 13108,
                                     static_cast<short>(32768));
  const __m128i shift = _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, static_cast<short>(1 << 15), 1 << 7, 1 << 11,
                                       1 << 13, static_cast<short>(1 << 15));
  const __m128i parts = _mm_mulhi_epu16(_mm_mulhi_epu16(x, div), shift);
  // Each less ten times the one before it: the digit.
  return _mm_sub_epi16(parts, _mm_slli_epi64(_mm_mullo_epi16(parts, _mm_set1_epi16(10)), 16));
}
// Numbers below 10^8 in the 64-bit lanes of n split into their two halves of four digits
// (n / 10^4 as n * ceil(2^45 / 10^4) >> 45), held times four in the lanes' first two 16-bit
// lanes.
inline __m128i Halves(__m128i n) {
  const __m128i high = _mm_srli_epi64(_mm_mul_epu32(n, _mm_set1_epi32(static_cast<int>(0xD1B71759u))), 45);
  const __m128i low = _mm_sub_epi32(n, _mm_mul_epu32(high, _mm_set1_epi32(10000)));
  return _mm_slli_epi64(_mm_or_si128(high, _mm_slli_epi64(low, 16)), 2);
}
#endif

// Writes v (below 10^8) as exactly eight digits, leading zeros included.
inline void EightDigits(std::uint32_t v, char* out) {
#if defined(__SSE2__)
  const __m128i digits = QuadDigits(Halves(_mm_cvtsi32_si128(static_cast<int>(v))));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_add_epi8(_mm_packus_epi16(digits, digits), _mm_set1_epi8('0')));
#else
  // FewDigits's steps for eight, in place.
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << 56) - 1;
  std::uint64_t t = v * kHundredths[2];
  std::memcpy(out, kPairs + 2 * (t >> 56), 2);
  t = (t & kFraction) * 100;
  std::memcpy(out + 2, kPairs + 2 * (t >> 56), 2);
  t = (t & kFraction) * 100;
  std::memcpy(out + 4, kPairs + 2 * (t >> 56), 2);
  t = (t & kFraction) * 100;
  std::memcpy(out + 6, kPairs + 2 * (t >> 56), 2);
#endif
}

// Writes hi and lo (each below 10^8) at out as sixteen digits, eight each with leading
// zeros; gives the place of the last digit other than 0 (0 when there is none).
inline int SixteenDigits(std::uint32_t hi, std::uint32_t lo, char* out) {
#if defined(__SSE2__)
  const __m128i fours = Halves(_mm_set_epi64x(lo, hi));
  const __m128i all = _mm_packus_epi16(QuadDigits(fours), QuadDigits(_mm_srli_si128(fours, 8)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_add_epi8(all, _mm_set1_epi8('0')));
  const auto zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(all, _mm_setzero_si128())));
  return std::bit_width((~zeros & 0xFFFFu) | 1u) - 1;
#else
  EightDigits(hi, out);
  EightDigits(lo, out + 8);
  int last = 15;
  while (last > 0 && out[last] == '0') --last;
  return last;
#endif
}

// Writes n (100 to below 10^8) at out, as FewDigits does for its count of digits, the
// count found by the same comparisons that choose the steps; gives the end.
inline char* SmallDigits(std::uint32_t n, char* out) {
  std::uint64_t t = 0;
  auto lead = [&](bool one) { out = LeadDigits(t, one, out); };
  auto next = [&] { out = NextDigits(t, out); };
  if (n < 10000) {
    t = n * kHundredths[0];
    lead(n < 1000);
    next();
  } else if (n < 1000000) {
    t = n * kHundredths[1];
    lead(n < 100000);
    next();
    next();
  } else {
    t = n * kHundredths[2];
    lead(n < 10000000);
    next();
    next();
    next();
  }
  return out;
}

// Writes u (10^8 or more) at out; gives the end. Apart, so that the short numbers' way
// saves no registers for it.
[[gnu::noinline]] char* LongDigits(std::uint64_t u, char* out) {
  // Nine digits, the most common (a state packed with its days): the lead and eight.
  if (u < kPow10[9]) {
    const auto lead = static_cast<std::uint32_t>(u / kPow10[8]);
    *out = static_cast<char>('0' + lead);
    EightDigits(static_cast<std::uint32_t>(u - lead * kPow10[8]), out + 1);
    return out + 9;
  }
  // The number of digits, from the number of bits: one more than the powers of ten not above u.
  const int guess = (std::bit_width(u) * 1233) >> 12;
  const int count = guess + 1 - (u < kPow10[guess] ? 1 : 0);
  // Eight digits at a time from the end, the leading ones as a shorter number.
  char* const end = out + count;
  char* p = end;
  while (u >= kPow10[8]) {
    const std::uint64_t high = u / kPow10[8];
    p -= 8;
    EightDigits(static_cast<std::uint32_t>(u - high * kPow10[8]), p);
    u = high;
  }
  const auto lead = static_cast<int>(p - out);
  if (lead >= 3) {
    FewDigits(static_cast<std::uint32_t>(u), lead, out);
  } else if (lead == 2) {
    std::memcpy(out, kPairs + 2 * u, 2);
  } else {
    *out = static_cast<char>('0' + u);
  }
  return end;
}

bool FloatDigits(double value, char* digits, int& exp10);

// Characters written as they are: printable ASCII but the quote and the backslash.
constexpr bool PlainChar(unsigned c) { return c >= 32 && c <= 126 && c != '"' && c != '\\'; }
struct PlainTable {
  bool at[256];
  constexpr PlainTable() : at() {
    for (unsigned c = 0; c < 256; ++c) at[c] = PlainChar(c);
  }
};
constexpr PlainTable kPlain;

char* PutUnit(char* p, std::uint32_t unit) {
  p[0] = '\\';
  p[1] = 'u';
  p[2] = kHex[(unit >> 12) & 0xF];
  p[3] = kHex[(unit >> 8) & 0xF];
  p[4] = kHex[(unit >> 4) & 0xF];
  p[5] = kHex[unit & 0xF];
  return p + 6;
}

void WriteString(std::string_view s, Json::TextOut& out) {
  // Every byte takes at most six characters (a \u escape of four hex digits; a four-byte sequence
  // makes two), and two quotes.
  char* const start = out.Room(s.size() * 6 + 2);
  char* p = start;
  *p++ = '"';
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t size = s.size();
  std::size_t pos = 0;
  while (pos < size) {
    std::size_t run = pos;
    while (run < size && kPlain.at[bytes[run]]) ++run;
    if (run > pos) {
      std::memcpy(p, s.data() + pos, run - pos);
      p += run - pos;
      pos = run;
      if (pos >= size) break;
    }
    const unsigned char c = bytes[pos];
    if (c < 0x80) {
      ++pos;
      char esc = 0;
      switch (c) {
        case '"': esc = '"'; break;
        case '\\': esc = '\\'; break;
        case '\b': esc = 'b'; break;
        case '\f': esc = 'f'; break;
        case '\n': esc = 'n'; break;
        case '\r': esc = 'r'; break;
        case '\t': esc = 't'; break;
        default: break;
      }
      if (esc) {
        *p++ = '\\';
        *p++ = esc;
      } else {
        p = PutUnit(p, c);
      }
      continue;
    }
    char32_t cp = engine::utf8::Next(s, pos);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      p = PutUnit(p, 0xD800 + static_cast<std::uint32_t>(cp >> 10));
      p = PutUnit(p, 0xDC00 + static_cast<std::uint32_t>(cp & 0x3FF));
    } else {
      p = PutUnit(p, static_cast<std::uint32_t>(cp));
    }
  }
  *p++ = '"';
  out.Wrote(static_cast<std::size_t>(p - start));
}

void WriteInt(std::int64_t v, Json::TextOut& out) { out.Int(v); }

void WriteValue(const JsonValue& v, Json::TextOut& out, int depth) {
  switch (v.kind()) {
    case JsonValue::Kind::Null:
      out.Put("null");
      return;
    case JsonValue::Kind::Bool:
      if (v.AsBool()) {
        out.Put("true");
      } else {
        out.Put("false");
      }
      return;
    case JsonValue::Kind::Int:
      WriteInt(v.AsInt(), out);
      return;
    case JsonValue::Kind::Double:
      out.Real(v.AsDouble());
      return;
    case JsonValue::Kind::String:
      WriteString(v.AsString(), out);
      return;
    case JsonValue::Kind::Written:
      if (const std::string* text = v.WrittenText()) {
        if (out.Holds(text->size())) {
          out.Put(v.AsWritten());
        } else {
          out.Put(std::string_view(*text));
        }
      } else {
        out.Put("null");
      }
      return;
    case JsonValue::Kind::Array:
    case JsonValue::Kind::Object:
      break;
  }
  if (depth >= kMaxDepth) {
    engine::Log::Error("JSON writer: nesting deeper than 512 levels written as null");
    out.Put("null");
    return;
  }
  if (auto* a = v.ArrayPtr()) {
    out.Put('[');
    bool first = true;
    for (auto& item : *a) {
      if (!first) out.Put(", ");
      first = false;
      WriteValue(item, out, depth + 1);
    }
    out.Put(']');
  } else if (auto* o = v.ObjectPtr()) {
    out.Put('{');
    bool first = true;
    for (auto& [key, item] : *o) {
      if (!first) out.Put(", ");
      first = false;
      WriteString(key, out);
      out.Put(':');
      WriteValue(item, out, depth + 1);
    }
    out.Put('}');
  } else {
    out.Put("null");
  }
}

}  // namespace

namespace Json {

std::string Write(const JsonValue& value) {
  std::string out;
  WriteTo(value, out);
  return out;
}

void WriteTo(const JsonValue& value, std::string& out) {
  TextOut to(out);
  WriteValue(value, to, 0);
}

char* IntChars(std::int64_t v, char* out) {
  std::uint64_t u = static_cast<std::uint64_t>(v);
  if (v < 0) {
    *out++ = '-';
    u = 0 - u;
  }
  if (u < 10) {
    *out = static_cast<char>('0' + u);
    return out + 1;
  }
  if (u < 100) {
    std::memcpy(out, kPairs + 2 * u, 2);
    return out + 2;
  }
  if (u < kPow10[8]) return SmallDigits(static_cast<std::uint32_t>(u), out);
  return LongDigits(u, out);
}

void TextOut::Spill(std::size_t k) {
  Flush();
  if (b_) {
    // The buffer grows by half again at least, its text moved once.
    if (k <= room_) return;
    b_->Reserve(std::max(b_->capacity_ + b_->capacity_ / 2, b_->size_ + k));
    at_ = b_->data_.get() + b_->size_;
    room_ = b_->capacity_ - b_->size_;
    return;
  }
  if (k <= room_) return;
  // A piece longer than the buffer: room of its own, kept for the next such piece.
  wide_.reset(new char[k]);
  at_ = wide_.get();
  room_ = k;
}

void TextOut::PutLong(std::string_view t) {
  if (b_) {
    std::memcpy(Room(t.size()), t.data(), t.size());
    used_ += t.size();
    return;
  }
  Flush();
  s_->append(t);
}

void TextOut::Keep(const JsonTextPtr& text) {
  // The run written so far ends where the kept text stands; the next goes on after it.
  Flush();
  b_->kept_.push_back({b_->size_, text});
  b_->kept_size_ += text->size();
}

void TextOut::Value(const JsonValue& v) { WriteValue(v, *this, 0); }
void TextOut::String(std::string_view s) { WriteString(s, *this); }

void TextOut::Name(std::string_view key) {
  // Names are short and plain: copied as they are, unless a character needs escaping.
  const std::size_t n = key.size();
  if (n > 64) {
    String(key);
    Put(':');
    return;
  }
  char* p = Room(n + 3);
  *p = '"';
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(key[i]);
    if (!kPlain.at[c]) {
      String(key);
      Put(':');
      return;
    }
    p[i + 1] = static_cast<char>(c);
  }
  p[n + 1] = '"';
  p[n + 2] = ':';
  Wrote(n + 3);
}

void TextOut::Real(float v) {
  char* p = Room(kNumberRoom);
  if (const std::size_t size = FloatChars(v, p)) return Wrote(size);
  Real(static_cast<double>(v));
}

void TextOut::Real(double v) {
  char* p = Room(kNumberRoom);
  // Most reals are floats widened, in the plain form.
  if (const std::size_t size = FloatChars(v, p)) return Wrote(size);
  // JSON has no form for these; null keeps the document readable (and reads as 0).
  if (!std::isfinite(v)) {
    Put("null");
    return;
  }
  Wrote(NumberChars(v, 15, p));
}

std::string NumberText(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buf[kNumberRoom];
  return std::string(buf, NumberChars(value, digits, buf));
}

}  // namespace Json

namespace {

// The 15 significant digits of a real that is a float widened (most reals of the game
// are), correctly rounded with ties to even as the library's conversion rounds them,
// found by exact integer arithmetic: value = m / 2^s with m below 2^24. Gives false,
// leaving the value to the library, for one that is no float, a whole number, or
// outside 1E-05 to 1E+15.
bool FloatDigits(double value, char* digits, int& exp10) {
  const double size = std::fabs(value);
  if (!(size >= 1e-5 && size < 1e15) || static_cast<double>(static_cast<float>(value)) != value) return false;
  // A float of this size is normal: its 24 bits are the double's leading ones.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &size, sizeof bits);
  const int binary = static_cast<int>(bits >> 52) - 1023;  // 2^binary <= size < 2^(binary+1)
  std::uint64_t m = ((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52)) >> 29;
  int s = 23 - binary;
  if (s <= 0) return false;
  const int zeros = std::min(std::countr_zero(m), s);
  m >>= zeros;
  s -= zeros;
  if (s == 0) return false;
  using U128 = unsigned __int128;
  // Whether size >= 10^e, exactly: m * 10^-e >= 2^s for e < 0, m >= 10^e * 2^s else.
  auto at_least = [&](int e) {
    return e < 0 ? static_cast<U128>(m) * kPow10[-e] >= (static_cast<U128>(1) << s)
                 : static_cast<U128>(m) >= static_cast<U128>(kPow10[e]) << s;
  };
  // floor(binary * log10(2)), exact for these exponents; at most one short of the decimal one.
  int e = (binary * 78913) >> 18;
  while (!at_least(e)) --e;
  while (at_least(e + 1)) ++e;
  const U128 scaled = static_cast<U128>(m) * kPow10[14 - e];
  std::uint64_t q = static_cast<std::uint64_t>(scaled >> s);
  const U128 rest = scaled - (static_cast<U128>(q) << s);
  const U128 half = static_cast<U128>(1) << (s - 1);
  if (rest > half || (rest == half && (q & 1) != 0)) ++q;
  if (q == kPow10[15]) {
    q = kPow10[14];
    ++e;
  }
  const auto high = static_cast<std::uint32_t>(q / kPow10[8]);  // seven digits
  char eight[8];
  EightDigits(high, eight);
  std::memcpy(digits, eight + 1, 7);
  EightDigits(static_cast<std::uint32_t>(q % kPow10[8]), digits + 7);
  exp10 = e;
  return true;
}

std::size_t MakeNumberChars(double value, int digits, char* out);

// The text of NumberText for a finite value, put at out (kNumberRoom characters); gives
// its length.
std::size_t NumberChars(double value, int digits, char* out) {
  if (value == 0) {
    *out = '0';
    return 1;
  }
  if (digits == 15) {
    if (const std::size_t size = FloatChars(value, out)) return size;
  }
  return MakeNumberChars(value, digits, out);
}

// For each binary exponent from -14 to 22 (2^binary <= m / 2^s < 2^(binary+1), s = 23 -
// binary), the least m from which m / 2^s reaches the power of ten after
// floor(binary * log10(2)), the decimal exponent or one short of it.
struct TenFrom {
  std::uint64_t at[37];
  constexpr TenFrom() : at() {
    for (int binary = -14; binary <= 22; ++binary) {
      const int s = 23 - binary;
      const int j = ((binary * 78913) >> 18) + 1;
      at[binary + 14] = j >= 0 ? kPow10[j] << s : ((std::uint64_t{1} << s) + kPow10[-j] - 1) / kPow10[-j];
    }
  }
};
constexpr TenFrom kTenFrom;

[[gnu::always_inline]] inline std::size_t FloatText(std::uint64_t m, int binary, bool negative, char* out);

// The text of a real that is a float widened and no whole number, from 1E-04 to below
// 2^23 (the plain decimal form, most reals of a save), at out (kNumberRoom characters);
// gives its length, or 0 for any other value.
std::size_t FloatChars(double value, char* out) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  // 2^binary <= |value| < 2^(binary+1); from 2^23 on a float is a whole number, below
  // 2^-14 under 1E-04.
  const int binary = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  if (binary < -14 || binary > 22 || static_cast<double>(static_cast<float>(value)) != value) return 0;
  const std::uint64_t m = ((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52)) >> 29;
  return FloatText(m, binary, (bits >> 63) != 0, out);
}
// The same for a float.
std::size_t FloatChars(float value, char* out) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int binary = static_cast<int>((bits >> 23) & 0xFF) - 127;
  if (binary < -14 || binary > 22) return 0;
  return FloatText((bits & 0x7FFFFFu) | 0x800000u, binary, (bits >> 31) != 0, out);
}

// The text of FloatChars for m / 2^s (m from 2^23 to below 2^24, s = 23 - binary from 1
// to 37), negative or not. Its 15 significant digits are those of FloatDigits: the
// quotient of m * 10^(14 - e) by 2^s rounded with ties to even, e the decimal exponent.
[[gnu::always_inline]] inline std::size_t FloatText(std::uint64_t m, int binary, bool negative, char* out) {
  const int s = 23 - binary;
  const std::uint64_t below = (std::uint64_t{1} << s) - 1;
  if ((m & below) == 0) return 0;  // a whole number
  int e = (binary * 78913) >> 18;
  if (m >= kTenFrom.at[binary + 14]) ++e;
  if (e < -4) return 0;
  using U128 = unsigned __int128;
  const U128 scaled = static_cast<U128>(m) * kPow10[14 - e];
  const auto low = static_cast<std::uint64_t>(scaled);
  std::uint64_t q = (low >> s) | (static_cast<std::uint64_t>(scaled >> 64) << (64 - s));
  // Up past the half, or at it onto an even last digit.
  const std::uint64_t rest = low & below;
  q += rest + (q & 1) > (std::uint64_t{1} << (s - 1)) ? 1 : 0;
  if (q == kPow10[15]) {
    q = kPow10[14];
    ++e;
  }
  // The 15 digits at d + 1 (d[0] is the leading zero of the first eight), n of them up to
  // the last other than 0; room after them for fixed-width copies.
  char d[40];
  const auto high = static_cast<std::uint32_t>(q / kPow10[8]);
  const int n = SixteenDigits(high, static_cast<std::uint32_t>(q - high * kPow10[8]), d);
  char* o = out;
  if (negative) *o++ = '-';
  if (e < 0) {
    std::memcpy(o, "0.000000", 8);
    std::memcpy(o + 1 - e, d + 1, 16);
    o += 1 - e + n;
  } else {
    const int whole = e + 1;
    if (n <= whole) return 0;
    std::memcpy(o, d + 1, 16);
    o[whole] = '.';
    std::memcpy(o + whole + 1, d + 1 + whole, 16);
    o += n + 1;
  }
  return static_cast<std::size_t>(o - out);
}

std::size_t MakeNumberChars(double value, int digits, char* out) {
  if (digits < 1) digits = 1;
  if (digits > 17) digits = 17;

  char mant[kMantRoom] = {};
  int n = 0;
  int exp10 = 0;
  bool negative = false;
  const bool is_float = digits == 15 && FloatDigits(value, mant, exp10);
  // Whole values below 10^digits need no rounding: their decimal is the text.
  if (!is_float && digits >= 15 && std::fabs(value) < 1e15 && value == std::trunc(value)) {
    return static_cast<std::size_t>(Json::IntChars(static_cast<std::int64_t>(value), out) - out);
  }
  if (is_float) {
    negative = value < 0;
    n = 15;
  } else {
    // Correctly rounded scientific form d.ddd…e±x (the digits of printf's %.*e, ties to
    // even, without its formatting machinery), then re-laid.
    char sci[48];
    auto done = std::to_chars(sci, sci + sizeof sci - 1, value, std::chars_format::scientific, digits - 1);
    if (done.ec != std::errc()) {
      *out = '0';
      return 1;
    }
    *done.ptr = '\0';
    const char* p = sci;
    if (*p == '-') {
      negative = true;
      ++p;
    }
    for (; *p && *p != 'e'; ++p) {
      if (*p >= '0' && *p <= '9') mant[n++] = *p;
    }
    exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
    // Rounded to fewer digits, the largest doubles round past the largest double and
    // would no longer read back; only those take the digits that keep them in range.
    if (exp10 >= 308 && digits < 17 && std::isinf(std::strtod(sci, nullptr))) return MakeNumberChars(value, 17, out);
  }
  while (n > 1 && mant[n - 1] == '0') --n;
  if (n == 1 && mant[0] == '0') {
    *out = '0';
    return 1;
  }

  // Digits are copied and zeros filled a fixed width at a time (the room and the digits
  // buffer reach past the longest text), the position moving on by the count alone.
  char* o = out;
  auto put = [&o](const char* from, int count) {
    std::memcpy(o, from, kMantRoom / 2);
    o += count;
  };
  auto fill = [&o](int count) {
    std::memset(o, '0', kMantRoom / 2);
    o += count;
  };
  if (negative) *o++ = '-';
  if (exp10 > -5 && exp10 < digits) {
    if (exp10 < 0) {
      *o++ = '0';
      *o++ = '.';
      fill(-exp10 - 1);
      put(mant, n);
    } else {
      int int_digits = exp10 + 1;
      if (n <= int_digits) {
        put(mant, n);
        fill(int_digits - n);
      } else {
        put(mant, int_digits);
        *o++ = '.';
        put(mant + int_digits, n - int_digits);
      }
    }
  } else {
    *o++ = mant[0];
    if (n > 1) {
      *o++ = '.';
      put(mant + 1, n - 1);
    }
    *o++ = 'E';
    *o++ = exp10 < 0 ? '-' : '+';
    int e = exp10 < 0 ? -exp10 : exp10;
    if (e < 10) *o++ = '0';
    auto res = std::to_chars(o, o + 8, e);
    o = res.ptr;
  }
  return static_cast<std::size_t>(o - out);
}

}  // namespace
