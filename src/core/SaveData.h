#pragma once
// The player's progress (level records, money, play time) and the save store "Torvasse2data" that also
// keeps the saved settings, medal counters and shop flags; the export file is Base64 of the same tree as
// JSON. Class-level state only.
#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "progression/LevelData.h"

class SaveData {
public:
    SaveData() = delete;

    static constexpr int numberOfLevels = 70;
    static inline const std::string STORE_NAME = "Torvasse2data";
    static inline const std::string DEFAULT_FILE_NAME = "Torvasse2Data.meow";
    static inline const std::string FILE_FILTER_NAME = "Torvasse 2 Files";
    static inline const std::string FILE_FILTER_PATTERN = "*.meow";

    static inline std::vector<LevelData> levelProgress;
    static inline int money = 0;
    static inline double totalTime = 0;
    static const std::array<const char*, 27> optionsToSave;
    static inline bool dataLoadSuccess = false;
    static inline std::string encryptedData;
    static inline std::optional<std::string> loadedFile;
    // Why the last import was refused, for the failure screen; empty after a good one.
    static inline std::string importError;
    // Called when a chosen import file has been read; the menu moves to its load-confirmation screen.
    static inline std::function<void()> onFileLoaded;

    static void init();
    // The record of world 1 to 10, slot 1 to 7 (out-of-range arguments are clamped).
    static LevelData& getLevelData(int world, int slot);

    static void saveData(bool toFile = false, bool toCloud = false);
    static void loadData();
    static void loadFromFile();
    static void loadDataFromClipboard();
    static void saveToFile(const std::string& text);
    static void convertDataToJSON(const nlohmann::json& object, bool toFile = true, bool toStore = false);
    static void encryptData(const std::string& json, bool toFile = true, bool toStore = false);
    static void decryptData(const std::string& base64);
    static void loadDataFromJSON(const std::string& json);
    // Applies the settings fields of a record (the saved settings, player 1's choice, the display and
    // layout settings and the cheat and handicap switches) through the same all-or-nothing check as an
    // import: nothing changes unless every such field is sound. Any other key is left alone, so progress,
    // money, counters and owned flags never change here. False, with the reason, when refused.
    static bool loadSettings(const nlohmann::json& record, std::string& why);

    // The save tree as saveData writes it; the export object adds "totalHiScore".
    static nlohmann::json buildSaveTree(bool forExport);

    template <class Table>
    static nlohmann::json saveLocks(const Table& table) {
        nlohmann::json flags = nlohmann::json::array();
        for (const auto& row : table) flags.push_back(static_cast<bool>(row.unlocked));
        return flags;
    }
    // Row i takes flags[i]; rows past the end of flags are locked.
    template <class Table>
    static void loadLocks(Table& table, const std::vector<bool>& flags) {
        size_t i = 0;
        for (auto& row : table) {
            row.unlocked = i < flags.size() && flags[i];
            ++i;
        }
    }
    static nlohmann::json saveLevel(int i);
    // Fills record i from a record object when the object is sound; false (record unchanged) otherwise.
    static bool loadLevel(int i, const nlohmann::json& object);

    static void deleteProgress();
    static void deleteItems();
    static void deleteMedals();

    // Store and portal hooks: nothing to talk to in this edition.
    static void saveToBrixel(const std::string&) {}
    static void openFromBrixel() {}
    static void saveToFelwick() {}
    static void loadFromFelwick() {}

    static void reset();
};
