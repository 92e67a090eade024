// The characters' armature, bomb and costume names against the skeleton data the game loads: a name
// the data does not have would leave a character without its look or its bomb without its strike.
#include <gtest/gtest.h>

#include "combat/Players/DryTumbixRules.h"
#include "combat/Players/FakePilot.h"
#include "combat/Players/ImriRules.h"
#include "combat/Players/KestorRules.h"
#include "combat/Players/SelvineRules.h"
#include "combat/Players/TumbixRules.h"
#include "combat/Players/ZelviaRules.h"
#include "combat/Players/ZerivErazaRules.h"
#include "core/Bones.h"

namespace {

// Wing and feather bones of these characters share one costume picture for both sides.
bool sharesSides(std::string_view graphic) {
    return graphic == "!Players/PlayerZelv" || graphic == "!Players/PlayerSelvine" ||
           graphic == "!Players/PlayerZerivEraza";
}

std::string costumePart(std::string_view graphic, std::string_view part) {
    if (sharesSides(graphic)) {
        if (part == "RightWing" || part == "LeftWing") return "Wing";
        if (part == "RightFeather" || part == "LeftFeather") return "Feather";
    }
    return std::string(part);
}

template <class Rules, class State> void checkCharacter() {
    SCOPED_TRACE(std::string(Rules::GRAPHIC));
    ASSERT_TRUE(Bones::players.hasArmature(Rules::GRAPHIC));
    const pf::SkeletonData* players = Bones::players.data();
    const pf::ArmatureData& look = players->armatures.find(Rules::GRAPHIC)->second;
    for (std::string_view part : Rules::SKIN_PARTS) {
        EXPECT_GE(look.findBone(part), 0) << part;
        for (int k = 1; k <= 4; ++k) {
            const std::string name =
                std::string(Rules::SKIN_PATH) + costumePart(Rules::GRAPHIC, part) + std::to_string(k);
            EXPECT_NE(Bones::players.getTextureDisplay(name), nullptr) << name;
        }
    }

    pf::ArmatureFactory* factory = Bones::getFactory(Rules::BOMB_FACTORY);
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(factory->hasArmature(Rules::BOMB_GRAPHIC));
    const pf::AnimationData* in =
        factory->data()->armatures.find(Rules::BOMB_GRAPHIC)->second.findAnimation("in");
    ASSERT_NE(in, nullptr);
    EXPECT_FALSE(in->loop); // the bomb ends, so its completion frees the player for the next one

    // Playing the bomb's events in order must reach its strike.
    FakePilot<Rules, State> p;
    p.addFoe(400, 300);
    for (const pf::FrameEventData& e : in->events)
        Rules::bombFrameEvent(p, e.label);
    if constexpr (requires { p.bombOn; }) {
        // The beam bomb: its rays fly and its beam is switched off again by the end.
        EXPECT_FALSE(p.shots.empty());
        EXPECT_FALSE(p.bombOn);
    } else {
        EXPECT_FALSE(p.hurtAll.empty());
        EXPECT_GT(p.foes[0].damage, 0);
        EXPECT_FALSE(p.shots.empty());
    }
}

TEST(CharacterData, ArmaturesCostumesAndBombEventsExist) {
    Bones::init();
    checkCharacter<TumbixRules, TumbixState>();
    checkCharacter<DryTumbixRules, DryTumbixState<FakeFoe*>>();
    checkCharacter<ZelviaRules, ZelviaState<FakeShot*>>();
    checkCharacter<KestorRules, KestorState>();
    checkCharacter<ImriRules, ImriState<FakeFoe*, FakeShot*>>();
    checkCharacter<ZerivErazaRules, ZerivErazaState<FakeFoe*>>();
    checkCharacter<SelvineRules, SelvineState>();
}

TEST(CharacterData, KestorBeamRunsBetweenItsEvents) {
    Bones::init();
    const pf::AnimationData* in =
        Bones::kestorBomb.data()->armatures.find(KestorRules::BOMB_GRAPHIC)->second.findAnimation("in");
    ASSERT_NE(in, nullptr);
    FakePilot<KestorRules, KestorState> p;
    p.bombSequence({});
    FakeFoe& foe = p.addFoe(400, 200);
    bool beamSeen = false;
    for (const pf::FrameEventData& e : in->events) {
        KestorRules::bombFrameEvent(p, e.label);
        KestorRules::updateBomb(p);
        beamSeen = beamSeen || p.bombOn;
    }
    EXPECT_TRUE(beamSeen);
    EXPECT_GT(foe.damage, 0);
}

} // namespace
