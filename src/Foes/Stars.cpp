#include "Foes/Stars.h"

#include <string>
#include <utility>

using kit::byDifficulty;
using kit::isHard;

TORVASSE2_FOE_KIND(StarPale);
TORVASSE2_FOE_KIND(StarYellow);

namespace {

// What the two stars share but their look.
void starFields(Foe& star, std::string graphic) {
    star.graphic = std::move(graphic);
    star.radius = 34;
    star.HP = 30;
    star.score = 300;
    star.plat = Foe::Platform{1.1, 35, true};
    star.dieSound = 181;
    star.hitSound = 182;
}

// One fan volley from `star`'s centre: `directions` fans spread evenly from the aim, each reaching
// `width` degrees on one side of its direction and `width - step` on the other, its outer bullets the
// fastest. Plays `sound`, shows the flash and adds 1 to the star's p.
void fans(Foe& star, int sound, int directions, double width, double step, const ProjectileType& type) {
    ++star.p;
    Foe::makeSound(sound);
    kit::originAt(star);
    star.bulletWave("YellowDot", 2.5);
    const double a = star.getAngleToPlayer();
    if (directions <= 0 || step <= 0) return;
    for (int k = 0; k < directions; ++k) {
        const double b = k * 360.0 / directions;
        for (double j = 0; j <= width; j += step) kit::fire(type, a + b + j, 2 + j / 36);
        for (double j = step; j < width; j += step) kit::fire(type, a + b - j, 2 + j / 36);
    }
}

} // namespace

// ---- StarPale ----

StarPale::StarPale(SpawnParams params) {
    starFields(*this, "!Armatures/StarOrange");
    item = &Item::GOLD_COIN;
    items = 1;
    particle = {"PaleStar", 80, 1, 1, &Effects::WHITE, true};
    init(params);
}

void StarPale::pew() { fans(*this, 249, 10, 18, byDifficulty(18.0, 18.0, 9.0), Bullets::paleStar); }

void StarPale::pattern() {
    if (p % 130 != 90) return;
    kit::originAt(*this);
    bulletWave("WhiteDot", 3.3);
    Bullet& carrier = kit::fire(Bullets::paleStarBig2, getAngleToPlayer(), 3);
    const double r = byDifficulty(33.0, 50.0, 66.0);
    // Four rings of five, the middle two alike: the cluster reads as a five-pointed star as it turns.
    const double rings[4][2] = {{r, 0}, {0.85 * r, 18}, {0.7 * r, 36}, {0.85 * r, 54}};
    for (const auto& [radius, phase] : rings)
        for (int k = 0; k < 5; ++k) kit::orbiter(carrier, Bullets::paleStar, 0, 0, {radius, 1.5, 72 * k + phase});
}

void StarPale::onDeath() {
    if (isHard()) pew();
    if (armature) armature->play("dead");
    deathWave();
    kit::originAt(*this);
    bulletWave("TopazBig", 3);
}

// ---- StarYellow ----

StarYellow::StarYellow(SpawnParams params) {
    starFields(*this, "!Armatures/StarYellow");
    item = &Item::GOLD_COIN;
    items = 1;
    particle = {"YellowStar", 80, 1, 1, &Effects::WHITE, true};
    init(params);
}

void StarYellow::pew() { fans(*this, 248, 5, 36, byDifficulty(36.0, 12.0, 6.0), Bullets::yellowStar); }

void StarYellow::pattern() {
    if (p % 240 == 120) pew();
}

void StarYellow::onDeath() {
    // No second burst straight after a volley: p has passed 120 by the volley's own step and the tick's.
    const int q = p % 240;
    if (q < 121 || q > 134) pew();
    if (armature) armature->play("dead");
    deathWave();
    kit::originAt(*this);
    bulletWave("TopazBig", 3);
}
