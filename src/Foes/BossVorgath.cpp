/*
 * Runs a boss fight of twelve attack patterns in which the boss's own shots are mixed with shots
 * from tentacles it spawns. Each pattern method opens with setUp(), whose true result marks the
 * tick for spawning tentacles, queuing their moves and resetting counters; the code after that
 * block runs on that tick and on later ones. Several patterns hold back the boss's own fire until
 * looping() sees the loop animation. Shots leave from one shared bullet origin, so it must be
 * placed before firing and again after tentacles have fired. The short-named counters are shared
 * between patterns too, so a set-up must reset those whose old value would matter.
 */
#include "Foes/BossVorgath.h"

TORVASSE2_FOE_KIND(BossVorgath);

using kit::byDifficulty;
using kit::fire;
using kit::isHard;
using kit::isHell;
using kit::isNormal;

namespace {

constexpr std::string_view EASE = pf::Transitions::EASE_IN_OUT_2;

// Scales one draw from kit::random(), so every call moves the random sequence on and the order of
// calls decides which value goes where.
double rnd(double k) {
    return kit::random() * k;
}

// The five rays of the slow bullets of the aimed rings.
constexpr double FIVE_WAYS[] = {0, 72, 144, 216, 288};
// The seven rays of the colour bursts: none straight up.
constexpr double SEVEN_WAYS[] = {90, 135, 45, 0, 180, 225, 315};

} // namespace

BossVorgath::BossVorgath(SpawnParams params) {
    graphic = "!Armatures/!Bosses/Vorgath";
    radius = 215;
    collisionRadius = 190;
    initBoss();
    particle.texture = "RedOrbit";
    particle.max = 1800;
    particle.size = 1.6;
    particle.alpha = 1;
    particle.color = &Effects::RED;
    particle.spin = true;
    patternHP = 1600;
    score = 12000;
    dieSound = 13;
    dieSound2 = 299;
    hitSound = 20;
    hitSound2 = 24;
    hurtSound = 298;
    initY = 110;
    armX = -462;
    armY = -160;
    bossFactory = "bosses2";
    // Static, so the table is built once and shared by all instances; it holds only member
    // function pointers and no state of a single boss.
    static const auto table = patternTable<BossVorgath>(
        &BossVorgath::tentacleStreams, &BossVorgath::sweepingArms, &BossVorgath::fallingCore,
        &BossVorgath::thornPairs, &BossVorgath::purpleFountains, &BossVorgath::colourBursts,
        &BossVorgath::fireSpray, &BossVorgath::aimedRings, &BossVorgath::burstingGiants,
        &BossVorgath::markedBlasts, &BossVorgath::edgeRain, &BossVorgath::curvingCores);
    setPatterns(table);
    init(params);
    // A refused boss stops here, before it listens for frames or starts its idle animation.
    if (refused()) return;
    listenForFrames();
    if (armature) armature->play("idle3");
}

void BossVorgath::shoot(const FrameEvent& event) {
    static constexpr LabelEffect labels[] = {
        {"open1", 283, 0, 2}, {"open2", 284, 0, 4}, {"close", 283, 0, 3},
        {"eye1", 281},        {"eye2", 282},        {"shock", 13, 298, 10},
    };
    // The shock's burst sets no origin of its own: it goes off where the last burst was placed.
    if (labelEffects(event, labels) && event.name == "shock") createParticle();
}

void BossVorgath::deathBlast() {
    Bullet::setOrigin(x(), y());
    // Angle first, then speed, for each bullet.
    auto burst = [](const ProjectileType& type, int count, double base, double range) {
        for (int k = 0; k < count; ++k) {
            // The angle has its own statement because C++ leaves the order in which arguments are
            // evaluated open: two draws inside one fire() call could come in either order.
            const double angle = rnd(360);
            fire(type, angle, base + rnd(range));
        }
    };
    if (isHell()) burst(Bullets::redGiga, 20, 0.2, 3);
    if (isHell()) burst(Bullets::redHuge, 150, 0.4, 5);
    if (isHard()) burst(Bullets::redBall, 600, 0.6, 7);
    burst(Bullets::redDot, 700, 2, 8);
    burst(Bullets::redLong, 700, 2.5, 11);
    deathWave("FireWave", 3.8, 1.4);
    deathWave("FireWave", 2.2, 1);
    bulletWave("RedBall", 7);
    deathWave("Rainbow", 4.5, 4.5);
}

// Spawns a tentacle above the field at x0 and tweens it down to y0. The first tentacle of a set-up
// starts a new list, and the others pass false to join it. The result may be null; then() and
// swing() accept that, so a set-up can chain moves without checking.
BossVorgathTentacle* BossVorgath::spawnTentacle(double x0, double y0, double delay, double time, bool newList) {
    // Clearing comes before the refusal test, so the list is emptied even when no tentacle can be
    // made.
    if (newList) tentacles.clear();
    if (refused()) return nullptr;
    // The spawn below gets empty parameters, so the start position has to be in place before it.
    // At y -100 the tentacle begins out of sight and the tween brings it in.
    Formations::setManual(x0, -100);
    BossVorgathTentacle* tentacle = Foe::spawn<BossVorgathTentacle>(SpawnParams{});
    if (!tentacle) return nullptr;
    tentacles.emplace_back(tentacle);
    tentacle->setParentEntity(this);
    // Without a game clock no tween is added, and the tentacle stays where it was spawned.
    if (kit::gameClock()) {
        pf::TweenProps down{{"y", float(y0)}};
        down.transition = EASE;
        down.delay = delay;
        Tweens::plainTween(*tentacle, time, std::move(down));
    }
    return tentacle;
}

// Queues a single move. The set-up issues all moves at once, so their order comes only from
// `from`, the delay in seconds: a move that should follow another needs a delay no shorter than
// the other's delay plus its duration.
void BossVorgath::then(Foe* tentacle, std::string_view property, double to, double seconds, double from) {
    if (!tentacle || !kit::gameClock()) return;
    pf::TweenProps move{{property, float(to)}};
    move.transition = EASE;
    move.delay = from;
    Tweens::plainTween(*tentacle, seconds, std::move(move));
}

// Like then(), but the move runs back and forth instead of ending. It therefore has to be the last
// move queued for its property on that tentacle, as a later one would compete with it.
void BossVorgath::swing(Foe* tentacle, std::string_view property, double to, double seconds, double from) {
    if (!tentacle || !kit::gameClock()) return;
    pf::TweenProps move{{property, float(to)}};
    move.transition = EASE;
    move.delay = from;
    move.reverse = true;
    move.repeatCount = 0;
    Tweens::plainTween(*tentacle, seconds, std::move(move));
}

// Returns true only when initPattern() does, and the speed and lead-in animation are applied only
// then. On other ticks it just stores the time again and returns false, so the caller skips its
// set-up block.
bool BossVorgath::setUp(double time, int offset, double speed, std::string_view leadIn) {
    patternTime = time;
    if (!initPattern(offset)) return false;
    kit::waveSpeed(speed);
    if (armature) armature->play(leadIn);
    return true;
}

// False without an armature as well, so a boss with no armature never gets past the patterns' loop
// checks.
bool BossVorgath::looping(std::string_view loop) const {
    return armature && armature->currentAnimation() == loop;
}

// A bursting bullet throws its ring where it is and is gone; what it made stands even if the burst took
// its own slot, so its place and heading are read first.
void BossVorgath::boom(Bullet& b, BehaviorParams& list) {
    const double after = list.num(0);
    // The first behaviour parameter is the age at which the bullet bursts, and 0 means it never
    // does. The fire spray passes 180, so its clusters burst on the first call that finds their
    // age above 180.
    if (after == 0 || b.age <= after || b.dead) return;
    const double bx = b.x(), by = b.y();
    b.explodeAnimation();
    makeSound(248);
    // Dropping the behaviour keeps this bullet from bursting a second time.
    b.behavior = nullptr;
    Bullet::setOrigin(bx, by);
    b.bulletWave("TopazBig", 1.4);
    // Eight directions with three bullets each, 24 in all. The three share an angle and differ by
    // 0.1 in speed, so they leave together and slowly draw apart into a line.
    for (double k = 0; k < 360; k += 45) {
        fire(Bullets::orangeLong, k, 2.1);
        fire(Bullets::redLong, k, 2.2);
        fire(Bullets::purpleLong, k, 2.3);
    }
}

// Works like boom(), but also keeps the bullet's heading, because the spray at the end is centred
// on it.
void BossVorgath::boom2(Bullet& b, BehaviorParams& list) {
    const double after = list.num(0);
    if (after == 0 || b.age <= after || b.dead) return;
    const double bx = b.x(), by = b.y(), heading = b.angle;
    b.explodeAnimation();
    Bullet::setOrigin(bx, by);
    b.bulletWave("RedDot", 2.4);
    b.deathWave("YellowWave", 1.2, 1);
    makeSound(253);
    b.behavior = nullptr;
    // Eighteen directions of three bullets make 54, and the spray below adds 24, so one giant
    // turns into 78 bullets. With the smallest step in burstingGiants(), 40 degrees, nine giants
    // burst into 702 on about the same tick; keep that in mind when changing either number.
    for (double k = 0; k < 360; k += 20) {
        fire(Bullets::redGlow, k, 2.3);
        fire(Bullets::orangeDot, k, 2.4);
        fire(Bullets::yellowDot, k, 2.5);
    }
    // The spray covers 100 degrees to each side of the old heading, so it carries on roughly the
    // way the giant was flying.
    for (int n = 0; n < 24; ++n) {
        const double angle = heading - 100 + rnd(200);
        fire(Bullets::yellowRing, angle, 3.8 + rnd(1));
    }
}

// ---- the twelve patterns ----

// Streams from the two tentacles (Hard and Heavenly), and spokes from the boss whose spin speeds up.
void BossVorgath::tentacleStreams() {
    if (setUp(26, 0, 1.3, "idle1")) {
        BossVorgathTentacle* left = spawnTentacle(100, 200);
        then(left, "y", 120, 1.5, 1.5);
        swing(left, "x", 330, 2.5, 1.5);
        BossVorgathTentacle* right = spawnTentacle(700, 200, 0, 1.5, false);
        then(right, "y", 120, 1.5, 1.5);
        swing(right, "x", 470, 2.5, 1.5);
        sendToBack();
        a = 0;
        b = 0;
        p = 0;
        c = 0;
        // The step between spokes in degrees: 120 gives three spokes, 72 gives five.
        s = byDifficulty(120, 72, 72);
    }
    c += 1;
    // c counts calls since the set-up and holds the tentacles' fire at first, while they are still
    // coming down.
    if (c > 30 && p % 3 == 0) {
        eachTentacle(115, [this](const PartRef&) {
            if (isHard()) {
                bulletWave("OrangeBall", 1.6);
                const double angle = 87 + rnd(6);
                fire(Bullets::orangeBallGlow, angle, 10 + rnd(3));
            }
            if (isHell()) {
                const double angle = 87 + rnd(6);
                fire(Bullets::orangeDot, angle, 9 + rnd(3));
            }
        });
    }
    if (!looping("idle12")) return;
    // b grows by 0.2 with each volley, so the spin itself gains speed: with volleys three ticks
    // apart, a stands at 0, 0.6, 1.8 and 3.6 degrees for the first four.
    a += b;
    // The tentacles have just fired from their own places, so the origin must return to the boss
    // before its spokes.
    Bullet::setOrigin(x(), y());
    if (p % 3 == 0) {
        makeSound(252);
        bulletWave("RedBall", 1.2);
        b += 0.2;
        for (double k = 0; k < 360; k += s) {
            fire(Bullets::redLong, k + a, 2.8);
            fire(Bullets::orangeLong, k - 1.2 * a, 3.3);
            if (isHell()) fire(Bullets::redBall, k + 1.5 * a, 2.5);
        }
    }
}

// Two arms that sweep one way and the other, each sweep longer than the last.
void BossVorgath::sweepingArms() {
    if (setUp(27, -50, 1.05, "idle1")) {
        BossVorgathTentacle* left = spawnTentacle(100, 250);
        then(left, "y", 160, 1.5, 1.5);
        swing(left, "x", 270, 1.5, 1.5);
        BossVorgathTentacle* right = spawnTentacle(700, 250, 0, 1.5, false);
        then(right, "y", 160, 1.5, 1.5);
        swing(right, "x", 530, 1.5, 1.5);
        sendToBack();
        a = 0;
        b = 10;
        p = 0;
        t = 5;
        c = 0;
    }
    if (!looping("idle12")) return;
    // The extra 0.253 makes the two directions unequal, 10.253 degrees a tick one way and 9.747
    // the other, so a sweep back does not retrace the angles of the sweep before.
    a += b + 0.253;
    // This count sits behind the loop check, so here the tentacles' wait of 30 runs from the start
    // of the loop and not from the set-up.
    c += 1;
    if (c > 30 && p % 2 == 0) {
        eachTentacle(115, [this](const PartRef&) {
            if (isHard()) bulletWave("YellowBall", 1.2);
            // Heavenly is tested first so that its scattered shot replaces the straight one
            // instead of joining it.
            if (isHell()) {
                const double angle = 80 + rnd(20);
                fire(Bullets::yellowRing, angle, 6 + rnd(3));
            } else if (isHard()) {
                fire(Bullets::yellowRing, 90, 6 + rnd(3));
            }
        });
    }
    Bullet::setOrigin(x(), y());
    if (isHard() || p % 2 == 0) {
        for (double k : {0.0, 180.0}) {
            if (isHell()) fire(Bullets::redLong, k + a, 1.8);
            if (isNormal() || isHell()) fire(Bullets::redDot, k + a + 5, 1.8);
            fire(Bullets::orangeDot, k + a + 90, 2.8);
            fire(Bullets::orangeLong, k + a + 95, 2.8);
        }
    }
    if (p % 3 == 0) {
        makeSound(252);
        bulletWave("RedBall", 1.2);
    }
    // Each flip restarts p and adds 5 to t, so after the first flip the sweeps last 10, 15, 20
    // ticks and so on. The restart is also why the wait above needs its own counter c.
    if (p % t == 0) {
        b = -b;
        p = 0;
        t += 5;
    }
}

// Columns from four tentacles, and a falling core aimed at the nearest player with fireballs round it.
void BossVorgath::fallingCore() {
    if (setUp(27, -50, 1.3, "idle2")) {
        swing(spawnTentacle(100, 150), "x", 300, 2, 3.5);
        swing(spawnTentacle(700, 150, 0, 1.5, false), "x", 500, 2, 1.5);
        swing(spawnTentacle(50, 200, 0, 1.5, false), "x", 120, 2, 3.5);
        swing(spawnTentacle(750, 200, 0, 1.5, false), "x", 680, 2, 1.5);
        sendToBack();
        glide("y", y() - 100, 1.5, EASE);
        p = 0;
        c = 0;
        period = byDifficulty(45, 40, 30);
        // Number of scattered pairs round each falling core; the lowest setting gives 0, so the
        // loop below does not run at all.
        t = byDifficulty(0, 4, 8);
    }
    c += 1;
    const bool columns = p % 5 == 0 && c > 30;
    if (columns) makeSound(255);
    if (columns) {
        eachTentacle(55, [this](const PartRef&) {
            bulletWave("RedBall", 2.4);
            fire(Bullets::redHuge, 90, 6);
            if (isHell()) {
                fire(Bullets::redWeb, 95, 6.5);
                fire(Bullets::redWeb, 85, 6.5);
            }
            for (double angle : {-90.0, -120.0, -60.0})
                fire(Bullets::redBall, angle, 4);
        });
    }
    if (!looping("idle22")) return;
    if (p % period != 0) return;
    makeSound(253);
    Bullet::setOrigin(x(), y() + 200);
    bulletWave("RedBall", 2.7);
    kit::shake(3);
    a = getAngleToPlayer();
    // Each shot is drawn within 20 degrees either side of the aim. The gravity numbers are the
    // sideways pull, the downward pull and a cap, as in edgeRain(), so these shots curve down
    // whatever their first angle.
    for (int n = 0; n < t; ++n) {
        double angle = a - 20 + rnd(40);
        fire(Bullets::redDot, angle, 0.8 + rnd(2), Bullets::gravity, {0, 0.04, 5.4});
        angle = a - 20 + rnd(40);
        fire(Bullets::redBall, angle, 1.3 + rnd(1.5), Bullets::gravity, {0, 0.05, 5.7});
    }
    Bullet& carrier = fire(Bullets::orangeGiga, a, 3, Bullets::gravity, {0, 0.06, 6});
    // fire() hands back a reference even when the bullet is inert, so that has to be tested before
    // core keeps it or the wave is added.
    core = carrier.inert() ? nullptr : &carrier;
    if (!carrier.inert()) carrier.deathWave("YellowWave", 1.7, 1);
    // Eighteen fireballs 20 degrees apart. The loop uses the shared member s and leaves it at 360,
    // so a pattern that reads s as a step must set it in its own set-up.
    for (s = 0; s < 360; s += 20)
        kit::orbiter(carrier, Bullets::fireball, s, 1, {50, 1, double(s), 1});
}

// Thorn pairs from four rising and falling tentacles, turning as they go.
void BossVorgath::thornPairs() {
    if (setUp(26, -150, 1.08, "idle3")) {
        swing(spawnTentacle(75, 450), "y", 200, 3, 1.5);
        swing(spawnTentacle(150, 150, 0, 1.5, false), "y", 400, 3, 1.5);
        swing(spawnTentacle(725, 450, 0, 1.5, false), "y", 200, 3, 1.5);
        swing(spawnTentacle(650, 150, 0, 1.5, false), "y", 400, 3, 1.5);
        sendToBack();
        glide("y", y() - 100, 1.5, EASE);
        p = 0;
        c = 0;
        t = byDifficulty(4, 5, 5);
    }
    // a is not reset in this set-up, so the first pair starts from whatever angle was left. It
    // turns on every call, also during the wait, which puts shots five ticks apart 9.225 degrees
    // from each other.
    a += 1.845;
    c += 1;
    if (p % t == 0 && c > 30) makeSound(252);
    if (c > 30 && p % 5 == 0) {
        eachTentacle(55, [this](const PartRef&) {
            bulletWave("RedBall2", 1.6);
            fire(Bullets::redThorn, a, 2.3);
            fire(Bullets::redShuriken, a, 2.24);
            if (isHard()) {
                fire(Bullets::redThorn, 180 + a, 2.3);
                fire(Bullets::redShuriken, 180 + a, 2.24);
            }
            if (isHell()) {
                fire(Bullets::purpleDot, -a, 1.2);
                fire(Bullets::purpleDot, 180 - a, 1.2);
            }
        });
    }
}

// Two tentacles sweeping side to side, each a fountain of purple with red shots beside it.
void BossVorgath::purpleFountains() {
    if (setUp(27, -300, 1, "idle3")) {
        // Each move runs on from where the one before ended.
        BossVorgathTentacle* left = spawnTentacle(100, 200, 0, 1);
        // The delays join up: this move starts at 1.2 and lasts 0.8, ending at 2, where the next
        // one starts; that one lasts 2 and ends at 4, where the swing takes over. Change one
        // duration and the later delays must follow.
        then(left, "x", 300, 0.8, 1.2);
        then(left, "x", 600, 2, 2);
        swing(left, "x", 0, 3, 4);
        BossVorgathTentacle* right = spawnTentacle(700, 200, 0, 1, false);
        then(right, "x", 500, 0.8, 1.2);
        then(right, "x", 800, 2, 2);
        swing(right, "x", 200, 3, 4);
        sendToBack();
        p = 0;
        c = 0;
    }
    c += 1;
    if (p % 5 == 0) makeSound(255);
    if (c > 30 && p % 5 == 0) {
        eachTentacle(55, [this](const PartRef& tentacle) {
            bulletWave("PurpleBall", 2);
            fire(Bullets::purpleBall, 90, 5);
            if (isHell()) fire(Bullets::redWeb, rnd(360), 1);
            for (double angle : {-80.0, -90.0, -100.0})
                fire(Bullets::purpleLong, angle, 2);
            if (isHard())
                for (double angle : {-60.0, -120.0, -70.0, -110.0})
                    fire(Bullets::redLong, angle, 2);
            if (isHell())
                for (double angle : {-40.0, -140.0, -50.0, -130.0})
                    fire(Bullets::orangeLong, angle, 2);
            // These side shots move the origin inside the callback, so they have to come after the
            // shots from the middle. The 55 matches the depth given to eachTentacle().
            for (double side : {-33.0, 33.0}) {
                Bullet::setOrigin(tentacle.x() + side, tentacle.y() + 55);
                bulletWave("RedBall", 1.1);
                if (isHard()) fire(Bullets::redBall, 90, 6);
            }
        });
    }
}

// Seven tentacles on restless paths, bursting together in a colour that moves on after each burst.
void BossVorgath::colourBursts() {
    if (setUp(26, -100, 1.03, "idle3")) {
        for (int n = 0; n < 7; ++n) {
            const double x0 = 100 + 100 * n;
            const double entry = 0.5 + rnd(1);
            const double entryY = 200 + rnd(50);
            BossVorgathTentacle* tentacle = spawnTentacle(x0, entryY, 0, entry, n == 0);
            const double top = 50 + rnd(50);
            swing(tentacle, "y", top, 0.5 + rnd(1), entry);
            // One h times both sideways moves: the first takes h / 2 to reach the left end, and
            // the swing starts just then with full sweeps of h. The vertical swing likewise waits
            // for `entry`, when the descent ends.
            const double h = 0.5 + rnd(1);
            then(tentacle, "x", x0 - 25 - rnd(50), h / 2, 0);
            swing(tentacle, "x", x0 + 25 + rnd(50), h, h / 2);
        }
        sendToBack();
        glide("y", y() - 50, 1.5, EASE);
        p = 0;
        c = 0;
        bullets = {{&Bullets::redThorn, &Bullets::redWeb, "RedBall2"},
                   {&Bullets::orangeThorn, &Bullets::yellowShuriken, "OrangeBall"},
                   {&Bullets::yellowThorn, &Bullets::yellowWeb, "YellowBall"},
                   {&Bullets::orangeThorn, &Bullets::yellowShuriken, "OrangeBall"}};
        // Index into the four sets above; the wrap at 4 below must match their number. Orange
        // stands in the list twice, so the colours run red, orange, yellow, orange and round
        // again.
        d = 2;
        period = byDifficulty(100, 60, 40);
    }
    c += 1;
    // The colour moves on at remainder 20, after the firing window has closed at 15, so one burst
    // never mixes two sets.
    if (p % period == 20) {
        d += 1;
        if (d == 4) d = 0;
    }
    // The periods 100, 60 and 40 are all multiples of 4, so each window holds four volleys, at
    // remainders 0, 4, 8 and 12.
    if (p % period <= 15 && p % 4 == 0 && c > 60) {
        kit::playSound(246);
        const ColourSet& set = bullets[std::size_t(int(d))];
        eachTentacle(55, [this, &set](const PartRef&) {
            bulletWave(set.flash, 1.4);
            for (double angle : SEVEN_WAYS)
                fire(*set.first, angle, 4);
            // Fills the one direction that the seven rays leave out, straight up, with a slower
            // ring.
            fire(Bullets::yellowRing, -90, 1.5);
            for (double angle : SEVEN_WAYS)
                fire(*set.second, angle, 3.9);
        });
    }
}

// A spray of fire from under the boss once its loop plays; on Heavenly, clusters that burst.
void BossVorgath::fireSpray() {
    if (setUp(30, 50, 1.03, "idle4")) {
        for (double x0 : {100.0, 700.0})
            then(spawnTentacle(x0, 200, 0, 1.5, x0 == 100), "y", 120, 1.5, 1.5);
        for (double x0 : {200.0, 600.0})
            then(spawnTentacle(x0, 250, 0, 1.5, false), "y", 160, 1.5, 1.5);
        sendToBack();
        p = 0;
        c = 0;
        period = 3;
    }
    if (!looping("idle42")) return;
    // Each bullet at its own angle, drawn before its speed.
    auto loose = [](const ProjectileType& type, double base, double range) {
        const double angle = rnd(360);
        fire(type, angle, base + rnd(range));
    };
    if (p % 3 == 0) {
        makeSound(252);
        Bullet::setOrigin(x(), y() + 200);
        bulletWave("RedBall2", 1.4);
        loose(Bullets::fireball, 0.8, 0.2);
        loose(Bullets::redGlow, 1, 0.5);
        loose(Bullets::redWeb, 0.8, 0.2);
        loose(Bullets::redGlow, 1, 0.5);
        loose(Bullets::redWeb, 0.8, 0.2);
        if (isHard()) {
            loose(Bullets::fireball, 1, 0.5);
            loose(Bullets::redWeb, 0.8, 0.2);
            loose(Bullets::redGlow, 1, 0.5);
            loose(Bullets::redBall2, 0.5, 0.3);
        }
    }
    // Every 13 ticks against the spray's 3, so the two fall together only every 39 ticks. The
    // origin is set again because on the other ticks the spray has not placed it.
    if (isHell() && p % 13 == 0) {
        Bullet::setOrigin(x(), y() + 200);
        const double angle = rnd(360);
        fire(Bullets::redCluster, angle, 1 + rnd(0.3), &BossVorgath::boom, {180});
    }
}

// Six tentacles rising and falling, each throwing rings aimed from its own muzzle.
void BossVorgath::aimedRings() {
    if (setUp(27, -50, 1.03, "idle2")) {
        swing(spawnTentacle(75, 450), "y", 200, 3, 2);
        swing(spawnTentacle(150, 150, 0, 1.5, false), "y", 400, 3, 1.5);
        swing(spawnTentacle(725, 450, 0, 1.5, false), "y", 200, 3, 2);
        swing(spawnTentacle(650, 150, 0, 1.5, false), "y", 400, 3, 1.5);
        swing(spawnTentacle(200, 250, 0, 1.5, false), "y", 50, 3, 2.5);
        swing(spawnTentacle(600, 250, 0, 1.5, false), "y", 50, 3, 2.5);
        sendToBack();
        glide("y", y() - 50, 1.5, EASE);
        p = 0;
        c = 0;
        period = byDifficulty(43, 35, 30);
        t = byDifficulty(40, 30, 20);
    }
    c += 1;
    if (p % period != 0 || c <= 30) return;
    makeSound(246);
    eachTentacle(55, [this](const PartRef&) {
        bulletWave("RedBall2", 1.8);
        // Taken inside the callback, so that each tentacle gets an aim of its own and one ray of
        // each ring points at the player.
        a = getAngleToPlayer();
        // The four bullets on a ray differ only in speed, 6 down to 5.2, so each ray stretches as
        // it flies. Steps of 40, 30 and 20 degrees give 9, 12 and 18 rays, or 36, 48 and 72
        // bullets for each tentacle.
        for (double k = 0; k < 360; k += t) {
            fire(Bullets::redThorn, k + a, 6);
            fire(Bullets::orangeLong, k + a, 5.7);
            fire(Bullets::orangeLong, k + a, 5.5);
            fire(Bullets::yellowThorn, k + a, 5.2);
        }
        for (double k : FIVE_WAYS) {
            if (isHard()) fire(Bullets::yellowThorn, k + a, 1.7, Bullets::doNothing, {80});
            if (isHell()) {
                fire(Bullets::yellowDot, k + a, 1.4, Bullets::doNothing, {100});
                fire(Bullets::orangeDot, k + a, 1.1, Bullets::doNothing, {120});
            }
        }
    });
}

// Giant bullets aimed round the nearest player that burst into rings and a spray.
void BossVorgath::burstingGiants() {
    if (setUp(33, 150, 1.04, "idle4")) {
        for (double x0 : {100.0, 700.0})
            then(spawnTentacle(x0, 250, 0, 1.5, x0 == 100), "y", 160, 1.5, 1.5);
        sendToBack();
        p = 0;
        period = byDifficulty(120, 120, 110);
        // Angle between giants, so 90, 60 and 40 give four, six and nine of them, the first aimed
        // straight at the player.
        t = byDifficulty(90, 60, 40);
    }
    if (!looping("idle42")) return;
    if (p % period != 0) return;
    makeSound(253);
    Bullet::setOrigin(x(), y() + 200);
    bulletWave("RedBall", 2.7);
    a = getAngleToPlayer();
    for (double k = 0; k < 360; k += t)
        fire(Bullets::redHuge, a + k, 2, &BossVorgath::boom2, {120});
}

// Points anywhere on the field, marked for a whole period, then blasting at once.
void BossVorgath::markedBlasts() {
    if (setUp(30, 50, 1.07, "idle1")) {
        p = 0;
        arr.clear();
        period = byDifficulty(54, 47, 42);
        t = byDifficulty(5, 7, 10);
    }
    if (!looping("idle12")) return;
    // New points are chosen only at a multiple of the period. If the loop starts in between, the
    // list is still empty from the set-up and nothing is marked or fired until the next multiple:
    // with a period of 54 and a start at 60, the first points come at 108 and blast at 161.
    if (p % period == 0) {
        arr.clear();
        for (int n = 0; n < t; ++n) {
            const double px = rnd(800);
            arr.push_back({float(px), float(rnd(600))});
        }
    }
    if (p % 4 == 0) {
        for (const pf::Point& point : arr) {
            Bullet::setOrigin(point.x, point.y);
            bulletWave("TopazBig", 1);
        }
    }
    // The last tick of the period, just before the next one replaces the points.
    if (p % period != period - 1) return;
    makeSound(253);
    for (const pf::Point& point : arr) {
        Bullet::setOrigin(point.x, point.y);
        bulletWave("YellowWeb", 3.1);
        fire(Bullets::bigFireball, 0, 0, Bullets::doNothing, {120});
        Bullet& carrier = fire(Bullets::orangeGiga, 0, 0, Bullets::doNothing, {45});
        core = carrier.inert() ? nullptr : &carrier;
        if (!carrier.inert()) carrier.deathWave("YellowWave", 1.2, 1);
        for (s = 0; s < 360; s += 36)
            kit::orbiter(carrier, Bullets::fireball, s, 1, {50, 1, double(s), 1});
    }
}

// Heavy bullets drifting in from both sides and the top, pulled across the field; no sound, no flash.
void BossVorgath::edgeRain() {
    if (setUp(32, -100, 1, "idle4")) {
        for (double x0 : {200.0, 600.0})
            then(spawnTentacle(x0, 160, 0, 1.5, x0 == 200), "y", 120, 1.5, 1.5);
        sendToBack();
        p = 0;
        c = 0;
        period = byDifficulty(28, 20, 20);
    }
    // Every bullet starts still, heading down, and gravity does the rest.
    auto drop = [](const ProjectileType& type, double x0, double y0, double pullX, double pullY, double cap) {
        Bullet::setOrigin(x0, y0);
        fire(type, 90, 0, Bullets::gravity, {pullX, pullY, cap});
    };
    if (p % period == 1) {
        auto top = [&drop](const ProjectileType& type, double y0, double cap) {
            // The starting strips overlap between 300 and 500, while the pulls point outwards,
            // right for the first strip and left for the second. The middle is thus crossed by
            // bullets going both ways.
            drop(type, 300 + rnd(300), y0, 0.035, 0.05, cap);
            drop(type, 200 + rnd(300), y0, -0.035, 0.05, cap);
            drop(type, 300 + rnd(300), y0, 0.035, 0.05, cap);
            drop(type, 200 + rnd(300), y0, -0.035, 0.05, cap);
        };
        if (isHard()) top(Bullets::orangeBallGlow, -30, 6);
        if (isHell()) top(Bullets::orangeDot, -10, 7);
    }
    if (p % period == 0) {
        // The side bullets start outside the field and are pulled inwards, the larger ones from
        // further out: 70, 25 and 10 beyond the edge. The sign of the pull must therefore match
        // the side.
        drop(Bullets::redHuge, -70, rnd(600), 0.02, 0.01, 5);
        drop(Bullets::redHuge, 870, rnd(600), -0.02, 0.01, 5);
        drop(Bullets::orangeGiga, 500 + rnd(300), -70, 0.03, 0.04, 5);
        drop(Bullets::orangeGiga, rnd(300), -70, -0.03, 0.04, 5);
        for (int n = 0; n < 3; ++n) {
            drop(Bullets::redBall, -25, rnd(600), 0.03, 0.01, 6);
            drop(Bullets::redBall, 825, rnd(600), -0.03, 0.01, 6);
        }
        if (isHell())
            for (int n = 0; n < 6; ++n) {
                drop(Bullets::redGlow, -10, rnd(600), 0.04, 0.01, 7);
                drop(Bullets::redGlow, 810, rnd(600), -0.04, 0.01, 7);
            }
    }
}

// Aimed rings from two tentacles, a slow red rain, and rings of cores from the boss that curve one way
// and then the other.
void BossVorgath::curvingCores() {
    if (setUp(35, 50, 1.05, "idle2")) {
        for (double x0 : {100.0, 700.0})
            then(spawnTentacle(x0, 200, 0, 1.5, x0 == 100), "y", 120, 1.5, 1.5);
        sendToBack();
        p = 0;
        c = 0;
        period = byDifficulty(36, 33, 28);
        t = byDifficulty(60, 45, 30);
        b = 0.3;
        s = byDifficulty(15, 12, 9);
    }
    c += 1;
    if (p % 5 == 0 && c > 120) {
        const double rx = rnd(800);
        Bullet::setOrigin(rx, -10);
        double angle = 89 + rnd(2);
        fire(Bullets::redWeb, angle, 0.2 + rnd(0.2));
        angle = 88 + rnd(4);
        fire(Bullets::redGlow, angle, 0.3 + rnd(0.2));
        angle = 87 + rnd(6);
        fire(Bullets::redDot, angle, 0.35 + rnd(0.15));
    }
    // A sound on every third volley only, since the ring itself comes once each period.
    if (p % (3 * period) == 0 && c > 60) kit::playSound(248);
    if (c > 60 && p % period == 0) {
        eachTentacle(55, [this](const PartRef&) {
            bulletWave("OrangeGiga", 0.5);
            bulletWave("DamageGlow", 0.7);
            // This overwrites a on the very ticks when the boss fires too. While tentacles are
            // firing, the boss's ring thus starts from the last tentacle's aim plus the 0.924
            // added below; with none left, a carries on from the ring before.
            a = getAngleToPlayer();
            for (double k = 0; k < 360; k += s) {
                fire(Bullets::orangeDot, k + a, 3.9);
                fire(Bullets::redThorn, k + a, 4);
                fire(Bullets::yellowWeb, k + a, 3.8);
            }
        });
    }
    a += 0.924;
    if (!looping("idle22")) return;
    if (p % period != 0) return;
    makeSound(253);
    Bullet::setOrigin(x(), y() + 150);
    bulletWave("OrangeGiga", 1.1);
    bulletWave("DamageGlow", 1.2);
    kit::shake(2);
    // Remembers one carrier so that the wave is added once for the whole ring and not for each
    // carrier.
    Bullet* last = nullptr;
    for (double k = 0; k < 360; k += t) {
        Bullet& carrier = fire(Bullets::orangeGiga, a + k, 3.3, Bullets::curve, {b});
        core = carrier.inert() ? nullptr : &carrier;
        last = &carrier;
    }
    if (last && !last->inert()) last->deathWave("YellowWave", 2.5, 1.1);
    // Half a step, so that a ring starting from the carried angle falls into the gaps of the one
    // before. Dividing by 2.0 keeps the fraction: 45 gives 22.5.
    a += t / 2.0;
    // Reverses the bend for the next ring, from 0.3 to -0.3 and back.
    b = -b;
}
