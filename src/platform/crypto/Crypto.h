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

// Standard alphabet with padding, no line breaks.
std::string base64Encode(std::string_view bytes);
// Strict decoding: whitespace (line breaks included) is skipped; any other character outside the alphabet,
// misplaced padding or a length that is not a multiple of four gives nullopt.
std::optional<std::string> base64Decode(std::string_view text);

} // namespace pf
