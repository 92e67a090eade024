#include "combat/Bullet.h"

#include "core/Level.h"

Bullet::~Bullet() {
    if (tableLevel) tableLevel->removeBullet(*this);
}

bool Bullet::registerInLevel() {
    if (tableLevel) return true;
    if (!Level::instance) return false;
    Level::instance->addBullet(*this);
    return true;
}

void Bullet::kill() {
    if (killed) return;
    Entity::kill();
    if (tableLevel) tableLevel->removeBullet(*this);
}

void Bullet::killAllBullets() {
    Level* level = Level::instance;
    if (!level) return;
    // Copy: killing empties slots of the table being walked.
    auto bullets = level->bullets;
    for (Bullet* b : bullets)
        if (b) b->kill();
    level->resetBullets();
}
