/*
 * Drives the screen-wide effects: particle bursts, the shake of the field, and the red flashes and
 * glows. A burst takes its position and timing from static fields that callers set beforehand,
 * while its particles move on a shared clock fed by the scene's frame listener. The shake is a
 * single stored amplitude that update applies and shrinks step by step. Flashes and glows are
 * display objects handed to a layer and removed by their own tweens on gameJuggler3, so without a
 * level or that juggler they do nothing.
 */
#include "core/Effects.h"

#include <cstdio>
#include <string>

#include "combat/Player.h"
#include "core/Entity.h"
#include "core/FieldLog.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/HUD.h"
#include "core/Background.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "platform/display/Filter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GpuScene.h"
#include "platform/system/DataDir.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/WeakRef.h"

const EffectColor Effects::GREEN{0.5f, 1, 0.5f, 0};
const EffectColor Effects::ORANGE{0.7f, 0.4f, 0.3f, 0};
const EffectColor Effects::YELLOW{1, 1, 0.3f, 0};
const EffectColor Effects::YELLOW_GREEN{0.4f, 0.8f, 0.2f, 0};
const EffectColor Effects::RED{1, 0.2f, 0.2f, 0};
const EffectColor Effects::FIERY{1, 0.3f, 0.1f, 0};
const EffectColor Effects::PURPLE{0.7f, 0.4f, 0.9f, 0};
const EffectColor Effects::BLUE{0.3f, 0.3f, 1, 0};
const EffectColor Effects::PINK{0.8f, 0.2f, 0.4f, 0};
const EffectColor Effects::WHITE{1, 1, 1, 0};
const EffectColor Effects::SANDY{1, 0.6f, 0.5f, 0};

namespace {

constexpr double PI = 3.14159265358979323846;

} // namespace

pf::ParticleConfig Effects::readConfig(const std::string& file, pf::ParticleConfig standIn) {
    try {
        return pf::ParticleConfig::load(pf::dataDir() + "/particles/" + file);
    } catch (const std::exception& e) {
        // An asset fault: the game goes on with the stand-in, and the maintainer learns which file and why.
        std::fprintf(stderr, "torvasse2: a particle configuration cannot be used, a plain one stands in: %s\n",
                     e.what());
        return standIn;
    }
}

void Effects::init() {
    initialised = true;
    brightFilter = std::make_shared<pf::ColorMatrixFilter>();
    brightFilter->adjustBrightness(0.8f);
    brightFilterLess = std::make_shared<pf::ColorMatrixFilter>();
    brightFilterLess->adjustBrightness(0.5f);
    // The filters are rebuilt on each call, but the listener is added once per scene: a second one
    // on the same scene would advance the particle clock twice per frame. Without a renderer no
    // listener is added.
    if (!Main::renderer || listenedScene_ == Main::renderer.get()) return;
    listenedScene_ = Main::renderer.get();
    // The scene's own clock: a level frame's time while a level runs, else one frame at the set rate.
    frameListener_ = Main::renderer->addFrameListener([] {
        // The max keeps a frame rate of 0 from dividing by zero; at a rate of 60 the step outside
        // a level is 1/60 second.
        const double step = Level::instance ? Level::passedTime : 1.0 / std::max(1, Options::frameRate);
        particleClock.advanceTime(step);
    });
}

// The file is read on the first call only, and the reference stays valid until the program ends.
// If reading fails, the default configuration is kept for the whole run.
const pf::ParticleConfig& Effects::fireConfig() {
    static const pf::ParticleConfig config = readConfig("FireConfig.pex", {});
    return config;
}

const pf::ParticleConfig& Effects::chargeConfig() {
    static const pf::ParticleConfig config = readConfig("ChargeConfig.pex", {});
    return config;
}

uint64_t Effects::nextParticleSeed() {
    return seed_++;
}

pf::ParticleSystem& Effects::createParticle(pf::ParticleSystem& system, int count, double size,
                                            const EffectColor* color, double, bool spin,
                                            const ParticleRecord& record) {
    pf::ParticleConfig& c = system.config();
    if (spin) c.startRotationVariance = c.endRotationVariance = float(PI);
    system.setPosition(0, 0);
    system.setEmitterPosition(float(originX), float(originY));
    // Size stretches the lifespan as well as the particles: with setLifeTime 0.5 and size 0.75 a
    // particle lives 0.375 seconds.
    c.lifespan = float(setLifeTime * size);
    if (color) {
        // The constants carry alpha 0; the fade in and out stays the configuration's.
        for (pf::ParticleColor* to : {&c.startColor, &c.endColor}) {
            to->r = color->red;
            to->g = color->green;
            to->b = color->blue;
        }
    }
    c.endSize = 1;
    // Speed and start size are computed from the values saved in the record, not from the
    // configuration, because this method overwrites the configuration at each burst. Scaling the
    // current values instead would compound from burst to burst.
    c.startSize = float(size * record.osize);
    c.speed = float(size * record.ospeed);
    if (Level* level = Level::instance; level && level->particleLayer) level->particleLayer->addChild(system);
    system.setCapacity(count > 0 ? count : 0);
    // The emission time is used up here and the next two values move along: from the initial
    // fields the first burst emits for 0.3 seconds, the second for 0.1, and later ones for 0.3
    // unless a caller sets the fields again.
    system.start(emitTime);
    emitTime = setEmitTime;
    setEmitTime = 0.3;
    return system;
}

void Effects::screenShake(double amplitude) {
    if (FieldLog::listener) FieldLog::listener->screenShaken(amplitude);
    shake_ = amplitude;
}

void Effects::update() {
    if (shake_ == 0) return;
    Level* level = Level::instance;
    if (level) {
        level->setY(float(shake_));
        // The HUD gets the opposite offset to cancel the field's movement, so both must be set
        // from the same amplitude, before it changes below.
        if (level->hud) level->hud->setY(float(-shake_));
    }
    // The sign flips every frame and the size shrinks by 5% per step.
    shake_ *= -1 + 0.05 * Level::inbetweenTime;
    // Below one pixel the shake ends and both positions are put back exactly. With inbetweenTime
    // 1, an amplitude of 10 goes to -9.5, then 9.025, and ends after 45 steps.
    if (shake_ > -1 && shake_ < 1) {
        shake_ = 0;
        if (level) {
            level->setPosition(0, 0);
            if (level->hud) level->hud->setY(0);
        }
    }
}

void Effects::redFlash(double time) {
    Level* level = Level::instance;
    if (!level || !level->bg || !Game::gameJuggler3) return;
    auto flash = std::make_unique<pf::Quad>(900, 700, 0xFF0000);
    flash->setPosition(-50, -50);
    // The raw pointer is taken before ownership moves to the background; the tween uses it to fade
    // the quad and to remove it at the end.
    pf::Quad* seen = flash.get();
    level->bg->addChild(std::move(flash)); // on top of the scrolling art, below every field layer
    Game::gameJuggler3->tween(*seen, time).to("alpha", 0).onComplete([seen] { seen->removeFromParent(true); });
}

namespace {

// A "DamageGlow" image centred on a point of the top layer; null without a level.
pf::Image* addGlow(float x, float y, float scale, float alpha) {
    Level* level = Level::instance;
    if (!level || !level->topLayer || !Game::gameJuggler3) return nullptr;
    auto glow = std::make_unique<pf::Image>(Graphics::getTextureFromAtlas("DamageGlow"));
    // The pivot is centred so that the later scale tweens grow or shrink the glow around the
    // player's position rather than from a corner.
    Graphics::centerPivot(*glow);
    glow->setScale(scale);
    glow->setPosition(x, y);
    glow->setAlpha(alpha);
    pf::Image* seen = glow.get();
    level->topLayer->addChild(std::move(glow));
    return seen;
}

} // namespace

void Effects::redTint(pf::DisplayObject& player, double scale) {
    // The position is read once, so this glow stays where the player was when it started, unlike
    // the one in redTint2.
    pf::Image* glow = addGlow(player.x(), player.y(), 0.2f, 0.99f);
    if (!glow) return;
    Game::gameJuggler3->tween(*glow, 1.3)
        .to("scaleX", float(scale))
        .to("scaleY", float(scale))
        .to("alpha", 0)
        .transition(pf::Transitions::EASE_OUT)
        .onComplete([glow] { glow->removeFromParent(true); });
}

void Effects::redTint2(Player& player, double time, double scale) {
    pf::Image* glow = addGlow(player.x(), player.y(), float(scale), 0.1f);
    if (!glow) return;
    // The player may be torn down while the glow runs: follow it only while it is there.
    pf::WeakRef<Player> who(&player);
    Game::gameJuggler3->tween(*glow, time)
        .to("scaleX", 0)
        .to("scaleY", 0)
        .to("alpha", 1)
        .transition(pf::Transitions::EASE_OUT)
        .onUpdate([glow, who] {
            // Checked on every tween update, before the position is read: a player that is gone or
            // no longer has redActive set ends the glow, and the return keeps the lines below from
            // touching the removed image.
            if (!who || !who->redActive) {
                // Out of the window early: the glow goes at once (its tween with it).
                glow->removeFromParent(true);
                return;
            }
            glow->setPosition(who->x(), who->y());
        })
        .onComplete([glow] { glow->removeFromParent(true); });
}
