/*
 * Bushes and a tree that fire on a beat and burst when killed. pattern() takes the remainder of
 * the tick count p by a period to decide which attack, if any, is due, and some attacks are handed
 * to helper methods. The firing origin is shared state: it has to be set before a flash or a
 * bullet, and it stays put until the next kit::originAt, which some of the code relies on. At
 * death one aim is taken for all the rings, hard and hell add their bullets, and the big bushes
 * also release small ones of their own colour, so killing them puts new foes on the field.
 */
#include "Foes/Bushes.h"

#include "Foes/Kittens.h"

using kit::byDifficulty;
using kit::isHard;
using kit::isHell;

namespace {

// The rustle after a small bush's death: one of three from `first` on, or (four times in ten) none.
int rustle(int first = 185) {
    int id = kit::pick({first, first + 1, first + 2});
    // Zero stands for no rustle. The three sounds share the other six tenths, so each has a chance
    // of one in five.
    if (kit::random() > 0.6) id = 0;
    return id;
}

// A single stray leaf from the current origin, drifting down.
void strayLeaf() {
    Foe::makeSound(252);
    // The angle lies between 50 and 130 degrees, centred on straight down, and the speed between
    // 1.5 and 2.5.
    kit::fire(Bullets::leaf, 50 + kit::random() * 80, 1.5 + kit::random() * 1);
}

} // namespace

// ---- BushGreen ----

BushGreen::BushGreen(SpawnParams params) {
    graphic = "!Armatures/GreenBush";
    radius = 30;
    HP = 12;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"Leaf", 50, 0.6, 0.5, &Effects::GREEN, true};
    plat = Platform{1.1, 25};
    dieSound = 7;
    dieSound2 = rustle();
    hitSound = 6;
    init(params);
}

void BushGreen::pattern() {
    kit::originAt(*this, 0, -10);
    const int s = isHard() ? 7 : 10;
    // The target is chosen once per cycle, 80 ticks before the burst, and kept through it. The
    // angle is still taken anew for each leaf, so the burst follows that player even if another
    // comes nearer.
    if (p % 120 == 0) targetNearestPlayer();
    // With s = 10 the leaves fall at 80, 90, 100 and 110 of each cycle. 120 is not a multiple of
    // 7, so with s = 7 the beat shifts from cycle to cycle and a burst holds five or six leaves.
    if (p % 120 >= 80 && p % s == 0) {
        makeSound(252);
        bulletWave("GreenDot", 1.5);
        kit::fire(Bullets::leaf, getAngleToPlayer(targetPlayer), 3);
    }
    if (isHard() && p % 60 == 15) strayLeaf();
    // Half a minute-hand apart from the leaf above: 15 and 45 of every 60 ticks, so on hell one
    // falls every 30. Both start from the origin set at the top.
    if (isHell() && p % 60 == 45) strayLeaf();
}

void BushGreen::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::leaf, aim + 20, 40, 2);
    // Fills the gaps of the ring above, which is turned by half its 40 degree step. On hard the
    // nearest leaves pass 20 degrees to either side of the aim; on hell one also flies straight
    // along it.
    if (isHell()) kit::ringFrom(Bullets::leaf, aim, 40, 2);
    if (armature) armature->play("dead");
    deathWave("GreenWave", 0.8, 0.5);
    bulletWave("GreenDot", 4);
}

TORVASSE2_FOE_KIND(BushGreen);

// ---- BushRed ----

BushRed::BushRed(SpawnParams params) {
    graphic = "!Armatures/BushRed";
    radius = 30;
    HP = 12;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"OrangeLeaf", 50, 0.6, 0.5, &Effects::FIERY, true};
    plat = Platform{1.1, 25};
    dieSound = 7;
    dieSound2 = rustle();
    hitSound = 6;
    init(params);
    period = 100;
}

// Leaves the origin at (dx, dy) on return, and pattern() uses that for its extra leaves.
void BushRed::leaves(double dx, double dy, double flash) {
    kit::originAt(*this, dx, dy);
    const double aim = getAngleToPlayer();
    bulletWave("OrangeDot", flash);
    kit::fire(Bullets::orangeBigLeaf, aim, 3);
    kit::pair(Bullets::orangeLeaf, aim, 2.5, 3);
}

void BushRed::pattern() {
    if (p % period == 40) {
        makeSound(252);
        leaves(0, -40, 2);
        // Still fired from (0, -40), where leaves() left the origin. The offsets 5 and 7.5 carry
        // on from its 2.5, so hard gets an even fan of seven, big and small leaves by turns, all
        // at speed 3.
        if (isHard()) {
            const double aim = getAngleToPlayer();
            kit::pair(Bullets::orangeBigLeaf, aim, 5, 3);
            kit::pair(Bullets::orangeLeaf, aim, 7.5, 3);
        }
    }
    // Fifty ticks after the main volley, halfway through the cycle of 100, so hell fills the pause
    // with two volleys, one from each side.
    if (isHell() && p % period == 90) {
        makeSound(252);
        leaves(20, -30, 1.4);
        leaves(-20, -30, 1.4);
    }
}

void BushRed::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // The difficulty test sits in the loop condition, so on the lowest setting the loop ends
    // before its first pass. Twelve pairs go out 30 degrees apart, at 0 and 3 degrees past each
    // step.
    for (int k = 0; k < 12 && isHard(); ++k)
        for (double d : {0.0, 3.0})
            kit::fire(Bullets::orangeLeaf, aim + k * 30 + d, 2);
    // Widens each pair to four leaves at 0, 3, 6 and 9 degrees, which still leaves an opening of
    // 21 degrees before the next group.
    for (int k = 0; k < 12 && isHell(); ++k)
        for (double d : {6.0, 9.0})
            kit::fire(Bullets::orangeLeaf, aim + k * 30 + d, 2);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("OrangeDot", 4);
}

TORVASSE2_FOE_KIND(BushRed);

// ---- BushWhite ----

BushWhite::BushWhite(SpawnParams params) {
    graphic = "!Armatures/BushSnow";
    radius = 30;
    HP = 12;
    score = 100;
    item = &Item::SILVER_COIN;
    items = 1;
    particle = {"Feather", 60, 0.6, 0.5, &Effects::WHITE, true};
    plat = Platform{1.1, 25};
    dieSound = 7;
    dieSound2 = rustle();
    hitSound = 6;
    init(params);
}

void BushWhite::pattern() {
    if (p % 90 == 20) {
        pew(30);
        pew(-30);
    }
}

void BushWhite::pew(double dx) {
    makeSound(250);
    kit::originAt(*this, dx, -40);
    bulletWave("WhiteDot", 1.7);
    // The orbiters are tied to this very bullet, so it must be fired first and kept by reference.
    // It alone is aimed; the dots travel with it.
    Bullet& carrier = kit::fire(Bullets::emptyBullet, getAngleToPlayer(), 2.5);
    const double r = byDifficulty(11, 22, 35), s = byDifficulty(60, 45, 30);
    kit::orbiters(carrier, Bullets::whiteDot, r, 6, s);
}

void BushWhite::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::feather, aim + 20, 40, 2);
    if (isHell()) kit::ringFrom(Bullets::feather, aim, 40, 2);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("WhiteDot", 4);
}

TORVASSE2_FOE_KIND(BushWhite);

// ---- BushGreenFlower ----

BushGreenFlower::BushGreenFlower(SpawnParams params) {
    graphic = "!Armatures/GreenBushFlower";
    radius = 30;
    HP = 22;
    score = 200;
    item = &Item::COPPER_COIN;
    items = 4;
    particle = {"Leaf", 50, 0.6, 0.5, &Effects::GREEN, true};
    plat = Platform{1, 33};
    dieSound = 7;
    hitSound = 6;
    init(params);
}

void BushGreenFlower::pattern() {
    kit::originAt(*this, 0, -18);
    if (p % 120 == 80) {
        makeSound(250);
        targetNearestPlayer();
        const double aim = getAngleToPlayer(targetPlayer);
        kit::fire(Bullets::flower, aim, 2.5);
        // The side flowers are a little slower than the middle one, and the outer pair slower
        // again at 2.3, so the row bends back into an arrowhead as it flies.
        kit::pair(Bullets::smallFlower, aim, 4, 2.4);
        if (isHard()) kit::pair(Bullets::smallFlower, aim, 8, 2.3);
        bulletWave("PinkDot", 4);
    }
    // Back to the middle of the bush, or the stray leaves would start from the flower's point 18
    // px higher.
    kit::originAt(*this);
    // Falls at 0, 40, 60, 100 and so on, so the gaps alternate between 40 and 20 ticks.
    if (isHell() && (p % 60 == 40 || p % 60 == 0)) strayLeaf();
}

void BushGreenFlower::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Turned by 20 in a ring with steps of 30, so the nearest big leaf passes 10 degrees to one
    // side of the aim. The hell ring below adds leaves on the aim itself.
    if (isHard()) kit::ringFrom(Bullets::bigLeaf, aim + 20, 30, 2.5);
    if (isHell()) kit::ringFrom(Bullets::leaf, aim, 30, 2.2);
    if (armature) armature->play("dead");
    deathWave("GreenWave", 0.9, 0.5);
}

TORVASSE2_FOE_KIND(BushGreenFlower);

// ---- BushGreenBig ----

BushGreenBig::BushGreenBig(SpawnParams params) {
    graphic = "!Armatures/BigGreenBush";
    radius = 46;
    HP = 200;
    score = 1500;
    item = &Item::RUPEE_GREEN;
    items = 3;
    particle = {"Leaf", 150, 0.8, 0.5, &Effects::GREEN, true};
    plat = Platform{1.5, 62};
    dieSound = 7;
    dieSound2 = 191;
    hitSound = 6;
    disableRing = false;
    init(params);
}

void BushGreenBig::pattern() {
    kit::originAt(*this, 0, 10);
    if (p % byDifficulty(20, 10, 6) != 0) return;
    makeSound(252);
    bulletWave("GreenDot", 2);
    // Two four-way crosses turning a degree a tick in opposite senses.
    for (double arm : {90.0, 180.0, 0.0, 270.0}) {
        // The tick count itself is the angle. At p = 20 one cross stands 20 degrees past the right
        // angles and the other 20 short of them; whenever p is a multiple of 90 the two fall on
        // the same four directions.
        kit::fire(Bullets::leaf, p + arm, 3);
        kit::fire(Bullets::leaf, -p + arm, 3);
    }
}

void BushGreenBig::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::bigLeaf, aim + 5, 10, 2.2);
    // Rings of 36 leaves, this one halfway between the rays of the ring above, so hell closes the
    // spacing from 10 degrees to 5.
    if (isHell()) kit::ringFrom(Bullets::leaf, aim, 10, 2);
    // The kitten stays where the bush stood (within the field's 50 px margin); four bushes spread out.
    Kitten::release(*this, 2);
    spawnDiagonals<BushGreen>();
    if (armature) armature->play("dead");
    deathWave("GreenWave", 1.2, 0.7);
    bulletWave("GreenDot", 7);
}

TORVASSE2_FOE_KIND(BushGreenBig);

// ---- BushRedBig ----

BushRedBig::BushRedBig(SpawnParams params) {
    graphic = "!Armatures/BushRedBig";
    radius = 48;
    HP = 200;
    score = 1500;
    item = &Item::RUPEE_GREEN;
    items = 3;
    particle = {"OrangeLeaf", 150, 0.8, 0.5, &Effects::FIERY, true};
    plat = Platform{1.5, 50};
    dieSound = 7;
    dieSound2 = 191;
    hitSound = 6;
    disableRing = false;
    init(params);
    period = 300;
}

// Both curving rings start at the same angles and bend opposite ways, so their leaves leave in
// pairs and then cross those of their neighbours. A step of 9 gives 40 leaves a ring, a step of 6
// gives 60. On hell a slower ring flies straight out between them.
void BushRedBig::rings(double dx) {
    kit::originAt(*this, dx, -60);
    bulletWave("OrangeDot", 3.5);
    makeSound(248);
    a = getAngleToPlayer();
    const double s = isHard() ? 6 : 9;
    if (isHell()) kit::ringFrom(Bullets::orangeBigLeaf, a, s, 1.4);
    kit::ringFrom(Bullets::orangeLeaf, a, s, 1.6, Bullets::curve, {0.2});
    kit::ringFrom(Bullets::orangeLeaf, a, s, 1.6, Bullets::curve, {-0.2});
}

void BushRedBig::pattern() {
    // 60 and 210 lie half a period of 300 apart, so a volley comes every 150 ticks, from the left
    // and the right by turns.
    if (p % period == 60) rings(-50);
    if (p % period == 210) rings(50);
}

void BushRedBig::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    // Each group spans 3 to 15 degrees past its step, five leaves in all. The opening between
    // groups runs from 15 degrees before a step to 3 past it, and the aim itself lies in one.
    for (int k = 0; k < 12 && isHard(); ++k)
        for (int d = 3; d <= 15; d += 3)
            kit::fire(Bullets::orangeBigLeaf, aim + k * 30 + d, 2);
    // Closes those openings with leaves at 18 to 30 degrees, a little faster. The last of a group
    // lands on the next step, which the loop above left empty, so together the leaves stand every
    // 3 degrees with none doubled.
    for (int k = 0; k < 12 && isHell(); ++k)
        for (int d = 18; d <= 30; d += 3)
            kit::fire(Bullets::orangeBigLeaf, aim + k * 30 + d, 2.3);
    spawnDiagonals<BushRed>();
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("OrangeDot", 7);
}

TORVASSE2_FOE_KIND(BushRedBig);

// ---- BushBlack ----

BushBlack::BushBlack(SpawnParams params) {
    graphic = "!Armatures/BushBlack";
    radius = 30;
    HP = 12;
    score = 100;
    item = &Item::COPPER_COIN;
    items = 2;
    particle = {"OrangeLeaf", 50, 0.6, 0.5, &Effects::RED, true};
    plat = Platform{1.1, 25};
    dieSound = 7;
    dieSound2 = rustle(188);
    hitSound = 6;
    init(params);
    period = 200;
}

void BushBlack::pattern() {
    const Int32 q = p % period;
    const int e = byDifficulty(80, 90, 110);
    // 200 is a multiple of 4, so each cycle fires at the same ticks: 60, 64 and on to 80 make six
    // volleys; the limit of 90 gives eight and 110 gives thirteen.
    if (q < 60 || q > e || p % 4 != 0) return;
    // Each volley a little faster than the last; the three bullets fly side by side.
    const double v = 3 + (q - 60) / 20.0;
    makeSound(252);
    kit::originAt(*this, 0, -45);
    // One aim for all three bullets. Taking it again for the side dots could break their parallel
    // flight.
    const double aim = getAngleToPlayer();
    bulletWave("RedDot", 2);
    kit::fire(Bullets::redLong, aim, v);
    for (double dx : {-33.0, 33.0}) {
        kit::originAt(*this, dx, -5);
        bulletWave("RedDot", 1.5);
        kit::fire(Bullets::redDot, aim, v);
    }
}

void BushBlack::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::redWave, aim, 40, 2.2);
    // Turned by half the step into the gaps of the ring above, and slower, so the two rings
    // separate as they spread.
    if (isHell()) kit::ringFrom(Bullets::redWave, aim + 20, 40, 2);
    if (armature) armature->play("dead");
    deathWave();
    bulletWave("RedDot", 4);
}

TORVASSE2_FOE_KIND(BushBlack);

// ---- BushBlackBig ----

BushBlackBig::BushBlackBig(SpawnParams params) {
    graphic = "!Armatures/BushBlackBig";
    radius = 56;
    HP = 400;
    score = 3300;
    item = &Item::RUPEE_GREEN;
    items = 6;
    particle = {"OrangeLeaf", 150, 0.8, 0.5, &Effects::RED, true};
    plat = Platform{1.7, 40};
    dieSound = 7;
    dieSound2 = 192;
    hitSound = 6;
    disableRing = false;
    init(params);
    period = 300;
}

void BushBlackBig::rings() {
    spacing = isHard() ? 6 : 9;
    // Copied to a double because spacing is an integer: half of 9 must be 4.5, where integer
    // division would give 4 and set the second and fourth rings off centre.
    const double s = spacing;
    bulletWave("RedDot", 3.5);
    a = getAngleToPlayer();
    kit::ringFrom(Bullets::redDot, a, s, 1.5);
    kit::ringFrom(Bullets::redDot, a + s / 2, s, 1.6);
    kit::ringFrom(Bullets::redDot, a, s, 1.7);
    kit::ringFrom(Bullets::redDot, a + s / 2, s, 1.8);
}

void BushBlackBig::rings2() {
    if (!isHell()) return;
    spacing = 6;
    const double s = spacing;
    bulletWave("RedDot", 3);
    a = getAngleToPlayer();
    // The quarter step keeps the aim itself free: with s = 6 the rings stand at 1.5 and 4.5
    // degrees past each step, so bullets pass 1.5 degrees to either side. Rings that share an
    // angle differ in starting speed, 15 against 17 and 17 against 19.
    kit::ringFrom(Bullets::redLong, a + s / 2 + s / 4, s, 15, Bullets::slowdown, {2.2, 0.88});
    kit::ringFrom(Bullets::redLong, a + s / 4, s, 17, Bullets::slowdown, {2, 0.88});
    kit::ringFrom(Bullets::redLong, a + s / 2 + s / 4, s, 17, Bullets::slowdown, {2.2, 0.88});
    kit::ringFrom(Bullets::redLong, a + s / 4, s, 19, Bullets::slowdown, {2, 0.88});
}

void BushBlackBig::pattern() {
    const Int32 q = p % period;
    // The two crown points take turns; the step's sound plays even where rings2 fires nothing.
    const bool left = q == 60 || q == 90, right = q == 210 || q == 240;
    if (!left && !right) return;
    makeSound(248);
    // rings() and rings2() fire from whatever origin is current, so it must be set before either
    // call. The return above has ruled out the ticks that are neither left nor right, so anything
    // not left is right here.
    kit::originAt(*this, left ? -60 : 60, -75);
    // rings() opens each side's turn and rings2() follows 30 ticks later from the same point.
    if (q == 60 || q == 210)
        rings();
    else
        rings2();
}

void BushBlackBig::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    for (int d = 0; d < 360 && isHard(); d += 20) {
        kit::fire(Bullets::redWave, d + aim, 2.2);
        kit::fire(Bullets::redWave, d + aim + 10, 2);
    }
    // Turned by a full step of 20, these fall on the same rays as the waves above. Each ray then
    // holds two waves, at 2.2 and 2.6 or at 2 and 2.4, 72 in all.
    for (int d = 0; d < 360 && isHell(); d += 20) {
        kit::fire(Bullets::redWave, d + aim + 20, 2.6);
        kit::fire(Bullets::redWave, d + aim + 10, 2.4);
    }
    const double x0 = x(), y0 = y();
    // Offsets in pixels of the eight small bushes: four 90 px out along the axes and four about 71
    // px out on the diagonals, which makes a rough ring around the dead one.
    static constexpr double SPREAD[8][2] = {{0, 90},  {-50, 50},  {50, 50},  {90, 0},
                                            {-90, 0}, {-50, -50}, {50, -50}, {0, -90}};
    for (const auto& [dx, dy] : SPREAD)
        spawnChild<BushBlack>({x0 + dx, y0 + dy});
    if (armature) armature->play("dead");
    deathWave();
    // Set again so that the closing flash is centred on the bush whatever the spawning did to the
    // shared origin.
    kit::originAt(*this);
    bulletWave("RedDot", 7);
    kit::shake(5);
}

TORVASSE2_FOE_KIND(BushBlackBig);

// ---- Tree ----

Tree::Tree(SpawnParams params) {
    graphic = "!Armatures/Tree";
    radius = 36;
    HP = 60;
    score = 500;
    item = &Item::GOLD_COIN;
    items = 2;
    particle = {"Bark", 150, 0.8, 0.5, &Effects::FIERY, true};
    plat = Platform{1.3, 40};
    dieSound = 10;
    dieSound2 = 201;
    hitSound = 11;
    init(params);
    d = 12;
}

void Tree::pattern() {
    kit::originAt(*this, -3, 35);
    if (p % d == 0) {
        makeSound(252);
        bulletWave("OrangeDot", 2);
        // Up to 5 degrees off the aim either way, so a player who stands still is not met by a
        // single straight line of leaves.
        kit::fire(Bullets::orangeLeaf, getAngleToPlayer() + kit::random(-5, 5), 2);
    }
    if (isHard() && p % 5 == 0) {
        makeSound(258);
        kit::fire(Bullets::orangeDot, 90, 2.5, Bullets::sway, {2, 6});
        // Same point, heading and speed as the dot above with the sway reversed, so on hell the
        // two streams mirror each other as they fall.
        if (isHell()) kit::fire(Bullets::orangeDot, 90, 2.5, Bullets::sway, {2, -6});
        bulletWave("OrangeDot", 1.5);
    }
}

void Tree::onDeath() {
    kit::originAt(*this);
    const double aim = getAngleToPlayer();
    if (isHard()) kit::ringFrom(Bullets::orangeLeaf, aim + 5, 10, 2.3);
    if (isHell()) kit::ringFrom(Bullets::orangeBigLeaf, aim, 10, 2);
    if (armature) armature->play("dead");
    bulletWave("OrangeDot", 7);
    deathWave("Wave", 1, 0.5);
}

TORVASSE2_FOE_KIND(Tree);
