/*
 * Reads bytes from the kernel and shapes them into ids or text. Both uuid4 and text draw through
 * bytes, so a failing source throws out of either one.
 */
#include "platform/system/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace pf {

std::vector<unsigned char> SecureRandom::bytes(std::size_t n) {
    std::vector<unsigned char> out(n);
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = getrandom(out.data() + got, n - got, 0);
        if (r < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("the system's random source failed");
        }
        // A call may deliver fewer bytes than asked, so the loop continues after those already
        // received.
        got += std::size_t(r);
    }
    return out;
}

std::string SecureRandom::uuid4() {
    auto b = bytes(16);
    // Sets the version nibble to 4 and, in the next byte, the top two bits to 10: 0xff becomes
    // 0x4f and 0xbf.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[b[i] >> 4];
        out += hex[b[i] & 15];
    }
    return out;
}

std::string SecureRandom::text(std::size_t n, const std::string& alphabet) {
    if (alphabet.empty() || alphabet.size() > 256) throw std::invalid_argument("alphabet of 1 to 256 characters");
    // Rejection sampling keeps every character equally likely.
    const unsigned limit = 256 - 256 % unsigned(alphabet.size());
    std::string out;
    // With 62 characters the limit is 248, so bytes 248 to 255 are dropped. Eight spare bytes per
    // round make a second round rare.
    while (out.size() < n)
        for (unsigned char c : bytes(n - out.size() + 8)) {
            if (c >= limit) continue;
            out += alphabet[c % alphabet.size()];
            if (out.size() == n) break;
        }
    return out;
}

} // namespace pf
