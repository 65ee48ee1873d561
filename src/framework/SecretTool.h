// Encryption of the save envelope (AES in ECB mode with PKCS7 padding, as Base64 text)
// and the MD5 digest. The envelope's form is fixed by the saves already written; it
// obscures a save from casual editing, it does not protect it (no integrity check, a
// key built into the program).
#pragma once

#include <optional>
#include <string>
#include <string_view>

class SecretTool {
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
};
