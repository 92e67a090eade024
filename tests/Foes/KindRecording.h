#pragma once
// The recording level with what kind tests keep asking of it: a kind placed with the level tick its
// `p` counts from, the bullets made on one of its ticks, and armature labels raised by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "combat/FoeKinds.h"
#include "support/RecordingLevel.h"

inline const std::string KIND_DIFFICULTIES[3] = {Options::NORMAL, Options::HARD, Options::HELL};

class KindRecordingTest : public RecordingTest {
protected:
    using Shot = FieldRecorder::BulletShot;

    // Places the kind; *base is the level tick on which its p is 0 (p = tick - base).
    template <class K> K* put(double x, double y, int* base) {
        K* foe = place<K>(x, y);
        *base = tick() + 1;
        return foe;
    }
    // A kind placed by its registered name (tables of kinds).
    Foe* spawnAt(const char* kind, double x, double y) {
        Formations::setManual(x, y);
        Foe* foe = FoeKinds::spawn(kind);
        EXPECT_NE(foe, nullptr) << kind;
        return foe;
    }
    // Bullets of a type made on the foe's tick p.
    int at(std::string_view type, int base, int p) const {
        int n = 0;
        for (const auto& b : rec.bullets)
            n += b.type == type && b.tick - base == p;
        return n;
    }
    std::vector<Shot> of(std::string_view type) const {
        std::vector<Shot> out;
        for (const auto& b : rec.bullets)
            if (b.type == type) out.push_back(b);
        return out;
    }
    // The bullets made within `r` px of (x, y).
    std::vector<Shot> near(double x, double y, double r = 80) const {
        std::vector<Shot> out;
        for (const auto& b : rec.bullets)
            if (std::hypot(b.x - x, b.y - y) < r) out.push_back(b);
        return out;
    }
    // The frame event `label` as the foe's armature would raise it.
    static void raise(Foe& foe, std::string_view label) {
        ASSERT_TRUE(foe.armature);
        foe.onFrame({pf::ArmatureEventType::Frame, label, *foe.armature});
    }
    // Angles compared on the circle.
    static double turn(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }
};
