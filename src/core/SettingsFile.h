#pragma once
// The game's own settings file, settings.json in the per-user data folder beside the save store: a small
// JSON object the game only reads. Missing means every default; a malformed file is reported once by name
// and every default applies.
#include <string>

#include <nlohmann/json.hpp>

class SettingsFile {
public:
    SettingsFile() = delete;
    static inline const std::string FILE_NAME = "settings.json";

    // The settings object, read on first use.
    static const nlohmann::json& data();
    // A text setting at a path of keys ("links.vespinGames"); the default when absent or not a text.
    static std::string text(const std::string& path, const std::string& fallback = {});
    // Reads the file again (tests, and after the data folder changes).
    static void reload();
};
