#pragma once
// Named local stores (shared objects): a JSON object per name, kept as <name>.json in the per-user data
// folder. A store that cannot be read is set aside under a dated name, never overwritten, and the game
// goes on with an empty store and a notice. The first store opened locks the folder; a second copy of the
// program finds it locked, reads the stores but never writes them, and is told so.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace pf {

class LocalStore {
public:
    // The store of that name, read on first use and the same object afterwards. A name outside
    // [A-Za-z0-9_.-] gives a store that lives in memory only.
    static LocalStore& get(const std::string& name);

    // The stored object (always a JSON object).
    nlohmann::json& data() { return data_; }
    const nlohmann::json& data() const { return data_; }

    // Writes the store atomically, as compact JSON. False when it could not be written; the data stays in
    // memory and the last written file stays as it was. The first failure tells the player that progress is
    // not being saved; after a write succeeds again, the next failure tells again. In a window that does
    // not own the folder every flush is refused, and one that carries a change tells the player again.
    bool flush();

    // Moves the file aside under a dated name (the caller found its content unusable), empties the store and
    // tells the player why. Without a file it only empties the store.
    void setAside(const std::string& why);

    // Keeps a copy of the file as it was read under a dated name (the caller found some fields unusable and
    // goes on with the rest) and tells the player why. The copy is made once per store: later calls only
    // tell. When no copy can be made, the file is never written over in this session.
    void keepAside(const std::string& why);

    // A field nested deeper than this is left out on reading (the original is kept aside), so that no
    // value can make writing the store recurse without bound.
    static constexpr int maxDepth = 64;
    // Top-level fields whose change alone is not worth telling the player about (a running counter).
    void setQuietKeys(std::vector<std::string> keys) { quietKeys_ = std::move(keys); }

    // The fields left out on reading because they were nested too deeply.
    const std::vector<std::string>& droppedFields() const { return dropped_; }

    const std::string& name() const { return name_; }
    std::filesystem::path file() const;

    // The folder the stores live in: SDL's per-user folder unless set (tests point it at a temporary one).
    static void setBaseDir(std::filesystem::path dir);
    static std::filesystem::path baseDir();
    // Forgets every opened store and lets go of the folder, so the next get locks it and reads the file
    // again (tests).
    static void closeAll();
    // Called just before the rename of every flush; returning false stops the write there (tests).
    static inline std::function<bool()> beforeRename;

    explicit LocalStore(std::string name);

private:
    void read();

    std::string name_;
    nlohmann::json data_ = nlohmann::json::object();
    bool persistent_ = true;
    bool failing_ = false; // the last flush failed and the player was told
    std::vector<std::string> dropped_;
    std::filesystem::path keptAs_; // the copy keepAside made, once
    std::string busyNotice_;       // another window owns the folder: what the player is told
    nlohmann::json refused_;       // the content last read or refused while the folder is not ours
    std::vector<std::string> quietKeys_;
};

} // namespace pf
