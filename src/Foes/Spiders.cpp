#include "Foes/Spiders.h"
#include "platform/system/Trig.h"

#include <cmath>

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

// ---- SpiderBlack ----

SpiderBlack::SpiderBlack(SpawnParams params) {
    graphic = "!Armatures/SpiderBlack";
    radius = 38;
    HP = 26;
    score = 200;
    item = &Item::COPPER_COIN;
    items = 3;
    particle = {"WhiteDot", 70, 0.6, 0.5, &Effects::RED};
    plat = Platform{1.1, 25, true};
    dieSound = 21;
    dieSound2 = kit::pick({202, 203});
    hitSound = 20;
    init(params);
}

// One aim per stream; later dots are faster and catch up with the earlier ones. On Heavenly the stream
// runs to the end of the period.
void SpiderBlack::pattern() {
    const int c = p % 180;
    const int last = byDifficulty(100, 140, 180);
    if (c == 60) {
        kit::originAt(*this, 0, 30);
        a = getAngleToPlayer();
    }
    if (c < 60 || c > last || p % 2 != 0) return;
    makeSound(252);
    kit::originAt(*this, 0, 30);
    kit::fire(Bullets::whiteDot, a + 5 * pf::trig::sin(p / 5.0), 1.5 + (c - 60) / 15.0);
}

void SpiderBlack::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::paleCoral, aim, 30, 2);
    if (isHell()) kit::ringFrom(Bullets::paleCoral, aim + 15, 30, 2);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("RedDot", 4);
}

TORVASSE2_FOE_KIND(SpiderBlack);

// ---- SpiderPink ----

SpiderPink::SpiderPink(SpawnParams params) {
    graphic = "!Armatures/SpiderBrown";
    radius = 38;
    HP = 26;
    score = 200;
    item = &Item::COPPER_COIN;
    items = 3;
    particle = {"WhiteDot", 70, 0.6, 0.5, &Effects::RED};
    plat = Platform{1.1, 25, true};
    dieSound = 21;
    dieSound2 = kit::pick({204, 205});
    hitSound = 20;
    init(params);
}

// The line is aimed once a period, so a player who moves afterwards leaves it behind; its firing point
// walks out 5 px a tick from the spider's mouth.
void SpiderPink::pattern() {
    const int period = byDifficulty(360, 320, 280);
    const int spacing = byDifficulty(6, 4, 2);
    const int c = p % period;
    if (c == 40) {
        kit::originAt(*this, 0, 30);
        e = getAngleToPlayer();
        a = kit::random(0, 360);
    }
    if (c < 60 || c > 180 || p % spacing != 0) return;
    makeSound(258);
    point = getPointOnCircle((c - 60) * 5, e, x(), y() + 30);
    Bullet::setOrigin(point.x, point.y);
    bulletWave("PaleDot", 1.3);
    kit::fire(Bullets::paleDot, a, 1.3, Bullets::doNothing, {150});
    a += 10;
}

void SpiderPink::onDeath() {
    kit::originAt(*this);
    e = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::redCoral, e, 30, 2);
    if (isHell()) {
        kit::ringFrom(Bullets::redCoralBig, e, 30, 2.2);
        kit::ringFrom(Bullets::redCoral, e, 30, 2.4);
    }
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("RedDot", 4);
}

TORVASSE2_FOE_KIND(SpiderPink);
