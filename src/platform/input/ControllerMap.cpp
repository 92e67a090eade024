/*
 * Reads a JSON table of controller mappings and finds the one for a device. Parsing goes from
 * platforms to their controllers to the raw axes and buttons, resolving SDL's names to array
 * indexes and control names to targets, and stops at the first fault with a message. Finding
 * compares the system strings and then the device name against the stored patterns, in file order.
 * A parse discards the previous table, even if it fails.
 */
#include "platform/input/ControllerMap.h"

#include <SDL.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"
#include "platform/storage/JsonText.h"

namespace pf {

namespace {

using nlohmann::json;

// Takes one target or a list, so a raw control can drive several named ones. After a bad entry the
// rest of a list is skipped, though targets already read stay in out; the caller drops them by
// returning before the table is stored. An empty list is accepted and adds nothing.
bool readTargets(const json& v, std::vector<ControlTarget>& out, std::string& error, const std::string& where) {
    auto one = [&](const json& e) {
        ControlTarget t{};
        std::string name;
        if (e.is_string()) {
            name = e.get<std::string>();
        } else if (e.is_object() && e.contains("control") && e["control"].is_string()) {
            name = e["control"].get<std::string>();
            if (e.contains("invert")) {
                if (!e["invert"].is_boolean()) return false;
                t.invert = e["invert"].get<bool>();
            }
        } else {
            return false;
        }
        auto c = controlFromName(name);
        if (!c) return false;
        t.control = *c;
        out.push_back(t);
        return true;
    };
    bool ok = true;
    if (v.is_array()) {
        for (const auto& e : v) ok = ok && one(e);
    } else {
        ok = one(v);
    }
    if (!ok) error = where + ": expected a control name, an object with \"control\", or a list of them";
    return ok;
}

std::string lower(std::string s) {
    // tolower is defined only for unsigned char values and EOF, so a negative char has to be cast
    // first.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// On a mismatch the last '*' swallows one more character and matching restarts behind it. For
// "a*b" on "axbyb", the first b matches but the pattern ends at y, so the star grows to cover
// "xby" and the final b matches.
bool globMatch(const char* p, const char* t) {
    // Iterative '*' matching with one backtrack point.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*t) {
        if (*p == '*') {
            star = p++;
            resume = t;
        } else if (*p == *t) {
            ++p;
            ++t;
        } else if (star) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*') ++p;
    return *p == 0;
}

} // namespace

bool ControllerMap::matches(const std::string& pattern, const std::string& text) {
    std::string p = lower(pattern), t = lower(text);
    return globMatch(p.c_str(), t.c_str());
}

bool ControllerMap::parse(const std::string& text, std::string& error) {
    platforms_.clear();
    std::string why;
    // A failed read becomes a discarded value, which the next test picks up.
    json root = JsonText::read(text, &why).value_or(json::value_t::discarded);
    if (root.is_discarded()) {
        error = "not valid JSON (" + why + ")";
        return false;
    }
    if (!root.is_object() || !root.contains("platforms") || !root["platforms"].is_array()) {
        error = "the mapping table needs an object with a \"platforms\" list";
        return false;
    }
    // Filled on the side and moved in only at the end, so a fault midway never leaves half a
    // table.
    std::vector<Platform> platforms;
    for (const auto& p : root["platforms"]) {
        if (!p.is_object() || !p.contains("controllers") || !p["controllers"].is_array()) {
            error = "every platform needs a \"controllers\" list";
            return false;
        }
        Platform platform;
        // Each filter starts as "*", which matches any text, so a platform may leave out the ones
        // that do not matter.
        for (auto [key, field] : {std::pair{"manufacturer", &platform.manufacturer}, std::pair{"os", &platform.os},
                                  std::pair{"version", &platform.version}}) {
            *field = "*";
            if (p.contains(key)) {
                if (!p[key].is_string()) {
                    error = std::string("platform \"") + key + "\" must be a string";
                    return false;
                }
                *field = p[key].get<std::string>();
            }
        }
        for (const auto& c : p["controllers"]) {
            if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
                error = "every controller needs a \"name\" pattern";
                return false;
            }
            ControllerMapping m;
            m.namePattern = c["name"].get<std::string>();
            for (auto [section, isAxis] : {std::pair{"axes", true}, std::pair{"buttons", false}}) {
                if (!c.contains(section)) continue;
                if (!c[section].is_object()) {
                    error = m.namePattern + ": \"" + section + "\" must be an object";
                    return false;
                }
                for (auto& [raw, targets] : c[section].items()) {
                    // SDL's lookups return -1 for a name they do not know; the limit also keeps
                    // out an index past the end of the arrays.
                    int index = isAxis ? static_cast<int>(SDL_GameControllerGetAxisFromString(raw.c_str()))
                                       : static_cast<int>(SDL_GameControllerGetButtonFromString(raw.c_str()));
                    int limit = isAxis ? static_cast<int>(m.axes.size()) : static_cast<int>(m.buttons.size());
                    if (index < 0 || index >= limit) {
                        error = m.namePattern + ": unknown raw control \"" + raw + "\"";
                        return false;
                    }
                    auto& slot = isAxis ? m.axes[static_cast<size_t>(index)] : m.buttons[static_cast<size_t>(index)];
                    if (!readTargets(targets, slot, error, m.namePattern + " " + raw)) return false;
                }
            }
            platform.controllers.push_back(std::move(m));
        }
        platforms.push_back(std::move(platform));
    }
    platforms_ = std::move(platforms);
    return true;
}

bool ControllerMap::load(const std::filesystem::path& file, std::string& error) {
    auto text = readWholeFile(file, 1u << 20);
    if (!text) {
        error = file.string() + ": cannot be read";
        return false;
    }
    if (parse(*text, error)) return true;
    error = file.string() + ": " + error;
    return false;
}

const ControllerMapping* ControllerMap::find(const std::string& manufacturer, const std::string& os,
                                             const std::string& version, const std::string& deviceName) const {
    for (const auto& p : platforms_) {
        // A platform that matches without listing the device does not end the search; later ones
        // still get their turn, and the first fit wins. The returned pointer is into platforms_
        // and dies with the next parse.
        if (!matches(p.manufacturer, manufacturer) || !matches(p.os, os) || !matches(p.version, version)) continue;
        for (const auto& c : p.controllers)
            if (matches(c.namePattern, deviceName)) return &c;
    }
    return nullptr;
}

} // namespace pf
