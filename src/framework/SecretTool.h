// Encryption of the save envelope (AES in ECB mode with PKCS7 padding, as Base64 text)
// and the MD5 digest. The envelope's form is fixed by the saves already written; it
// obscures a save from casual editing, it does not protect it (no integrity check, a
// key built into the program).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_cipher_ctx_st;

class SecretTool {
  struct CtxFree {
    void operator()(evp_cipher_ctx_st* c) const;
  };
  using CipherCtx = std::unique_ptr<evp_cipher_ctx_st, CtxFree>;

 public:
  // The ways the envelope is computed, narrowest first. OpenSSL encrypts where the
  // processor has no AES instructions (and always decrypts); our own code encrypts with
  // AES-NI (a quarter fewer instructions than OpenSSL's ECB loop; with AVX2 the text is
  // encoded straight from the cipher's registers) or with VAES, two or four blocks per
  // instruction on 256- or 512-bit registers (a save's encryption at a fifth of
  // OpenSSL's instructions). Base64 is ours: tables, AVX2 or AVX-512 VBMI.
  // Each way gives the same bytes; the widest the processor has is used unless another
  // is chosen (the tests compare them all).
  enum class CipherWay { kOpenSsl, kAesNi, kVaes256, kVaes512 };
  enum class Base64Way { kScalar, kAvx2, kVbmi };
  static bool Has(CipherWay way);
  static bool Has(Base64Way way);
  static CipherWay WidestCipher();
  static Base64Way WidestBase64();
  // For the encryptors started and the texts encoded from then on; false (and nothing
  // changed) when the processor lacks the way.
  static bool Use(CipherWay way);
  static bool Use(Base64Way way);

  // The UTF-8 bytes of data, encrypted with the key's UTF-8 bytes (16, 24 or 32 of
  // them: AES-128/192/256), as standard Base64 without line breaks. None when the key
  // has another length; error then says why (it never holds the key).
  static std::optional<std::string> RijndaelEncrypt(std::string_view data, std::string_view key,
                                                    std::string* error = nullptr);
  // The inverse. None when the text is not strict Base64, is not a whole number of
  // blocks, its padding is wrong after decryption (a damaged text or another key) or
  // the key has a wrong length. Bytes that are not UTF-8 become U+FFFD.
  static std::optional<std::string> RijndaelDecrypt(std::string_view data, std::string_view key,
                                                    std::string* error = nullptr);

  // The MD5 digest of data's bytes as 32 lower-case hexadecimal digits.
  static std::string Md5Encrypt(std::string_view data);

  // Standard Base64 with "=" padding and no line breaks.
  static std::string Base64Encode(std::string_view bytes);
  // Strict decoding: the length is a multiple of 4, only the alphabet appears, "=" only
  // as one or two final padding characters, and unused bits are zero. None otherwise.
  static std::optional<std::string> Base64Decode(std::string_view text);

  // RijndaelEncrypt spread over several calls, for a text too long for one frame: the
  // texts that Add and Finish write, one after the other, are RijndaelEncrypt of the
  // pieces joined. One cipher context serves all the pieces; each piece is encrypted in
  // one call of the cipher and its Base64 text written straight into the caller's
  // buffer (which also holds the cipher bytes on their way), so nothing is allocated,
  // zero-filled or copied on the way.
  class Encryptor {
    // Cipher bytes carried from one piece to the next (short of a Base64 group), and
    // the bytes the cipher may hold back (short of a block) and give with the next.
    static constexpr std::size_t kCarried = 2;
    static constexpr std::size_t kHeld = 15;
    // Where the cipher bytes go in out: far enough ahead that the text written from the
    // front (4 characters per 3 bytes, the wide stores a little past that) never
    // overtakes the bytes still to be read.
    static constexpr std::size_t CipherAt(std::size_t cipher) { return cipher / 3 + 64; }

   public:
    // The most bytes one Add takes.
    static constexpr std::size_t kMaxPiece = std::size_t{1} << 30;
    // The room out needs in Add for a piece of n bytes (more than the text it gets: the
    // cipher bytes are laid in the buffer's tail and encoded towards its front).
    static constexpr std::size_t Room(std::size_t n) {
      const std::size_t cipher = kCarried + n + kHeld;
      return CipherAt(cipher) + cipher;
    }
    // The room out needs in Finish.
    static constexpr std::size_t kFinishRoom = (kCarried + 16) / 3 * 4;

    Encryptor();
    ~Encryptor();
    Encryptor(const Encryptor&) = delete;
    Encryptor& operator=(const Encryptor&) = delete;

    // Begins a text; false when the key has a wrong length (error says why).
    bool Start(std::string_view key, std::string* error = nullptr);
    // Encrypts piece (at most kMaxPiece bytes) and writes the Base64 text of all that
    // is whole so far at out, which has Room(piece.size()) characters: the end of what
    // it wrote, or null on failure. A piece of a multiple of 48 bytes writes exactly
    // its own share, 64 characters per 48 bytes.
    char* Add(std::string_view piece, char* out, std::string* error = nullptr);
    // Writes the rest (the padding block and the last characters) at out, which has
    // kFinishRoom characters: the end of what it wrote, or null. The text is whole.
    char* Finish(char* out, std::string* error = nullptr);

    // The same, appending to a string.
    bool Add(std::string_view piece, std::string& out, std::string* error = nullptr);
    bool Finish(std::string& out, std::string* error = nullptr);

   private:
    // Our own ways: encrypts n bytes (whole blocks) at in to out.
    void Blocks(const unsigned char* in, std::size_t n, unsigned char* out) const;
    // Add for AES-NI with the AVX2 encoding: the text written straight from the cipher's
    // registers, only the few blocks around its 48-byte steps going through memory.
    char* AddToText(const unsigned char* p, std::size_t n, char* out);

    CipherWay way_ = CipherWay::kOpenSsl;
    CipherCtx ctx_;  // for OpenSSL's way
    // For our own: the round keys, and the bytes short of a block held for the next Add.
    alignas(16) unsigned char keys_[15 * 16] = {};
    int rounds_ = 0;
    unsigned char held_[16] = {};
    std::size_t held_count_ = 0;
    unsigned char carry_bytes_[kCarried] = {};
    std::size_t carry_ = 0;
    bool started_ = false;
  };

  // RijndaelDecrypt spread over several calls, so a large file can be decrypted as it
  // is read, never held whole as Base64 text: Add the text's pieces in order (cut
  // anywhere), then Finish gives the plain text or says why there is none.
  class Decryptor {
   public:
    Decryptor();
    ~Decryptor();
    Decryptor(const Decryptor&) = delete;
    Decryptor& operator=(const Decryptor&) = delete;

    // Begins a text of about expected_chars characters (room for its plain text is
    // taken once); false when the key has a wrong length (error says why).
    bool Start(std::string_view key, std::size_t expected_chars = 0, std::string* error = nullptr);
    // False as soon as the text cannot be strict Base64.
    bool Add(std::string_view piece, std::string* error = nullptr);
    std::optional<std::string> Finish(std::string* error = nullptr);

   private:
    bool Fail(std::string* error, const char* why);
    bool Group(const char* group, bool at_end, std::string* error);
    bool Decrypt(std::size_t bytes, std::string* error);

    CipherCtx ctx_;
    std::unique_ptr<unsigned char[]> buf_;
    std::size_t pending_ = 0;  // cipher bytes at the front of buf_ short of a whole block
    char chars_[4] = {};       // characters short of a whole Base64 group
    std::size_t char_count_ = 0;
    bool ended_ = false;  // the padded last group has been read
    bool failed_ = true;  // until Start succeeds, and after any failure
    std::string plain_;
  };
};
