#pragma once
// The boss test level for the two ice golems, with a log of the bullets, flashes, sounds and shakes
// they make, and the step from a pattern's A pose into its firing stance.
#include <string>
#include <vector>

#include "Foes/BossFixture.h"
#include "core/FieldLog.h"

class IceGolemFightTest : public BossFightTest, public FieldLog {
protected:
    struct Made {
        const ProjectileType* type;
        double x, y, angle, speed;
        const Bullet* bullet;
    };
    struct Flash {
        std::string texture;
        double scale, x, y;
    };
    std::vector<Made> made;
    std::vector<Flash> flashes;
    std::vector<int> sounds;
    std::vector<double> shakes;

    void SetUp() override {
        BossFightTest::SetUp();
        FieldLog::listener = this;
    }
    void TearDown() override {
        FieldLog::listener = nullptr;
        BossFightTest::TearDown();
    }
    void bulletMade(const Bullet& b) override { made.push_back({b.type, b.x(), b.y(), b.angle, b.speed, &b}); }
    void flashShown(std::string_view texture, double scale, double x, double y) override {
        flashes.push_back({std::string(texture), scale, x, y});
    }
    void soundAsked(int id, int) override { sounds.push_back(id); }
    void screenShaken(double amount) override { shakes.push_back(amount); }

    void forget() {
        made.clear();
        flashes.clear();
        sounds.clear();
        shakes.clear();
    }
    std::vector<Made> of(const ProjectileType& type) const {
        std::vector<Made> out;
        for (const Made& m : made)
            if (m.type == &type) out.push_back(m);
        return out;
    }
    bool heard(int id) const { return std::find(sounds.begin(), sounds.end(), id) != sounds.end(); }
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
