#include "framework/SecretTool.h"

#include <immintrin.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/Utf8.h"
#include "framework/SecretToolWide.h"

static_assert(std::endian::native == std::endian::little, "the Base64 tables are laid out for little-endian words");

namespace {

constexpr const char* kAlphabet = secret_wide::kBase64Chars;

constexpr const char* kBadKey = "the key must be 16, 24 or 32 bytes long";
constexpr const char* kNotBase64 = "the text is not Base64";
constexpr const char* kNotBlocks = "the text is not a whole number of cipher blocks";
constexpr const char* kWrongKey = "the text does not decrypt with this key (damaged or another key)";

const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: return nullptr;
  }
}

void SetError(std::string* error, const char* text) {
  if (error) *error = text;
}

// Base64 characters decoded per call of the cipher (6144 bytes).
constexpr std::size_t kCharChunk = 4 * 2048;
// What decoding may write past the bytes it gives.
constexpr std::size_t kDecodeSlack = 8;
// Room for a carried partial block and a chunk's bytes.
constexpr std::size_t kDecryptBuffer = 16 + kCharChunk / 4 * 3 + kDecodeSlack;

// Two characters for every twelve bits, so three bytes become four characters with two
// lookups and one store.
constexpr std::array<std::uint16_t, 4096> kPairs = [] {
  std::array<std::uint16_t, 4096> t{};
  for (unsigned i = 0; i < 4096; ++i) {
    t[i] = static_cast<std::uint16_t>(static_cast<unsigned char>(kAlphabet[i >> 6]) |
                                      (static_cast<unsigned char>(kAlphabet[i & 63]) << 8));
  }
  return t;
}();

using CipherWay = SecretTool::CipherWay;
using Base64Way = SecretTool::Base64Way;

struct Processor {
  bool aes_avx;    // AES-NI, and AVX for its unaligned operands
  bool vaes_avx2;  // VAES on 256-bit registers
  bool vaes_avx512;
  bool avx2;
  bool vbmi;  // with AVX-512BW's masked byte loads and stores
};

const Processor kProcessor = [] {
  __builtin_cpu_init();
  const bool aes = __builtin_cpu_supports("aes") && __builtin_cpu_supports("avx");
  const bool vaes = aes && __builtin_cpu_supports("vaes");
  const bool avx2 = __builtin_cpu_supports("avx2");
  const bool avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
  return Processor{aes, vaes && avx2, vaes && avx512, avx2, avx512 && __builtin_cpu_supports("avx512vbmi")};
}();

bool Has(CipherWay way) {
  switch (way) {
    case CipherWay::kOpenSsl: return true;
    case CipherWay::kAesNi: return kProcessor.aes_avx;
    case CipherWay::kVaes256: return kProcessor.vaes_avx2;
    case CipherWay::kVaes512: return kProcessor.vaes_avx512;
  }
  return false;
}

bool Has(Base64Way way) {
  switch (way) {
    case Base64Way::kScalar: return true;
    case Base64Way::kAvx2: return kProcessor.avx2;
    case Base64Way::kVbmi: return kProcessor.vbmi;
  }
  return false;
}

template <typename Way>
Way Widest(Way last) {
  auto way = last;
  while (!Has(way)) way = static_cast<Way>(static_cast<int>(way) - 1);
  return way;
}

std::atomic<CipherWay> cipher_way{Widest(CipherWay::kVaes512)};
// Processors with AVX2 encode and decode 24 bytes at a time (the byte shuffles of
// Muła and Lemire's Base64 method), with VBMI encode 48; the others, and the ends of
// an AVX2 run, take the tables.
std::atomic<Base64Way> base64_way{Widest(Base64Way::kVbmi)};

Base64Way Base64Now() { return base64_way.load(std::memory_order_relaxed); }

// The Base64 text of n bytes, n a multiple of 3, at out (n / 3 * 4 characters). out may
// lie before in within one buffer when in - out >= n / 3 + 20: the text then never
// reaches a byte before it has been read.
void EncodeGroups(const unsigned char* in, std::size_t n, char* out) {
  const Base64Way way = Base64Now();
  if (way == Base64Way::kVbmi) {
    secret_wide::EncodeVbmi(in, n, out);
    return;
  }
  std::size_t i = 0;
  if (way == Base64Way::kAvx2) {
    i = secret_wide::EncodeAvx2(in, n, out);
    out += i / 3 * 4;
  }
  // Six bytes per eight-byte load, eight characters per store.
  for (; i + 8 <= n; i += 6, out += 8) {
    std::uint64_t v;
    std::memcpy(&v, in + i, 8);
    v = __builtin_bswap64(v);
    const auto a = static_cast<std::uint32_t>(v >> 40);
    const auto b = static_cast<std::uint32_t>(v >> 16) & 0xFFFFFF;
    const std::uint64_t w = std::uint64_t{kPairs[a >> 12]} | std::uint64_t{kPairs[a & 0xFFF]} << 16 |
                            std::uint64_t{kPairs[b >> 12]} << 32 | std::uint64_t{kPairs[b & 0xFFF]} << 48;
    std::memcpy(out, &w, 8);
  }
  for (; i < n; i += 3, out += 4) {
    const std::uint32_t v = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
    std::memcpy(out, &kPairs[v >> 12], 2);
    std::memcpy(out + 2, &kPairs[v & 0xFFF], 2);
  }
}

// The last group of one or two bytes, with its padding.
void EncodeTail(const unsigned char* in, std::size_t rest, char* out) {
  const std::uint32_t v = (std::uint32_t{in[0]} << 16) | (rest == 2 ? std::uint32_t{in[1]} << 8 : 0u);
  out[0] = kAlphabet[v >> 18];
  out[1] = kAlphabet[(v >> 12) & 63];
  out[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
  out[3] = '=';
}

constexpr std::uint32_t kInvalid = 1u << 24;

// For each of the four places in a group, the character's six bits already shifted to
// their place, or kInvalid for a character outside the alphabet ("=" included).
constexpr std::array<std::array<std::uint32_t, 256>, 4> kDecode = [] {
  std::array<std::array<std::uint32_t, 256>, 4> t{};
  for (auto& place : t) place.fill(kInvalid);
  for (unsigned i = 0; i < 64; ++i) {
    const auto c = static_cast<unsigned char>(kAlphabet[i]);
    t[0][c] = i << 18;
    t[1][c] = i << 12;
    t[2][c] = i << 6;
    t[3][c] = i;
  }
  return t;
}();

// Decodes the first 32 * k characters of in (k as large as fits n) to 24 * k bytes at
// out, writing eight bytes more: how many characters, or none when one is outside the
// alphabet.
__attribute__((target("avx2"))) std::optional<std::size_t> DecodeAvx2(const unsigned char* in, std::size_t n,
                                                                       unsigned char* out) {
  // A character is in the alphabet when the bits its low and its high half pick from
  // these two tables have none in common.
  const __m256i low_bits = _mm256_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A,
                                            0x1B, 0x1B, 0x1B, 0x1A,  //
                                            0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A,
                                            0x1B, 0x1B, 0x1B, 0x1A);
  const __m256i high_bits = _mm256_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10,
                                             0x10, 0x10, 0x10, 0x10,  //
                                             0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10,
                                             0x10, 0x10, 0x10, 0x10);
  // The offset from a character to its value, by its high half ("/" taken apart).
  const __m256i offsets = _mm256_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                           0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i mask_2f = _mm256_set1_epi8(0x2F);
  // Where each lane's twelve bytes lie in its four words, then the two lanes joined.
  const __m256i pack = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1,  //
                                        2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32, out += 24) {
    __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi32(v, 4), mask_2f);
    const __m256i low = _mm256_and_si256(v, mask_2f);
    if (!_mm256_testz_si256(_mm256_shuffle_epi8(low_bits, low), _mm256_shuffle_epi8(high_bits, high))) {
      return std::nullopt;
    }
    const __m256i is_slash = _mm256_cmpeq_epi8(v, mask_2f);
    v = _mm256_add_epi8(v, _mm256_shuffle_epi8(offsets, _mm256_add_epi8(is_slash, high)));
    // Four six-bit values to one 24-bit word, then its three bytes in order.
    v = _mm256_maddubs_epi16(v, _mm256_set1_epi32(0x01400140));
    v = _mm256_madd_epi16(v, _mm256_set1_epi32(0x00011000));
    v = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, pack), join);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), v);
  }
  return i;
}

// Decodes n characters (a multiple of 4, no padding) to n / 4 * 3 bytes at out, writing
// up to kDecodeSlack bytes more; false when a character is outside the alphabet.
bool DecodeGroups(const char* in, std::size_t n, unsigned char* out) {
  const auto* s = reinterpret_cast<const unsigned char*>(in);
  std::size_t i = 0;
  if (Base64Now() != Base64Way::kScalar) {
    const std::optional<std::size_t> done = DecodeAvx2(s, n, out);
    if (!done) return false;
    i = *done;
    out += i / 4 * 3;
  }
  std::uint32_t bad = 0;
  for (; i < n; i += 4, out += 3) {
    const std::uint32_t v = kDecode[0][s[i]] | kDecode[1][s[i + 1]] | kDecode[2][s[i + 2]] | kDecode[3][s[i + 3]];
    bad |= v;
    const std::uint32_t be = __builtin_bswap32(v << 8);
    std::memcpy(out, &be, 4);
  }
  return (bad & kInvalid) == 0;
}

// Decodes a group that may be the padded last one: its byte count (1 to 3), or -1 when
// it is not strict Base64 (a character outside the alphabet, "=" other than as one or
// two final characters, unused bits not zero). Writes four bytes at out.
int DecodeLast(const char* g, unsigned char* out) {
  const std::size_t pad = g[3] != '=' ? 0 : g[2] == '=' ? 2 : 1;
  char full[4] = {g[0], g[1], pad == 2 ? 'A' : g[2], pad > 0 ? 'A' : g[3]};
  if (!DecodeGroups(full, 4, out)) return -1;
  // Unused bits of the last character must be zero, so each byte string has one text.
  const std::uint32_t last = kDecode[3][static_cast<unsigned char>(full[3 - pad])];
  if ((pad == 1 && (last & 0x03)) || (pad == 2 && (last & 0x0F))) return -1;
  return static_cast<int>(3 - pad);
}

}  // namespace

void SecretTool::CtxFree::operator()(evp_cipher_ctx_st* c) const { EVP_CIPHER_CTX_free(c); }

SecretTool::Encryptor::Encryptor() = default;
SecretTool::Encryptor::~Encryptor() = default;

bool SecretTool::Has(CipherWay way) { return ::Has(way); }
bool SecretTool::Has(Base64Way way) { return ::Has(way); }
SecretTool::CipherWay SecretTool::WidestCipher() { return Widest(CipherWay::kVaes512); }
SecretTool::Base64Way SecretTool::WidestBase64() { return Widest(Base64Way::kVbmi); }

bool SecretTool::Use(CipherWay way) {
  if (!Has(way)) return false;
  cipher_way.store(way, std::memory_order_relaxed);
  return true;
}

bool SecretTool::Use(Base64Way way) {
  if (!Has(way)) return false;
  base64_way.store(way, std::memory_order_relaxed);
  return true;
}

bool SecretTool::Encryptor::Start(std::string_view key, std::string* error) {
  started_ = false;
  carry_ = 0;
  held_count_ = 0;
  const EVP_CIPHER* cipher = CipherFor(key);
  if (!cipher) {
    SetError(error, kBadKey);
    return false;
  }
  way_ = cipher_way.load(std::memory_order_relaxed);
  if (way_ != CipherWay::kOpenSsl) {
    rounds_ = secret_wide::ExpandKey(reinterpret_cast<const unsigned char*>(key.data()), key.size(), keys_);
    started_ = true;
    return true;
  }
  if (!ctx_) ctx_.reset(EVP_CIPHER_CTX_new());
  if (!ctx_) {
    SetError(error, "out of memory");
    return false;
  }
  if (EVP_EncryptInit_ex(ctx_.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr) !=
          1 ||
      EVP_CIPHER_CTX_set_padding(ctx_.get(), 1) != 1) {
    SetError(error, "the cipher could not be set up");
    return false;
  }
  started_ = true;
  return true;
}

void SecretTool::Encryptor::Blocks(const unsigned char* in, std::size_t n, unsigned char* out) const {
  switch (way_) {
    case CipherWay::kVaes512: secret_wide::EncryptVaes512(keys_, rounds_, in, n, out); break;
    case CipherWay::kVaes256: secret_wide::EncryptVaes256(keys_, rounds_, in, n, out); break;
    default: secret_wide::EncryptAesNi(keys_, rounds_, in, n, out); break;
  }
}

char* SecretTool::Encryptor::AddToText(const unsigned char* p, std::size_t n, char* out) {
  // The carried bytes, a held block made whole and up to four blocks more.
  unsigned char stage[kCarried + 5 * 16];
  std::size_t staged = carry_;
  std::memcpy(stage, carry_bytes_, carry_);
  if (held_count_ > 0) {
    const std::size_t take = std::min(16 - held_count_, n);
    std::memcpy(held_ + held_count_, p, take);
    held_count_ += take;
    if (held_count_ < 16) return out;
    p += take;
    n -= take;
    Blocks(held_, 16, stage + staged);
    staged += 16;
    held_count_ = 0;
  }
  // The blocks that bring the staged bytes to whole groups (a block is one byte over
  // five groups), then every whole 48 bytes straight to text, when the piece has them.
  const std::size_t lead = 16 * ((3 - staged % 3) % 3);
  if (n >= lead + 48) {
    Blocks(p, lead, stage + staged);
    staged += lead;
    p += lead;
    n -= lead;
    EncodeGroups(stage, staged, out);
    out += staged / 3 * 4;
    staged = 0;
    const std::size_t steps = n / 48 * 48;
    secret_wide::EncryptEncodeAesNi(keys_, rounds_, p, steps, out);
    out += steps / 3 * 4;
    p += steps;
    n -= steps;
  }
  const std::size_t whole = n / 16 * 16;
  Blocks(p, whole, stage + staged);
  staged += whole;
  held_count_ = n - whole;
  std::memcpy(held_, p + whole, held_count_);
  const std::size_t groups = staged / 3 * 3;
  EncodeGroups(stage, groups, out);
  carry_ = staged - groups;
  std::memcpy(carry_bytes_, stage + groups, carry_);
  return out + groups / 3 * 4;
}

char* SecretTool::Encryptor::Add(std::string_view piece, char* out, std::string* error) {
  if (!started_) {
    SetError(error, "the encryption has not begun");
    return nullptr;
  }
  if (piece.size() > kMaxPiece) {
    started_ = false;
    SetError(error, "the piece is too long to encrypt at once");
    return nullptr;
  }
  if (way_ == CipherWay::kAesNi && Base64Now() == Base64Way::kAvx2) {
    return AddToText(reinterpret_cast<const unsigned char*>(piece.data()), piece.size(), out);
  }
  // The carried bytes, then the piece's cipher bytes, in the tail of out; their text is
  // then written from the front, always behind the bytes still to be read.
  auto* cipher = reinterpret_cast<unsigned char*>(out) + CipherAt(kCarried + piece.size() + kHeld);
  std::memcpy(cipher, carry_bytes_, carry_);
  std::size_t written = 0;
  if (way_ == CipherWay::kOpenSsl) {
    int w = 0;
    if (EVP_EncryptUpdate(ctx_.get(), cipher + carry_, &w, reinterpret_cast<const unsigned char*>(piece.data()),
                          static_cast<int>(piece.size())) != 1) {
      started_ = false;
      SetError(error, "encryption failed");
      return nullptr;
    }
    written = static_cast<std::size_t>(w);
  } else {
    // As OpenSSL does: every whole block at once, the bytes short of one held back.
    const auto* p = reinterpret_cast<const unsigned char*>(piece.data());
    std::size_t n = piece.size();
    if (held_count_ > 0) {
      const std::size_t take = std::min(16 - held_count_, n);
      std::memcpy(held_ + held_count_, p, take);
      held_count_ += take;
      p += take;
      n -= take;
      if (held_count_ == 16) {
        Blocks(held_, 16, cipher + carry_);
        written = 16;
        held_count_ = 0;
      }
    }
    if (held_count_ == 0) {
      const std::size_t whole = n / 16 * 16;
      Blocks(p, whole, cipher + carry_ + written);
      written += whole;
      held_count_ = n - whole;
      std::memcpy(held_, p + whole, held_count_);
    }
  }
  const std::size_t total = carry_ + written;
  const std::size_t whole = total / 3 * 3;
  EncodeGroups(cipher, whole, out);
  carry_ = total - whole;
  std::memcpy(carry_bytes_, cipher + whole, carry_);
  return out + whole / 3 * 4;
}

char* SecretTool::Encryptor::Finish(char* out, std::string* error) {
  if (!started_) {
    SetError(error, "the encryption has not begun");
    return nullptr;
  }
  started_ = false;
  unsigned char last[kCarried + 16];
  std::memcpy(last, carry_bytes_, carry_);
  std::size_t written = 16;
  if (way_ == CipherWay::kOpenSsl) {
    int w = 0;
    if (EVP_EncryptFinal_ex(ctx_.get(), last + carry_, &w) != 1) {
      SetError(error, "encryption failed");
      return nullptr;
    }
    written = static_cast<std::size_t>(w);
  } else {
    // PKCS7: the held bytes, then as many bytes of their count as fill the block (a
    // whole block of 16s when none are held).
    std::memset(held_ + held_count_, static_cast<int>(16 - held_count_), 16 - held_count_);
    Blocks(held_, 16, last + carry_);
    held_count_ = 0;
  }
  const std::size_t total = carry_ + written;
  const std::size_t whole = total / 3 * 3;
  const std::size_t rest = total - whole;
  EncodeGroups(last, whole, out);
  out += whole / 3 * 4;
  if (rest > 0) {
    EncodeTail(last + whole, rest, out);
    out += 4;
  }
  carry_ = 0;
  return out;
}

bool SecretTool::Encryptor::Add(std::string_view piece, std::string& out, std::string* error) {
  do {
    const std::string_view run = piece.substr(0, kMaxPiece);
    piece.remove_prefix(run.size());
    const std::size_t at = out.size();
    out.resize(at + Room(run.size()));
    char* end = Add(run, out.data() + at, error);
    out.resize(end ? static_cast<std::size_t>(end - out.data()) : at);
    if (!end) return false;
  } while (!piece.empty());
  return true;
}

bool SecretTool::Encryptor::Finish(std::string& out, std::string* error) {
  const std::size_t at = out.size();
  out.resize(at + kFinishRoom);
  char* end = Finish(out.data() + at, error);
  out.resize(end ? static_cast<std::size_t>(end - out.data()) : at);
  return end != nullptr;
}

SecretTool::Decryptor::Decryptor() = default;
SecretTool::Decryptor::~Decryptor() = default;

bool SecretTool::Decryptor::Fail(std::string* error, const char* why) {
  failed_ = true;
  plain_ = std::string();
  SetError(error, why);
  return false;
}

bool SecretTool::Decryptor::Start(std::string_view key, std::size_t expected_chars, std::string* error) {
  failed_ = true;
  pending_ = 0;
  char_count_ = 0;
  ended_ = false;
  plain_ = std::string();
  const EVP_CIPHER* cipher = CipherFor(key);
  if (!cipher) return Fail(error, kBadKey);
  if (!ctx_) ctx_.reset(EVP_CIPHER_CTX_new());
  if (!buf_) buf_ = std::make_unique<unsigned char[]>(kDecryptBuffer);
  if (!ctx_) return Fail(error, "out of memory");
  // The padding is checked here at the end, so every whole block can be decrypted
  // straight into the plain text as it arrives.
  if (EVP_DecryptInit_ex(ctx_.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr) !=
          1 ||
      EVP_CIPHER_CTX_set_padding(ctx_.get(), 0) != 1) {
    return Fail(error, "the cipher could not be set up");
  }
  plain_.reserve(expected_chars / 4 * 3);
  failed_ = false;
  return true;
}

// Decrypts the whole blocks of the first bytes of buf_ onto the plain text and keeps
// the rest for the next call.
bool SecretTool::Decryptor::Decrypt(std::size_t bytes, std::string* error) {
  const std::size_t whole = bytes / 16 * 16;
  if (whole > 0) {
    const std::size_t at = plain_.size();
    plain_.resize(at + whole);
    int w = 0;
    if (EVP_DecryptUpdate(ctx_.get(), reinterpret_cast<unsigned char*>(plain_.data() + at), &w, buf_.get(),
                          static_cast<int>(whole)) != 1 ||
        static_cast<std::size_t>(w) != whole) {
      return Fail(error, kWrongKey);
    }
  }
  pending_ = bytes - whole;
  std::memmove(buf_.get(), buf_.get() + whole, pending_);
  return true;
}

bool SecretTool::Decryptor::Group(const char* group, bool at_end, std::string* error) {
  const int n = DecodeLast(group, buf_.get() + pending_);
  if (n < 0 || (n < 3 && !at_end)) return Fail(error, kNotBase64);
  ended_ = n < 3;
  return Decrypt(pending_ + static_cast<std::size_t>(n), error);
}

bool SecretTool::Decryptor::Add(std::string_view piece, std::string* error) {
  if (failed_) return Fail(error, "the decryption has not begun or has failed");
  if (piece.empty()) return true;
  if (ended_) return Fail(error, kNotBase64);
  if (char_count_ > 0) {
    while (char_count_ < 4 && !piece.empty()) {
      chars_[char_count_++] = piece.front();
      piece.remove_prefix(1);
    }
    if (char_count_ < 4) return true;
    char_count_ = 0;
    if (!Group(chars_, piece.empty(), error)) return false;
    if (ended_ && !piece.empty()) return Fail(error, kNotBase64);
  }
  const std::size_t whole = piece.size() / 4 * 4;
  // A padded group ends the text; only a group at the end of the piece can be one.
  const bool padded = whole > 0 && whole == piece.size() && piece.back() == '=';
  const std::size_t plain = padded ? whole - 4 : whole;
  for (std::size_t at = 0; at < plain;) {
    const std::size_t n = std::min(plain - at, kCharChunk);
    if (!DecodeGroups(piece.data() + at, n, buf_.get() + pending_)) return Fail(error, kNotBase64);
    if (!Decrypt(pending_ + n / 4 * 3, error)) return false;
    at += n;
  }
  if (padded && !Group(piece.data() + plain, true, error)) return false;
  char_count_ = piece.size() - whole;
  std::memcpy(chars_, piece.data() + whole, char_count_);
  return true;
}

std::optional<std::string> SecretTool::Decryptor::Finish(std::string* error) {
  if (failed_) {
    Fail(error, "the decryption has not begun or has failed");
    return std::nullopt;
  }
  if (char_count_ != 0) {
    Fail(error, kNotBase64);
    return std::nullopt;
  }
  if (pending_ != 0 || plain_.empty()) {
    Fail(error, kNotBlocks);
    return std::nullopt;
  }
  const auto pad = static_cast<unsigned char>(plain_.back());
  if (pad < 1 || pad > 16 ||
      !std::all_of(plain_.end() - pad, plain_.end(), [pad](char c) { return static_cast<unsigned char>(c) == pad; })) {
    Fail(error, kWrongKey);
    return std::nullopt;
  }
  plain_.resize(plain_.size() - pad);
  failed_ = true;
  return engine::utf8::Sanitize(std::move(plain_));
}

std::string SecretTool::Base64Encode(std::string_view bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t whole = bytes.size() / 3 * 3;
  EncodeGroups(in, whole, out.data());
  if (whole < bytes.size()) EncodeTail(in + whole, bytes.size() - whole, out.data() + whole / 3 * 4);
  return out;
}

std::optional<std::string> SecretTool::Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  if (text.empty()) return std::string();
  std::string out(text.size() / 4 * 3 + kDecodeSlack, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  const std::size_t body = text.size() - 4;
  if (!DecodeGroups(text.data(), body, o)) return std::nullopt;
  const int last = DecodeLast(text.data() + body, o + body / 4 * 3);
  if (last < 0) return std::nullopt;
  out.resize(body / 4 * 3 + static_cast<std::size_t>(last));
  return out;
}

std::optional<std::string> SecretTool::RijndaelEncrypt(std::string_view data, std::string_view key,
                                                       std::string* error) {
  Encryptor encryptor;
  if (!encryptor.Start(key, error)) return std::nullopt;
  std::string out;
  out.reserve(Encryptor::Room(std::min(data.size(), Encryptor::kMaxPiece)) + Encryptor::kFinishRoom);
  if (!encryptor.Add(data, out, error) || !encryptor.Finish(out, error)) return std::nullopt;
  return out;
}

std::optional<std::string> SecretTool::RijndaelDecrypt(std::string_view data, std::string_view key,
                                                       std::string* error) {
  Decryptor decryptor;
  if (!decryptor.Start(key, data.size(), error) || !decryptor.Add(data, error)) return std::nullopt;
  return decryptor.Finish(error);
}

std::string SecretTool::Md5Encrypt(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &len, EVP_md5(), nullptr) != 1) return std::string();
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0xF]);
  }
  return out;
}
