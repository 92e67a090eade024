/*
 * Asks the player for a file by running zenity as a child process beside the game, and hands the
 * answer to a callback. choose() starts the program, keeps it in `current` and holds input; poll()
 * must then be called repeatedly, since it reads the pipe, notices the program's end and delivers
 * the answer. Where no dialog can be started, the callback runs inside choose() with an answer
 * based on the documents folder. Actions passed to whenClosed() while a dialog is up wait until
 * poll() finds none open.
 */
#include "platform/storage/FileDialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <memory>
#include <vector>

#include "platform/input/Input.h"

extern char** environ;

namespace pf {

namespace {

bool useZenity = true;
std::filesystem::path documentsOverride;

// Walks PATH entry by entry. Empty and relative entries are skipped, so the result does not depend
// on the working directory.
std::optional<std::filesystem::path> findProgram(const char* name) {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::string all = path;
    size_t start = 0;
    // After the last entry start becomes size + 1, which ends the loop; a trailing ':' yields one
    // more, empty entry.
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

// The dialog program while it runs beside the game: its process and the pipe it answers on. Dropped before
// it has ended, it stops the program, so no dialog outlives the game.
class DialogProcess {
public:
    // Starts the program with a fixed argument list (no shell); null when it cannot be started.
    static std::unique_ptr<DialogProcess> start(const std::filesystem::path& program, const std::vector<std::string>& args) {
        int pipeFds[2];
        // Close-on-exec keeps both pipe ends out of the started program. The copy that dup2 puts
        // on its stdout does not carry the flag, so that one stays open.
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) return nullptr;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        // What the dialog's toolkit mutters is not the game's to print.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        // argv holds raw pointers into argv0 and copies, so both must stay unchanged and alive
        // until posix_spawn returns.
        std::vector<char*> argv;
        std::string argv0 = program.string();
        argv.push_back(argv0.data());
        std::vector<std::string> copies = args;
        for (auto& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, argv0.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        if (rc != 0) {
            ::close(pipeFds[0]);
            return nullptr;
        }
        // Read as it comes, never waited on: the game's frames go on meanwhile.
        ::fcntl(pipeFds[0], F_SETFL, ::fcntl(pipeFds[0], F_GETFL) | O_NONBLOCK);
        return std::unique_ptr<DialogProcess>(new DialogProcess(pid, pipeFds[0]));
    }

    ~DialogProcess() {
        if (!ended_) stop();
        if (fd_ >= 0) ::close(fd_);
    }
    DialogProcess(const DialogProcess&) = delete;
    DialogProcess& operator=(const DialogProcess&) = delete;

    // Takes what the program wrote so far; true once it has ended.
    bool finished() {
        // Emptying the pipe on every call also keeps the program from blocking on a full one and
        // so never ending.
        drain();
        if (ended_) return true;
        int status = 0;
        pid_t r = ::waitpid(pid_, &status, WNOHANG);
        while (r < 0 && errno == EINTR) r = ::waitpid(pid_, &status, WNOHANG);
        // Zero means the program is still running. A waitpid error counts as ended with status -1,
        // which outcome() turns into Unavailable.
        if (r == 0) return false;
        ended_ = true;
        status_ = r == pid_ ? status : -1;
        drain(); // what it wrote just before it ended
        return true;
    }

    // What the ended program answered.
    Outcome outcome(std::filesystem::path& chosen) const {
        // Death by a signal, or an exit code other than 0 and 1, means no dialog answered, and
        // answerOf() then falls back to the documents folder.
        if (status_ < 0 || !WIFEXITED(status_)) return Outcome::Unavailable;
        const int code = WEXITSTATUS(status_);
        if (code == 1) return Outcome::Cancelled;
        if (code != 0) return Outcome::Unavailable;
        std::string out = out_;
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
        // "/tmp/a.txt\n" has become "/tmp/a.txt" by now. Empty or relative output counts as a
        // cancel.
        if (out.empty() || out[0] != '/') return Outcome::Cancelled;
        chosen = out;
        return Outcome::Chosen;
    }

private:
    DialogProcess(pid_t pid, int fd) : pid_(pid), fd_(fd) {}

    void drain() {
        if (fd_ < 0) return;
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return; // nothing more for now
            // End of file: no write end is open any more. Setting fd_ to -1 makes later drains
            // return at once and stops the destructor from closing it twice.
            if (n == 0) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
            // Beyond 64 KiB the output is still read but dropped, so the writer can't stall and
            // out_ stays bounded.
            if (out_.size() < 65536) out_.append(buf, static_cast<size_t>(n));
        }
    }

    // Asks the program to end, then makes sure it has.
    void stop() {
        ::kill(pid_, SIGTERM);
        // Polls up to 50 times, 10 ms apart, so the program has about half a second to end before
        // SIGKILL. A successful waitpid also reaps it, leaving no zombie.
        for (int i = 0; i < 50; ++i) {
            const pid_t r = ::waitpid(pid_, nullptr, WNOHANG);
            if (r == pid_ || (r < 0 && errno != EINTR)) {
                ended_ = true;
                return;
            }
            ::usleep(10000);
        }
        ::kill(pid_, SIGKILL);
        // SIGKILL can't be caught, so this blocking wait does end; it repeats only when a signal
        // interrupts it.
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        ended_ = true;
    }

    pid_t pid_;
    int fd_;
    std::string out_;
    int status_ = -1;
    bool ended_ = false;
};

// The dialog that is open, and what to do with its answer.
struct OpenDialog {
    std::unique_ptr<DialogProcess> process;
    bool save = false;
    std::filesystem::path suggested;
    std::string defaultName;
    FileDialog::Done done;
};

// At most one dialog is open at a time. Resetting this destroys its DialogProcess, which stops a
// program still running.
std::optional<OpenDialog> current;
std::deque<std::function<void()>> afterClose;

// Where no dialog answers: the default name in the documents folder.
FileDialog::Result savedInDocuments(const std::filesystem::path& suggested) {
    // Nobody confirmed an overwrite here, so an existing file is kept and a numbered name is used
    // instead.
    std::filesystem::path free = FileDialog::freeName(suggested);
    return {free, "Saved as " + free.string(), false};
}

FileDialog::Result openedFromDocuments(const std::filesystem::path& suggested, const std::string& defaultName) {
    std::error_code ec;
    // With the error_code overload, a path that can't be examined counts as no file instead of
    // throwing.
    if (std::filesystem::is_regular_file(suggested, ec)) return {suggested, "Loading " + suggested.string()};
    return {std::nullopt, "No file to load: put " + defaultName + " into " + FileDialog::documentsDir().string()};
}

FileDialog::Result answerOf(const OpenDialog& dialog, Outcome outcome, const std::filesystem::path& chosen) {
    switch (outcome) {
    case Outcome::Chosen:
        // The player picked it; the window still says where it went, as it does without a dialog.
        if (dialog.save) return {chosen, "Saved as " + chosen.string(), true};
        return {chosen, "Loading " + chosen.string()};
    case Outcome::Cancelled: return {std::nullopt, ""};
    case Outcome::Unavailable: break;
    }
    // Only Unavailable gets here; a cancel has already returned without a path or a message.
    return dialog.save ? savedInDocuments(dialog.suggested) : openedFromDocuments(dialog.suggested, dialog.defaultName);
}

std::vector<std::string> dialogArgs(bool save, const std::filesystem::path& suggested, const std::string& filterName,
                                    const std::string& pattern) {
    std::vector<std::string> args{"--file-selection", "--title=Torvasse 2"};
    if (save) {
        args.push_back("--save");
        args.push_back("--confirm-overwrite");
    }
    args.push_back("--filename=" + suggested.string());
    // A filterName of "Saves" with the pattern "*.sav" gives "--file-filter=Saves | *.sav".
    args.push_back("--file-filter=" + filterName + " | " + pattern);
    args.push_back("--file-filter=All files | *");
    return args;
}

// Opens the dialog beside the game, or answers at once where none can be shown.
void choose(bool save, const std::string& defaultName, const std::string& filterName, const std::string& pattern,
            FileDialog::Done done) {
    // The new request ends here and its callback is not called.
    if (current) return; // the dialog that is up has the player's attention
    OpenDialog dialog;
    dialog.save = save;
    dialog.suggested = FileDialog::documentsDir() / defaultName;
    dialog.defaultName = defaultName;
    dialog.done = std::move(done);
    if (useZenity && desktopSession())
        if (auto program = findProgram("zenity"))
            dialog.process = DialogProcess::start(*program, dialogArgs(save, dialog.suggested, filterName, pattern));
    // No desktop session, no zenity on PATH and a failed start all end here. The callback runs
    // before choose() returns, and input is not held.
    if (!dialog.process) {
        if (dialog.done) dialog.done(answerOf(dialog, Outcome::Unavailable, {}));
        return;
    }
    current = std::move(dialog);
    // The window below waits for the dialog: what is pressed in it meanwhile is dropped.
    Input::setHeld(true);
}

} // namespace

// Tries the override, an absolute XDG_DOCUMENTS_DIR, an existing Documents folder under HOME, then
// HOME itself. Without an absolute HOME it is the working directory.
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

// Returns the wanted path if nothing is there, else counts up from 2: with "a.sav" and "a (2).sav"
// present the result is "a (3).sav". symlink_status does not follow links, so a dangling link also
// counts as taken.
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

void FileDialog::chooseSaveFile(const std::string& defaultName, const std::string& filterName,
                                const std::string& pattern, Done done) {
    choose(true, defaultName, filterName, pattern, std::move(done));
}

void FileDialog::chooseOpenFile(const std::string& defaultName, const std::string& filterName,
                                const std::string& pattern, Done done) {
    choose(false, defaultName, filterName, pattern, std::move(done));
}

bool FileDialog::isOpen() { return current.has_value(); }

void FileDialog::poll() {
    if (current && current->process->finished()) {
        // The dialog is moved out, `current` cleared and input released before the callback runs,
        // so the callback sees isOpen() as false and can open another dialog.
        OpenDialog dialog = std::move(*current);
        current.reset();
        Input::setHeld(false);
        std::filesystem::path chosen;
        const Outcome outcome = dialog.process->outcome(chosen);
        dialog.process.reset();
        if (dialog.done) dialog.done(answerOf(dialog, outcome, chosen));
    }
    // `current` is tested again before each action: one that opens a dialog leaves the rest queued
    // until that dialog has closed.
    while (!current && !afterClose.empty()) {
        // Taken off the queue before it runs, so the action may itself call closeAll(), which
        // clears the queue.
        auto action = std::move(afterClose.front());
        afterClose.pop_front();
        if (action) action();
    }
}

void FileDialog::whenClosed(std::function<void()> action) {
    if (!current) {
        if (action) action();
        return;
    }
    afterClose.push_back(std::move(action));
}

void FileDialog::closeAll() {
    const bool wasOpen = current.has_value();
    // Drops the dialog without calling its callback. Destroying a running one waits for the
    // program to end, so this call can block briefly.
    current.reset();
    afterClose.clear();
    // Input is released only if a dialog was holding it, so a call with none open leaves the held
    // state alone.
    if (wasOpen) Input::setHeld(false);
}

} // namespace pf
