#include "framework/SecretTool.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <utility>

#include "engine/Files.h"
#include "engine/Utf8.h"
#include "framework/GameToolFiles.h"
#include "framework/Json.h"
#include "framework/StorageTool.h"
#include "testing/TempDir.h"

// The ways by name, in test names and messages (found by argument lookup: beside the class).
void PrintTo(SecretTool::CipherWay way, std::ostream* os) {
  static constexpr const char* kNames[] = {"OpenSsl", "AesNi", "Vaes256", "Vaes512"};
  *os << kNames[static_cast<int>(way)];
}

void PrintTo(SecretTool::Base64Way way, std::ostream* os) {
  static constexpr const char* kNames[] = {"Scalar", "Avx2", "Vbmi"};
  *os << kNames[static_cast<int>(way)];
}

namespace {

// A key of the tests' own; the game's comes from the build.
constexpr const char* kKey = "abcdefghijklmnopqrstuvwxyzabcdef";
// Computed independently: openssl enc -aes-256-ecb -K <hex of kKey> -nosalt | base64 -w0
constexpr const char* kPlain = R"(Tolmar save envelope: {"cntry":86, "name":"\u4e2d"})";
constexpr const char* kCipher =
    "aC1YOLSrLhCMY5wKFQ3najbeBm0MTpP08R/Aer3Xt5HYcHVuHmEcC/EP1UcFeH3hj4VvPAB/1Hl44akyXC5qUA==";

TEST(SecretTool, KnownVectors) {
  EXPECT_EQ(SecretTool::RijndaelEncrypt(kPlain, kKey).value_or(""), kCipher);
  EXPECT_EQ(SecretTool::RijndaelDecrypt(kCipher, kKey).value_or(""), kPlain);
  // Sixteen bytes take a whole block of padding: 32 cipher bytes, 44 Base64 characters.
  EXPECT_EQ(SecretTool::RijndaelEncrypt("0123456789abcdef", kKey).value_or(""),
            "VmvnkbLsesryWRP9lUIoCFPULYvVSIKflUoTtginnZg=");
  EXPECT_EQ(SecretTool::Md5Encrypt(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(SecretTool::Md5Encrypt("Tolmar"), "59072eda3512a9da1cd11905cad67433");
}

TEST(SecretTool, KeyLengths) {
  for (std::size_t n : {16u, 24u, 32u}) {
    std::string key(n, 'k');
    auto c = SecretTool::RijndaelEncrypt("text", key);
    ASSERT_TRUE(c) << n;
    EXPECT_EQ(SecretTool::RijndaelDecrypt(*c, key).value_or(""), "text");
  }
  for (std::size_t n : {0u, 15u, 31u, 33u}) {
    std::string key(n, 'k');
    EXPECT_FALSE(SecretTool::RijndaelEncrypt("text", key)) << n;
    EXPECT_FALSE(SecretTool::RijndaelDecrypt(kCipher, key)) << n;
  }
}

TEST(SecretTool, StrictBase64) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"", true},       {"QQ==", true},  {"QUI=", true},  {"QUJD", true},  {"QQ=", false},
      {"QQ", false},    {"Q===", false}, {"QR==", false}, {"QU J", false}, {"QUJD\n", false},
      {"QU=D", false},  {"====", false}, {"QUJ-", false}, {"QUJ\xC3", false},
  };
  for (auto& c : cases) EXPECT_EQ(SecretTool::Base64Decode(c.text).has_value(), c.ok) << c.text;
  EXPECT_EQ(SecretTool::Base64Decode("QUI=").value_or(""), "AB");
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  EXPECT_EQ(SecretTool::Base64Decode(SecretTool::Base64Encode(bytes)).value_or(""), bytes);
}

// The encoder and decoder are our own; the text must be OpenSSL's to the character, since
// saves made before them are compared and read in that form.
TEST(SecretTool, Base64EncodeMatchesOpenSsl) {
  std::string bytes;
  for (int n = 0; n < 300; ++n) {
    SCOPED_TRACE(n);
    std::string expected(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int w = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(expected.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    expected.resize(static_cast<std::size_t>(w));
    EXPECT_EQ(SecretTool::Base64Encode(bytes), expected);
    EXPECT_EQ(SecretTool::Base64Decode(expected).value_or("?"), bytes);
    bytes.push_back(static_cast<char>((n * 151 + 7) & 0xFF));
  }
}

// OpenSSL's envelope of plain, made independently of SecretTool: one cipher call over the
// whole text, then OpenSSL's Base64.
std::string OpenSslEnvelope(const std::string& plain, std::string_view key = kKey) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  std::string cipher(plain.size() + 16, '\0');
  auto* c = reinterpret_cast<unsigned char*>(cipher.data());
  int n1 = 0;
  int n2 = 0;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* p = reinterpret_cast<const unsigned char*>(plain.data());
  const EVP_CIPHER* aes =
      key.size() == 16 ? EVP_aes_128_ecb() : key.size() == 24 ? EVP_aes_192_ecb() : EVP_aes_256_ecb();
  EXPECT_EQ(EVP_EncryptInit_ex(ctx, aes, nullptr, k, nullptr), 1);
  EXPECT_EQ(EVP_EncryptUpdate(ctx, c, &n1, p, static_cast<int>(plain.size())), 1);
  EXPECT_EQ(EVP_EncryptFinal_ex(ctx, c + n1, &n2), 1);
  EVP_CIPHER_CTX_free(ctx);
  std::string text(4 * ((n1 + n2 + 2) / 3) + 1, '\0');
  const int w = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), c, n1 + n2);
  text.resize(static_cast<std::size_t>(w));
  return text;
}

// Lengths around a block, a Base64 group, the encryptor's inner chunk (6144) and a save's
// slice (98304), each encrypted whole and in pieces of several sizes, decrypted whole and
// from pieces cut anywhere: every way gives OpenSSL's text and the plain text back.
TEST(SecretTool, PiecesGiveTheWholeEnvelope) {
  const std::size_t lengths[] = {0, 1, 2, 15, 16, 17, 47, 48, 49, 6143, 6144, 6145, 98303, 98304, 98305, 2 * 98304 + 7};
  const std::size_t pieces[] = {1, 7, 48, 6145, 98304};
  for (std::size_t length : lengths) {
    SCOPED_TRACE(length);
    std::string plain;
    for (std::size_t i = 0; i < length; ++i) plain.push_back(static_cast<char>(' ' + (i * 131 + i / 7) % 95));
    const std::string expected = OpenSslEnvelope(plain);
    EXPECT_EQ(SecretTool::RijndaelEncrypt(plain, kKey).value_or("?"), expected);
    EXPECT_EQ(SecretTool::RijndaelDecrypt(expected, kKey).value_or("?"), plain);
    for (std::size_t piece : pieces) {
      if (piece < 48 && length > 6145) continue;
      SCOPED_TRACE(piece);
      SecretTool::Encryptor encryptor;
      ASSERT_TRUE(encryptor.Start(kKey));
      std::string joined;
      for (std::size_t at = 0; at < length; at += piece) {
        std::string out = "kept";
        ASSERT_TRUE(encryptor.Add(std::string_view(plain).substr(at, piece), out));
        ASSERT_EQ(out.substr(0, 4), "kept");
        // A piece of whole 48-byte groups appends exactly its share.
        if (piece % 48 == 0 && at + piece <= length) {
          EXPECT_EQ(out.size(), 4 + piece / 3 * 4);
        }
        joined += out.substr(4);
      }
      ASSERT_TRUE(encryptor.Finish(joined));
      EXPECT_EQ(joined, expected);

      // The same into a buffer of exactly the room asked for (the sanitizer catches a
      // byte written past it), the cipher bytes laid in its tail.
      ASSERT_TRUE(encryptor.Start(kKey));
      std::string written;
      for (std::size_t at = 0; at < length; at += piece) {
        const std::string_view part = std::string_view(plain).substr(at, piece);
        const auto room = std::make_unique<char[]>(SecretTool::Encryptor::Room(part.size()));
        char* end = encryptor.Add(part, room.get());
        ASSERT_NE(end, nullptr);
        written.append(room.get(), end);
      }
      const auto room = std::make_unique<char[]>(SecretTool::Encryptor::kFinishRoom);
      char* end = encryptor.Finish(room.get());
      ASSERT_NE(end, nullptr);
      written.append(room.get(), end);
      EXPECT_EQ(written, expected);

      SecretTool::Decryptor decryptor;
      ASSERT_TRUE(decryptor.Start(kKey, expected.size()));
      for (std::size_t at = 0; at < expected.size(); at += piece) {
        ASSERT_TRUE(decryptor.Add(std::string_view(expected).substr(at, piece)));
      }
      EXPECT_EQ(decryptor.Finish().value_or("?"), plain);
    }
  }
}

// A damaged text read in pieces fails as it does whole, with the same reason.
TEST(SecretTool, PiecesAreRefusedAsTheWholeIs) {
  const std::string good = kCipher;  // 64 bytes: 88 characters, the last "=="
  const std::string other_key = SecretTool::RijndaelEncrypt(kPlain, "zyxwvutsrqponmlkjihgfedcbazyxwvu").value();
  const std::string cases[] = {
      "",
      good.substr(0, 87),                       // not a multiple of 4
      good.substr(0, 44),                       // valid Base64, 33 bytes
      good.substr(0, 40) + "-" + good.substr(41),  // outside the alphabet
      good.substr(0, 40) + "=" + good.substr(41),  // "=" inside
      good + "QUJD",                            // text after the padding
      good.substr(0, 86) + "R=",                // unused bits set
      other_key,                                // padding wrong after decryption
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    std::string whole_error;
    ASSERT_FALSE(SecretTool::RijndaelDecrypt(text, kKey, &whole_error));
    for (std::size_t piece : {1u, 3u, 4u, 5u, 44u}) {
      SecretTool::Decryptor decryptor;
      ASSERT_TRUE(decryptor.Start(kKey));
      std::string error;
      bool ok = true;
      for (std::size_t at = 0; ok && at < text.size(); at += piece) {
        ok = decryptor.Add(std::string_view(text).substr(at, piece), &error);
      }
      if (ok) ok = decryptor.Finish(&error).has_value();
      EXPECT_FALSE(ok) << piece;
      EXPECT_EQ(error, whole_error) << piece;
    }
  }
}

// Each byte value, at the start, inside and at the end of a text long enough for the wide
// decoding path: refused unless it is in the alphabet, else read as OpenSSL reads it.
TEST(SecretTool, EveryCharacterIsJudgedAsOpenSslDoes) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string base;
  for (int i = 0; i < 100; ++i) base.push_back(alphabet[static_cast<std::size_t>(i * 37 % 64)]);
  for (int c = 0; c < 256; ++c) {
    for (std::size_t at : {0u, 31u, 40u, 97u}) {
      std::string text = base;
      text[at] = static_cast<char>(c);
      const bool valid = c != 0 && alphabet.find(static_cast<char>(c)) != std::string::npos;
      auto decoded = SecretTool::Base64Decode(text);
      ASSERT_EQ(decoded.has_value(), valid) << c << " at " << at;
      if (!valid) continue;
      std::string expected(75, '\0');
      ASSERT_EQ(EVP_DecodeBlock(reinterpret_cast<unsigned char*>(expected.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), 100), 75);
      EXPECT_EQ(*decoded, expected) << c << " at " << at;
    }
  }
}

TEST(SecretTool, BrokenUtf8IsReplaced) {
  auto c = SecretTool::RijndaelEncrypt("a\xFF" "b", kKey);
  ASSERT_TRUE(c);
  EXPECT_EQ(SecretTool::RijndaelDecrypt(*c, kKey).value_or(""), "a\xEF\xBF\xBD" "b");
}

// Each way of encrypting and of encoding (those this processor has; the others are
// skipped) gives OpenSSL's bytes, for texts around a block, a Base64 group, a VAES
// register and the wide loops' strides, whole and cut unevenly.
class EnvelopeWays : public ::testing::TestWithParam<SecretTool::CipherWay> {
 protected:
  void SetUp() override {
    if (!SecretTool::Use(GetParam())) GTEST_SKIP() << "the processor lacks this way";
  }
  void TearDown() override {
    SecretTool::Use(SecretTool::WidestCipher());
    SecretTool::Use(SecretTool::WidestBase64());
  }
};

constexpr SecretTool::Base64Way kBase64Ways[] = {SecretTool::Base64Way::kScalar, SecretTool::Base64Way::kAvx2,
                                                 SecretTool::Base64Way::kVbmi};

std::string RandomBytes(std::size_t n, unsigned seed) {
  std::string bytes(n, '\0');
  std::uint32_t x = seed * 2654435761u + 1;
  for (char& c : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x >> 24);
  }
  return bytes;
}

TEST_P(EnvelopeWays, GiveOpenSslsBytes) {
  const std::size_t lengths[] = {0, 1, 15, 16, 17, 47, 48, 49, 63, 64, 65, 255, 256, 257, 511, 513, 4095, 4099, 300001};
  // Cut sizes taken in turn, so the held bytes and the carried ones take every state.
  const std::size_t cuts[] = {1, 5, 16, 17, 63, 100, 4097, 48, 15, 513};
  for (SecretTool::Base64Way base64 : kBase64Ways) {
    if (!SecretTool::Use(base64)) continue;
    SCOPED_TRACE(::testing::PrintToString(base64));
    for (std::size_t length : lengths) {
      SCOPED_TRACE(length);
      const std::string plain = RandomBytes(length, static_cast<unsigned>(length));
      const std::string expected = OpenSslEnvelope(plain);
      EXPECT_EQ(SecretTool::RijndaelEncrypt(plain, kKey).value_or("?"), expected);
      SecretTool::Encryptor encryptor;
      ASSERT_TRUE(encryptor.Start(kKey));
      std::string joined;
      for (std::size_t at = 0, k = 0; at < length; at += cuts[k], k = (k + 1) % std::size(cuts)) {
        const std::string_view cut = std::string_view(plain).substr(at, cuts[k]);
        const auto room = std::make_unique<char[]>(SecretTool::Encryptor::Room(cut.size()));
        char* end = encryptor.Add(cut, room.get());
        ASSERT_NE(end, nullptr);
        joined.append(room.get(), end);
      }
      ASSERT_TRUE(encryptor.Finish(joined));
      EXPECT_EQ(joined, expected);
      SecretTool::Decryptor decryptor;
      ASSERT_TRUE(decryptor.Start(kKey, expected.size()));
      ASSERT_TRUE(decryptor.Add(expected));
      EXPECT_EQ(decryptor.Finish().value_or("?"), engine::utf8::Sanitize(std::string(plain)));
    }
  }
}

// Every state the bytes carried between pieces can be in (held plain bytes short of a
// block, cipher bytes short of a Base64 group), each followed by a piece of a size around
// the steps of the wide kernels (48 bytes for the text written from the registers, and
// two and four times that; 96 and 192 bytes a turn), then the rest: each way gives
// OpenSSL's text, for each key size.
TEST_P(EnvelopeWays, PiecesAroundTheKernelSteps) {
  const std::size_t steps[] = {0,   1,   15,  16,  17,  31,  32,  33,  47,  48,  49,  95,  96,  97,  143,
                               144, 145, 191, 192, 193, 239, 240, 241, 287, 288, 289, 383, 384, 385, 577};
  const std::string plain = RandomBytes(1500, 11);
  for (std::size_t key_size : {16u, 24u, 32u}) {
    const std::string key = RandomBytes(key_size, static_cast<unsigned>(key_size));
    const std::string expected = OpenSslEnvelope(plain, key);
    for (SecretTool::Base64Way base64 : kBase64Ways) {
      if (!SecretTool::Use(base64)) continue;
      SCOPED_TRACE(::testing::PrintToString(base64));
      SecretTool::Encryptor encryptor;
      for (std::size_t first = 0; first < 48; ++first) {
        for (std::size_t step : steps) {
          SCOPED_TRACE(::testing::Message() << key_size << " " << first << " " << step);
          ASSERT_TRUE(encryptor.Start(key));
          std::string text;
          std::size_t at = 0;
          for (std::size_t cut : {first, step, plain.size()}) {
            const std::string_view part = std::string_view(plain).substr(at, cut);
            at += part.size();
            const auto room = std::make_unique<char[]>(SecretTool::Encryptor::Room(part.size()));
            char* end = encryptor.Add(part, room.get());
            ASSERT_NE(end, nullptr);
            text.append(room.get(), end);
          }
          ASSERT_TRUE(encryptor.Finish(text));
          ASSERT_EQ(text, expected);
        }
      }
    }
  }
}

// FIPS-197's example vectors for the three key sizes: the first block of the envelope is
// the cipher of the plain block, the second that of a whole block of padding.
TEST_P(EnvelopeWays, KnownAesVectors) {
  struct Case {
    std::size_t key_size;
    const char* cipher;
  } cases[] = {
      {16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
      {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
      {32, "8ea2b7ca516745bfeafc49904b496089"},
  };
  std::string plain;
  for (int i = 0; i < 16; ++i) plain.push_back(static_cast<char>(i * 0x11));
  for (const Case& c : cases) {
    std::string key;
    for (std::size_t i = 0; i < c.key_size; ++i) key.push_back(static_cast<char>(i));
    const auto text = SecretTool::RijndaelEncrypt(plain, key);
    ASSERT_TRUE(text) << c.key_size;
    const std::string bytes = SecretTool::Base64Decode(*text).value_or("");
    ASSERT_EQ(bytes.size(), 32u) << c.key_size;
    std::string hex;
    for (std::size_t i = 0; i < 16; ++i) {
      static constexpr char kHex[] = "0123456789abcdef";
      hex.push_back(kHex[static_cast<unsigned char>(bytes[i]) >> 4]);
      hex.push_back(kHex[static_cast<unsigned char>(bytes[i]) & 15]);
    }
    EXPECT_EQ(hex, c.cipher) << c.key_size;
  }
}

std::string CipherWayName(const ::testing::TestParamInfo<SecretTool::CipherWay>& info) {
  return ::testing::PrintToString(info.param);
}

INSTANTIATE_TEST_SUITE_P(SecretTool, EnvelopeWays,
                         ::testing::Values(SecretTool::CipherWay::kOpenSsl, SecretTool::CipherWay::kAesNi,
                                           SecretTool::CipherWay::kVaes256, SecretTool::CipherWay::kVaes512),
                         CipherWayName);

class Base64Ways : public ::testing::TestWithParam<SecretTool::Base64Way> {
 protected:
  void SetUp() override {
    if (!SecretTool::Use(GetParam())) GTEST_SKIP() << "the processor lacks this way";
  }
  void TearDown() override { SecretTool::Use(SecretTool::WidestBase64()); }
};

// RFC 4648's vectors, then every length up to a few wide strides against OpenSSL's
// encoder, each decoded back.
TEST_P(Base64Ways, GiveOpenSslsText) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(SecretTool::Base64Encode(bytes), text);
    EXPECT_EQ(SecretTool::Base64Decode(text).value_or("?"), bytes);
  }
  const std::string bytes = RandomBytes(400, 3);
  for (std::size_t n = 0; n <= bytes.size(); ++n) {
    SCOPED_TRACE(n);
    std::string expected(4 * ((n + 2) / 3) + 1, '\0');
    const int w = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(expected.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(n));
    expected.resize(static_cast<std::size_t>(w));
    EXPECT_EQ(SecretTool::Base64Encode(bytes.substr(0, n)), expected);
    EXPECT_EQ(SecretTool::Base64Decode(expected).value_or("?"), bytes.substr(0, n));
  }
}

std::string Base64WayName(const ::testing::TestParamInfo<SecretTool::Base64Way>& info) {
  return ::testing::PrintToString(info.param);
}

INSTANTIATE_TEST_SUITE_P(SecretTool, Base64Ways,
                         ::testing::Values(SecretTool::Base64Way::kScalar, SecretTool::Base64Way::kAvx2,
                                           SecretTool::Base64Way::kVbmi),
                         Base64WayName);

class GameFiles : public ::testing::Test {
 protected:
  void SetUp() override { engine::Storage::SetRoot(dir_.path()); }
  std::string PathOf(const char* name) { return dir_.path() + name + ".txt"; }
  void Write(const char* name, const std::string& text) { std::ofstream(PathOf(name), std::ios::binary) << text; }

  testing_support::TempDir dir_;
};

TEST_F(GameFiles, RoundTripAndReplacement) {
  EXPECT_EQ(StorageTool::DefaultPath(), dir_.path());
  ASSERT_TRUE(GameTool::AddFolder("Datas"));
  const std::string chinese = "{\"name\":\"\xE4\xB8\xAD\xE5\x9B\xBD\xE8\xB6\xB3\xE5\x8D\x8F\"}";
  ASSERT_TRUE(GameTool::SaveFile("Datas/chief_1", kKey, "first"));
  ASSERT_TRUE(GameTool::SaveFile("Datas/chief_1", kKey, chinese));
  auto loaded = GameTool::LoadFile("Datas/chief_1", kKey);
  ASSERT_TRUE(loaded.Ok()) << loaded.error;
  EXPECT_EQ(loaded.text, chinese);
  // The file is the Base64 text alone, and no temporary file is left behind.
  EXPECT_EQ(engine::Files::ReadAll(PathOf("Datas/chief_1")).value_or(""),
            SecretTool::RijndaelEncrypt(chinese, kKey).value_or("?"));
  EXPECT_FALSE(std::filesystem::exists(PathOf("Datas/chief_1") + ".tmp"));

  Write("Datas/bom", "\xEF\xBB\xBF" + std::string(kCipher));
  EXPECT_EQ(GameTool::LoadFile("Datas/bom", kKey).text, kPlain);

  GameTool::DelFile("Datas/chief_1");
  EXPECT_TRUE(GameTool::LoadFile("Datas/chief_1", kKey).Missing());
  GameTool::DelFile("Datas/chief_1");  // deleting a missing file does nothing
}

TEST_F(GameFiles, SavedTreeReadsBackIdentical) {
  ASSERT_TRUE(GameTool::AddFolder("Datas"));
  const char* doc =
      R"({"clubs":{"datas":{"12":{"money":1234567890123456789, "name":"\u4e2d\ud83d\ude00", "rate":0.1}, )"
      R"("3":{"money":-5, "list":[1, 2.5, true, null, {}], "tip":"a\"b\\c\n"}}}, "date":20240701})";
  auto tree = Json::Parse(doc);
  ASSERT_TRUE(tree);
  ASSERT_TRUE(GameTool::SaveFile("Datas/chief_2", kKey, Json::Write(*tree)));
  auto loaded = GameTool::LoadFile("Datas/chief_2", kKey);
  ASSERT_TRUE(loaded.Ok());
  auto back = Json::Parse(loaded.text);
  ASSERT_TRUE(back);
  EXPECT_TRUE(*back == *tree);
  EXPECT_EQ(loaded.text, doc);
}

// Large files are read a piece (256 KiB) at a time; the first of these plain texts fills
// exactly one piece with its Base64 text.
TEST_F(GameFiles, LargeFilesReadBackWithOrWithoutAByteOrderMark) {
  ASSERT_TRUE(GameTool::AddFolder("Datas"));
  for (std::size_t size : {196600u, 600001u}) {
    std::string plain;
    for (std::size_t i = 0; i < size; ++i) plain.push_back(static_cast<char>('a' + i * 7 % 26));
    const std::string cipher = SecretTool::RijndaelEncrypt(plain, kKey).value();
    for (const char* mark : {"", "\xEF\xBB\xBF"}) {
      Write("Datas/large", mark + cipher);
      auto loaded = GameTool::LoadFile("Datas/large", kKey);
      ASSERT_TRUE(loaded.Ok()) << size << " " << loaded.error;
      EXPECT_EQ(loaded.text, plain) << size;
    }
  }
}

TEST_F(GameFiles, MissingAndDamagedAreApart) {
  ASSERT_TRUE(GameTool::AddFolder("Datas"));
  std::string cipher = kCipher;
  Write("Datas/truncated", cipher.substr(0, 44));
  Write("Datas/cut", cipher.substr(0, 30));
  Write("Datas/notbase64", "this is not base64!!");
  Write("Datas/empty", "");
  Write("Datas/newline", cipher + "\n");
  ASSERT_TRUE(GameTool::SaveFile("Datas/otherkey", "zyxwvutsrqponmlkjihgfedcbazyxwvu", kPlain));
  std::filesystem::create_directory(dir_.path() + "Datas/folder.txt");

  EXPECT_TRUE(GameTool::LoadFile("Datas/none", kKey).Missing());
  for (const char* name : {"Datas/truncated", "Datas/cut", "Datas/notbase64", "Datas/empty", "Datas/newline",
                           "Datas/otherkey", "Datas/folder"}) {
    auto r = GameTool::LoadFile(name, kKey);
    // Another key may, rarely, give valid padding; this fixed pair does not.
    EXPECT_TRUE(r.Damaged()) << name;
    EXPECT_FALSE(r.error.empty()) << name;
    EXPECT_EQ(r.error.find(kKey), std::string::npos) << name;
  }
}

TEST_F(GameFiles, FailedSavesKeepTheOldFile) {
  ASSERT_TRUE(GameTool::AddFolder("Datas"));
  ASSERT_TRUE(GameTool::SaveFile("Datas/brief", kKey, "old"));
  std::string error;
  EXPECT_FALSE(GameTool::SaveFile("Datas/brief", "short", "new", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(GameTool::LoadFile("Datas/brief", kKey).text, "old");
  // SaveFile creates no folders.
  EXPECT_FALSE(GameTool::SaveFile("Nowhere/brief", kKey, "x"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "Nowhere"));
}

}  // namespace
