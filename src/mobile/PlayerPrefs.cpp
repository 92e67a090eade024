/*
 * Keeps typed preferences as one JSON object in memory, backed by a local store. Getters go
 * through value, which loads the object on first use, and then convert whatever kind they find.
 * Setters and deleteKey change memory only, so their changes last beyond the run only after save.
 * deleteAll is the exception and empties the store at once. Storage errors are swallowed, and the
 * program carries on with what is in memory.
 */
#include "mobile/PlayerPrefs.h"

#include <cmath>
#include <cstdlib>

#include "platform/storage/LocalStore.h"

namespace {

// The usual conversions of a value read under another kind than it was written.
double toNumber(const nlohmann::json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        char* end = nullptr;
        const double d = std::strtod(s.c_str(), &end);
        // The whole text must be a number: "12" gives 12, while "12px" and an empty string give 0.
        return (!s.empty() && end && *end == '\0') ? d : 0;
    }
    return 0;
}

// The remainder is lifted into 0..4294967295 before the casts, because converting an out-of-range
// double straight to an integer is undefined. 3000000000 becomes -1294967296, and -1 passes
// through 4294967295 back to -1. NaN and the infinities give 0.
std::int32_t toInt32(double d) {
    if (!std::isfinite(d)) return 0;
    // Fraction cut; outside the 32-bit range it wraps, as integer conversion does.
    const double t = std::fmod(std::trunc(d), 4294967296.0);
    const auto u = static_cast<std::uint32_t>(static_cast<std::int64_t>(t < 0 ? t + 4294967296.0 : t));
    return static_cast<std::int32_t>(u);
}

std::string numberText(const nlohmann::json& v) {
    if (v.is_number_integer() || v.is_number_unsigned()) return v.dump();
    const double d = v.get<double>();
    // A whole real prints without its fraction, so 5.0 reads as "5" where dump would give "5.0".
    // The limit of 1e15 keeps the cast well inside long long.
    if (std::isfinite(d) && d == std::trunc(d) && std::abs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    return v.dump();
}

// Dereferences dic, so load must have run first.
nlohmann::json& store() { return *PlayerPrefs::dic; }

} // namespace

void PlayerPrefs::load() {
    if (!isLoad) {
        try {
            const auto& data = pf::LocalStore::get(STORE_NAME).data();
            auto it = data.find("dic");
            if (it != data.end() && it->is_object()) dic = *it;
        } catch (...) {
        }
        // Set after a failed read as well, so the store is not tried again until reset.
        isLoad = true;
    }
    // Outside the guard on purpose of the callers: each call leaves dic holding an object, even if
    // it was cleared or replaced in between.
    if (!dic || !dic->is_object()) dic = nlohmann::json::object();
}

// The pointer leads into dic, so use it before the next change to the preferences. A stored null
// counts as missing, and getters then return their default.
const nlohmann::json* PlayerPrefs::value(const std::string& key) {
    load();
    auto it = store().find(key);
    if (it == store().end() || it->is_null()) return nullptr;
    return &*it;
}

void PlayerPrefs::save() {
    load();
    try {
        pf::LocalStore& s = pf::LocalStore::get(STORE_NAME);
        // The whole object is written, replacing the saved one rather than merging with it.
        s.data()["dic"] = store();
        s.flush();
    } catch (...) {
    }
}

void PlayerPrefs::deleteAll() {
    try {
        pf::LocalStore& s = pf::LocalStore::get(STORE_NAME);
        s.data() = nlohmann::json::object();
        s.flush();
    } catch (...) {
    }
    // When nothing is loaded yet, dic can stay empty: the next load finds the emptied store.
    if (dic) dic = nlohmann::json::object();
}

void PlayerPrefs::deleteKey(const std::string& key) {
    if (value(key)) store().erase(key);
}

bool PlayerPrefs::hasKey(const std::string& key) { return value(key) != nullptr; }

double PlayerPrefs::getFloat(const std::string& key, double defaultValue) {
    const auto* v = value(key);
    return v ? toNumber(*v) : defaultValue;
}

std::int32_t PlayerPrefs::getInt(const std::string& key, std::int32_t defaultValue) {
    const auto* v = value(key);
    // Both conversions apply in turn, so the string "12.9" reads as 12.
    return v ? toInt32(toNumber(*v)) : defaultValue;
}

std::string PlayerPrefs::getString(const std::string& key, const std::string& defaultValue) {
    const auto* v = value(key);
    if (!v) return defaultValue;
    if (v->is_string()) return v->get<std::string>();
    if (v->is_number()) return numberText(*v);
    if (v->is_boolean()) return v->get<bool>() ? "true" : "false";
    return v->dump();
}

bool PlayerPrefs::getBoolean(const std::string& key, bool defaultValue) {
    const auto* v = value(key);
    if (!v) return defaultValue;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) {
        const double d = v->get<double>();
        return d != 0 && !std::isnan(d);
    }
    // Any non-empty text is true, including "false" and "0".
    if (v->is_string()) return !v->get_ref<const std::string&>().empty();
    return true;
}

nlohmann::json PlayerPrefs::getObject(const std::string& key, const nlohmann::json& defaultValue) {
    const auto* v = value(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::setFloat(const std::string& key, double value) {
    load();
    // Kept as a real even when whole, so it reads back as the kind written.
    store()[key] = nlohmann::json(nlohmann::json::number_float_t(value));
}

void PlayerPrefs::setInt(const std::string& key, std::int32_t value) {
    load();
    store()[key] = value;
}

void PlayerPrefs::setString(const std::string& key, const std::string& value) {
    load();
    store()[key] = value;
}

void PlayerPrefs::setBoolean(const std::string& key, bool value) {
    load();
    store()[key] = value;
}

void PlayerPrefs::setObject(const std::string& key, const nlohmann::json& value) {
    load();
    store()[key] = value;
}

// Drops the memory copy without saving, so unsaved changes are lost and the next access reads the
// store again.
void PlayerPrefs::reset() {
    dic.reset();
    isLoad = false;
}
