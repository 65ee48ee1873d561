#include "framework/SecretTool.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>

#include "engine/Utf8.h"

static_assert(std::endian::native == std::endian::little, "the Base64 tables are laid out for little-endian words");

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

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

// Plain bytes encrypted per call of the cipher: a multiple of 48 (whole blocks, whole
// Base64 groups) whose cipher text stays in the first-level cache on its way to Base64.
constexpr std::size_t kPlainChunk = 48 * 128;
// Room for two carried bytes, a chunk and the block the cipher may add to it.
constexpr std::size_t kEncryptBuffer = 2 + kPlainChunk + 32;
// Base64 characters decoded per call of the cipher (6144 bytes).
constexpr std::size_t kCharChunk = 4 * 2048;
// Room for a carried partial block, a chunk's bytes and the byte a group's store
// writes past its three.
constexpr std::size_t kDecryptBuffer = 16 + kCharChunk / 4 * 3 + 4;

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

// The Base64 text of n bytes, n a multiple of 3, at out (n / 3 * 4 characters).
void EncodeGroups(const unsigned char* in, std::size_t n, char* out) {
  std::size_t i = 0;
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

// Decodes n characters (a multiple of 4, no padding) to n / 4 * 3 bytes at out, writing
// one byte more; false when a character is outside the alphabet.
bool DecodeGroups(const char* in, std::size_t n, unsigned char* out) {
  const auto* s = reinterpret_cast<const unsigned char*>(in);
  std::uint32_t bad = 0;
  for (std::size_t i = 0; i < n; i += 4, out += 3) {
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

void SecretTool::Encryptor::CtxFree::operator()(evp_cipher_ctx_st* c) const { EVP_CIPHER_CTX_free(c); }
void SecretTool::Decryptor::CtxFree::operator()(evp_cipher_ctx_st* c) const { EVP_CIPHER_CTX_free(c); }

SecretTool::Encryptor::Encryptor() = default;
SecretTool::Encryptor::~Encryptor() = default;

bool SecretTool::Encryptor::Start(std::string_view key, std::string* error) {
  started_ = false;
  carry_ = 0;
  const EVP_CIPHER* cipher = CipherFor(key);
  if (!cipher) {
    SetError(error, kBadKey);
    return false;
  }
  if (!ctx_) ctx_.reset(EVP_CIPHER_CTX_new());
  if (!buf_) buf_ = std::make_unique<unsigned char[]>(kEncryptBuffer);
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

bool SecretTool::Encryptor::Add(std::string_view piece, std::string& out, std::string* error) {
  if (!started_) {
    SetError(error, "the encryption has not begun");
    return false;
  }
  const auto* in = reinterpret_cast<const unsigned char*>(piece.data());
  std::size_t left = piece.size();
  while (left > 0) {
    const std::size_t n = std::min(left, kPlainChunk);
    int w = 0;
    if (EVP_EncryptUpdate(ctx_.get(), buf_.get() + carry_, &w, in, static_cast<int>(n)) != 1) {
      started_ = false;
      SetError(error, "encryption failed");
      return false;
    }
    const std::size_t total = carry_ + static_cast<std::size_t>(w);
    const std::size_t whole = total / 3 * 3;
    const std::size_t at = out.size();
    out.resize(at + whole / 3 * 4);
    EncodeGroups(buf_.get(), whole, out.data() + at);
    carry_ = total - whole;
    std::memmove(buf_.get(), buf_.get() + whole, carry_);
    in += n;
    left -= n;
  }
  return true;
}

bool SecretTool::Encryptor::Finish(std::string& out, std::string* error) {
  if (!started_) {
    SetError(error, "the encryption has not begun");
    return false;
  }
  started_ = false;
  int w = 0;
  if (EVP_EncryptFinal_ex(ctx_.get(), buf_.get() + carry_, &w) != 1) {
    SetError(error, "encryption failed");
    return false;
  }
  const std::size_t total = carry_ + static_cast<std::size_t>(w);
  const std::size_t whole = total / 3 * 3;
  const std::size_t rest = total - whole;
  const std::size_t at = out.size();
  out.resize(at + whole / 3 * 4 + (rest > 0 ? 4 : 0));
  EncodeGroups(buf_.get(), whole, out.data() + at);
  if (rest > 0) EncodeTail(buf_.get() + whole, rest, out.data() + at + whole / 3 * 4);
  carry_ = 0;
  return true;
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
  // One byte of room for the last group's four-byte store.
  std::string out(text.size() / 4 * 3 + 1, '\0');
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
  out.reserve((data.size() / 16 * 16 + 16 + 2) / 3 * 4);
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
