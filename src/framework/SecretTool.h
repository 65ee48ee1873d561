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
  // texts that Add and Finish append, one after the other, are RijndaelEncrypt of the
  // pieces joined. One cipher context and one small buffer serve all the pieces, and
  // nothing is allocated but what out needs to grow.
  class Encryptor {
   public:
    Encryptor();
    ~Encryptor();
    Encryptor(const Encryptor&) = delete;
    Encryptor& operator=(const Encryptor&) = delete;

    // Begins a text; false when the key has a wrong length (error says why).
    bool Start(std::string_view key, std::string* error = nullptr);
    // Encrypts piece and appends the Base64 text of all that is whole so far: a piece
    // of a multiple of 48 bytes appends exactly its own share, 64 characters per 48 bytes.
    bool Add(std::string_view piece, std::string& out, std::string* error = nullptr);
    // Appends the rest (the padding block and the last characters); the text is whole.
    bool Finish(std::string& out, std::string* error = nullptr);

   private:
    CipherCtx ctx_;
    std::unique_ptr<unsigned char[]> buf_;
    std::size_t carry_ = 0;  // cipher bytes at the front of buf_ not yet a whole Base64 group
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
