/*
 * Checks the digest, key derivation, comparison and Base64 functions against fixed inputs and
 * outputs. Binary results go through toHex before they are compared, so a change in its letter
 * case or digit order fails the digest tests too. The tests share no state beyond a constant table
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"

namespace {

struct DigestCase {
    const char* input;
    const char* md5;
    const char* sha1;
};

// RFC 1321 and FIPS 180 vectors.
const DigestCase digestCases[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
     "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
};

TEST(Crypto, DigestsMatchKnownVectors) {
    for (const auto& c : digestCases) {
        EXPECT_EQ(pf::toHex(pf::md5(c.input)), c.md5) << c.input;
        EXPECT_EQ(pf::toHex(pf::sha1(c.input)), c.sha1) << c.input;
    }
}

TEST(Crypto, HmacSha1MatchesRfc2202) {
    // This key of 20 bytes and the next of 4 are shorter than SHA-1's 64-byte block, so HMAC pads
    // them with zeros instead of hashing them.
    EXPECT_EQ(pf::toHex(pf::hmacSha1(std::string(20, '\x0b'), "Hi There")), "b617318655057264e28bc0b6fb378c8ef146be00");
    EXPECT_EQ(pf::toHex(pf::hmacSha1("Jefe", "what do ya want for nothing?")),
              "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // A key longer than the block is hashed first.
    EXPECT_EQ(pf::toHex(pf::hmacSha1(std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
              "aa4ae5e15272d00e95705637ce8a3b55ed402112");
}

// RFC 7914, section 11.
TEST(Crypto, Pbkdf2HmacSha256MatchesRfc7914) {
    // 64 bytes take two SHA-256 outputs of 32, so the joining of blocks is checked as well.
    EXPECT_EQ(pf::toHex(pf::pbkdf2HmacSha256("passwd", "salt", 1, 64)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_EQ(pf::toHex(pf::pbkdf2HmacSha256("Password", "NaCl", 80000, 64)),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
              "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
    // Zero iterations give an empty result, not a key.
    EXPECT_EQ(pf::pbkdf2HmacSha256("p", "s", 0), "");
}

TEST(Crypto, EqualDigestsNeedSameLengthAndBytes) {
    EXPECT_TRUE(pf::equalDigests("abc", "abc"));
    EXPECT_FALSE(pf::equalDigests("abc", "abd"));
    EXPECT_FALSE(pf::equalDigests("abc", "abcd"));
    EXPECT_TRUE(pf::equalDigests("", ""));
}

TEST(Crypto, Base64RoundTripsRfc4648Vectors) {
    // Lengths 0 to 6 meet every remainder by three: one byte left over ends in two pad signs, two
    // bytes in one.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}};
    for (auto [plain, coded] : cases) {
        EXPECT_EQ(pf::base64Encode(plain), coded);
        auto back = pf::base64Decode(coded);
        // Stops here on a failed decode, since the next line dereferences the result.
        ASSERT_TRUE(back) << coded;
        EXPECT_EQ(*back, plain);
    }
    // Every byte value, zero included; 256 is 85 * 3 + 1, so the text ends in two pad signs.
    std::string binary;
    for (int i = 0; i < 256; ++i) binary.push_back(static_cast<char>(i));
    EXPECT_EQ(pf::base64Decode(pf::base64Encode(binary)), binary);
}

TEST(Crypto, Base64DecodeSkipsLineBreaksAndRejectsBadText) {
    EXPECT_EQ(pf::base64Decode("Zm9v\r\nYmFy\n"), "foobar");
    // In order: a short group, a foreign character, data after a pad, a leading pad, too few bits
    // for a byte, text after the padded end, the URL-safe alphabet, and bytes above 127, negative
    // where char is signed.
    for (const char* bad : {"Zm9", "Zm9v!", "Zg=a", "=Zm9", "Z===", "Zm9vYg==Zm9v", "Zm-v", "\xff\xfe\xfd\xfc"})
        EXPECT_FALSE(pf::base64Decode(bad)) << bad;
}

} // namespace
