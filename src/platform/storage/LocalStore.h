#pragma once
// Named local stores (shared objects): a JSON object per name, kept as <name>.json in the per-user data
// folder. A store that cannot be read is set aside under a dated name, never overwritten, and the game
// goes on with an empty store and a notice.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace pf {

class LocalStore {
public:
    // The store of that name, read on first use and the same object afterwards. A name outside
    // [A-Za-z0-9_.-] gives a store that lives in memory only.
    static LocalStore& get(const std::string& name);

    // The stored object (always a JSON object).
    nlohmann::json& data() { return data_; }
    const nlohmann::json& data() const { return data_; }

    // Writes the store atomically. False when it could not be written; the data stays in memory.
    bool flush();

    // Moves the file aside under a dated name (the caller found its content unusable), empties the store and
    // tells the player why. Without a file it only empties the store.
    void setAside(const std::string& why);

    const std::string& name() const { return name_; }
    std::filesystem::path file() const;

    // The folder the stores live in: SDL's per-user folder unless set (tests point it at a temporary one).
    static void setBaseDir(std::filesystem::path dir);
    static std::filesystem::path baseDir();
    // Forgets every opened store, so the next get reads the file again (tests).
    static void closeAll();
    // Called just before the rename of every flush; returning false stops the write there (tests).
    static inline std::function<bool()> beforeRename;

    explicit LocalStore(std::string name);

private:
    void read();

    std::string name_;
    nlohmann::json data_ = nlohmann::json::object();
    bool persistent_ = true;
};

} // namespace pf
