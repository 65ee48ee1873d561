// SecretTool's own AES encryption (ECB) and Base64 encoding on wide registers, each
// function for a processor with the instructions its name gives (the caller checks).
#pragma once

#include <cstddef>

namespace secret_wide {

// Base64's characters by value.
inline constexpr char kBase64Chars[65] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The encryption round keys of a key of 16, 24 or 32 bytes (FIPS-197's key expansion),
// rounds + 1 keys of 16 bytes at keys (room for 15): the number of rounds (10, 12, 14).
int ExpandKey(const unsigned char* key, std::size_t size, unsigned char* keys);

// Encrypt n bytes at in (a multiple of 16) block by block to out, with the round keys
// ExpandKey gave.
void EncryptAesNi(const unsigned char* keys, int rounds, const unsigned char* in, std::size_t n, unsigned char* out);
void EncryptVaes256(const unsigned char* keys, int rounds, const unsigned char* in, std::size_t n, unsigned char* out);
void EncryptVaes512(const unsigned char* keys, int rounds, const unsigned char* in, std::size_t n, unsigned char* out);

// Encrypt n bytes at in (a multiple of 48) with AES-NI as above and write the Base64
// text of their cipher at out (with AVX2): n / 3 * 4 characters, nothing written past
// them. The cipher bytes go from the registers that encrypt them to the encoding, never
// through memory: a third fewer instructions for the encoding, none for the cipher's
// stores. (VAES encrypts so fast that its cipher is better stored and encoded after.)
void EncryptEncodeAesNi(const unsigned char* keys, int rounds, const unsigned char* in, std::size_t n, char* out);

// The Base64 text of n bytes, n a multiple of 3, at out: n / 3 * 4 characters, nothing
// written past them and nothing read past the bytes. out may lie before in within one
// buffer when in - out >= n / 3 + 16.
void EncodeVbmi(const unsigned char* in, std::size_t n, char* out);

// The Base64 text of the first 24 * k bytes of in, k as large as leaves four bytes of
// the n to read past them: how many bytes that was (none when n < 28). out may lie
// before in within one buffer when in - out >= n / 3 + 16.
std::size_t EncodeAvx2(const unsigned char* in, std::size_t n, char* out);

}  // namespace secret_wide
