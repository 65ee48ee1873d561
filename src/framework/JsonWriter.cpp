// The writer of the program's fixed JSON form. Save files and stored settings are
// compared and re-read in this exact form, so every character here is deliberate.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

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

// Writes v (below 10^8) as exactly eight digits, leading zeros included: FewDigits's
// steps for eight, in place.
inline void EightDigits(std::uint32_t v, char* out) {
  constexpr std::uint64_t kFraction = (std::uint64_t{1} << 56) - 1;
  std::uint64_t t = v * kHundredths[2];
  std::memcpy(out, kPairs + 2 * (t >> 56), 2);
  t = (t & kFraction) * 100;
  std::memcpy(out + 2, kPairs + 2 * (t >> 56), 2);
  t = (t & kFraction) * 100;
  std::memcpy(out + 4, kPairs + 2 * (t >> 56), 2);
  t = (t & kFraction) * 100;
  std::memcpy(out + 6, kPairs + 2 * (t >> 56), 2);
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

void TextOut::Real(double v) {
  // JSON has no form for these; null keeps the document readable (and reads as 0).
  if (!std::isfinite(v)) {
    Put("null");
    return;
  }
  char* p = Room(kNumberRoom);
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

// The texts of the reals written last, by their bits, for 15 digits: most reals of a
// save were in the one before (the people who no longer train, say), and a text is
// found far quicker than made.
struct RealMemo {
  static constexpr int kBits = 14;
  struct Slot {
    std::uint64_t bits = 0;  // none yet: 0 is written without the memo
    std::uint8_t size = 0;
    char text[23] = {};
  };
  static_assert(kNumberRoom >= sizeof(Slot::text));
  // Two slots for the texts of each hash: a real whose slot another took in the last
  // save is still found in the other (the newer first, the older after it).
  Slot* Pair(std::uint64_t bits) { return &slots[((bits * 0x9E3779B97F4A7C15ull) >> (64 - kBits)) & ~std::size_t{1}]; }
  Slot slots[std::size_t{1} << kBits];
};

std::size_t MakeNumberChars(double value, int digits, char* out);
std::size_t FloatChars(double value, char* out);

// The text of NumberText for a finite value, put at out (kNumberRoom characters); gives
// its length.
std::size_t NumberChars(double value, int digits, char* out) {
  if (value == 0) {
    *out = '0';
    return 1;
  }
  if (digits != 15) return MakeNumberChars(value, digits, out);
  thread_local std::unique_ptr<RealMemo> memo;
  if (!memo) memo = std::make_unique<RealMemo>();
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  RealMemo::Slot* const pair = memo->Pair(bits);
  for (int i = 0; i < 2; ++i) {
    if (pair[i].bits == bits) {
      std::memcpy(out, pair[i].text, sizeof pair[i].text);
      return pair[i].size;
    }
  }
  std::size_t size = FloatChars(value, out);
  if (size == 0) size = MakeNumberChars(value, digits, out);
  if (size <= sizeof pair[0].text) {
    pair[1] = pair[0];
    pair[0].bits = bits;
    pair[0].size = static_cast<std::uint8_t>(size);
    std::memcpy(pair[0].text, out, sizeof pair[0].text);
  }
  return size;
}

// The powers of ten 1E-05 to 1E+15 as doubles. Compared with a float, each answers as the
// exact power would: a float m / 2^s (m below 2^24, s at most 40) is never nearer to a
// power of ten than 2^-40 of it, far beyond the double's rounding of the power.
constexpr double kTens[21] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4, 1e5,
                              1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The text of a real that is a float widened and no whole number, from 1E-04 to below
// 1E+15 (the plain decimal form, most reals of a save), at out (kNumberRoom characters);
// gives its length, or 0 for any other value. Its 15 significant digits are those of
// FloatDigits, found with one product and the decimal exponent from one comparison.
std::size_t FloatChars(double value, char* out) {
  const double size = std::fabs(value);
  if (!(size >= 1e-4 && size < 1e15) || static_cast<double>(static_cast<float>(value)) != value) return 0;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &size, sizeof bits);
  const int binary = static_cast<int>(bits >> 52) - 1023;  // 2^binary <= size < 2^(binary+1)
  std::uint64_t m = ((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52)) >> 29;
  int s = 23 - binary;
  if (s <= 0) return 0;
  const int zeros = std::min(std::countr_zero(m), s);
  m >>= zeros;
  s -= zeros;
  if (s == 0) return 0;
  // floor(binary * log10(2)) is the decimal exponent or one short of it.
  int e = (binary * 78913) >> 18;
  if (size >= kTens[e + 6]) ++e;
  using U128 = unsigned __int128;
  const U128 scaled = static_cast<U128>(m) * kPow10[14 - e];
  std::uint64_t q = static_cast<std::uint64_t>(scaled >> s);
  const std::uint64_t rest = static_cast<std::uint64_t>(scaled) & ((std::uint64_t{1} << s) - 1);
  const std::uint64_t half = std::uint64_t{1} << (s - 1);
  if (rest > half || (rest == half && (q & 1) != 0)) ++q;
  if (q == kPow10[15]) {
    q = kPow10[14];
    ++e;
  }
  if (e < -4 || e > 14) return 0;
  // The 15 digits at d + 1 (d[0] is the leading zero of the first eight), room after them
  // for fixed-width copies.
  char d[40];
  const auto high = static_cast<std::uint32_t>(q / kPow10[8]);
  EightDigits(high, d);
  EightDigits(static_cast<std::uint32_t>(q - high * kPow10[8]), d + 8);
  int n = 15;
  while (n > 1 && d[n] == '0') --n;
  char* o = out;
  if (value < 0) *o++ = '-';
  if (e < 0) {
    o[0] = '0';
    o[1] = '.';
    std::memset(o + 2, '0', 4);
    o += 1 - e;
    std::memcpy(o, d + 1, 16);
    o += n;
  } else {
    const int whole = e + 1;
    if (n <= whole) return 0;
    std::memcpy(o, d + 1, 16);
    o += whole;
    *o++ = '.';
    std::memcpy(o, d + 1 + whole, 16);
    o += n - whole;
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
