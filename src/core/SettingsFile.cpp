/*
 * Loads a JSON settings object lazily and looks up text values in it. The first data() call runs
 * read() and keeps the outcome, even an empty object, so later lookups skip the disk until
 * reload(). Unusable input becomes an empty object, which makes text() return its fallback.
 */
#include "core/SettingsFile.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/storage/JsonText.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Notices.h"

namespace {

// The file is a few lines of settings; anything larger is not ours.
constexpr std::streamsize MAX_BYTES = 256 * 1024;

std::optional<nlohmann::json>& cached() {
    static std::optional<nlohmann::json> data;
    return data;
}

nlohmann::json read() {
    const auto dir = pf::LocalStore::baseDir();
    if (dir.empty()) return nlohmann::json::object();
    std::error_code ec;
    const auto path = dir / SettingsFile::FILE_NAME;
    if (!std::filesystem::exists(path, ec)) return nlohmann::json::object();
    std::ifstream in(path, std::ios::binary);
    // One byte beyond the limit is requested so an oversized file shows itself: 262145 bytes fail
    // the size test below, 262144 pass.
    std::string text(std::size_t(MAX_BYTES) + 1, '\0');
    in.read(text.data(), MAX_BYTES + 1);
    text.resize(std::size_t(in.gcount()));
    nlohmann::json tree;
    if (in.bad() || !std::filesystem::is_regular_file(path, ec) || text.size() > std::size_t(MAX_BYTES))
        tree = nlohmann::json::value_t::discarded;
    else
        tree = pf::JsonText::read(text).value_or(nlohmann::json::value_t::discarded);
    if (tree.is_discarded() || !tree.is_object()) {
        pf::Notices::post("The settings file " + path.string() + " cannot be read; the default settings apply.");
        return nlohmann::json::object();
    }
    return tree;
}

} // namespace

const nlohmann::json& SettingsFile::data() {
    if (!cached()) cached() = read();
    return *cached();
}

std::string SettingsFile::text(const std::string& path, const std::string& fallback) {
    const nlohmann::json* at = &data();
    std::stringstream keys(path);
    // "links.vespinGames" steps into "links", then to its member; an empty path yields no keys and
    // ends at the root object, giving the fallback.
    for (std::string key; std::getline(keys, key, '.');) {
        if (!at->is_object()) return fallback;
        auto it = at->find(key);
        if (it == at->end()) return fallback;
        at = &*it;
    }
    return at->is_string() ? at->get<std::string>() : fallback;
}

// References obtained from data() dangle after this; the next lookup reads the file.
void SettingsFile::reload() {
    cached().reset();
}
