/*
 * Checks the projectile table as data, without a level or a player. Walks over the whole table tie
 * each named reference to its row, fix the split between shots and foe bullets, tally the foe
 * records' figures and look up their pictures in the sprite catalog, while sampled rows pin exact
 * values field by field. The tallies catch an edit to a row that no sample covers, so a deliberate
 * change to the table has to be carried into the counts here as well. The last test is separate
 * and covers the parameter list that is handed to bullet behaviours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "combat/Bullets.h"
#include "core/textureAtlas/SpriteCatalog.h"

namespace {

// A linear scan that returns the address of the first matching row, or null when there is none, so
// a missing name shows up as a failed pointer comparison in the callers.
const ProjectileType* find(std::string_view name) {
    for (const ProjectileType& t : Bullets::table)
        if (t.name == name) return &t;
    return nullptr;
}

} // namespace

// Every named reference (Bullets::whiteDot, ...) is the record of the table that carries its name.
TEST(Bullets, EveryNamedReferenceIsTheRecordOfItsName) {
    struct Named {
        std::string_view name;
        const ProjectileType* ref;
    };
    // Each PROJECTILE entry of the included list expands to its name as text plus the address of
    // the reference of that name, so a record added to the list is covered here without further
    // typing.
    const Named named[] = {
#define PROJECTILE(recordName, ...) {#recordName, &Bullets::recordName},
#include "combat/Projectiles.inc"
#undef PROJECTILE
    };
    // An assertion, not an expectation, since the loop below uses the same index for the table and
    // must not run past its end.
    ASSERT_EQ(std::size(named), 169u);
    std::set<const ProjectileType*> seen;
    for (std::size_t k = 0; k < std::size(named); ++k) {
        SCOPED_TRACE(named[k].name);
        EXPECT_EQ(find(named[k].name), named[k].ref);
        EXPECT_EQ(named[k].ref->name, named[k].name);
        EXPECT_EQ(named[k].ref, &Bullets::table[k]); // in table order
        // insert reports false for an address already seen, which would mean that two names refer
        // to one row.
        EXPECT_TRUE(seen.insert(named[k].ref).second);
    }
}

TEST(Bullets, TableHoldsShotsThenFoeBulletsUnderUniqueNames) {
    EXPECT_EQ(std::size(Bullets::table), 169u);
    std::set<std::string_view> names;
    for (const ProjectileType& t : Bullets::table)
        EXPECT_TRUE(names.insert(t.name).second) << t.name;

    // The two ranges together make up the 169 rows: 35 + 134. The sizes are asserted first because
    // front() and back() below need ranges that are not empty.
    ASSERT_EQ(Bullets::shotRecords().size(), 35u);
    ASSERT_EQ(Bullets::bulletRecords().size(), 134u);
    for (const ProjectileType& t : Bullets::shotRecords())
        EXPECT_TRUE(t.shot) << t.name;
    for (const ProjectileType& t : Bullets::bulletRecords()) {
        EXPECT_FALSE(t.shot) << t.name;
        EXPECT_EQ(t.damage, 0) << t.name;
        EXPECT_TRUE(t.spark.empty()) << t.name;
        EXPECT_EQ(t.scale2, 0) << t.name;
    }
    // The first and last name of each range pin where the table is cut: 35 shots fill rows 0 to
    // 34, so shieldShot is row 34 and emptyBullet follows it.
    EXPECT_EQ(Bullets::shotRecords().front().name, "sword");
    EXPECT_EQ(Bullets::shotRecords().back().name, "shieldShot");
    EXPECT_EQ(Bullets::bulletRecords().front().name, "emptyBullet");
    EXPECT_EQ(Bullets::bulletRecords().back().name, "blueHexagon");
    // The named fields are the table's own rows, not copies.
    EXPECT_EQ(&Bullets::shieldShot, &Bullets::table[34]);
    EXPECT_EQ(&Bullets::redDot, find("redDot"));
}

TEST(Bullets, SampleRecordsCarryEveryField) {
    struct Row {
        // Held by reference, so the checks read the table's own row and not a copy of it.
        const ProjectileType& t;
        std::string_view graphic;
        double scale, radius, spin;
        bool pulsate;
        int score, space;
        double damage;
        std::string_view spark;
        double scale2;
    };
    const Row rows[] = {
        {Bullets::sword, "Sword", 0.9, 2, 0, false, 10, 300, 5.8, "pow1", 0.45},
        {Bullets::zelvBall, "ZelvBall", 0.5, 33, 0.2, true, 10, 0, 40, "ball2", 0.8},
        {Bullets::kestorCluster, "ClusterBomb", 0.5, 25, 0.005, false, 10, 0, 10, "", 0},
        {Bullets::quorlAim, "Aim3", 0.7, 0, 0, false, 10, 500, 0, "", 0},
        {Bullets::shieldShot, "ShieldShot", 0.6, 2, 0, false, 10, 0, 3, "", 0},
        {Bullets::emptyBulletBig2, "WhiteDot", 0, 0, 0, false, 10, 150, 0, "", 0},
        {Bullets::cactus, "Cactus", 0.6, 5.5, 0, false, 10, 0, 0, "", 0},
        {Bullets::paleBall, "PaleBall", 0.6, 11, 0.03, true, 30, 0, 0, "", 0},
        {Bullets::wind, "Wind", 0.6, 6, -0.07, false, 10, 0, 0, "", 0},
        {Bullets::yellowBall2, "YellowBall", 0.6, 11, 0, true, 30, 9999, 0, "", 0},
        {Bullets::orangeGiga, "OrangeGiga", 0.6, 40, 0, true, 75, 0, 0, "", 0},
        {Bullets::redHexagon, "RedHexagon", 0.6, 13, 0.025, false, 20, 0, 0, "", 0},
        {Bullets::purpleLong, "PurpleLong", 0.7, 5, 0, false, 10, 20, 0, "", 0},
        {Bullets::blueHuge2, "HugeBlue", 0.6, 24, 0.03, true, 50, 999, 0, "", 0},
        {Bullets::orangeDot3, "OrangeDot", 0.5, 4, 0, false, 10, 230, 0, "", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.t.name));
        EXPECT_EQ(r.t.graphic, r.graphic);
        EXPECT_DOUBLE_EQ(r.t.scale, r.scale);
        EXPECT_DOUBLE_EQ(r.t.radius, r.radius);
        EXPECT_DOUBLE_EQ(r.t.spin, r.spin);
        EXPECT_EQ(r.t.pulsate, r.pulsate);
        EXPECT_EQ(r.t.score, r.score);
        EXPECT_EQ(r.t.space, r.space);
        EXPECT_DOUBLE_EQ(r.t.damage, r.damage);
        EXPECT_EQ(r.t.spark, r.spark);
        EXPECT_DOUBLE_EQ(r.t.scale2, r.scale2);
    }
    // Records that share a graphic stay records of their own.
    EXPECT_NE(&Bullets::tumbStar, &Bullets::tumbStar2);
    // Sharing a picture must not merge two records: these two differ in damage.
    EXPECT_EQ(Bullets::tumbStar.graphic, Bullets::tumbStar2.graphic);
    EXPECT_NE(Bullets::tumbStar.damage, Bullets::tumbStar2.damage);
}

TEST(Bullets, FoeBulletFiguresMatchTheTuningCounts) {
    // Keyed by the exact double, which works because equal literals give equal values. The
    // expected counts add up to all foe records: 4 + 19 + 11 + 99 + 1 = 134.
    std::map<double, int> scales;
    int pulsing = 0, spinning = 0, margins = 0;
    double maxRadius = 0;
    std::set<std::string_view> backwards;
    for (const ProjectileType& t : Bullets::bulletRecords()) {
        ++scales[t.scale];
        pulsing += t.pulsate;
        spinning += t.spin != 0;
        margins += t.space != 0;
        // A negative spin is collected by name, so a flipped sign is reported with the record it
        // belongs to.
        if (t.spin < 0) backwards.insert(t.name);
        EXPECT_GE(t.radius, 0);
        maxRadius = std::max(maxRadius, t.radius);
    }
    EXPECT_EQ(scales, (std::map<double, int>{{0, 4}, {0.5, 19}, {0.55, 11}, {0.6, 99}, {0.7, 1}}));
    EXPECT_EQ(maxRadius, 40);
    EXPECT_EQ(pulsing, 39);
    EXPECT_EQ(spinning, 53);
    EXPECT_EQ(margins, 21);
    EXPECT_EQ(backwards, (std::set<std::string_view>{"wind", "yellowStar2", "yellowStarBig2", "fireball",
                                                     "bigFireball"}));

    // This scan takes in the shots too: three aim records and four carriers have no radius, and
    // any other record that loses its radius fails here.
    std::set<std::string_view> zeroRadius;
    for (const ProjectileType& t : Bullets::table)
        if (t.radius == 0) zeroRadius.insert(t.name);
    EXPECT_EQ(zeroRadius,
              (std::set<std::string_view>{"kestorAim", "imriAim", "quorlAim", "emptyBullet", "emptyBulletBig",
                                          "emptyBulletBig2", "emptyBulletBig3"}));
    for (const ProjectileType* aim : {&Bullets::kestorAim, &Bullets::imriAim, &Bullets::quorlAim})
        EXPECT_EQ(aim->damage, 0);
    // emptyBulletBig2 is not in this list; its zero scale is pinned by the sample rows above.
    for (const ProjectileType* carrier :
         {&Bullets::emptyBullet, &Bullets::emptyBulletBig, &Bullets::emptyBulletBig3})
        EXPECT_EQ(carrier->scale, 0);
}

TEST(Bullets, EveryGraphicAndSparkIsInTheBulletAtlas) {
    const auto& names = SpriteCatalog::names(4);
    // Copied into a set of strings for the lookups, which is why each record's view is turned into
    // a string before count.
    const std::set<std::string> atlas(names.begin(), names.end());
    for (const ProjectileType& t : Bullets::table) {
        EXPECT_TRUE(atlas.count(std::string(t.graphic))) << t.name << " " << t.graphic;
        // A spark is optional, so only records that name one are looked up.
        if (!t.spark.empty()) {
            EXPECT_TRUE(atlas.count(std::string(t.spark))) << t.name << " " << t.spark;
        }
    }
}

TEST(BehaviorParams, ReadsPastTheEndAsZeroAndKeepsWrittenNumbers) {
    // One list mixes numbers, a record, text and a flag; each is read back by position through the
    // accessor of its kind.
    BehaviorParams p{60, Bullets::redDot, 22.5, "TopazSmall", true};
    EXPECT_EQ(p.size(), 5u);
    EXPECT_EQ(p.num(0), 60);
    EXPECT_EQ(p[1].type(), &Bullets::redDot);
    EXPECT_EQ(p.num(1), 0); // a record is no number
    EXPECT_EQ(p[3].text(), "TopazSmall");
    EXPECT_TRUE(p.flag(4));
    EXPECT_FALSE(p.flag(7));
    EXPECT_EQ(p[9].type(), nullptr);
    // Writing at index 6 of a five-entry list stretches it to seven, and the skipped entry 5 reads
    // as zero.
    p.setNum(6, 2.5);
    EXPECT_EQ(p.size(), 7u);
    EXPECT_EQ(p.num(5), 0);
    EXPECT_EQ(p.num(6), 2.5);
    p.setNum(20, 1); // beyond the inline capacity: dropped, not written out of bounds
    EXPECT_EQ(p.size(), 7u);
}
