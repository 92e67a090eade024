#pragma once
// The platform layer's preferences: small values in the local store "tag_playerprefs", apart from the
// game's saves. Read once per run on first use; written only by save(). The store keeps each value's
// kind (real, integer, text, Boolean, object) as written.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class PlayerPrefs {
public:
    PlayerPrefs() = delete;
    static inline const std::string STORE_NAME = "tag_playerprefs";

    // The in-memory dictionary (none until loaded) and whether this run has read the store.
    static inline std::optional<nlohmann::json> dic;
    static inline bool isLoad = false;

    static void save();
    static void deleteAll();
    // In memory only; save() makes it last.
    static void deleteKey(const std::string& key);
    // A key holds a value when it is present with a value other than none (null).
    static bool hasKey(const std::string& key);

    static double getFloat(const std::string& key, double defaultValue = 0);
    static double getFloat1(const std::string& key) { return getFloat(key); }
    static std::int32_t getInt(const std::string& key, std::int32_t defaultValue = 0);
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static bool getBoolean(const std::string& key, bool defaultValue = false);
    static bool getBoolean1(const std::string& key) { return getBoolean(key); }
    static nlohmann::json getObject(const std::string& key, const nlohmann::json& defaultValue = nullptr);
    static nlohmann::json getObject1(const std::string& key) { return getObject(key); }

    static void setFloat(const std::string& key, double value);
    static void setInt(const std::string& key, std::int32_t value);
    static void setString(const std::string& key, const std::string& value);
    static void setBoolean(const std::string& key, bool value);
    // A null value clears the key.
    static void setObject(const std::string& key, const nlohmann::json& value);

    // Forgets what was read (tests; the next use reads the store again).
    static void reset();

private:
    static void load();
    static const nlohmann::json* value(const std::string& key);
};
