#pragma once
// Outbound web addresses and the one way to open them. The hosts and paths are settings (the "links"
// object of the settings file), empty unless set; an empty address opens nothing.
#include <functional>
#include <string>
#include <vector>

class Links {
public:
    Links() = delete;

    static inline const std::string refCode = "/?haref=torvasse2&src=spon&cm=torvasse2";

    // Pages on the first portal carry the referral query.
    static inline std::string vespinGames;
    static inline std::string felwickVespinGames;
    static inline std::string brodinTwitter;
    static inline std::string brodinFacebook;
    static inline std::string quorlFacebook;
    static inline std::string quorlSoundtrack;
    static inline std::string torvasse2;

    // Reads the addresses from the settings file (start-up; tests again after changing it).
    static void load();

    // Opens an http or https address in the system's browser; anything else, and every failure, is
    // ignored. The address goes to the opener as one argument, never through a shell.
    static void openLink(const std::string& address);
    // Whether openLink would hand the address on.
    static bool opens(const std::string& address);

    // What runs the opener: program and arguments; false when it could not start. Tests replace it.
    static inline std::function<bool(const std::vector<std::string>&)> spawn;
};
