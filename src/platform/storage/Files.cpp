#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace pf {

namespace {

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    bool close() {
        int f = fd;
        fd = -1;
        return ::close(f) == 0;
    }
};

bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Removes the file but keeps the errno of the failure that led here.
void discard(const std::filesystem::path& tmp) {
    int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
}

std::string temporaryPrefix(const std::filesystem::path& path) { return path.string() + ".tmp"; }

// Writes content into a fresh temporary file beside path and flushes it; its name goes to tmp.
bool writeTemporary(const std::filesystem::path& path, std::string_view content, std::filesystem::path& tmp) {
    std::string name = temporaryPrefix(path) + "-XXXXXX";
    Fd out;
    out.fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (out.fd < 0) return false;
    tmp = name;
    // mkstemp makes the file private; a save is an ordinary file of the user's.
    if (::fchmod(out.fd, 0644) != 0 || !writeAll(out.fd, content) || ::fsync(out.fd) != 0 || !out.close()) {
        discard(tmp);
        return false;
    }
    return true;
}

bool syncFolderOf(const std::filesystem::path& path) {
    std::filesystem::path dir = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    Fd d;
    d.fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return d.fd >= 0 && ::fsync(d.fd) == 0;
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                         const std::function<bool()>& beforeRename) {
    std::filesystem::path tmp;
    if (!writeTemporary(path, content, tmp)) return false;
    if (beforeRename && !beforeRename()) { // as if the program died here
        errno = ECANCELED;
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        discard(tmp);
        return false;
    }
    // Make the rename itself durable.
    return syncFolderOf(path);
}

bool writeNewFileAtomically(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::path tmp;
    if (!writeTemporary(path, content, tmp)) return false;
    if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) {
            discard(tmp);
            return false;
        }
        // A file system without the exclusive rename: a hard link fails the same way on an existing name.
        if (::link(tmp.c_str(), path.c_str()) != 0) {
            discard(tmp);
            return false;
        }
        ::unlink(tmp.c_str());
    }
    return syncFolderOf(path);
}

void removeStaleTemporaries(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path dir = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::string prefix = path.filename().string() + ".tmp";
    std::filesystem::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name == prefix || (name.starts_with(prefix + "-") && name.size() == prefix.size() + 7))
        {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, size_t maxBytes) {
    // Everything from one open file: a writer may rename a new version over the name meanwhile.
    Fd in;
    in.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in.fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > maxBytes)
        return std::nullopt;
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(in.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        if (text.size() + static_cast<size_t>(n) > maxBytes) return std::nullopt;
        text.append(buf, static_cast<size_t>(n));
    }
    return text;
}

} // namespace pf
