/*
 * Reads outbound addresses from the settings and starts the system's opener for them. openLink
 * filters through opens, then uses the replaceable spawn hook if one is set, otherwise
 * spawnOpener, which does not wait for the child but remembers its pid for a later call to
 * collect.
 */
#include "progression/Links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "core/SettingsFile.h"

extern char** environ;

namespace {

// Children that have not been waited for yet; each call collects the ones that are done.
std::vector<pid_t>& children() {
    static std::vector<pid_t> pids;
    return pids;
}

void reap() {
    auto& pids = children();
    // With WNOHANG, 0 means still running, so that pid is kept; a finished child or an error drops
    // it from the list.
    pids.erase(std::remove_if(pids.begin(), pids.end(), [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; }),
               pids.end());
}

bool spawnOpener(const std::vector<std::string>& args) {
    reap();
    std::vector<char*> argv;
    // The pointers borrow the strings in args, which must outlive the spawn call; the list must
    // end in a null pointer.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    children().push_back(pid);
    return true;
}

bool startsWith(const std::string& text, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

std::string portalPage(const std::string& setting) {
    const std::string page = SettingsFile::text("links." + setting);
    // An unset page stays empty rather than becoming the bare query.
    return page.empty() ? page : page + Links::refCode;
}

} // namespace

void Links::load() {
    vespinGames = portalPage("vespinGames");
    felwickVespinGames = SettingsFile::text("links.felwickVespinGames");
    brodinTwitter = SettingsFile::text("links.brodinTwitter");
    brodinFacebook = SettingsFile::text("links.brodinFacebook");
    quorlFacebook = SettingsFile::text("links.quorlFacebook");
    quorlSoundtrack = SettingsFile::text("links.quorlSoundtrack");
    torvasse2 = portalPage("torvasse2");
}

bool Links::opens(const std::string& address) {
    if (!startsWith(address, "http://") && !startsWith(address, "https://")) return false;
    const std::size_t hostAt = address.find("//") + 2;
    if (hostAt >= address.size() || address[hostAt] == '/') return false;
    // Spaces and control characters are no part of an address.
    return std::none_of(address.begin(), address.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

void Links::openLink(const std::string& address) {
    if (!opens(address)) return;
    try {
        const std::vector<std::string> args{"xdg-open", address};
        if (spawn)
            spawn(args);
        else
            spawnOpener(args);
    } catch (...) {
    }
}
