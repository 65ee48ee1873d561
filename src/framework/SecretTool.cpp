#include "framework/SecretTool.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/Utf8.h"

namespace {

struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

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

// Encrypts the whole buffer in one pass (one update call, then the final block).
std::optional<std::string> Encrypt(std::string_view in, std::string_view key, std::string* error) {
  const EVP_CIPHER* cipher = CipherFor(key);
  if (!cipher) {
    SetError(error, "the key must be 16, 24 or 32 bytes long");
    return std::nullopt;
  }
  if (in.size() > static_cast<std::size_t>(INT_MAX) - 32) {
    SetError(error, "the text is too long");
    return std::nullopt;
  }
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) {
    SetError(error, "out of memory");
    return std::nullopt;
  }
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, nullptr, 1) != 1) {
    SetError(error, "the cipher could not be set up");
    return std::nullopt;
  }
  std::string out(in.size() + 16, '\0');
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  int n1 = 0;
  int n2 = 0;
  if (EVP_CipherUpdate(ctx.get(), o, &n1, reinterpret_cast<const unsigned char*>(in.data()),
                       static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(ctx.get(), o + n1, &n2) != 1) {
    SetError(error, "encryption failed");
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(n1 + n2));
  return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 256> MakeDecodeTable() {
  std::array<signed char, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
  return t;
}
constexpr auto kDecode = MakeDecodeTable();

}  // namespace

std::string SecretTool::Base64Encode(std::string_view bytes) {
  // Every save passes through here whole, so three bytes become four characters
  // with two lookups of a table of character pairs, twelve bits each.
  static const auto kPairs = [] {
    std::array<std::uint16_t, 4096> t{};
    for (unsigned i = 0; i < 4096; ++i) {
      const char two[2] = {kAlphabet[i >> 6], kAlphabet[i & 63]};
      std::memcpy(&t[i], two, 2);
    }
    return t;
  }();
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  char* o = out.data();
  const std::size_t whole = bytes.size() / 3 * 3;
  for (std::size_t i = 0; i < whole; i += 3, o += 4) {
    const std::uint32_t v = (std::uint32_t{in[i]} << 16) | (std::uint32_t{in[i + 1]} << 8) | in[i + 2];
    std::memcpy(o, &kPairs[v >> 12], 2);
    std::memcpy(o + 2, &kPairs[v & 0xFFF], 2);
  }
  const std::size_t rest = bytes.size() - whole;
  if (rest > 0) {
    const std::uint32_t v = (std::uint32_t{in[whole]} << 16) | (rest == 2 ? std::uint32_t{in[whole + 1]} << 8 : 0u);
    o[0] = kAlphabet[v >> 18];
    o[1] = kAlphabet[(v >> 12) & 63];
    o[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    o[3] = '=';
  }
  return out;
}

std::optional<std::string> SecretTool::Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  if (text.empty()) return std::string();
  std::size_t pad = 0;
  if (text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
  const std::size_t body = text.size() - pad;
  for (std::size_t i = 0; i < body; ++i) {
    if (kDecode[static_cast<unsigned char>(text[i])] < 0) return std::nullopt;
  }
  // Unused bits of the last character must be zero, so each byte string has one text.
  if (pad > 0) {
    int last = kDecode[static_cast<unsigned char>(text[body - 1])];
    if ((pad == 1 && (last & 0x03)) || (pad == 2 && (last & 0x0F))) return std::nullopt;
  }
  std::string out(text.size() / 4 * 3, '\0');
  constexpr std::size_t kSlice = 4u << 24;
  std::size_t done_in = 0;
  std::size_t done_out = 0;
  while (done_in < text.size()) {
    std::size_t n = std::min(kSlice, text.size() - done_in);
    int w = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data() + done_out),
                            reinterpret_cast<const unsigned char*>(text.data() + done_in), static_cast<int>(n));
    if (w < 0) return std::nullopt;
    done_in += n;
    done_out += static_cast<std::size_t>(w);
  }
  // EVP_DecodeBlock counts the padding as zero bytes.
  out.resize(done_out - pad);
  return out;
}

std::optional<std::string> SecretTool::RijndaelEncrypt(std::string_view data, std::string_view key,
                                                       std::string* error) {
  auto cipher = Encrypt(data, key, error);
  if (!cipher) return std::nullopt;
  return Base64Encode(*cipher);
}

std::optional<std::string> SecretTool::RijndaelDecrypt(std::string_view data, std::string_view key,
                                                       std::string* error) {
  if (!CipherFor(key)) {
    SetError(error, "the key must be 16, 24 or 32 bytes long");
    return std::nullopt;
  }
  auto bytes = Base64Decode(data);
  if (!bytes) {
    SetError(error, "the text is not Base64");
    return std::nullopt;
  }
  if (bytes->empty() || bytes->size() % 16 != 0) {
    SetError(error, "the text is not a whole number of cipher blocks");
    return std::nullopt;
  }
  // Decrypted in place: the plain text is never longer than the cipher text.
  std::string& buf = *bytes;
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  auto* b = reinterpret_cast<unsigned char*>(buf.data());
  int n1 = 0;
  int n2 = 0;
  if (buf.size() > static_cast<std::size_t>(INT_MAX) || !ctx ||
      EVP_DecryptInit_ex(ctx.get(), CipherFor(key), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                         nullptr) != 1 ||
      EVP_DecryptUpdate(ctx.get(), b, &n1, b, static_cast<int>(buf.size())) != 1 ||
      EVP_DecryptFinal_ex(ctx.get(), b + n1, &n2) != 1) {
    SetError(error, "the text does not decrypt with this key (damaged or another key)");
    return std::nullopt;
  }
  buf.resize(static_cast<std::size_t>(n1 + n2));
  return engine::utf8::Sanitize(std::move(buf));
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
