#pragma once
// Hashes and Base64 over libcrypto. Byte strings travel as std::string.
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// Raw digests (16 and 20 bytes) and their lower-case hex forms.
std::string md5(std::string_view data);
std::string sha1(std::string_view data);
std::string hmacSha1(std::string_view key, std::string_view data);
std::string toHex(std::string_view bytes);

// PBKDF2 with HMAC-SHA256: `length` raw bytes derived from a password and salt; empty on failure.
std::string pbkdf2HmacSha256(std::string_view password, std::string_view salt, int iterations, int length = 32);
// Equal byte strings, compared in time that does not depend on where they differ.
bool equalDigests(std::string_view a, std::string_view b);

// Standard alphabet with padding, no line breaks.
std::string base64Encode(std::string_view bytes);
// Strict decoding: whitespace (line breaks included) is skipped; any other character outside the alphabet,
// misplaced padding or a length that is not a multiple of four gives nullopt.
std::optional<std::string> base64Decode(std::string_view text);

} // namespace pf
