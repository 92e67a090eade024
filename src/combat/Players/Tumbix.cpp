/*
 * Configures the player from roster row 4 and runs the bomb as a series of bursts. startBurst()
 * builds and shows an armature whose frame labels go to TumbixRules, and whose completion retires
 * it and asks moreBomb() what follows.
 */
#include "combat/Players/Tumbix.h"

#include "combat/Players/Roster.h"
#include "core/Effects.h"

#include "core/Bones.h"
#include "core/Graphics.h"
#include "core/Level.h"
#include "core/Options.h"

Tumbix::Tumbix(int slotNo) {
    Roster::apply(*this, 4); // armature, speed and charge rates from the roster table
    bombGraphic = std::string(TumbixRules::BOMB_GRAPHIC);
    particle = ParticleRecord{"TumbStarMedium", 220, 1.5, 0.5, &Effects::WHITE, true};
    gxo = 0;
    gyo = 40;
    SkinParts.assign(TumbixRules::SKIN_PARTS.begin(), TumbixRules::SKIN_PARTS.end());
    SkinPath = std::string(TumbixRules::SKIN_PATH);
    init(slotNo);
}

void Tumbix::shoot() {
    // Bursts retired since the last call are released here, outside their own event handlers.
    spentBursts_.clear();
    TumbixRules::shoot(*this);
}

void Tumbix::startBurst(double x, double y) {
    Level* level = Level::instance;
    bomb = Bones::tumbBomb.buildArmature(bombGraphic);
    if (!bomb) return;
    bomb->setScale(float(0.45 * Graphics::scaleConstant));
    bomb->setPosition(float(x), float(y));
    bombActive = true;
    if (level) {
        // Just below the HUD.
        const int at = level->hud ? level->getChildIndex(*level->hud) : -1;
        if (at >= 0)
            level->addChildAt(*bomb, at);
        else
            level->addChild(*bomb);
    }
    bomb->addEventListener(pf::ArmatureEventType::Frame, *this, [this](const pf::ArmatureEvent& e) {
        TumbixRules::bombFrameEvent(*this, e.name);
    });
    bomb->addEventListener(pf::ArmatureEventType::Complete, *this, [this](const pf::ArmatureEvent&) {
        if (!Options::noClearScreen && Level::instance) Level::instance->bombFlag = true;
        bomb->removeFromParent();
        // The finished armature is still running this listener, so it is kept alive here rather
        // than destroyed when a new burst takes over bomb. moreBomb() comes last so that the reset
        // cannot undo what it starts.
        spentBursts_.push_back(std::move(bomb));
        bombActive = false;
        TumbixRules::moreBomb(*this);
    });
    bomb->play("in");
}
