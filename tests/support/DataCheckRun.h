#pragma once
// Runs one of the build's data check programs (built beside the headless runner) on a data folder.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

struct DataCheckRun {
    int status = -1;    // the exit code, or -1 when the program did not exit by itself (a signal)
    std::string output; // standard output and error

    static std::filesystem::path program(const std::string& name) {
        return std::filesystem::path(TORVASSE2_HEADLESS_BIN).parent_path() / name;
    }

    static DataCheckRun of(const std::string& name, const std::filesystem::path& dataDir) {
        DataCheckRun r;
        const std::string command = "'" + program(name).string() + "' '" + dataDir.string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return r;
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
        const int raw = pclose(pipe);
        // The shell reports a program killed by a signal as 128 plus the signal.
        if (raw != -1 && WIFEXITED(raw) && WEXITSTATUS(raw) < 128) r.status = WEXITSTATUS(raw);
        return r;
    }
};
