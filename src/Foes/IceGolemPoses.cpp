/*
 * Steps a boss through two-part poses: `strikePose` starts an A half, `poseCompleted` follows it
 * with the matching B half, and `inStance` reports that B half so that fire can wait for it. The
 * pose is not stored here: the armature's current animation name is the state.
 */
#include "Foes/IceGolemPoses.h"

#include <string>

namespace golem {

namespace {
std::string poseName(int pose, char half) { return "pose" + std::to_string(pose) + half; }
} // namespace

void strikePose(Foe& boss, int pose) {
    if (boss.armature) boss.armature->play(poseName(pose, 'A'));
}

bool inStance(const Foe& boss, int pose) {
    return boss.armature && boss.armature->currentAnimation() == poseName(pose, 'B');
}

void poseCompleted(Foe& boss) {
    // The armature still names the animation whose completion it is reporting.
    if (boss.armature) {
        const std::string_view done = boss.armature->currentAnimation();
        // "pose3A" passes and leads to "pose3B". The length is tested first, which keeps the
        // indexing within the name.
        if (done.size() == 6 && done.starts_with("pose") && done[4] >= '1' && done[4] <= '6' && done[5] == 'A')
            boss.armature->play(poseName(done[4] - '0', 'B'));
    }
    boss.p = 0;
}

void stomp(Foe& boss, const Foe::FrameEvent& event, std::string_view ceilingFlash) {
    if (event.name == "ceiling") {
        for (double dx : {-90.0, 90.0}) {
            Bullet::setOrigin(boss.x() + dx, 0);
            boss.bulletWave(ceilingFlash, 2.5);
        }
        Foe::makeSound(41);
        kit::shake(8);
    } else if (event.name == "whoosh") {
        Foe::makeSound(131);
        kit::shake(3);
    } else if (event.name == "bam") {
        Foe::makeSound(41);
        kit::shake(7);
    }
}

} // namespace golem
