#pragma once
// What the cloud saves hand their slots to: a save list with positions 1 to 8 (the autosave lives at 8),
// a medal table whose records carry `unlocked` and `aced` with a loader for the misc record, and a
// settings loader. The cloud saves never reach into the game's stores themselves; a host decides what a
// downloaded record becomes.
#include <optional>
#include <span>

#include <nlohmann/json.hpp>

class CloudSaveHost {
public:
    struct MedalRecord {
        bool unlocked = false;
        bool aced = false;
    };
    static constexpr int FIRST_POSITION = 1;
    static constexpr int LAST_POSITION = 8;

    virtual ~CloudSaveHost() = default;

    // The record at a save list position (1 to 8), none when the position is empty.
    virtual std::optional<nlohmann::json> saveRecord(int position) const = 0;
    // Puts a downloaded record at a position; false when the host refuses it (the position keeps what
    // it had).
    virtual bool setSaveRecord(int position, const nlohmann::json& record) = 0;
    virtual void clearSaveRecord(int position) = 0;

    // Every medal record; the cloud saves clear `unlocked` and `aced` on them when the misc slot goes.
    virtual std::span<MedalRecord> medals() = 0;
    // False when the misc record is refused.
    virtual bool loadMisc(const nlohmann::json& record) = 0;
    // False when the settings record is refused (nothing changed).
    virtual bool loadOptions(const nlohmann::json& record) = 0;
};

// This game's host. Its save store keeps progress in one record of its own, with no save list and no
// misc medal table, so the save positions stay empty and a downloaded save or misc record has no place
// here beyond its local slot store: the host takes it and leaves the save store and the medals alone.
// The settings slot goes through the settings' checked load.
class GameCloudSaveHost final : public CloudSaveHost {
public:
    std::optional<nlohmann::json> saveRecord(int position) const override;
    bool setSaveRecord(int position, const nlohmann::json& record) override;
    void clearSaveRecord(int position) override;
    std::span<MedalRecord> medals() override;
    bool loadMisc(const nlohmann::json& record) override;
    bool loadOptions(const nlohmann::json& record) override;
};
