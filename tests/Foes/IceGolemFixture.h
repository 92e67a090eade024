#pragma once
// The boss test level for the two ice golems, with the log of what they make, and the step from a
// pattern's A pose into its firing stance.
#include <string>

#include "Foes/BossFixture.h"

class IceGolemFightTest : public BossLogTest {
protected:
    // Plays the boss's armature on until its A pose has completed for real (its data says when) and its
    // B pose plays; no pattern tick passes.
    static void intoStance(Boss& boss) {
        const std::string_view a = boss.armature->currentAnimation();
        ASSERT_TRUE(a.starts_with("pose") && a.ends_with("A")) << a;
        const std::string b = std::string(a.substr(0, 5)) + "B";
        for (int k = 0; k < 200 && boss.armature->currentAnimation() != b; ++k) boss.armature->advanceTime(0.02);
        ASSERT_EQ(boss.armature->currentAnimation(), b);
    }
    // Enters a B on `phase` and brings it into its firing stance with nothing logged yet.
    template <class B> B& inStance(int phase) {
        B& boss = enter<B>(phase);
        intoStance(boss);
        forget();
        return boss;
    }
};
