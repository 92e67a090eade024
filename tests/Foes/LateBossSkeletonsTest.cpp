// The skeletons of the late bosses and their parts hold what the fights play: every animation and frame
// label they name, a "hurt" and a "dead" on each boss that complete and outlast the clear's bullet block
// at any enemy speed, lead-ins that run into their loops by themselves; and every flash, wave and
// particle texture they show has art. A picture of the fourteen armatures in "idle" is written out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Foes/BossFixture.h"
#include "Foes/BossGodly.h"
#include "Foes/BossGodlyB.h"
#include "core/Bones.h"
#include "core/Game.h"
#include "core/Main.h"
#include "core/textureAtlas/SpriteCatalog.h"
#include "headless/Screenshot.h"
#include "platform/armature/SkeletonData.h"

namespace {

// An animation that plays once and then hands over to a looping one through its next field.
struct LeadIn {
    const char* animation;
    const char* loop;
};

// What the fights need from one armature. The factory is held by pointer, so the table can be
// built before Bones::init has loaded any skeleton.
struct SkeletonRow {
    pf::ArmatureFactory* factory;
    const char* armature; // under "!Armatures/!Bosses/"
    bool boss;            // a boss (not a part or halo): its "hurt" and "dead" drive the fight
    std::vector<const char*> animations;
    // A label counts as present if any animation of the armature raises it; the row does not say
    // which.
    std::vector<const char*> labels;
    // Empty by default, so a row without lead-ins can leave it out.
    std::vector<LeadIn> leadIns = {};
};

// Built on the first call and kept for the whole run, which is why row() can hand out references
// into it.
const std::vector<SkeletonRow>& rows() {
    static const std::vector<SkeletonRow> table = {
        {&Bones::bosses2, "BigEye", true, {"idle", "hurt", "dead", "open", "close"}, {"roll"}},
        {&Bones::bosses2, "BigEyeBaby", false, {"idle", "open", "close", "dead"}, {}},
        {&Bones::bosses2, "HoverTank", true, {"idle", "idle2", "idle3", "left", "right", "hurt", "dead"}, {}},
        {&Bones::bosses2,
         "BigSpider",
         true,
         {"walk", "idle", "idle2", "idle3", "idle4", "hurt", "dead"},
         {"step"}},
        {&Bones::bosses2, "Godly", true, {"idle", "idle2", "idle3", "idle4", "hurt", "dead"}, {"thrash"}},
        {&Bones::bosses2, "Halo", false, {"idle"}, {}},
        {&Bones::bosses2,
         "Vorgath",
         true,
         {"idle", "idle1", "idle12", "idle2", "idle22", "idle3", "idle4", "idle42", "hurt", "dead"},
         {"open1", "open2", "close", "eye1", "eye2", "shock"},
         {{"idle1", "idle12"}, {"idle2", "idle22"}, {"idle4", "idle42"}}},
        {&Bones::bosses2, "VorgathTentacle", false, {"idle", "dead"}, {}},
        {&Bones::bosses3, "HoverTankB", true, {"idle", "idle2", "left", "right", "hurt", "dead"}, {}},
        {&Bones::bosses3, "BigSpiderB", true, {"walk", "idle", "idle2", "idle3", "hurt", "dead"}, {"step"}},
        {&Bones::bosses3, "GodlyB", true, {"idle", "idle2", "idle3", "idle4", "hurt", "dead"}, {"thrash"}},
        {&Bones::bosses4, "BigEyeB", true, {"idle", "hurt", "dead"}, {"roll"}},
        {&Bones::bosses4, "BigEyeBabyB", false, {"idle", "open", "close", "dead"}, {}},
        {&Bones::bosses4, "HaloB", false, {"idle"}, {}},
    };
    return table;
}

// The fastest a fight runs its armatures, and the clear's block of new bullets (60 steps, real time).
constexpr double FASTEST_ENEMY_SPEED = 1.3;
constexpr double BULLET_BLOCK_SECONDS = 1.0;

// What is wrong with one row's armature in `data`; empty when it holds the row.
std::vector<std::string> faults(const pf::SkeletonData& data, const SkeletonRow& row) {
    // Faults are gathered rather than stopping at the first, so one run shows everything wrong
    // with an armature. Only a missing armature returns at once, as there is nothing left to look
    // into.
    std::vector<std::string> out;
    const std::string name = std::string("!Armatures/!Bosses/") + row.armature;
    auto found = data.armatures.find(name);
    if (found == data.armatures.end()) return {name + ": missing"};
    const pf::ArmatureData& arm = found->second;
    for (const char* a : row.animations)
        if (!arm.findAnimation(a)) out.push_back(name + ": no \"" + a + "\"");
    for (const char* label : row.labels) {
        // Searches the events of all animations for the label.
        const bool there =
            std::any_of(arm.animations.begin(), arm.animations.end(), [&](const pf::AnimationData& a) {
                return std::any_of(a.events.begin(), a.events.end(),
                                   [&](const pf::FrameEventData& e) { return e.label == label; });
            });
        if (!there) out.push_back(name + ": no label \"" + label + "\"");
    }
    if (row.boss) {
        for (const char* a : {"hurt", "dead"}) {
            const pf::AnimationData* anim = arm.findAnimation(a);
            // A missing "hurt" or "dead" is already reported by the animations list, which names
            // both on every boss row. Skipping it here avoids a second message and a null pointer.
            if (!anim) continue;
            if (anim->loop) out.push_back(name + ": \"" + a + "\" loops");
            // Playing faster shortens an animation in real time: 1.25 s at speed 1.3 lasts only
            // 0.96 s, less than the block. The division turns down anything up to 1.3 s and the
            // floor of 1.5 s is tighter still. An endless or undefined duration fails the finite
            // test. All of it sits in one condition so that a bad length gives one message.
            if (!std::isfinite(anim->duration) ||
                anim->duration / FASTEST_ENEMY_SPEED <= BULLET_BLOCK_SECONDS || anim->duration < 1.5)
                out.push_back(name + ": \"" + a + "\" lasts " + std::to_string(anim->duration) + " s");
        }
    }
    for (const LeadIn& lead : row.leadIns) {
        const pf::AnimationData* in = arm.findAnimation(lead.animation);
        const pf::AnimationData* loop = arm.findAnimation(lead.loop);
        // As above, a missing animation has been reported through the animations list, where the
        // lead-ins and their loops are named too.
        if (!in || !loop) continue;
        // Three things must hold: the lead-in ends, it names its loop as next, and that loop
        // really loops. Otherwise the boss would stay in the lead-in or stop after one pass.
        if (in->loop || in->next != lead.loop || !loop->loop)
            out.push_back(name + ": \"" + lead.animation + "\" does not run into \"" + lead.loop + "\"");
    }
    return out;
}

// Returns a reference, so an unknown name has to throw; there is no row to return.
const SkeletonRow& row(std::string_view armature) {
    for (const SkeletonRow& r : rows())
        if (armature == r.armature) return r;
    throw std::invalid_argument(std::string(armature));
}

// Gives write access to one animation inside data. The caller must name an armature and an
// animation that data holds, since neither lookup is checked.
pf::AnimationData& animation(pf::SkeletonData& data, std::string_view armature, std::string_view name) {
    auto& arm = data.armatures.find(std::string("!Armatures/!Bosses/") + std::string(armature))->second;
    return *std::find_if(arm.animations.begin(), arm.animations.end(),
                         [&](const pf::AnimationData& a) { return a.name == name; });
}

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

TEST(LateBossSkeletons, HoldEveryAnimationAndLabelTheFightsPlay) {
    Bones::init();
    // Keeps the table complete: a row dropped by mistake would otherwise just go untested.
    ASSERT_EQ(rows().size(), 14u);
    for (const SkeletonRow& r : rows()) {
        SCOPED_TRACE(r.armature);
        // Comes before data() is dereferenced in the next line.
        ASSERT_TRUE(r.factory->hasData());
        // Compared with an empty list rather than tested with empty(), so that a failure prints
        // the fault messages.
        EXPECT_EQ(faults(*r.factory->data(), r), std::vector<std::string>{});
    }
}

TEST(LateBossSkeletons, TheCheckCatchesALoopingHurtADeadTooShortAndAStalledLeadIn) {
    Bones::init();
    ASSERT_TRUE(Bones::bosses2.hasData());
    // One deliberate damage to one animation. The lambdas capture nothing, so they convert to the
    // plain function pointer.
    struct Spoil {
        const char* armature;
        const char* animation;
        void (*spoil)(pf::AnimationData&);
    };
    // One entry for each rule: no looping, the minimum length twice, and the hand-over to the
    // loop. The 1.25 s case outlasts the block at speed 1 but not at 1.3. All four armatures must
    // come from bosses2, the only data copied below.
    const Spoil spoils[] = {
        {"Godly", "hurt", [](pf::AnimationData& a) { a.loop = true; }},
        {"BigEye", "dead", [](pf::AnimationData& a) { a.duration = 0.5; }},
        {"HoverTank", "hurt",
         [](pf::AnimationData& a) { a.duration = 1.25; }}, // ends after the block only at speed 1
        {"Vorgath", "idle2", [](pf::AnimationData& a) { a.next.clear(); }},
    };
    for (const Spoil& s : spoils) {
        SCOPED_TRACE(std::string(s.armature) + " " + s.animation);
        // Damage is done to a copy, because the factory's own data is shared with the other tests.
        pf::SkeletonData copy = *Bones::bosses2.data();
        s.spoil(animation(copy, s.armature, s.animation));
        // Exactly one fault: the check sees the damage and reports nothing else. This relies on
        // the undamaged row having none.
        EXPECT_EQ(faults(copy, row(s.armature)).size(), 1u);
    }
}

TEST(LateBossSkeletons, EveryFlashWaveAndParticleTextureTheBossesShowHasArt) {
    const char* flashes[] = {
        "OrangeBall", "RedDot",     "RedBall",    "OrangeDot",  "BigFireball",   "FireWave",   "YellowDot",
        "BlueDot",    "WhiteDot",   "GreenDot",   "Wave",       "RainbowBall",   "PaleBall",   "PaleDot",
        "Rainbow",    "YellowRing", "Wind",       "YellowWeb",  "YellowHexagon", "TopazSmall", "TopazBig",
        "YellowWave", "RedBall2",   "OrangeGiga", "DamageGlow", "PurpleBall"};
    const char* particles[] = {"BigFireball", "WhiteDot", "GreenGlow", "RedOrbit", "RedCoralBig"};
    const auto& effects = SpriteCatalog::names(4);
    for (const char* f : flashes)
        EXPECT_TRUE(listed(effects, f)) << f;
    const auto& atlas1 = SpriteCatalog::names(1);
    // The particles are looked up in another list than the flashes, under their name with a frame
    // number added, such as "WhiteDot0000".
    for (const char* p : particles)
        EXPECT_TRUE(listed(atlas1, std::string(p) + "0000")) << p;
    EXPECT_TRUE(listed(SpriteCatalog::names(3), "ShadowPlatform")); // the flying bosses' shadow
}

// The haloed figures are drawn off their hit centre by the boss's arm offset: their drawings take it
// back, so each stands on its hit centre, the halo's ring behind its head.
class HaloedFigures : public BossFightTest {};

TEST_F(HaloedFigures, StandOnTheirHitCentreWithTheHaloRingBehindTheHead) {
    auto centre = [](const pf::Rect& r) { return pf::Point{r.x + r.width / 2, r.y + r.height / 2}; };
    BossGodly& godly = enter<BossGodly>(0, -1, 180);
    ASSERT_TRUE(godly.armature && godly.halo);
    // Measured in the boss's own coordinates, where the hit centre is (0, 0). The 12 px leave room
    // for a drawing that is not quite symmetrical.
    pf::Point at = centre(godly.armature->getBounds(&godly));
    EXPECT_NEAR(at.x, 0, 12);
    EXPECT_NEAR(at.y, 0, 12);
    // The halo is measured in the platform layer instead, so it is compared with the boss's
    // position there, 40 px higher for the head.
    const pf::Rect halo = godly.halo->getBounds(lv().platformLayer);
    at = centre(halo);
    EXPECT_NEAR(at.x, godly.x(), 12);
    EXPECT_NEAR(at.y, godly.y() - 40, 12);
    EXPECT_GT(halo.width, 200); // wider than the head and shoulders, narrower than the wings
    EXPECT_LT(halo.width, godly.armature->getBounds(&godly).width);
    // The first boss is removed and two frames run before the second enters the same level.
    godly.kill();
    frames(2);

    BossGodlyB& swords = enter<BossGodlyB>(0, -1, 180);
    ASSERT_TRUE(swords.armature);
    at = centre(swords.armature->getBounds(&swords));
    EXPECT_NEAR(at.x, 0, 12);
    EXPECT_NEAR(at.y, 0, 12);
}

class LateBossPicture : public BossFightTest {};

TEST_F(LateBossPicture, TheFourteenArmaturesInIdle) {
    Game::createSpritesheets();
    Main::mainMenu->setVisible(false); // the gameplay screen's buttons would cover some of them
    pf::Sprite& sheet = lv().addChild(std::make_unique<pf::Sprite>());
    constexpr int COLUMNS = 5;
    // Five cells of 160 make a sheet 800 wide, and fourteen figures fill three rows of 200, 600 in
    // all. Fitting each figure into 130 leaves a gap between neighbours.
    constexpr float CELL_W = 160, CELL_H = 200, FIT = 130;
    int k = 0;
    for (const SkeletonRow& r : rows()) {
        std::string error;
        std::unique_ptr<pf::Armature> arm =
            r.factory->buildArmature(std::string("!Armatures/!Bosses/") + r.armature, &error);
        // A failed build still gives an armature, a placeholder, so the pointer alone would not
        // show the failure.
        ASSERT_FALSE(arm->isPlaceholder()) << error;
        EXPECT_TRUE(arm->play("idle"));
        arm->advanceTime(0.3);
        // Taken in the armature's own coordinates, before it is scaled, and after advancing so
        // that the box fits the pose in the picture.
        const pf::Rect b = arm->getBounds(arm.get());
        const float size = std::max(b.width, b.height);
        ASSERT_GT(size, 0) << r.armature;
        // The longer side becomes 130 px: a figure of 260 by 200 gets scale 0.5. The size was
        // checked above because it is the divisor here.
        const float s = FIT / size;
        arm->setScale(s);
        const float cx = CELL_W * float(k % COLUMNS) + CELL_W / 2,
                    cy = CELL_H * float(k / COLUMNS) + CELL_H / 2;
        // The origin of an armature need not be the middle of its drawing, so the scaled offset of
        // the box's centre is taken off. The seventh figure (k = 6) is in column 1, row 1, and its
        // box is centred on (240, 300).
        arm->setPosition(cx - (b.x + b.width / 2) * s, cy - (b.y + b.height / 2) * s);
        // Ownership passes to the sheet and arm is empty afterwards, so all measuring and placing
        // has to come first.
        sheet.addChild(std::move(arm));
        ++k;
    }
    frame();
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-late-bosses.png";
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}
