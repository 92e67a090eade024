/*
 * Accepts save and misc records by returning true without storing them, since false would mean a
 * refusal, and passes only settings records on, to Options::load.
 */
#include "mobile/CloudSaveHost.h"

#include "core/Options.h"

std::optional<nlohmann::json> GameCloudSaveHost::saveRecord(int) const { return std::nullopt; }

bool GameCloudSaveHost::setSaveRecord(int, const nlohmann::json&) { return true; }

void GameCloudSaveHost::clearSaveRecord(int) {}

std::span<CloudSaveHost::MedalRecord> GameCloudSaveHost::medals() { return {}; }

bool GameCloudSaveHost::loadMisc(const nlohmann::json&) { return true; }

bool GameCloudSaveHost::loadOptions(const nlohmann::json& record) { return Options::load(record); }
