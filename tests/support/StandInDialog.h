#pragma once
// A stand-in for the desktop's file dialog program: a `zenity` on PATH, with a display named, that writes
// its arguments and process id down, mutters on its standard error as a toolkit does, and answers as told:
// at once, or only once the test lets it (`letAnswer`), so a test can look at the game while it is up.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/FileDialog.h"

class StandInDialog {
public:
    static constexpr const char* MUTTER = "Gtk-WARNING **: the stand-in dialog mutters";

    explicit StandInDialog(std::filesystem::path dir) : dir_(std::move(dir)) {
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        hadDisplay_ = std::getenv("DISPLAY") != nullptr;
        if (hadDisplay_) oldDisplay_ = std::getenv("DISPLAY");
        std::filesystem::create_directories(dir_ / "bin");
        setenv("PATH", (dir_ / "bin").c_str(), 1);
        setenv("DISPLAY", ":99", 1);
        pf::FileDialog::setUseZenity(true);
    }
    ~StandInDialog() {
        pf::FileDialog::closeAll();
        setenv("PATH", oldPath_.c_str(), 1);
        if (hadDisplay_)
            setenv("DISPLAY", oldDisplay_.c_str(), 1);
        else
            unsetenv("DISPLAY");
        pf::FileDialog::setUseZenity(false);
    }
    StandInDialog(const StandInDialog&) = delete;
    StandInDialog& operator=(const StandInDialog&) = delete;

    // The next dialog prints `answer` and exits with `exitCode`; with `waits`, only after letAnswer().
    void answer(const std::string& answer, int exitCode, bool waits = false) {
        std::error_code ignored;
        std::filesystem::remove(go(), ignored);
        std::filesystem::remove(pidFile(), ignored);
        const auto script = dir_ / "bin" / "zenity";
        std::ofstream out(script);
        out << "#!/bin/sh\n"
            << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << (dir_ / "args").string() << "'\n"
            << "echo $$ > '" << pidFile().string() << ".part' && /bin/mv '" << pidFile().string() << ".part' '"
            << pidFile().string() << "'\n"
            << "echo '" << MUTTER << "' >&2\n";
        // Bounded: a stand-in left waiting gives up on its own.
        if (waits)
            out << "n=0; while [ ! -e '" << go().string() << "' ] && [ $n -lt 1500 ]; do /bin/sleep 0.02; n=$((n+1)); done\n";
        out << "printf '%s\\n' '" << answer << "'\nexit " << exitCode << "\n";
        out.close();
        ::chmod(script.c_str(), 0755);
    }
    void letAnswer() { std::ofstream(go()) << "go\n"; }

    // Whether the program has started (it has written its process id), waiting up to 10 s.
    bool started() const {
        for (int i = 0; i < 1000; ++i) {
            if (std::filesystem::exists(pidFile())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    pid_t pid() const {
        std::ifstream in(pidFile());
        long p = -1;
        in >> p;
        return pid_t(p);
    }
    std::vector<std::string> args() const {
        std::vector<std::string> lines;
        std::ifstream in(dir_ / "args");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Runs `frame` (by default the dialog's poll, as the game's frame does) until the open dialog has
    // closed, up to 10 s; false if it has not.
    static bool awaitClose(const std::function<void()>& frame = [] { pf::FileDialog::poll(); }) {
        for (int i = 0; i < 2000 && pf::FileDialog::isOpen(); ++i) {
            frame();
            if (pf::FileDialog::isOpen()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return !pf::FileDialog::isOpen();
    }

private:
    std::filesystem::path go() const { return dir_ / "go"; }
    std::filesystem::path pidFile() const { return dir_ / "pid"; }

    std::filesystem::path dir_;
    std::string oldPath_, oldDisplay_;
    bool hadDisplay_ = false;
};
