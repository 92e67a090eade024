#pragma once
// What the fuzz targets share: a broken rule traps, so that libFuzzer keeps the input; a file of the
// target's own for loaders that read a path.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

inline void require(bool ok) {
    if (!ok) __builtin_trap();
}

// Each input is written over it.
class ScratchFile {
public:
    explicit ScratchFile(const char* suffix) {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/torvasse2-fuzz-" + std::to_string(getpid()) + suffix;
    }
    ~ScratchFile() { std::remove(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Writes the bytes over the file; traps when that fails, since every input after would be lost.
    const std::string& write(const uint8_t* data, size_t size) {
        std::FILE* f = std::fopen(path_.c_str(), "wb");
        if (!f) __builtin_trap();
        const bool ok = std::fwrite(data, 1, size, f) == size;
        if (std::fclose(f) != 0 || !ok) __builtin_trap();
        return path_;
    }

private:
    std::string path_;
};
