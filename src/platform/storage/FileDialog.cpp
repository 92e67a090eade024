#include "platform/storage/FileDialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace pf {

namespace {

bool useZenity = true;
std::filesystem::path documentsOverride;

std::optional<std::filesystem::path> findProgram(const char* name) {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::string all = path;
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        std::string dir = all.substr(start, end - start);
        if (!dir.empty() && dir[0] == '/') {
            std::filesystem::path candidate = std::filesystem::path(dir) / name;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return std::nullopt;
}

bool desktopSession() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

enum class Outcome { Chosen, Cancelled, Unavailable };

// Runs zenity with a fixed argument list (no shell) and reads the chosen path from its output.
Outcome runZenity(const std::vector<std::string>& args, std::filesystem::path& chosen) {
    auto program = findProgram("zenity");
    if (!program || !desktopSession()) return Outcome::Unavailable;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return Outcome::Unavailable;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    std::string argv0 = program->string();
    argv.push_back(argv0.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, argv0.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (rc != 0) {
        ::close(pipeFds[0]);
        return Outcome::Unavailable;
    }
    std::string out;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (out.size() < 65536) out.append(buf, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status)) return Outcome::Unavailable;
    int code = WEXITSTATUS(status);
    if (code == 1) return Outcome::Cancelled;
    if (code != 0) return Outcome::Unavailable;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    if (out.empty() || out[0] != '/') return Outcome::Cancelled;
    chosen = out;
    return Outcome::Chosen;
}

std::vector<std::string> dialogArgs(bool save, const std::filesystem::path& suggested, const std::string& filterName,
                                    const std::string& pattern) {
    std::vector<std::string> args{"--file-selection", "--title=Torvasse 2"};
    if (save) {
        args.push_back("--save");
        args.push_back("--confirm-overwrite");
    }
    args.push_back("--filename=" + suggested.string());
    args.push_back("--file-filter=" + filterName + " | " + pattern);
    args.push_back("--file-filter=All files | *");
    return args;
}

} // namespace

std::filesystem::path FileDialog::documentsDir() {
    if (!documentsOverride.empty()) return documentsOverride;
    std::error_code ec;
    if (const char* docs = std::getenv("XDG_DOCUMENTS_DIR"); docs && docs[0] == '/') return docs;
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return std::filesystem::current_path(ec);
    std::filesystem::path documents = std::filesystem::path(home) / "Documents";
    if (std::filesystem::is_directory(documents, ec)) return documents;
    return home;
}

void FileDialog::setDocumentsDir(std::filesystem::path dir) { documentsOverride = std::move(dir); }

void FileDialog::setUseZenity(bool use) { useZenity = use; }

FileDialog::Result FileDialog::chooseSaveFile(const std::string& defaultName, const std::string& filterName,
                                              const std::string& pattern) {
    std::filesystem::path suggested = documentsDir() / defaultName;
    if (useZenity) {
        std::filesystem::path chosen;
        switch (runZenity(dialogArgs(true, suggested, filterName, pattern), chosen)) {
        case Outcome::Chosen: return {chosen, ""};
        case Outcome::Cancelled: return {std::nullopt, ""};
        case Outcome::Unavailable: break;
        }
    }
    std::filesystem::path free = freeName(suggested);
    return {free, "Saved as " + free.string(), false};
}

std::filesystem::path FileDialog::freeName(const std::filesystem::path& wanted) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(wanted, ec))) return wanted;
    std::string stem = wanted.stem().string();
    std::string ext = wanted.extension().string();
    for (int n = 2;; ++n) {
        std::filesystem::path candidate = wanted.parent_path() / (stem + " (" + std::to_string(n) + ")" + ext);
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
    }
}

FileDialog::Result FileDialog::chooseOpenFile(const std::string& defaultName, const std::string& filterName,
                                              const std::string& pattern) {
    std::filesystem::path suggested = documentsDir() / defaultName;
    if (useZenity) {
        std::filesystem::path chosen;
        switch (runZenity(dialogArgs(false, suggested, filterName, pattern), chosen)) {
        case Outcome::Chosen: return {chosen, ""};
        case Outcome::Cancelled: return {std::nullopt, ""};
        case Outcome::Unavailable: break;
        }
    }
    std::error_code ec;
    if (std::filesystem::is_regular_file(suggested, ec)) return {suggested, "Loading " + suggested.string()};
    return {std::nullopt, "No file to load: put " + defaultName + " into " + documentsDir().string()};
}

} // namespace pf
