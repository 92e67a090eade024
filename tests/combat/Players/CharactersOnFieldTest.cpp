// The seven characters as the level runs them: real shots in the shot table, their behaviours and tweens,
// the touch toggle, and bombs through the player base.
#include "combat/PlayerFixture.h"

#include <cmath>

#include "combat/Players/Characters.h"
#include "combat/Players/DryTumbix.h"
#include "combat/Players/FakePilot.h"
#include "combat/Players/Imri.h"
#include "combat/Players/Kestor.h"
#include "combat/Players/Roster.h"
#include "combat/Players/Selvine.h"
#include "combat/Players/Tumbix.h"
#include "combat/Players/Zelvia.h"
#include "combat/Players/ZerivEraza.h"

namespace {

// A foe that keeps what it is dealt.
class Target : public TestFoe {
public:
    Target(float x, float y, double r) {
        setPosition(x, y);
        radius = r;
    }
    double taken = 0;
    int hits = 0;
    // The base version is not called: hits are only added up, so a target is not worn down by what
    // it takes here.
    void hit(double damage) override {
        taken += damage;
        ++hits;
    }
};

// Puts one chosen character into a level that starts without players and steps that level by hand.
// The hero member owns the player while the level keeps plain pointers to it, so the level has to
// be finished before hero is reset, here and in land().
class CharacterLevel : public PlayerLevel {
protected:
    void TearDown() override {
        if (level) level->finishLevel(false);
        hero.reset();
        PlayerLevel::TearDown();
    }

    // A one-player level flown by character C.
    template <class C> C& fly(bool freezeCharges = true) {
        // The level starts with nobody in it; the lines below do by hand what entering a player
        // needs, including the player count and the enabled flag.
        start(0);
        Options::players = 1;
        Options::playerEnabled[0] = true;
        auto made = std::make_unique<C>(0);
        C& c = *made;
        c.setControls(Options::KEYBOARD);
        level->addChild(c);
        level->players.push_back(&c);
        level->player = &c;
        // Moving the unique_ptr does not move the player, so c and the level's pointers stay valid
        // until land() or TearDown().
        hero = std::move(made);
        // Done after construction, which sets the character's own rates. Tests that read those
        // rates pass false.
        if (freezeCharges) c.mainChargeSpeed = c.subChargeSpeed = 0;
        return c;
    }
    // Ends the level and its player so another can start.
    void land() {
        level->finishLevel(false);
        hero.reset();
        restart();
        // These lists outlive the level; cleared, they let the next character's counts start from
        // zero.
        fired.clear();
        hurtAll.clear();
    }
    Target& foeAt(float x, float y, double r = 20) { return level->make<Target>(x, y, r); }

    // The player and shot parts of a level frame, in the level's order.
    void frame() {
        for (Player* p : level->players)
            p->processInputs();
        for (Player* p : level->players)
            p->timePattern();
        // Walks by index and reads the size again on each pass, because an updating shot can add
        // others, as a bursting star does, and that could invalidate iterators. Slots may be null.
        for (std::size_t i = 0; i < level->shots.size(); ++i)
            if (Shot* s = level->shots[i]) s->update();
        for (Player* p : level->players)
            p->update();
        // Tweens advance last, so a shot's tweened position shows one full step when frame()
        // returns.
        Game::gameJuggler3->advanceTime(Level::passedTime);
        Game::gameJuggler->advanceTime(Level::passedTime);
    }
    void run(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    std::vector<Shot*> live(std::string_view type) {
        std::vector<Shot*> r;
        // Keeps the table's order, so tests can take element 0 as the shot of its type fired
        // first. Empty slots and killed shots still in the table are left out.
        for (Shot* s : level->shots)
            if (s && !s->killed && s->type && s->type->name == type) r.push_back(s);
        return r;
    }
    // Counts shots fired since the list was last cleared, including those already gone, unlike
    // live(). Passing false for owned picks shots without an owner, as bomb shots are.
    std::size_t firedOf(std::string_view type, bool owned = true) {
        std::size_t n = 0;
        for (const auto& s : fired)
            n += s.type == type && (s.owner != nullptr) == owned;
        return n;
    }
    // Runs until the player's bomb (and any chain of it) is over.
    void bombOut(Player& p) {
        clearArmor();
        // The key is down for one frame only, so that a single bomb is asked for.
        Keys::keyIsDown[Keys::bombKey] = true;
        frame();
        Keys::keyIsDown[Keys::bombKey] = false;
        ASSERT_TRUE(p.bombActive);
        // The limit keeps a bomb that does not end from hanging the run; the check after the loop
        // then reports it.
        for (int i = 0; i < 2000 && p.bombActive; ++i)
            frame();
        EXPECT_FALSE(p.bombActive);
    }

    std::unique_ptr<Player> hero;
};

TEST(CharacterRoster, BombStepsMatchTheRoster) {
    // The pilot logs its bomb calls in order: entry 0 is the clearing and entry 2 the use, each
    // with its number of steps. Both have to agree with the roster row, which states the same
    // numbers separately.
    auto check = [](int index, const std::vector<std::string>& log) {
        const RosterRow& row = Roster::row(index);
        ASSERT_GE(log.size(), 3u);
        using Num = FakePilot<TumbixRules, TumbixState>;
        EXPECT_EQ(log[0], "clear " + Num::num(row.bombClearSteps)) << index;
        EXPECT_EQ(log[2], "use " + Num::num(row.bombArmorSteps)) << index;
    };
    {
        // The rules run here against a fake pilot, so a single shoot() with the bomb pressed is
        // enough to fill the log. The blocks below repeat this for roster rows 2 to 7.
        FakePilot<ZelviaRules, ZelviaState<FakeShot*>> p;
        p.bombPressed = true;
        ZelviaRules::shoot(p);
        check(1, p.bombLog);
    }
    {
        FakePilot<KestorRules, KestorState> p;
        p.bombPressed = true;
        KestorRules::shoot(p);
        check(2, p.bombLog);
    }
    {
        FakePilot<ImriRules, ImriState<FakeFoe*, FakeShot*>> p;
        p.bombPressed = true;
        ImriRules::shoot(p);
        check(3, p.bombLog);
    }
    {
        FakePilot<TumbixRules, TumbixState> p;
        p.bombPressed = true;
        TumbixRules::shoot(p);
        check(4, p.bombLog);
    }
    {
        FakePilot<DryTumbixRules, DryTumbixState<FakeFoe*>> p;
        p.bombPressed = true;
        DryTumbixRules::shoot(p);
        check(5, p.bombLog);
    }
    {
        FakePilot<ZerivErazaRules, ZerivErazaState<FakeFoe*>> p;
        p.bombPressed = true;
        ZerivErazaRules::shoot(p);
        check(6, p.bombLog);
    }
    {
        FakePilot<SelvineRules, SelvineState> p;
        p.bombPressed = true;
        SelvineRules::shoot(p);
        check(7, p.bombLog);
    }
}

TEST(CharacterRoster, EveryShotTypeTheWeaponsNameExists) {
    // Weapons name their shots by string, so a misspelt name would still compile and only show up
    // when it is looked up.
    for (std::string_view name :
         {"tumbStar",  "tumbStar2", "tumbStarMedium", "tumbStarBig",  "tumbStarBig2", "knife",
          "knife2",    "dryFlame",  "dryFlame2",      "sword3",       "zelvWhite",    "zelvOrange",
          "zelvBall",  "zelvBall2", "zelvBall3",      "kestorBullet", "kestorLazor",  "kestorCluster",
          "kestorAim", "arrow",     "imriLeaf",       "imriLeafBig",  "imriAim",      "carrotBunny",
          "fireBunny", "ballBunny", "quorlFire",      "quorlNote",    "quorlNote2",   "quorlAim"})
        EXPECT_NE(findShotRecord(name), nullptr) << name;
    // An unknown name gives null, which is what makes the checks above mean something.
    EXPECT_EQ(findShotRecord("noSuchShot"), nullptr);
}

TEST_F(CharacterLevel, ContractValuesReachTheBase) {
    struct Row {
        int index;
        double maxSpeed, mainRate, subRate;
    };
    // The default costume carries fasterCharge: the listed rates x 0.98 x 1.04.
    const double k = 0.98 * 1.04;
    // Ends with land(), which destroys the player, so the reference must not be used after the
    // call and the next fly() finds a fresh level.
    auto check = [&](Player& p, Row r) {
        SCOPED_TRACE(p.graphic);
        EXPECT_EQ(p.character, r.index);
        EXPECT_DOUBLE_EQ(p.maxSpeed, r.maxSpeed);
        // For Zelvia this is 1.07 x 1.0192 = 1.090544. The small tolerance allows for the factors
        // being multiplied in another order.
        EXPECT_NEAR(p.mainChargeSpeed, r.mainRate * k, 1e-12);
        EXPECT_NEAR(p.subChargeSpeed, r.subRate * k, 1e-12);
        ASSERT_NE(p.armature, nullptr);
        EXPECT_FALSE(p.armature->isPlaceholder());
        land();
    };
    check(fly<Zelvia>(false), {1, 5, 1.07, 0.12});
    check(fly<Kestor>(false), {2, 5.3, 1.1, 0.16});
    check(fly<Imri>(false), {3, 5.8, 0.6, 0.21});
    check(fly<Tumbix>(false), {4, 6.6, 1.12, 0.16});
    check(fly<DryTumbix>(false), {5, 6.3, 0.57, 0.25});
    check(fly<ZerivEraza>(false), {6, 5.2, 1.07, 0.16});
    check(fly<Selvine>(false), {7, 6, 1, 0.16});
}

TEST_F(CharacterLevel, TheFactoryBuildsEachRosterIndex) {
    start(0);
    Options::players = 1;
    for (int index = 1; index <= 7; ++index) {
        std::unique_ptr<Player> p = makeCharacter(index, 0);
        ASSERT_NE(p, nullptr) << index;
        EXPECT_EQ(p->character, index);
        EXPECT_EQ(p->graphic, Roster::row(index).graphic);
        // The player is killed before the unique_ptr deletes it at the end of the pass.
        p->kill();
    }
    EXPECT_EQ(makeCharacter(0, 0), nullptr); // Brodin is the base's own
    EXPECT_EQ(makeCharacter(8, 0), nullptr);
}

TEST_F(CharacterLevel, CostumesSetTheirPerks) {
    Options::playerSkin[0] = 2;
    Kestor& k = fly<Kestor>(false);
    EXPECT_EQ(k.perk, "strongerBombs");
    // The reference k is dead after this line. The costume for the next character is chosen before
    // its fly().
    land();
    Options::playerSkin[0] = 2;
    Tumbix& t = fly<Tumbix>(false);
    // The default costume gives 6.6.
    EXPECT_DOUBLE_EQ(t.maxSpeed, 7.7); // fasterMovement
}

TEST_F(CharacterLevel, ZelviaOrbsRideBesideThePlayerAndFire) {
    Zelvia& z = fly<Zelvia>();
    z.subCharge = 60;
    MainMenu::specialBullet = true;
    frame();
    // Left on, the toggle would dismiss the orbs again after three steps.
    MainMenu::specialBullet = false;
    ASSERT_EQ(live("zelvBall").size(), 2u);
    run(20); // no flicker while nobody presses
    ASSERT_EQ(live("zelvBall").size(), 2u);
    // A loose lower bound of two shots per orb, since live() leaves out shots that have already
    // gone.
    EXPECT_GE(live("zelvOrange").size(), 4u); // each orb fires every 6 steps
    Keys::keyIsDown[Keys::leftKey] = true;
    run(5);
    Keys::keyIsDown[Keys::leftKey] = false;
    for (Shot* s : live("zelvBall"))
        EXPECT_NEAR(std::abs(s->x() - z.px()), 80, 1e-3);
    // The orbs drain charge while they are out. 26 frames have run by now and the bound asks for
    // 25 of them: 60 - 8.5 = 51.5.
    EXPECT_LT(z.subCharge, 60 - 25 * 0.34 + 1e-9);
    MainMenu::specialBullet = true;
    frame();
    EXPECT_TRUE(live("zelvBall").empty());
    // The player's own links must be cleared along with the shots, or they would still point at
    // killed orbs.
    EXPECT_FALSE(z.ball1 || z.ball2);
}

// Consuming the sub input leaves the touch toggle on: held, it asks for the sub-weapon again as soon as the
// 3-step cooldown ends. Orbs alternate between summoned and dismissed; shots fire while the charge lasts.
TEST_F(CharacterLevel, HeldTouchToggleActsAgainEveryThreeSteps) {
    // Notes how many shots are alive after each frame, so an index in the result is a frame number
    // and a change shows exactly when the toggle acted.
    auto liveEachFrame = [&](std::string_view type, int frames) {
        std::vector<std::size_t> counts;
        for (int i = 0; i < frames; ++i) {
            frame();
            counts.push_back(live(type).size());
        }
        return counts;
    };
    using Counts = std::vector<std::size_t>;
    {
        Zelvia& z = fly<Zelvia>();
        z.subCharge = 60;
        MainMenu::specialBullet = true;
        // Summoned on frame 0, dismissed on frame 3 and summoned again on frame 6.
        EXPECT_EQ(liveEachFrame("zelvBall", 9), (Counts{2, 2, 2, 0, 0, 0, 2, 2, 2}));
        EXPECT_TRUE(MainMenu::specialBullet);
        land();
    }
    {
        Imri& p = fly<Imri>();
        p.subCharge = 60;
        MainMenu::specialBullet = true;
        EXPECT_EQ(liveEachFrame("imriLeafBig", 9), (Counts{4, 4, 4, 0, 0, 0, 4, 4, 4}));
        land();
    }
    // Unlike the helper above this is a running total, so it does not fall when shots leave the
    // field.
    auto firedEachFrame = [&](std::string_view type, int frames) {
        std::vector<std::size_t> counts;
        for (int i = 0; i < frames; ++i) {
            frame();
            counts.push_back(firedOf(type));
        }
        return counts;
    };
    {
        Tumbix& t = fly<Tumbix>();
        t.subCharge = 100; // three torpedo pairs, then 1 left
        MainMenu::specialBullet = true;
        // A pair costs 33, so the charge goes 100, 67, 34, 1. The tenth frame is the one where a
        // fourth pair would come, and the total stays at 6.
        EXPECT_EQ(firedEachFrame("tumbStarBig", 10), (Counts{2, 2, 2, 4, 4, 4, 6, 6, 6, 6}));
        EXPECT_DOUBLE_EQ(t.subCharge, 1);
        land();
    }
    {
        ZerivEraza& b = fly<ZerivEraza>();
        // At 33 a pair the charge goes 70, 37, 4; the seventh frame shows that no third pair
        // follows.
        b.subCharge = 70; // two pairs, then 4 left
        MainMenu::specialBullet = true;
        EXPECT_EQ(firedEachFrame("ballBunny", 7), (Counts{2, 2, 2, 4, 4, 4, 4}));
        EXPECT_DOUBLE_EQ(b.subCharge, 4);
    }
    EXPECT_TRUE(MainMenu::specialBullet);
}

TEST_F(CharacterLevel, ZelviaOrbTouchingAFoeHurtsItOnceAndIsGone) {
    Zelvia& z = fly<Zelvia>();
    z.subCharge = 60;
    // Placed 80 px to the right, exactly where the right orb appears.
    Target& foe = foeAt(float(z.px() + 80), float(z.py()), 20);
    MainMenu::specialBullet = true;
    frame();
    // Two frames and no more: the toggle is still on, and on the next one it would dismiss the
    // other orb as well.
    run(2);
    EXPECT_DOUBLE_EQ(foe.taken, 40);
    EXPECT_EQ(live("zelvBall").size(), 1u);
    EXPECT_FALSE(z.ball1); // the right orb went through its death hook
    EXPECT_TRUE(z.ball2);
}

TEST_F(CharacterLevel, TumbixTorpedoGlidesOutAndBurstsAtAFoe) {
    Tumbix& t = fly<Tumbix>();
    // Enough for one pair at 33; the 7 left cannot buy another although the toggle stays on.
    t.subCharge = 40;
    const double x0 = t.px(), y0 = t.py();
    MainMenu::specialBullet = true;
    frame();
    ASSERT_EQ(live("tumbStarBig").size(), 2u);
    // Six frames at 60 a second make the 0.1 s of the glide, which ends 30 px aside and 50 px up.
    run(6); // 0.1 s out
    Shot* right = live("tumbStarBig")[0];
    EXPECT_NEAR(right->x(), x0 + 30, 1);
    EXPECT_NEAR(right->y(), y0 - 50, 1);
    run(6); // the climb follows at once, with no pause at the turn
    EXPECT_LT(right->y(), y0 - 50 - 3);
    EXPECT_NEAR(right->x(), x0 + 30, 1);
    // A foe in its path: the star bursts into ten small stars and deals its own 20.
    Target& foe = foeAt(float(x0 + 30), float(y0 - 200), 20);
    for (int i = 0; i < 120 && foe.hits == 0; ++i)
        frame();
    // At least, not exactly, because small stars from the burst may hit the foe too.
    EXPECT_GE(foe.taken, 20);
    EXPECT_EQ(firedOf("tumbStar"), 10u);
}

TEST_F(CharacterLevel, TumbixStarShowerClimbsAsSoonAsItHasSpreadOut) {
    Tumbix& t = fly<Tumbix>();
    // Set on the player directly, after fly(), so it replaces whatever sub-weapon Options gave.
    t.subType = 1;
    t.subCharge = 40;
    const double x0 = t.px(), y0 = t.py();
    MainMenu::specialBullet = true;
    frame();
    // Released after one frame, so the toggle cannot ask for a second shower while the first is
    // being measured.
    MainMenu::specialBullet = false;
    ASSERT_EQ(live("tumbStarMedium").size(), 4u);
    Shot* first = live("tumbStarMedium")[0];
    run(12); // 0.2 s out
    EXPECT_NEAR(first->x(), x0 + 60, 1);
    EXPECT_NEAR(first->y(), y0 + 20, 1);
    run(6);
    EXPECT_LT(first->y(), y0 + 20 - 3);
    EXPECT_LT(first->x(), x0 + 60 - 1); // crossing over to the other side
}

TEST_F(CharacterLevel, TumbixStarsThatTouchNothingLeaveWithoutBursting) {
    Tumbix& t = fly<Tumbix>();
    t.subCharge = 40;
    MainMenu::specialBullet = true;
    frame();
    run(90); // past y - 650 and the record's margin of 55
    EXPECT_TRUE(live("tumbStarBig").empty());
    // The fired list keeps shots that have already left, so zero proves that no burst happened,
    // not merely that its stars are gone.
    EXPECT_EQ(firedOf("tumbStar"), 0u);
}

TEST_F(CharacterLevel, ImriRazorLeafLeavesTheFieldBeforeItsBurst) {
    Imri& p = fly<Imri>();
    p.subType = 1;
    p.subCharge = 10;
    MainMenu::specialBullet = true;
    frame();
    MainMenu::specialBullet = false;
    run(45);
    EXPECT_TRUE(live("imriLeafBig").empty());
    EXPECT_EQ(firedOf("imriLeaf"), 2u); // the two side leaves only: no fan of nine
}

TEST_F(CharacterLevel, TumbixBombBurstsThreeTimes) {
    Tumbix& t = fly<Tumbix>();
    foeAt(400, 100);
    bombOut(t);
    // Comparing the whole list checks the number of strikes as well as their strength. bombOut()
    // returns only after the last burst, because bombActive stays set through the chain.
    EXPECT_EQ(hurtAll, (std::vector<double>{20, 20, 20}));
    EXPECT_EQ(firedOf("tumbStar", false), 3 * 36u);
    EXPECT_EQ(Game::bombs, 2); // one bomb for all three bursts
}

TEST_F(CharacterLevel, KestorCannonBlastFiresWhenTheToggleIsReleased) {
    Kestor& k = fly<Kestor>();
    k.subType = 1;
    k.subCharge = 40;
    MainMenu::specialBullet = true;
    frame();
    ASSERT_EQ(live("kestorAim").size(), 1u);
    EXPECT_TRUE(MainMenu::specialBullet); // the cannon does not take the press
    // Long enough for the marker to climb to y 10, where it is expected to wait while the toggle
    // is held.
    run(100);
    Shot* marker = live("kestorAim")[0];
    EXPECT_NEAR(marker->y(), 10, 1e-3);
    // Letting go is what fires the blast: the marker disappears and twelve beams take its place in
    // the same frame.
    MainMenu::specialBullet = false;
    frame();
    EXPECT_TRUE(live("kestorAim").empty());
    EXPECT_EQ(live("kestorLazor").size(), 12u);
    EXPECT_FALSE(k.aiming);
}

TEST_F(CharacterLevel, KestorBeamHurtsTheColumnWhileItIsOn) {
    Kestor& k = fly<Kestor>();
    Target& inColumn = foeAt(float(k.px() + 50), 100, 20);
    Target& aside = foeAt(float(k.px() + 200), 100, 20);
    // A foe carried inside another is in the beam too: the beam is no shot.
    Target& carried = foeAt(float(k.px() - 50), 200, 20);
    // The shell stands 300 px aside, out of the beam, so damage to the carried foe cannot have
    // come through it.
    Target& shell = foeAt(float(k.px() + 300), 400, 20);
    carried.putInside(&shell, false);
    bombOut(k);
    // The beam's hits (the rays are shots and may hit anything).
    double beamIn = 0, beamAside = 0, beamCarried = 0;
    // Summed from foeHits and not from the targets' own totals, which would also contain what the
    // rays deal.
    for (const auto& [f, d] : foeHits) {
        if (f == &inColumn) beamIn += d;
        if (f == &aside) beamAside += d;
        if (f == &carried) beamCarried += d;
    }
    EXPECT_GT(beamIn, 0);
    EXPECT_EQ(beamAside, 0);
    // An equal sum means the carried foe was hurt as much as the free one in the column.
    EXPECT_DOUBLE_EQ(beamCarried, beamIn);
    EXPECT_EQ(firedOf("kestorBullet", false), 40u);
}

TEST_F(CharacterLevel, ImriLeavesCircleAndDismissOnTheNextPress) {
    Imri& p = fly<Imri>();
    p.subCharge = 60;
    MainMenu::specialBullet = true;
    frame();
    ASSERT_EQ(live("imriLeafBig").size(), 4u);
    run(10);
    for (Shot* s : live("imriLeafBig"))
        EXPECT_NEAR(std::hypot(s->x() - p.px(), s->y() - p.py()), 60, 1e-3);
    MainMenu::specialBullet = true;
    frame();
    EXPECT_TRUE(live("imriLeafBig").empty());
    EXPECT_FALSE(p.leaf1 || p.leaf2 || p.leaf3 || p.leaf4);
}

TEST_F(CharacterLevel, SelvineSonicBoomRisesAndBurstsOnRelease) {
    Selvine& s = fly<Selvine>();
    s.subType = 1;
    s.subCharge = 40;
    MainMenu::specialBullet = true;
    frame();
    run(60); // 0.75 s: the marker has risen 280 px above the player
    // at() throws if the marker is missing, where an index would read past the end of an empty
    // list.
    Shot* m = live("quorlAim").at(0);
    EXPECT_NEAR(m->y(), s.py() - 280, 1);
    MainMenu::specialBullet = false;
    frame();
    // Only the sum is fixed; how the 36 notes split between the two types is left open.
    EXPECT_EQ(live("quorlNote").size() + live("quorlNote2").size(), 36u);
}

TEST_F(CharacterLevel, SelvineStrongerBombHitsSixtyThenFifty) {
    Options::playerSkin[0] = 4; // strongerBombs
    Selvine& s = fly<Selvine>();
    foeAt(400, 100);
    bombOut(s);
    // The order matters: the strike of 60 comes first.
    EXPECT_EQ(hurtAll, (std::vector<double>{60, 50}));
    EXPECT_EQ(firedOf("quorlNote", false) + firedOf("quorlNote2", false), 180u);
}

TEST_F(CharacterLevel, DryTumbixZerivErazaMainStreams) {
    {
        DryTumbix& d = fly<DryTumbix>();
        d.mainCharge = 30;
        MainMenu::fireButtonDown = true;
        frame();
        EXPECT_EQ(live("knife").size(), 4u);
    }
    // The fire flag is global and outlives the level, so it is turned off before the next
    // character enters.
    MainMenu::fireButtonDown = false;
    land();
    ZerivEraza& z = fly<ZerivEraza>();
    z.mainCharge = 9;
    MainMenu::fireButtonDown = true;
    frame();
    EXPECT_EQ(live("carrotBunny").size(), 3u);
}

} // namespace
