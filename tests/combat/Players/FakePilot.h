/*
 * Lets a character's weapon rules run without the game: the rules are a template argument, called
 * with this object as their player, and what they ask for lands in plain fields that a test reads
 * back. A test sets inputs and gauges, then calls the rules directly or through frame(), which
 * also moves the shots and settles cooldowns and gauges. Behaviours attached to a shot come back
 * through Rules::run and Rules::hook, and may fire more shots meanwhile. Shots and foes are
 * therefore kept in deques, where adding at the end leaves references to existing elements valid.
 */
#pragma once
// A stand-in for the firing player and its field: records every shot, sound, glide, effect and bomb step a
// character's weapon rules ask for, and moves its shots the way the level does (age, motion, behaviour).
#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <string>
#include <vector>

#include "combat/Players/Arms.h"

// A foe with a score of 0 is passed over by nearestFoe() but still takes damage. Damage merely
// adds up: hurting a foe does not set dead.
struct FakeFoe {
    double x = 400, y = 100;
    double radius = 20;
    bool dead = false;
    int score = 10;
    bool onScreen = true;
    double damage = 0; // taken in all
};

struct FakeShot {
    Fire fired;
    double px = 0, py = 0;
    double speedX = 0, speedY = 0;
    double age = 0, age2 = 0;
    // stepShots() skips a killed shot altogether, while one that is dead but not killed stops
    // moving yet still ages and runs its behaviour.
    bool dead = false, killed = false;
    bool pulsate = true;
    int tempNum = 0;
    FakeFoe* targetFoe = nullptr;
    std::vector<Glide> glides;
    double x() const { return px; }
    double y() const { return py; }
    bool is(std::string_view type) const { return fired.type == type; }
};

struct FakeEffect {
    std::string kind; // "pulse", "ring", "origin"
    std::string graphic;
    double x = 0, y = 0, scale = 0, time = 0;
};

template <class Rules, class State> struct FakePilot : State {
    using Shot = FakeShot;
    using ShotRef = FakeShot*;
    using FoeRef = FakeFoe*;

    // Player fields the rules read and write.
    double px_ = 400, py_ = 500;
    double mainCharge = 0, subCharge = 0, cooldown = 0, cooldown2 = 0;
    bool swordOn = false;
    int subType = 0;
    bool movingLeft = false, movingRight = false;
    bool dead = false;
    // Scales motion, ageing, cooldowns and gauge gain alike: with 2, one frame() counts as two
    // steps.
    double stepUnit = 1;
    double mainGain = 0, subGain = 0; // charge per step the base adds after the frame

    // Inputs.
    bool mainHeld = false, subHeld = false, bombPressed = false, stronger = false;
    int subConsumed = 0;

    // What happened.
    std::deque<FakeShot> shots;
    std::deque<FakeFoe> foes;
    std::vector<int> sounds;
    std::vector<FakeEffect> effects;
    std::vector<std::string> bombLog;
    std::vector<double> hurtAll;
    bool bombRunning = false;
    double bombScale = 0, bombX0 = 0, bombY0 = 0;
    // Below zero means no emitter is running, so moveEmitter() does nothing until startEmitter()
    // has set a position.
    double emitterX = -1;
    double originX_ = 0, originY_ = 0;

    double px() const { return px_; }
    double py() const { return py_; }
    double step() const { return stepUnit; }
    bool mainDown() const { return mainHeld; }
    bool subDown() const { return subHeld; }
    // Taking the sub input clears it until it is pressed again (keyboard key state and touch toggle alike).
    void consumeSub() {
        ++subConsumed;
        subHeld = false;
    }

    void setShotOrigin(double x, double y) {
        originX_ = x;
        originY_ = y;
    }
    double shotOriginX() const { return originX_; }
    double shotOriginY() const { return originY_; }

    FakeShot& fire(const Fire& f) {
        // angleToFoe() measures from this origin, so firing changes later aim angles unless the
        // origin is set again.
        setShotOrigin(f.x, f.y);
        FakeShot& s = shots.emplace_back();
        s.fired = f;
        s.px = f.x;
        s.py = f.y;
        // Angles are in degrees with y growing downward, so -90 is straight up: speed 20 at -90
        // gives a speedX of about 0 and a speedY of -20. Changing fired.angle afterwards does not
        // turn the shot.
        s.speedX = std::cos(f.angle * std::numbers::pi / 180) * f.speed;
        s.speedY = std::sin(f.angle * std::numbers::pi / 180) * f.speed;
        return s;
    }
    void playSound(int id, int = 1) { sounds.push_back(id); }
    // Glides are recorded, not played, so px and py stay as they are. The second one counts only
    // if its time is above zero.
    void glide(FakeShot& s, const Glide& a, const Glide& b = {}) {
        s.glides.push_back(a);
        if (b.time > 0) s.glides.push_back(b);
    }
    void riseTempNum(FakeShot& s, double to, double time, std::string_view ease) {
        s.glides.push_back({.time = time, .ease = ease, .moveX = false, .moveY = false, .y = to});
    }
    void place(FakeShot& s, double x, double y) {
        s.px = x;
        s.py = y;
    }
    void keepShotInside(FakeShot& s) { arms::keepInside(s.px, s.py); }
    double param(const FakeShot& s, int i) const { return s.fired.params[i]; }
    void pulse(double x, double y, std::string_view g, double scale) {
        // Adds an "origin" entry ahead of the "pulse" one, so each pulse leaves two effects.
        setBulletOrigin(x, y);
        effects.push_back({"pulse", std::string(g), x, y, scale, 0});
    }
    void ring(const FakeShot& s, std::string_view g, double scale, double time) {
        effects.push_back({"ring", std::string(g), s.px, s.py, scale, time});
    }
    void setBulletOrigin(double x, double y) { effects.push_back({"origin", "", x, y, 0, 0}); }

    void shotHit(FakeShot& s) {
        s.pulsate = false;
        if (s.fired.hook) Rules::hook(s.fired.hook, s, *this);
        if (s.fired.dontHit) {
            // The touch does not kill such a shot. The huge age carries its behaviour past any
            // shorter wait, and the behaviour has to drop the shot itself.
            s.age = 99999;
            if (s.fired.course) Rules::run(s.fired.course, s, *this);
            return;
        }
        s.dead = s.killed = true;
    }
    void dropShot(FakeShot& s) { s.dead = s.killed = true; }
    // A reference to a killed shot reads as null, so the rules may hold one across frames.
    FakeShot* live(FakeShot* r) const { return r && !r->killed ? r : nullptr; }
    FakeShot* ref(FakeShot& s) const { return &s; }
    bool same(FakeShot* r, const FakeShot& s) const { return live(r) == &s; }

    FakeFoe& addFoe(double x, double y, double radius = 20) {
        FakeFoe& f = foes.emplace_back();
        f.x = x;
        f.y = y;
        f.radius = radius;
        return f;
    }
    // Squared distances are enough for ranking. On a tie the foe added first wins, and the result
    // is null when no foe qualifies.
    FakeFoe* nearestFoe(double x, double y) {
        FakeFoe* best = nullptr;
        double bd = 0;
        for (FakeFoe& f : foes) {
            if (f.dead || f.score <= 0 || !f.onScreen) continue;
            const double d = (f.x - x) * (f.x - x) + (f.y - y) * (f.y - y);
            if (!best || d < bd) best = &f, bd = d;
        }
        return best;
    }
    bool alive(const FakeFoe* f) const { return f && !f->dead; }
    bool foeDead(const FakeFoe* f) const { return f && f->dead; }
    // Unlike alive() and foeDead(), the position and angle getters read f unchecked, so it must
    // not be null.
    double foeX(const FakeFoe* f) const { return f->x; }
    double foeY(const FakeFoe* f) const { return f->y; }
    double angleToFoe(const FakeFoe* f) const {
        return std::atan2(f->y - originY_, f->x - originX_) * 180 / std::numbers::pi;
    }

    bool bombReady() const { return bombPressed && !bombRunning; }
    void bombSequence(const BombStart& b) {
        // Tests read this log by index, so the order matters: clear, make, use, init, then shake.
        bombLog.push_back("clear " + num(b.clearSteps));
        bombLog.push_back("make " + std::string(Rules::BOMB_GRAPHIC) + " " +
                          std::string(Rules::BOMB_FACTORY));
        bombLog.push_back("use " + num(b.armorSteps));
        bombScale = b.scale;
        bombX0 = b.x;
        bombY0 = b.y;
        // Nothing in this struct clears the flag again, so bombReady() stays false until a caller
        // resets it.
        bombRunning = true;
        bombPressed = false;
        bombLog.push_back(b.chained ? "init chained" : "init");
        if (b.startSound) playSound(b.startSound, 0);
        shake(3);
    }
    void startBurst(double x, double y) { bombLog.push_back("burst " + num(x) + " " + num(y)); }
    bool hasBomb() const { return bombRunning; }
    void moveBomb(double x, double y) {
        bombX0 = x;
        bombY0 = y;
    }
    void moveEmitter(double x) {
        if (emitterX >= 0) emitterX = x;
    }
    void startEmitter(double x, double, double) { emitterX = x; }
    void shake(int n) { bombLog.push_back("shake " + std::to_string(n)); }
    void particleBurst(double x, double y, double = 0.5) {
        bombLog.push_back("particles " + num(x) + " " + num(y));
    }
    bool strongerBombs() const { return stronger; }
    void hurtAllFoes(double d) {
        hurtAll.push_back(d);
        for (FakeFoe& f : foes)
            if (!f.dead && f.onScreen) f.damage += d;
    }
    void hurtFoesInRect(double l, double t, double w, double h, double d) {
        for (FakeFoe& f : foes)
            if (!f.dead && f.onScreen && arms::squareOverlapsRect(f.x, f.y, f.radius, l, t, w, h))
                f.damage += d;
    }

    // One level frame for the shots: age, motion while alive, then the behaviour.
    void stepShots() {
        // The count is taken before the loop, so shots fired by a behaviour during this step first
        // age and move on the next one.
        const std::size_t n = shots.size();
        for (std::size_t i = 0; i < n; ++i) {
            FakeShot& s = shots[i];
            if (s.killed) continue;
            s.age += stepUnit;
            if (!s.dead) {
                s.px += s.speedX * stepUnit;
                s.py += s.speedY * stepUnit;
            }
            if (s.fired.course) Rules::run(s.fired.course, s, *this);
        }
    }
    // A frame of the player: gauges and cooldowns as the base runs them, then the character's shoot.
    void frame() {
        // Shots fired here already age and move once in the same frame. Cooldowns drop afterwards
        // and may go below zero: one set to 4 here reaches 0 after four frames at stepUnit 1, in
        // time for the fifth shoot. Charge gained below is likewise first usable next frame.
        Rules::shoot(*this);
        stepShots();
        cooldown -= stepUnit;
        cooldown2 -= stepUnit;
        mainCharge = std::min(100.0, mainCharge + mainGain * stepUnit);
        subCharge = std::min(100.0, subCharge + subGain * stepUnit);
    }

    // Includes killed shots, unlike liveCount(), in the order they were fired.
    std::vector<FakeShot*> shotsOf(std::string_view type) {
        std::vector<FakeShot*> r;
        for (FakeShot& s : shots)
            if (s.is(type)) r.push_back(&s);
        return r;
    }
    std::size_t liveCount(std::string_view type) {
        std::size_t n = 0;
        for (FakeShot& s : shots)
            if (s.is(type) && !s.killed) ++n;
        return n;
    }
    void clearRecords() {
        // Shot pointers held by the test or by State dangle after this. Foes, hurtAll, gauges and
        // the bomb state are kept.
        shots.clear();
        sounds.clear();
        effects.clear();
        bombLog.clear();
    }

    static std::string num(double v) {
        // std::to_string gives six decimals, so 120 becomes "120.000000", then "120." once the
        // zeros go, and finally "120".
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
};
