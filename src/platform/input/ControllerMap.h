#pragma once
// The controller-mapping table: for each platform (matched on manufacturer, operating system and version)
// a list of known controllers (matched on device name), each mapping the raw controls that SDL's
// game-controller layer reports ("leftx", "a", "dpup", ...) to named controls. Patterns use '*' and are
// compared without regard to case; the first matching entry wins.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Controls.h"

namespace pf {

struct ControlTarget {
    Control control;
    bool invert = false;
};

struct ControllerMapping {
    std::string namePattern;
    // Indexed by SDL_GameControllerAxis and SDL_GameControllerButton.
    std::array<std::vector<ControlTarget>, 6> axes;
    std::array<std::vector<ControlTarget>, 21> buttons;
};

class ControllerMap {
public:
    // Parses the JSON text; on failure error says what is wrong and the map stays empty.
    bool parse(const std::string& text, std::string& error);
    // The same for a file; the error starts with the file's path.
    bool load(const std::filesystem::path& file, std::string& error);

    // The mapping for a device, or null when no entry knows it.
    const ControllerMapping* find(const std::string& manufacturer, const std::string& os, const std::string& version,
                                  const std::string& deviceName) const;

    static bool matches(const std::string& pattern, const std::string& text);

private:
    struct Platform {
        std::string manufacturer, os, version;
        std::vector<ControllerMapping> controllers;
    };
    std::vector<Platform> platforms_;
};

} // namespace pf
