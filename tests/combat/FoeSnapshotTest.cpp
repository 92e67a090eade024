#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "combat/CombatField.h"
#include "combat/FoeSnapshot.h"

namespace {

class FoeSnapshotTest : public CombatField {
protected:
    // What the snapshot must hand over: every hittable foe within reach, in slot order.
    std::vector<std::uint32_t> expected(double sx, double sy, double r2) const {
        std::vector<std::uint32_t> out;
        for (std::size_t i = 0; i < level->foes.size(); ++i) {
            const Foe* f = level->foes[i];
            if (!f || f->dead || f->superArmor) continue;
            const double dx = sx - f->x(), dy = sy - f->y();
            if (dx * dx + dy * dy <= f->radius * f->radius + r2) out.push_back(std::uint32_t(i));
        }
        return out;
    }
    std::vector<std::uint32_t> found(double sx, double sy, double r2) {
        std::vector<std::uint32_t> out;
        FoeSnapshot::shared().forEachCandidate(*level, sx, sy, r2, [&](std::uint32_t s) { out.push_back(s); });
        return out;
    }
};

} // namespace

TEST_F(FoeSnapshotTest, HandsOverExactlyTheFoesWithinReach) {
    // Fields from a tight block to foes strewn over a tall range, queried at random points and on the
    // rim of a foe's reach; then, without a new frame, foes moved, killed, armoured, grown and sent far
    // outside the strips, as a hit's foe script might, must be seen by the next query.
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int round = 0; round < 40; ++round) {
        foes.clear();
        level->foes.clear();
        FoeSnapshot::shared().markStale();
        const int n = 1 + round * 12;
        const double height = round % 4 == 0 ? 20000 : 400;
        for (int k = 0; k < n; ++k) {
            FieldFoe& f = addFoe(float(unit(gen) * 800), float(unit(gen) * height - 100), 5 + unit(gen) * 40);
            f.superArmor = unit(gen) < 0.1;
            if (k % 7 == 3) level->foes.push_back(nullptr);
        }
        for (int pass = 0; pass < 3; ++pass) {
            for (int q = 0; q < 120; ++q) {
                double sx = unit(gen) * 800, sy = unit(gen) * height - 100;
                const double r2 = q % 5 == 0 ? 0 : unit(gen) * 400;
                if (q % 3 == 0 && !foes.empty()) { // just on the rim of one foe's reach
                    const FieldFoe& f = *foes[std::size_t(q) % foes.size()];
                    sx = f.x() + std::sqrt(f.radius * f.radius + r2);
                    sy = f.y();
                }
                EXPECT_EQ(found(sx, sy, r2), expected(sx, sy, r2)) << round << " " << pass << " " << q;
            }
            for (std::size_t k = 0; k < foes.size(); k += 3) {
                FieldFoe& f = *foes[k];
                // Moves within the field first, then (last pass) out past every strip.
                switch (pass == 1 && k % 2 ? 3 : k % 3) {
                case 0: f.setPosition(float(unit(gen) * 800), float(unit(gen) * height - 100)); break;
                case 1: f.dead = !f.dead; break;
                case 2: f.superArmor = !f.superArmor; f.radius *= 2; break;
                default: f.setPosition(f.x(), float(height * 3)); break;
                }
            }
            FoeSnapshot::shared().markMoved();
        }
    }
}

TEST_F(FoeSnapshotTest, FoesOffEveryNumberAreNeverCandidates) {
    addFoe(400, 300, 20);
    FieldFoe& lost = addFoe(std::numeric_limits<float>::quiet_NaN(), 300, 20);
    FieldFoe& far = addFoe(400, std::numeric_limits<float>::infinity(), 20);
    (void)lost;
    (void)far;
    FoeSnapshot::shared().markStale();
    EXPECT_EQ(found(400, 300, 4), std::vector<std::uint32_t>{0});
    EXPECT_TRUE(found(std::numeric_limits<double>::quiet_NaN(), 300, 4).empty());
    EXPECT_TRUE(found(400, std::numeric_limits<double>::infinity(), 4).empty());
}
