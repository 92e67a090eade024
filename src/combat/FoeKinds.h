#pragma once
// Foe kinds as values, and the registry from class name to kind.
//
// A FoeKind builds one foe of its class from a spawn record (through Foe::spawn, so the level's foe layer
// owns it; null when the level refuses it). `kindOf<Slime>` is the kind of class Slime: a wave spawner or
// a level script that names the class this way is checked by the compiler. Where a kind is named by a
// string (survival's templates, tests, tools), the registry answers: every kind registers itself with one
// line in its own .cpp,
//
//     TORVASSE2_FOE_KIND(Slime);
//
// and FoeKinds::get("Slime") finds it. A name nobody registered is an error (UnknownFoeKind, whose message
// names the missing kind and the registered ones), never an empty wave; a name registered twice for two
// different classes stops the program at start-up. The registrations live in the kinds' own files, so two
// engineers adding two kinds touch no common line; the core library is linked whole (CMakeLists.txt), so
// a kind that nothing else refers to still registers.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "combat/SpawnParams.h"

class Foe;

using FoeKind = Foe* (*)(SpawnParams);

// Foe::spawn<K>(std::move(params)), as a FoeKind (defined in combat/Foe.h).
template <class K> Foe* spawnKind(SpawnParams params);
template <class K> inline constexpr FoeKind kindOf = &spawnKind<K>;

class UnknownFoeKind : public std::runtime_error {
public:
    explicit UnknownFoeKind(std::string_view name);
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

class FoeKinds {
public:
    // Registers `kind` under `name`. Registering the same kind again is harmless; another kind under a
    // taken name throws std::logic_error (at start-up, where the registrars run).
    static void add(std::string_view name, FoeKind kind);
    // The kind registered under `name`, or null.
    static FoeKind find(std::string_view name);
    // The kind registered under `name`; throws UnknownFoeKind when there is none.
    static FoeKind get(std::string_view name);
    // Builds one foe of the named kind (get(name)(params)): null only when the level refuses it.
    static Foe* spawn(std::string_view name, SpawnParams params = {});
    // Throws UnknownFoeKind for the first of `names` that is not registered (a table of names checks
    // itself once, when it is first used).
    static void require(const std::vector<std::string_view>& names);
    // Every registered name, sorted.
    static std::vector<std::string> names();

    // What the registration line makes: a file-level object whose construction registers the kind.
    struct Registrar {
        Registrar(std::string_view name, FoeKind kind) { add(name, kind); }
    };
};

#define TORVASSE2_FOE_KIND_CONCAT2(a, b) a##b
#define TORVASSE2_FOE_KIND_CONCAT(a, b) TORVASSE2_FOE_KIND_CONCAT2(a, b)
// Registers class `Class` under its own name. One line at file level in the kind's .cpp.
#define TORVASSE2_FOE_KIND(Class) TORVASSE2_FOE_KIND_AS(Class, #Class)
// Registers class `Class` under `name` (a kind called by another name).
#define TORVASSE2_FOE_KIND_AS(Class, name)                                                                   \
    static const ::FoeKinds::Registrar TORVASSE2_FOE_KIND_CONCAT(torvasse2FoeKind_, __COUNTER__) {           \
        name, ::kindOf<Class>                                                                                \
    }
