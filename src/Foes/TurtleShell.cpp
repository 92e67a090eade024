/*
 * Builds a boss from a look and its patterns, and gives its bullets a shared bounce. The look has
 * to be in the fields before init() runs. reflect() is static and changes only the bullet and the
 * shared firing origin.
 */
#include "Foes/TurtleShell.h"

#include <string>

TurtleShell::TurtleShell(SpawnParams& params, const Look& look, std::span<const Pattern> patterns) {
    graphic = "!Armatures/!Bosses/" + std::string(look.armature);
    radius = 154;
    collisionRadius = 137;
    initBoss();
    particle.texture = std::string(look.particles);
    particle.max = 1200;
    particle.size = 1.5;
    particle.alpha = 1;
    particle.color = look.colour;
    particle.spin = true;
    scale = 0.46;
    patternHP = look.patternHP;
    score = look.score;
    dieSound = 13;
    dieSound2 = 239;
    hurtSound = 240;
    hitSound = 25;
    hitSound2 = 24;
    initY = 160;
    armY = 0;
    bossFactory = std::string(look.factory);
    setPatterns(patterns);
    init(params);
    registerShoot(&TurtleShell::shoot);
    if (!refused() && armature) armature->play("idleAll");
}

void TurtleShell::shoot(const FrameEvent& event) {
    if (event.name == "bam") kit::shake(7);
}

bool TurtleShell::reflect(Bullet& b) {
    double bx = b.x(), by = b.y();
    if (bx <= kit::FIELD_WIDTH && bx >= 0 && by <= kit::FIELD_HEIGHT && by >= 0) return false;
    if (bx > kit::FIELD_WIDTH) {
        bx = kit::FIELD_WIDTH;
        // Mirrors the horizontal direction: 30 degrees becomes 150. Past the lower right corner
        // the vertical test then makes it -150, straight back.
        b.angle = 180 - b.angle;
    }
    if (bx < 0) {
        bx = 0;
        b.angle = 180 - b.angle;
    }
    if (by > kit::FIELD_HEIGHT) {
        by = kit::FIELD_HEIGHT;
        b.angle = -b.angle;
    }
    if (by < 0) {
        by = 0;
        b.angle = -b.angle;
    }
    // Held on the edge, the bullet counts as inside at the next call; left beyond it, that call
    // could mirror the angle outward again.
    b.setPosition(float(bx), float(by));
    b.rotate(0);
    kit::originAt(b);
    return true;
}
