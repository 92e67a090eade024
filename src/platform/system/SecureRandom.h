#pragma once
// Randomness for ids and secrets, from the operating system's secure source. Never the game's seeded
// generator: a seeded run must not make guessable ids.
#include <cstddef>
#include <string>
#include <vector>

namespace pf {

class SecureRandom {
public:
    SecureRandom() = delete;
    // Throws std::runtime_error when the system source fails.
    static std::vector<unsigned char> bytes(std::size_t n);
    // A random version-4 UUID in lower case, "xxxxxxxx-xxxx-4xxx-Yxxx-xxxxxxxxxxxx".
    static std::string uuid4();
    // n characters drawn evenly from the alphabet.
    static std::string text(std::size_t n, const std::string& alphabet);
};

} // namespace pf
