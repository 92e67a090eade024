/*
 * Keeps one list that pairs each skeleton factory with its name; start-up loading, lookup by name
 * and the reset all walk that list. Loading and resetting assign into the static factories in
 * place, so a pointer handed out by the lookup stays valid across both, although the data behind
 * it changes.
 */
#include "core/Bones.h"

#include <cstdio>

#include "core/Graphics.h"
#include "platform/system/DataDir.h"

const std::array<std::pair<const char*, pf::ArmatureFactory*>, 15>& Bones::factories() {
    static const std::array<std::pair<const char*, pf::ArmatureFactory*>, 15> list = {{
        {"text", &text},           {"bosses1", &bosses1},       {"bosses2", &bosses2},   {"bosses3", &bosses3},
        {"bosses4", &bosses4},     {"foes", &foes},             {"players", &players},   {"brodinBomb", &brodinBomb},
        {"imriBomb", &imriBomb},   {"zelvBomb", &zelvBomb},     {"kestorBomb", &kestorBomb},
        {"tumbBomb", &tumbBomb},   {"dryBomb", &dryBomb},       {"bunnyBomb", &bunnyBomb},
        {"selvineBomb", &selvineBomb},
    }};
    return list;
}

void Bones::init() {
    const char* sets[15] = {TEXT,       BOSS1,    BOSS2,      BOSS3,       BOSS4,    FOES,      PLAYERS, BRODIN_BOMB,
                            IMRI_BOMB,  ZELV_BOMB, KESTOR_BOMB, TUMBIX_BOMB, DRY_BOMB, BUNNY_BOMB, SELVINE_BOMB};
    // Read once: a later change of the scale does not reach factories already built.
    const float scale = float(Graphics::scaleConstant);
    // Factories and paths are matched by position alone: index 1 pairs "bosses1" with BOSS1. A
    // factory inserted into one array needs its path at the same index of the other, or every
    // later factory loads the wrong set.
    for (size_t i = 0; i < factories().size(); ++i) {
        pf::ArmatureFactory& factory = *factories()[i].second;
        factory = pf::ArmatureFactory();
        factory.setTextureScale(scale);
        try {
            factory.loadData(pf::dataDir() + "/" + sets[i]);
        } catch (const pf::SkeletonDataError& e) {
            errors.emplace_back(e.what());
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
}

pf::ArmatureFactory* Bones::getFactory(std::string_view fieldName) {
    for (const auto& [name, factory] : factories())
        if (fieldName == name) return factory;
    return nullptr;
}

void Bones::reset() {
    for (const auto& entry : factories()) *entry.second = pf::ArmatureFactory();
    errors.clear();
}
