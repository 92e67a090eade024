// Every sound id the foe kinds, bosses, players, items and menus play is voiced by the family of the event
// it is played for (an id played for two events by either of them). An id missing from the event lists
// sounds as a foe's volley; this walks the kind registry, so a kind added later cannot slip through.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "combat/FoeFixture.h"
#include "combat/FoeKinds.h"
#include "combat/Players/BrodinWeapons.h"
#include "combat/Players/DryTumbixRules.h"
#include "combat/Players/FakePilot.h"
#include "combat/Players/ImriRules.h"
#include "combat/Players/KestorRules.h"
#include "combat/Players/SelvineRules.h"
#include "combat/Players/TumbixRules.h"
#include "combat/Players/ZelviaRules.h"
#include "combat/Players/ZerivErazaRules.h"
#include "core/Bones.h"
#include "menus/BaseMenu.h"
#include "menus/MainMenu.h"
#include "menus/PlayerMenu.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundSynth.h"
#include "platform/system/Random.h"

namespace {

using Kind = pf::SoundSynth::Kind;

const char* nameOf(Kind k) {
    switch (k) {
    case Kind::Graze: return "graze";
    case Kind::PickUp: return "pick-up";
    case Kind::PlayerHit: return "player hit";
    case Kind::PlayerShot: return "player shot";
    case Kind::Bomb: return "bomb";
    case Kind::FoeHit: return "foe hit";
    case Kind::FoeDeath: return "foe death";
    case Kind::FoeAttack: return "foe volley";
    case Kind::MenuConfirm: return "menu confirm";
    case Kind::MenuCancel: return "menu cancel";
    case Kind::MenuCursor: return "menu cursor";
    case Kind::Chime: return "chime";
    }
    return "?";
}

// The ids played, each with the events it is played for and who plays it.
struct Played {
    std::map<int, std::set<Kind>> events;
    std::map<int, std::set<std::string>> by;
    void add(int id, Kind event, const std::string& who) {
        if (id == 0) return;
        events[id].insert(event);
        by[id].insert(who);
    }
};

// A foe's sound fields as its constructor sets them: hits (and a boss's hurt at a phase change) and deaths.
using Fields = std::array<int, 6>;
Fields fieldsOf(const Foe& foe) {
    const auto* boss = dynamic_cast<const Boss*>(&foe);
    return {foe.hitSound, foe.hitSound2, boss ? boss->hurtSound : 0, boss ? boss->hurtSound2 : 0, foe.dieSound,
            foe.dieSound2};
}

// A character's weapon and bomb rules run on a stand-in pilot: every sound of its shots, then of its bomb.
template <class Rules, class State> void playCharacter(Played& played) {
    const std::string who(Rules::GRAPHIC);
    for (bool sword : {false, true})
        for (int sub = 0; sub < 3; ++sub) {
            FakePilot<Rules, State> p;
            p.addFoe(400, 200);
            p.swordOn = sword;
            p.subType = sub;
            p.mainGain = p.subGain = 5;
            p.mainHeld = true;
            for (int f = 0; f < 200; ++f) p.frame();
            p.mainHeld = false;
            for (int f = 0; f < 200; ++f) {
                p.subHeld = true;
                p.frame();
            }
            for (int id : p.sounds) played.add(id, Kind::PlayerShot, who + " shots");
        }
    FakePilot<Rules, State> p;
    p.addFoe(400, 300);
    p.bombPressed = true;
    Rules::bomb(p);
    pf::ArmatureFactory* factory = Bones::getFactory(Rules::BOMB_FACTORY);
    ASSERT_NE(factory, nullptr) << who;
    const pf::AnimationData* in =
        factory->data()->armatures.find(Rules::BOMB_GRAPHIC)->second.findAnimation("in");
    ASSERT_NE(in, nullptr) << who;
    for (const pf::FrameEventData& e : in->events) Rules::bombFrameEvent(p, e.label);
    for (int id : p.sounds) played.add(id, Kind::Bomb, who + " bomb");
}

class SoundEventsTest : public FoeTest {};

TEST_F(SoundEventsTest, EverySoundIdIsVoicedByTheEventItIsPlayedFor) {
    Played played;
    // Every registered kind, boss or not. Some pick their sounds as they are made: a kind whose fields
    // differ between seeds is made many more times, so every pick shows.
    for (const std::string& name : FoeKinds::names()) {
        std::set<Fields> seen;
        for (uint64_t seed = 1; seed <= (seen.size() > 1 ? 80u : 4u); ++seed) {
            pf::Random::seed(seed);
            Formations::setManual(400, 200);
            Foe* foe = FoeKinds::spawn(name);
            if (!foe) continue;
            const Fields f = fieldsOf(*foe);
            seen.insert(f);
            for (int k = 0; k < 4; ++k) played.add(f[size_t(k)], Kind::FoeHit, name);
            for (int k = 4; k < 6; ++k) played.add(f[size_t(k)], Kind::FoeDeath, name);
            foe->kill();
        }
    }
    EXPECT_GT(played.events.size(), 100u); // the registry was walked

    for (const ItemType* t : {&Item::COPPER_COIN, &Item::SILVER_COIN, &Item::GOLD_COIN, &Item::RUPEE_GREEN,
                              &Item::RUPEE_BLUE, &Item::DIAMOND, &Item::HEART, &Item::BOMB, &Item::SWORD,
                              &Item::SHIELD, &Item::STAR})
        played.add(t->sound, Kind::PickUp, std::string(t->name));

    played.add(BaseMenu::SOUND_CONFIRM, Kind::MenuConfirm, "menus");
    played.add(BaseMenu::SOUND_CANCEL, Kind::MenuCancel, "menus");
    played.add(PlayerMenu::SOUND_LEAVE, Kind::MenuCancel, "player menu");
    played.add(BaseMenu::SOUND_COUNTER, Kind::MenuCursor, "menus");
    played.add(BaseMenu::SOUND_SLIDER, Kind::MenuCursor, "menus");
    played.add(PlayerMenu::SOUND_STEP, Kind::MenuCursor, "player menu");
    played.add(MainMenu::SOUND_JOIN, Kind::Chime, "main menu");

    Bones::init();
    playCharacter<TumbixRules, TumbixState>(played);
    playCharacter<DryTumbixRules, DryTumbixState<FakeFoe*>>(played);
    playCharacter<ZelviaRules, ZelviaState<FakeShot*>>(played);
    playCharacter<KestorRules, KestorState>(played);
    playCharacter<ImriRules, ImriState<FakeFoe*, FakeShot*>>(played);
    playCharacter<ZerivErazaRules, ZerivErazaState<FakeFoe*>>(played);
    playCharacter<SelvineRules, SelvineState>(played);
    for (double charge : {6.0, 30.0, 100.0})
        for (bool sword : {false, true}) {
            played.add(BrodinWeapons::mainVolley(charge, sword, 1, 400, 500).sound, Kind::PlayerShot, "Brodin");
            played.add(BrodinWeapons::holySwords(charge, 1, 400, 500).sound, Kind::PlayerShot, "Brodin");
            played.add(BrodinWeapons::aimedSabre(charge, -90, 0, 1, 400, 500).sound, Kind::PlayerShot, "Brodin");
        }

    for (const auto& [id, events] : played.events) {
        if (id < pf::SoundBank::FIRST_ID || id > pf::SoundBank::LAST_ID) continue; // outside the bank: silent
        const Kind voiced = pf::SoundSynth::kindOf(id);
        if (events.count(voiced)) continue;
        std::string as, who;
        for (Kind e : events) as += std::string(as.empty() ? "" : ", ") + nameOf(e);
        for (const std::string& w : played.by[id]) who += " " + w;
        ADD_FAILURE() << "id " << id << " is played for " << as << " (by" << who << ") but voiced as a "
                      << nameOf(voiced);
    }
}

} // namespace
