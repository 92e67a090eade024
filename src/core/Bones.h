#pragma once
// The skeleton factories of the game, one per embedded skeleton data set, built once at start-up.
// Armatures are built from them by name: captions from `text`, bosses from the set their
// `bossFactory` names, foes from `foes`, players and their sub-weapon from `players`, and each
// character's bomb from its own factory.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/armature/ArmatureFactory.h"

class Bones {
public:
    static inline pf::ArmatureFactory text;
    static inline pf::ArmatureFactory bosses1;
    static inline pf::ArmatureFactory bosses2;
    static inline pf::ArmatureFactory bosses3;
    static inline pf::ArmatureFactory bosses4;
    static inline pf::ArmatureFactory foes;
    static inline pf::ArmatureFactory players;
    static inline pf::ArmatureFactory brodinBomb;
    static inline pf::ArmatureFactory imriBomb;
    static inline pf::ArmatureFactory zelvBomb;
    static inline pf::ArmatureFactory kestorBomb;
    static inline pf::ArmatureFactory tumbBomb;
    static inline pf::ArmatureFactory dryBomb;
    static inline pf::ArmatureFactory bunnyBomb;
    static inline pf::ArmatureFactory selvineBomb;

    // Builds the fifteen factories in order, each with the armature texture scale, from its data set.
    // A data set that cannot be read leaves its factory empty (armatures then come as visible
    // stand-ins) and is recorded in `errors`; start-up goes on.
    static void init();

    // The factory whose field name is given ("bosses1" .. "bosses4" for bosses), or null.
    static pf::ArmatureFactory* getFactory(std::string_view fieldName);

    // Field names and factories in the order init builds them.
    static const std::array<std::pair<const char*, pf::ArmatureFactory*>, 15>& factories();

    static inline std::vector<std::string> errors;

    // Empties every factory (tests).
    static void reset();

private:
    // Data sets, relative to the data folder.
    static constexpr const char* TEXT = "skeletons/text.json";
    static constexpr const char* BOSS1 = "skeletons/bosses1.json";
    static constexpr const char* BOSS2 = "skeletons/bosses2.json";
    static constexpr const char* BOSS3 = "skeletons/bosses3.json";
    static constexpr const char* BOSS4 = "skeletons/bosses4.json";
    static constexpr const char* FOES = "skeletons/foes.json";
    static constexpr const char* PLAYERS = "skeletons/players.json";
    static constexpr const char* BRODIN_BOMB = "skeletons/brodinBomb.json";
    static constexpr const char* IMRI_BOMB = "skeletons/imriBomb.json";
    static constexpr const char* ZELV_BOMB = "skeletons/zelvBomb.json";
    static constexpr const char* KESTOR_BOMB = "skeletons/kestorBomb.json";
    static constexpr const char* TUMBIX_BOMB = "skeletons/tumbBomb.json";
    static constexpr const char* DRY_BOMB = "skeletons/dryBomb.json";
    static constexpr const char* BUNNY_BOMB = "skeletons/bunnyBomb.json";
    static constexpr const char* SELVINE_BOMB = "skeletons/selvineBomb.json";
};
