/*
 * Holds one program-wide map from name to foe-building function. Registrars fill it through add
 * before the game asks for anything. find is the plain lookup, get turns its null into an
 * exception, and spawn and require both rest on get, so an unknown name fails alike in each.
 */
#include "combat/FoeKinds.h"

#include "combat/Foe.h"

#include <map>

namespace {

// The transparent comparator std::less<> lets find look up a string_view directly, without
// building a std::string for each query.
std::map<std::string, FoeKind, std::less<>>& registry() {
    static std::map<std::string, FoeKind, std::less<>>
        kinds; // built on first use: registrars run in any order
    return kinds;
}

std::string describe(std::string_view name) {
    std::string text = "foe kind \"" + std::string(name) + "\" is not registered";
    text += " (a kind registers itself with TORVASSE2_FOE_KIND(" + std::string(name) +
            "); in its own .cpp); registered kinds:";
    const auto& kinds = registry();
    if (kinds.empty()) text += " none";
    for (const auto& [known, kind] : kinds)
        text += " " + known;
    return text;
}

} // namespace

UnknownFoeKind::UnknownFoeKind(std::string_view name) : std::runtime_error(describe(name)), name_(name) {}

void FoeKinds::add(std::string_view name, FoeKind kind) {
    auto& kinds = registry();
    auto it = kinds.find(name);
    if (it == kinds.end()) {
        kinds.emplace(std::string(name), kind);
        return;
    }
    // The same function under the same name passes quietly. Another one throws, and during static
    // initialisation nothing can catch that, so the program ends there.
    if (it->second != kind)
        throw std::logic_error("foe kind \"" + std::string(name) + "\" is registered twice, for two classes");
}

FoeKind FoeKinds::find(std::string_view name) {
    const auto& kinds = registry();
    auto it = kinds.find(name);
    return it == kinds.end() ? nullptr : it->second;
}

FoeKind FoeKinds::get(std::string_view name) {
    // A null kind stored under a name counts as unregistered here.
    if (FoeKind kind = find(name)) return kind;
    throw UnknownFoeKind(name);
}

Foe* FoeKinds::spawn(std::string_view name, SpawnParams params) {
    return get(name)(std::move(params));
}

void FoeKinds::require(const std::vector<std::string_view>& names) {
    for (std::string_view name : names)
        get(name);
}

std::vector<std::string> FoeKinds::names() {
    std::vector<std::string> out;
    for (const auto& [name, kind] : registry())
        out.push_back(name);
    return out;
}
