#include "core/Options.h"

#include <utility>
#include <vector>

#include "combat/Player.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Main.h"

bool* Options::flagByName(std::string_view name) {
    static const std::pair<std::string_view, bool*> flags[] = {
        {"heartDrops", &heartDrops},
        {"bombDrops", &bombDrops},
        {"starDrops", &starDrops},
        {"swordDrops", &swordDrops},
        {"shieldDrops", &shieldDrops},
        {"moreDrops", &moreDrops},
        {"moreMagnet", &moreMagnet},
        {"increaseAttack5", &increaseAttack5},
        {"increaseAttack10", &increaseAttack10},
        {"increaseAttack15", &increaseAttack15},
        {"decreaseSpeed5", &decreaseSpeed5},
        {"decreaseSpeed10", &decreaseSpeed10},
        {"decreaseSpeed15", &decreaseSpeed15},
        {"allBonus", &allBonus},
        {"extraHeart1", &extraHeart1},
        {"extraHeart2", &extraHeart2},
        {"extraBomb1", &extraBomb1},
        {"extraBomb2", &extraBomb2},
        {"autoBombs", &autoBombs},
        {"invincibility", &invincibility},
        {"increaseSpeed5", &increaseSpeed5},
        {"increaseSpeed10", &increaseSpeed10},
        {"increaseSpeed15", &increaseSpeed15},
        {"decreaseAttack5", &decreaseAttack5},
        {"decreaseAttack10", &decreaseAttack10},
        {"decreaseAttack15", &decreaseAttack15},
        {"oneHP", &oneHP},
        {"pacifistMode", &pacifistMode},
        {"disableDeathBombs", &disableDeathBombs},
        {"noClearScreen", &noClearScreen},
        {"noTimeLimits", &noTimeLimits},
        {"shortTimeLimits", &shortTimeLimits},
    };
    for (auto& [n, p] : flags)
        if (n == name) return p;
    return nullptr;
}

namespace {
double pick(const std::vector<double>& table, int index) {
    if (index < 0) index = 0;
    if (index >= static_cast<int>(table.size())) index = static_cast<int>(table.size()) - 1;
    return table[index];
}
} // namespace

void Options::setEnemySpeed(double force) {
    Level* level = Level::instance;
    const std::size_t count = level ? level->players.size() : 1;
    const int hearts = (level && !level->players.empty()) ? level->players[0]->HP : 3;
    const int alive = Game::playersAlive;
    if (!survivalMode) {
        if (count <= 1)
            baseSpeed = oneHP ? pick({0.5, 1}, hearts) : pick({0.5, 0.88, 0.94, 1, 1, 1}, hearts);
        else if (count == 2)
            baseSpeed = pick({0.5, 0.82, 1}, alive);
        else if (count == 3)
            baseSpeed = pick({0.5, 0.82, 0.91, 1}, alive);
        else
            baseSpeed = pick({0.5, 0.82, 0.88, 0.94, 1}, alive);
    } else {
        if (count <= 1)
            baseSpeed = pick({0.5, 1}, hearts);
        else if (count == 2)
            baseSpeed = pick({0.5, 0.98, 1}, alive);
        else if (count == 3)
            baseSpeed = pick({0.5, 0.96, 0.98, 1}, alive);
        else
            baseSpeed = pick({0.5, 0.94, 0.96, 0.98, 1}, alive);
    }
    if (baseSpeed == 0.5 && Game::isBonus) baseSpeed = 1;
    enemySpeed = baseSpeed * enemySpeedMultiplier * enemySpeedMultiplierCheat;
    if (force != 0) enemySpeed = force;
    if (level) level->updatePatternTimer();
}

void Options::setFPS(int rate) { stageFrameRate = rate == -1 ? frameRate : rate; }

void Options::updateMoveSpeed() { Main::speed = doubleSpeed ? 2 : 1; }

void Options::updateControls() { controls[0] = useJoystick ? KEYBOARD : MOUSE; }
