/*
 * Wraps libcrypto's one-shot digest, HMAC and PBKDF2 calls and adds hex and Base64 text forms. The
 * functions share no state and can be called in any order; hashes come back as raw bytes, which
 * toHex or base64Encode turn into text. A failed libcrypto call gives an empty string, except in
 * base64Decode, which returns nullopt because an empty string is a valid result there.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/evp.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>

#include <vector>

namespace pf {

namespace {

// The buffer fits the largest digest libcrypto has and `len` brings back the real size, so one
// helper serves both MD5 and SHA-1.
std::string digest(const EVP_MD* md, std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out, &len, md, nullptr) != 1) return {};
    return std::string(reinterpret_cast<const char*>(out), len);
}

// Gives 0 to 63, or -1 for any other character, '=' included, so the caller must deal with padding
// first.
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

} // namespace

std::string md5(std::string_view data) { return digest(EVP_md5(), data); }

std::string sha1(std::string_view data) { return digest(EVP_sha1(), data); }

std::string pbkdf2HmacSha256(std::string_view password, std::string_view salt, int iterations, int length) {
    // Tested before the allocation: a negative length would turn into a huge size_t.
    if (iterations < 1 || length < 1) return {};
    std::string out(std::size_t(length), '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                          int(salt.size()), iterations, EVP_sha256(), length,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return {};
    return out;
}

bool equalDigests(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string hmacSha1(std::string_view key, std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
              data.size(), out, &len))
        return {};
    return std::string(reinterpret_cast<const char*>(out), len);
}

std::string toHex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        // High half first, so 0x4f gives "4f". The unsigned loop variable keeps bytes from 0x80 up
        // from indexing below the table.
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

std::string base64Encode(std::string_view bytes) {
    // Every started group of three bytes takes four characters: 4 bytes give 4 * (6 / 3) = 8.
    // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return out;
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    // Check the text ourselves: EVP_DecodeBlock accepts stray characters and leaves padding bytes in.
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        clean.push_back(c);
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    size_t pad = 0;
    for (size_t i = 0; i < clean.size(); ++i) {
        char c = clean[i];
        if (c == '=') {
            // Padding only in the last two places of the last group.
            if (i + 2 < clean.size()) return std::nullopt;
            ++pad;
        } else if (pad > 0 || base64Value(c) < 0) {
            // After the first '=' only another '=' may follow, so "QQ=A" is refused.
            return std::nullopt;
        }
    }
    if (pad > 2) return std::nullopt;
    if (clean.empty()) return std::string();
    std::vector<unsigned char> out(clean.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                            static_cast<int>(clean.size()));
    if (n < 0 || static_cast<size_t>(n) < pad) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives n = 3, and taking off pad = 2
    // leaves the single byte "A".
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n) - pad);
}

} // namespace pf
