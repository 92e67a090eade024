/*
 * Checks how foes are given slots from the formation clip and how they then enter, stay, cross or
 * leave in a running level. Most tests select a frame, set the shared Formations index or flags,
 * spawn Dummy foes and step the level with runFor, then read positions, activity and the level's
 * counters. The order matters: selecting a frame puts the index back to 1 and drops the flags, so
 * settings come after it and before the spawn that is to use them. The last test needs no level
 * and builds clips straight from table files, good and bad.
 */
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "spawning/FormationFixture.h"

namespace {

// A checkpoint in a foe's passage and what is expected there. The times count from the spawn, not
// from the checkpoint before.
struct Moment {
    double at; // real seconds at enemy speed 1
    enum { HiddenAtStart, Entering, InPlace, Leaving, Gone } state;
};

} // namespace

// Delay 1, entry 2, stay 2, exit 2: hidden, entering, in place, leaving, removed; all twice as long at
// half the enemy speed.
TEST_F(FormationTest, SlotTimelineFollowsTheGameClock) {
    for (double speed : {1.0, 0.5}) {
        SCOPED_TRACE(speed);
        // Selecting again in the second pass returns the index to slot 1, which is why x is 100 at
        // both speeds.
        Formations::setFormation(2);
        keeper();
        Options::enemySpeed = speed;
        // Set in each pass, because the foe that escaped in the pass before has spoiled it.
        lv().perfect = true;
        // Read after the keeper is in, so the new foe alone accounts for the one more expected
        // below.
        const int counted = lv().foeCount;
        // The level removes this foe during the run; a weak reference then turns false, where a
        // plain pointer would dangle.
        pf::WeakRef<Foe> foe = Foe::spawn<Dummy>(SpawnParams{.delay = 1, .inTime = 2, .outTime = 2, .stayTime = 2});
        ASSERT_TRUE(foe);
        EXPECT_EQ(lv().foeCount, counted + 1);
        double now = 0;
        // The phases change at 1, 3, 5 and 7 s, so the first four checks fall in the middle of a
        // phase and the last just after the end.
        for (Moment m : {Moment{0.5, Moment::HiddenAtStart}, Moment{2, Moment::Entering}, Moment{4, Moment::InPlace},
                         Moment{6, Moment::Leaving}, Moment{7.1, Moment::Gone}}) {
            SCOPED_TRACE(m.at);
            // Converts to real time and runs only the part not yet run. At speed 0.5 the
            // checkpoint at 4 is due after 8 s, of which 4 have passed, so 4 more are run.
            runFor(m.at / speed - now);
            now = m.at / speed;
            if (m.state == Moment::Gone) {
                EXPECT_FALSE(foe);
                EXPECT_EQ(lv().foeCount, counted); // escaped: counted out, the wave spoiled
                EXPECT_FALSE(lv().perfect);
                break;
            }
            ASSERT_TRUE(foe);
            EXPECT_EQ(foe->onScreen, m.state != Moment::HiddenAtStart);
            // Neither activeOnEnter nor activeOnExit is set, so the foe is active only between its
            // two moves.
            EXPECT_EQ(foe->active, m.state == Moment::InPlace);
            EXPECT_NEAR(foe->x(), 100, 0.01);
            switch (m.state) {
            case Moment::HiddenAtStart:
                EXPECT_NEAR(foe->y(), -50, 0.01);
                break;
            case Moment::Entering:
                // Only the bounds are checked on the way, so the test does not depend on how the
                // movement is eased.
                EXPECT_GT(foe->y(), -50);
                EXPECT_LT(foe->y(), 200);
                break;
            case Moment::InPlace:
                EXPECT_NEAR(foe->y(), 200, 0.01);
                break;
            case Moment::Leaving:
                EXPECT_GT(foe->y(), 200);
                EXPECT_LT(foe->y(), 700);
                break;
            case Moment::Gone:
                break;
            }
        }
    }
}

// Each setting made here would show if manual placement used it: slot 1 would put the foe at x =
// 100, the delay would hide it and the sway would give it a speed.
TEST_F(FormationTest, ManualModeIgnoresTimingSwayAndSlots) {
    Formations::setFormation(2);
    Formations::swayX = Formations::Sway{1, 1};
    Formations::setManual(250, 120);
    Formations::setManual(320, 140); // the last point given counts
    keeper();
    Dummy* foe = Foe::spawn<Dummy>(SpawnParams{.delay = 5, .inTime = 3, .stayTime = 1});
    ASSERT_TRUE(foe);
    EXPECT_EQ(foe->x(), 320);
    EXPECT_EQ(foe->y(), 140);
    EXPECT_TRUE(foe->onScreen);
    EXPECT_TRUE(foe->active);
    EXPECT_TRUE(foe->timeOutable);
    // The lifespan is 99 although the spawn asked for a stay of 1.
    EXPECT_EQ(foe->lifespan, 99);
    EXPECT_EQ(foe->xSwaySpeed, 0);
    EXPECT_EQ(Formations::index, 1); // untouched by manual placement
    EXPECT_EQ(Formations::formations->currentFrame(), 2);

    // From here on frames run and the foe may be removed, so it is followed through a weak
    // reference.
    pf::WeakRef<Foe> ref = foe;
    // Half a second short of the lifespan; the next second takes it half a second past, when the
    // foe has begun to leave but still exists.
    runFor(98.5);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->superArmor);
    runFor(1);
    ASSERT_TRUE(ref); // flying off upward, immune
    EXPECT_TRUE(ref->superArmor);
    EXPECT_LT(ref->y(), 140);
}

// Where a foe stands right after its spawn tells its slot, as each slot used here has its own x
// within its frame.
TEST_F(FormationTest, SlotSearchWrapsAndStartsFromIndex) {
    Formations::setFormation(2);
    std::vector<float> xs;
    for (int n = 0; n < 9; ++n) xs.push_back(Foe::spawn<Dummy>()->x());
    // After slot 4 the index is 5; 5 to 19 are empty, so the search goes back to 1. The ninth foe
    // thus takes slot 1 for the third time.
    EXPECT_EQ(xs, (std::vector<float>{100, 200, 300, 400, 100, 200, 300, 400, 100}));

    Formations::setFormation(2);
    // Set after the selection, which would otherwise put it back to 1.
    Formations::index = 2;
    EXPECT_EQ(Foe::spawn<Dummy>()->x(), 200);
    // A number without a start point passes on to the next existing slot.
    Formations::setFormation(4);
    Formations::index = 2;
    // Slot 2 has neither mid nor end; a start point alone is enough to place a foe.
    EXPECT_EQ(Foe::spawn<Dummy>()->x(), 600);
    EXPECT_EQ(Foe::spawn<Dummy>()->x(), 400); // 3..19 empty, then back to 1
    // From 20 up the search finds a slot numbered above 20.
    Formations::setFormation(5);
    // Slot 25 is the only one in this frame. A search from 1 turns back after 19 and never meets
    // it, so the index has to be moved up by hand.
    Formations::index = 20;
    EXPECT_EQ(Foe::spawn<Dummy>()->x(), 300);
}

TEST_F(FormationTest, StayTimeZeroLeavesAtOnceAndNoStayNeverLeaves) {
    Formations::setFormation(2);
    keeper();
    // A stay of 0 is a value and differs from no stay at all, which the next foe has.
    pf::WeakRef<Foe> zero = Foe::spawn<Dummy>(SpawnParams{.stayTime = 0});
    pf::WeakRef<Foe> endless = Foe::spawn<Dummy>();
    runFor(1.25); // entry of 1 s over, exit a quarter through
    ASSERT_TRUE(zero);
    EXPECT_GT(zero->y(), 200);
    EXPECT_FALSE(zero->active);
    // The second foe's slot has an end too, yet without a stay time it is never sent there.
    runFor(60);
    EXPECT_FALSE(zero);
    ASSERT_TRUE(endless);
    EXPECT_NEAR(endless->y(), 200, 0.01);
    EXPECT_TRUE(endless->active);
}

// Half way through a 2 s crossing from (-50, 100) to (850, 300).
TEST_F(FormationTest, CrossingMovesOnlyTheAxisTheSwayLeavesFree) {
    // The sways to set, and which axes are then expected to follow the line; an axis with a sway
    // stays around its start.
    struct Case {
        std::optional<Formations::Sway> swayX, swayY;
        bool xMoves, yMoves;
    };
    for (const Case& c : {Case{std::nullopt, Formations::Sway{1, 1}, true, false},
                          Case{Formations::Sway{1, 1}, std::nullopt, false, true},
                          Case{std::nullopt, std::nullopt, true, true}}) {
        Formations::setFormation(3);
        // Selecting the frame has just cleared both sways, so they can only be set now.
        Formations::swayX = c.swayX;
        Formations::swayY = c.swayY;
        keeper();
        // A crossing slot has no mid, so the trip is a single leg timed by outTime. After 1 of 2 s
        // the middle of the line is ((-50 + 850) / 2, (100 + 300) / 2) = (400, 200).
        Dummy* foe = Foe::spawn<Dummy>(SpawnParams{.outTime = 2});
        runFor(1);
        // A sway of speed 1 and distance 1 strays at most 60 / pi px from the line.
        if (c.xMoves)
            EXPECT_NEAR(foe->x(), 400, c.swayX ? 20 : 5);
        else
            EXPECT_NEAR(foe->x(), -50, 20);
        if (c.yMoves)
            EXPECT_NEAR(foe->y(), 200, c.swayY ? 20 : 5);
        else
            EXPECT_NEAR(foe->y(), 100, 20);
        // The foe is only half way, so it is removed before the next case starts.
        foe->kill();
    }
}

TEST_F(FormationTest, FlagsAreTakenPerFoeWhenItIsPlaced) {
    Formations::setFormation(2);
    Formations::activeOnEnter = true;
    std::vector<Dummy*> foes;
    // The frame has four slots, so the fifth foe shares slot 1 with the first; that does not
    // matter to the flag.
    for (int n = 0; n < 5; ++n) foes.push_back(Foe::spawn<Dummy>(SpawnParams{.inTime = 2}));
    Formations::activeOnEnter = false;
    for (int n = 0; n < 4; ++n) foes.push_back(Foe::spawn<Dummy>(SpawnParams{.inTime = 2}));
    Formations::activeOnEnter = true; // too late for the four
    // After 1 s of a 2 s entry all nine are still on the way in, where activity comes from the
    // flag alone.
    runFor(1);
    for (std::size_t n = 0; n < foes.size(); ++n) EXPECT_EQ(foes[n]->active, n < 5) << n;

    Formations::activeOnExit = true;
    // Selecting a frame clears the flags, so the settings of one wave do not carry over into the
    // next.
    Formations::setFormation(2);
    EXPECT_FALSE(Formations::activeOnExit);
    EXPECT_FALSE(Formations::activeOnEnter);
    EXPECT_FALSE(Formations::swayX);
}

TEST_F(FormationTest, OnlyAScoredFoeThatCompletesItsPathEscapes) {
    struct Case {
        int score;
        bool killedOnTheWay;
        bool spoils;
    };
    // In turn: a scored foe that gets across, an unscored one that gets across, and a scored one
    // killed half way. The first alone spoils the wave.
    for (const Case& c : {Case{100, false, true}, Case{0, false, false}, Case{100, true, false}}) {
        Formations::setFormation(3);
        keeper();
        lv().perfect = true;
        const int counted = lv().foeCount;
        pf::WeakRef<Foe> foe = Foe::spawn<Dummy>(Dummy::Stats{.score = c.score}, SpawnParams{.outTime = 1});
        if (c.killedOnTheWay) {
            runFor(0.5);
            foe->hit(1000);
        }
        // Long enough for the 1 s crossing to end, and for a killed foe to be gone as well.
        runFor(2);
        EXPECT_FALSE(foe);
        EXPECT_EQ(lv().perfect, !c.spoils) << c.score;
        // However the foe goes, it is counted out again, leaving the number from before its spawn.
        EXPECT_EQ(lv().foeCount, counted);
    }
}

TEST_F(FormationTest, DelayHidesInGameTime) {
    Options::enemySpeed = 0.5;
    Formations::setFormation(2);
    Dummy* now = Foe::spawn<Dummy>();
    EXPECT_TRUE(now->onScreen);
    // A delay of 0.5 at half the enemy speed is 1 real second: the foe is still hidden after 0.9 s
    // and shown after 1.1 s.
    Dummy* later = Foe::spawn<Dummy>(SpawnParams{.delay = 0.5});
    EXPECT_FALSE(later->onScreen);
    runFor(0.9);
    EXPECT_FALSE(later->onScreen);
    runFor(0.2);
    EXPECT_TRUE(later->onScreen);
}

// A foe with nowhere to go is refused like one the full foe table refuses: nothing of it stays.
TEST_F(FormationTest, FoeWithoutASlotIsRefusedAndLeavesNoTrace) {
    // Four ways to find no slot: a frame without slots, a search from 1 that stops at 19 short of
    // slot 25, a search from 20 that does not go back to the free numbers below, and a clip on
    // which no frame has been selected.
    enum Setup { EmptyFrame, NoSlotBelow20, SearchFrom20, BeforeFirstSelection };
    for (Setup setup : {EmptyFrame, NoSlotBelow20, SearchFrom20, BeforeFirstSelection}) {
        SCOPED_TRACE(int(setup));
        switch (setup) {
        case EmptyFrame:
            Formations::setFormation(6);
            break;
        case NoSlotBelow20:
            Formations::setFormation(5);
            break;
        case SearchFrom20:
            Formations::setFormation(7);
            // Each spawn moves the index on by one, so nineteen of them bring it to 20 without
            // setting it by hand.
            for (int k = 1; k <= 19; ++k) ASSERT_TRUE(Foe::spawn<Dummy>());
            EXPECT_EQ(Formations::index, 20);
            break;
        case BeforeFirstSelection: {
            const std::string path = (dir.path / "formations.json").string();
            Formations::reset(); // the start-up state: the clip resting on frame 1
            // Reads the table the fixture wrote in SetUp, and no frame is selected afterwards.
            Formations::formations = std::make_unique<Formations>(path);
            break;
        }
        }
        lv().perfect = true;
        // The level is recorded after the setup, as one setup has already built nineteen foes.
        // Everything a spawn could touch is noted: the table and its position, the count, the
        // three layers and the slot index.
        const std::vector<Foe*> table = lv().foes;
        const std::size_t ring = lv().foeIndex;
        const int counted = lv().foeCount;
        const int shown = lv().foeLayer->numChildren();
        const int pointers = lv().itemLayer->numChildren();
        const int platforms = lv().platformLayer->numChildren();
        const int index = Formations::index;
        // Set just to see that a refused spawn uses it up like a successful one.
        Foe::notBack = true;

        EXPECT_EQ(Foe::spawn<Dummy>(SpawnParams{.delay = 1}), nullptr);
        EXPECT_EQ(lv().foes, table);
        EXPECT_EQ(lv().foeIndex, ring);
        EXPECT_EQ(lv().foeCount, counted);
        EXPECT_TRUE(lv().perfect);
        EXPECT_EQ(lv().foeLayer->numChildren(), shown);
        EXPECT_EQ(lv().itemLayer->numChildren(), pointers);
        EXPECT_EQ(lv().platformLayer->numChildren(), platforms);
        EXPECT_EQ(Formations::index, index);
        EXPECT_FALSE(Foe::notBack); // the next-spawn settings are spent all the same
        runFor(0.1);
        EXPECT_TRUE(lv().perfect); // never escapes later either
        for (Foe* f : lv().foes)
            if (f) f->kill();
    }
}

// A table the game cannot use names its file and why, and the clip stays empty; numbers outside the table
// are skipped and points a marker cannot stand at are left out.
TEST(FormationTable, ATableThatCannotBeReadNamesItsFileAndWhy) {
    TempDir dir;
    const std::string path = (dir.path / "formations.json").string();
    struct Case {
        std::string text;
        const char* reason;
    };
    // In turn: text that breaks off, a number beyond the range of a double, brackets that match
    // but nest 100,000 deep, and valid JSON without the frames key.
    const Case cases[] = {
        {R"({"frames": [)", "parse error"},
        {R"({"frames": [{"frame": 2, "slots": [{"slot": 1, "start": [1e400, 0]}]}]})", "number overflow"},
        {R"({"frames": [], "notes": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "nested deeper"},
        {R"({"frame": []})", "frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the clip reads it.
        std::ofstream(path, std::ios::trunc) << c.text;
        testing::internal::CaptureStderr();
        // Built while stderr is captured, because the constructor is what reports the failure.
        Formations clip(path);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(clip.loaded());
        EXPECT_NE(told.find("the formations are missing: " + path + ": "), std::string::npos) << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        // A clip that failed to load can still be sent to a frame; it just has no markers there.
        clip.gotoAndStop(2);
        EXPECT_FALSE(clip.marker("start", 1));
    }

    // These numbers fit a double, so the file parses, but no frame, slot or position can have
    // them. Only the affected entry is dropped: slot 1 loses its start and keeps its mid.
    std::ofstream(path, std::ios::trunc) << R"({"frames": [{"frame": 1e300, "slots": []}, {"frame": 2, "slots": [
        {"slot": -1e300, "start": [1, 1]}, {"slot": 1, "start": [1e300, 5], "mid": [10, 20]}]}]})";
    Formations clip(path);
    ASSERT_TRUE(clip.loaded());
    clip.gotoAndStop(2);
    EXPECT_FALSE(clip.marker("start", 1));
    ASSERT_TRUE(clip.marker("mid", 1));
    EXPECT_EQ(clip.marker("mid", 1)->x, 10);
    EXPECT_EQ(clip.marker("mid", 1)->y, 20);
}
