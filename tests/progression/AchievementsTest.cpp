/*
 * Exercises the medal rules from the table through unlocking, paying and saving to the toast that
 * shows the result. Unlocking sets the medal's flag, adds its prize to SaveData::money, writes the
 * store and queues the medal in achievementsToDisplay, which the toast clip empties one medal at a
 * time. The count functions sweep level records and shop tables and unlock what those have earned.
 * Nearly all of this state is static, so the tests lean on the Progression fixture to start from
 * fresh tables, and some call fresh() again midway.
 */
#include "progression/Achievements.h"

#include <set>

#include "ProgressionFixture.h"
#include "core/Options.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "progression/AchievementBox.h"
#include "progression/MedalClips.h"
#include "progression/LevelData.h"
#include "text/Strings.h"
#include "text/TextCheck.h"

namespace {

using AchievementsTest = Progression;

// The row number is the medal's place in the save, so rows can't be reordered without giving old
// saves the wrong medals. Named medals such as ranks6 are the table rows themselves, not copies.
TEST_F(AchievementsTest, TheTableKeepsTheSaveOrderAndEveryMedalHasItsOwnIcon) {
    ASSERT_EQ(Achievements::MEDALS.size(), 75u);
    std::set<int> icons;
    for (std::size_t i = 0; i < 75; ++i) {
        EXPECT_EQ(Achievements::MEDALS[i].id, TextCheck::medalIds()[i]);
        icons.insert(Achievements::MEDALS[i].icon);
    }
    // 75 different icons between 2 and 76 fill that range with no gap, so no icon is shared or
    // skipped.
    EXPECT_EQ(icons.size(), 75u);
    EXPECT_EQ(*icons.begin(), 2);
    EXPECT_EQ(*icons.rbegin(), 76);
    EXPECT_EQ(&Achievements::ranks6, &Achievements::MEDALS[74]);
    EXPECT_EQ(&Achievements::world3M, &Achievements::medal("world3M"));
    EXPECT_EQ(Achievements::time1.value, -120);
    EXPECT_EQ(Achievements::survivalScore.value, 5000000);
    EXPECT_EQ(Achievements::message.icon, 999);
}

// The prize of 500 takes the money from 100 to 600, and row 13 of the stored list turns true. The
// second unlock finds the flag set and neither pays nor queues again.
TEST_F(AchievementsTest, UnlockPaysOnceAndWritesTheStore) {
    SaveData::money = 100;
    Achievements::unlock(Achievements::bombRed);
    EXPECT_TRUE(Achievements::bombRed.unlocked);
    EXPECT_EQ(SaveData::money, 600);
    ASSERT_EQ(Achievements::achievementsToDisplay.size(), 1u);
    EXPECT_TRUE(stored()["medals"][13].get<bool>());
    EXPECT_EQ(stored()["money"].get<int>(), 600);
    Achievements::unlock(Achievements::bombRed);
    EXPECT_EQ(SaveData::money, 600);
    EXPECT_EQ(Achievements::achievementsToDisplay.size(), 1u); // no second toast
}

TEST_F(AchievementsTest, UnlockRuleCases) {
    // `count` is what the caller reports to unlock. `cheat` switches on heartDrops and `handicap`
    // switches on oneHP, one toggle standing for each kind.
    struct Case {
        const char* what;
        const char* medal;
        double count;
        const std::string* difficulty;
        bool cheat, handicap;
        bool earned;
    };
    // A medal's difficulty is a minimum: a Hard medal is also earned on Heavenly. Times are passed
    // as negative seconds so that a higher count is better, as with scores. For time1, whose value
    // is -120, a count of -120.9 still passes and -121 fails, so the fraction of a second is
    // forgiven.
    const Case cases[] = {
        {"at the threshold", "kill10k", 10000, &Options::NORMAL, false, false, true},
        {"one below", "kill10k", 9999, &Options::NORMAL, false, false, false},
        {"no threshold, count 0", "spikeball", 0, &Options::NORMAL, false, false, true},
        {"Heavenly medal on Hard", "eyes", 60, &Options::HARD, false, false, false},
        {"Heavenly medal on Heavenly", "eyes", 60, &Options::HELL, false, false, true},
        {"Hard medal on Normal", "noDamage1", 0, &Options::NORMAL, false, false, false},
        {"Hard medal on Heavenly", "noDamage1", 0, &Options::HELL, false, false, true},
        {"handicap never blocks", "diamonds", 0, &Options::NORMAL, false, true, true},
        {"cheat blocks a no-cheats medal", "diamonds", 0, &Options::NORMAL, true, false, false},
        {"cheat allowed", "bombRed", 0, &Options::NORMAL, true, false, true},
        {"time1 at 110 s", "time1", -110, &Options::HARD, false, false, true},
        {"time1 at 120.9 s", "time1", -120.9, &Options::HARD, false, false, true},
        {"time1 at 121 s", "time1", -121, &Options::HARD, false, false, false},
        {"zeriverazaM at seven levels", "zeriverazaM", 7, &Options::HARD, false, false, true},
        {"zeriverazaM at six", "zeriverazaM", 6, &Options::HARD, false, false, false},
        {"star at 300 bullets", "star", 300, &Options::NORMAL, false, false, true},
        {"star at 299", "star", 299, &Options::NORMAL, false, false, false},
        {"die999 at 999", "die999", 999, &Options::NORMAL, false, false, true},
        {"die999 at 998", "die999", 998, &Options::NORMAL, false, false, false},
    };
    for (const Case& c : cases) {
        // Must come before the options are set, because it resets them. It also clears the medal
        // and the money left by the previous case.
        fresh();
        Options::difficulty = *c.difficulty;
        Options::heartDrops = c.cheat;
        Options::oneHP = c.handicap;
        Medal& m = Achievements::medal(c.medal);
        Achievements::unlock(m, c.count);
        EXPECT_EQ(m.unlocked, c.earned) << c.what;
        EXPECT_EQ(SaveData::money, Options::startingMoney + (c.earned ? m.prize : 0)) << c.what;
    }
}

// A refusal leaves no trace on the medal, so the same call succeeds once the difficulty is high
// enough.
TEST_F(AchievementsTest, ARefusedMedalCanStillBeEarnedLater) {
    Options::difficulty = Options::HARD;
    Achievements::unlock(Achievements::wave3);
    EXPECT_FALSE(Achievements::wave3.unlocked);
    Options::difficulty = Options::HELL;
    Achievements::unlock(Achievements::wave3);
    EXPECT_TRUE(Achievements::wave3.unlocked);
}

TEST_F(AchievementsTest, BossSweepSkipsUnrankedBandsAndCountsAB) {
    Options::difficulty = Options::HELL;
    for (int w = 1; w <= 10; ++w) SaveData::getLevelData(w, 5).rankHard = LevelData::B_RANK;
    // NO_RANK is 10, numerically above the 9 of TRIPLE_STAR_RANK, so a bare "at least B"
    // comparison would take an unplayed boss for a beaten one. This single gap must hold bosses1
    // back.
    SaveData::getLevelData(4, 5).rankHard = LevelData::NO_RANK;
    Achievements::countBosses();
    EXPECT_FALSE(Achievements::bosses1.unlocked);
    SaveData::getLevelData(4, 5).rankHard = LevelData::B_RANK;
    SaveData::getLevelData(4, 5).rankHell = LevelData::C_RANK;
    // World 10 is left out: its level 6 is a survival level, and bosses4 is earned without it.
    for (int w = 1; w <= 9; ++w) SaveData::getLevelData(w, 6).rankHell = LevelData::TRIPLE_STAR_RANK;
    Achievements::countBosses();
    EXPECT_TRUE(Achievements::bosses1.unlocked);
    EXPECT_FALSE(Achievements::bosses2.unlocked);
    EXPECT_FALSE(Achievements::bosses3.unlocked);
    EXPECT_TRUE(Achievements::bosses4.unlocked);
}

// Every level gets a star in all three bands, then one exception is made, so each medal refused
// below has a single cause. Hard is selected, which is too low for ranks3 although its band is
// full.
TEST_F(AchievementsTest, StarSweepCountsStandardAndBonusLevelsPerBand) {
    Options::difficulty = Options::HARD;
    for (int w = 1; w <= 10; ++w)
        for (int s = 1; s <= 7; ++s) {
            LevelData& r = SaveData::getLevelData(w, s);
            r.rankNormal = r.rankHard = r.rankHell = LevelData::STAR_RANK;
        }
    // This lowers one band of one record. ranks4 is lost while ranks5 is still earned, so the
    // bands are counted apart, and ranks1 is untouched because level 7 is not part of its set.
    SaveData::getLevelData(10, 7).rankNormal = LevelData::A_RANK;
    Achievements::countStarRanks();
    EXPECT_TRUE(Achievements::ranks1.unlocked);
    EXPECT_TRUE(Achievements::ranks2.unlocked);
    EXPECT_FALSE(Achievements::ranks3.unlocked); // Heavenly not chosen
    EXPECT_FALSE(Achievements::ranks4.unlocked); // world 10's last survival level is not starred
    EXPECT_TRUE(Achievements::ranks5.unlocked);
}

TEST_F(AchievementsTest, SurvivalSweepNeedsAllElevenAtFiveMillion) {
    // The pointers lead into SaveData's own records, so writing through them changes what the
    // sweep reads. The eleven are level 7 of all ten worlds plus level 6 of world 10, which is the
    // last entry.
    std::vector<LevelData*> survival;
    for (int w = 1; w <= 10; ++w) survival.push_back(&SaveData::getLevelData(w, 7));
    survival.push_back(&SaveData::getLevelData(10, 6));
    for (LevelData* r : survival) r->highscores[0] = 5000000;
    // One point short in a single level is enough to refuse the medal; exactly 5000000 is enough
    // to earn it.
    survival.back()->highscores[0] = 4999999;
    Achievements::countSurvivalScore();
    EXPECT_FALSE(Achievements::survivalScore.unlocked);
    survival.back()->highscores[0] = 5000000;
    Achievements::countSurvivalScore();
    EXPECT_TRUE(Achievements::survivalScore.unlocked);
}

// The cheats medal is satisfied by these four tables, but characters also needs the costumes, so
// it waits for the second sweep.
TEST_F(AchievementsTest, CollectionSweepNeedsEveryRowOfItsTables) {
    for (auto* t : {&Unlockables::CHEATS, &Unlockables::HANDICAPS, &Unlockables::PLAYERS, &Unlockables::WEAPONS})
        for (auto& r : *t) r.unlocked = true;
    Achievements::countUnlockables();
    EXPECT_TRUE(Achievements::cheats.unlocked);
    EXPECT_FALSE(Achievements::characters.unlocked);
    for (auto& r : Unlockables::COSTUMES) r.unlocked = true;
    Achievements::countUnlockables();
    EXPECT_TRUE(Achievements::characters.unlocked);
}

TEST_F(AchievementsTest, Totals) {
    Achievements::world1M.unlocked = Achievements::world3M.unlocked = true;
    // Worlds 1 and 3 are marked and world 2 is not, yet the answer is 3: it is the number of the
    // furthest world, not how many medals are held.
    EXPECT_EQ(Achievements::countWorldsCompleted(), 3);
    EXPECT_EQ(Achievements::countMedals(), 2);
    SaveData::getLevelData(1, 1).highscores[0] = 100;
    SaveData::getLevelData(2, 6).highscores[0] = 20;
    SaveData::getLevelData(10, 7).highscores[0] = 3;
    // 100 + 20 + 3 is 123. Passing false leaves out the bonus levels, here 2-6 and 10-7, and keeps
    // the 100 of level 1-1.
    EXPECT_DOUBLE_EQ(Achievements::countTotalHiScore(), 123);
    EXPECT_DOUBLE_EQ(Achievements::countTotalHiScore(false), 100);
}

TEST_F(AchievementsTest, CheatsOnReadsOnlyTheCheatToggles) {
    EXPECT_FALSE(Achievements::cheatsOn());
    // These two are handicaps: they make the game harder and must not count as cheating.
    Options::pacifistMode = Options::noClearScreen = true;
    EXPECT_FALSE(Achievements::cheatsOn());
    Options::invincibility = true;
    EXPECT_TRUE(Achievements::cheatsOn());
}

TEST_F(AchievementsTest, CountersAndMedalsRoundTripThroughTheStore) {
    std::int32_t n = 1;
    // The values 1000, 2000, 3000 and so on differ for each counter, so two counters swapped by
    // saving or loading would show up.
    for (const char* name : Achievements::varsToSave) *Achievements::counter(name) = 1000 * n++;
    Achievements::bounceCount = 7;
    Achievements::MEDALS[5].unlocked = Achievements::MEDALS[74].unlocked = true;
    SaveData::saveData();
    // stored() returns a copy, which is needed because fresh() closes the store and resets the
    // tables. The copy is then put into the reopened store for loadData to read.
    const auto tree = stored();
    fresh();
    pf::LocalStore::get(SaveData::STORE_NAME).data() = tree;
    SaveData::loadData();
    n = 1;
    for (const char* name : Achievements::varsToSave) EXPECT_EQ(*Achievements::counter(name), 1000 * n++) << name;
    EXPECT_EQ(Achievements::bounceCount, 0); // never saved
    EXPECT_EQ(Achievements::countMedals(), 2);
    EXPECT_TRUE(Achievements::MEDALS[74].unlocked);
}

// All medals are saved as earned first, so the missing entries can't pass by accident. With three
// entries left in the list, rows 0 and 2 are earned and the other 73 are not.
TEST_F(AchievementsTest, AShortMedalsListLeavesTheRestNotEarned) {
    for (auto& m : Achievements::MEDALS) m.unlocked = true;
    SaveData::saveData();
    auto tree = stored();
    tree["medals"] = {true, false, true};
    fresh();
    pf::LocalStore::get(SaveData::STORE_NAME).data() = tree;
    SaveData::loadData();
    EXPECT_TRUE(Achievements::MEDALS[0].unlocked);
    EXPECT_FALSE(Achievements::MEDALS[1].unlocked);
    EXPECT_TRUE(Achievements::MEDALS[2].unlocked);
    EXPECT_EQ(Achievements::countMedals(), 2);
}

// The toast clip on a layer of its own, as the start-up places it.
class Toasts : public Progression {
protected:
    pf::Sprite overlay;
    // Owned by `overlay`. Main::achievementBox holds the same bare pointer, so it has to be
    // cleared before the fixture goes away.
    AchievementBox* box = nullptr;

    // refreshFrame stands the clip on frame one, where it takes up a medal that is already
    // waiting. A test that wants an idle clip must therefore call this before unlocking anything.
    void place() {
        box = &overlay.addChild(std::make_unique<AchievementBox>());
        overlay.addChild(std::make_unique<pf::Sprite>()); // the border above it
        Main::achievementBox = box;
        box->refreshFrame();
    }
    void TearDown() override {
        // Cleared before the base class resets the tables, so that those resets run with no clip
        // in place.
        Main::achievementBox = nullptr;
        Progression::TearDown();
    }
    // The medals shown, in order, while the clip plays `frames` frames.
    std::vector<std::string> play(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            box->tick();
            // A toast passes MEDAL_FIRST once, so each medal is listed once. The check follows the
            // tick, so a frame counts when it is entered.
            if (box->currentFrame() == AchievementBox::MEDAL_FIRST) shown.push_back(box->achievement->id);
        }
        return shown;
    }
};

// The money is paid at the unlock and does not wait for the toast. score1 starts at once because
// the clip is idle; graze100 and then bombRed queue up, and the queue is taken from its end, so
// bombRed plays second.
TEST_F(Toasts, ThreeMedalsPayAtOnceAndPlayNewestFirstOneAfterAnother) {
    place();
    SaveData::money = 0;
    Achievements::unlock(Achievements::score1, 1000000);
    Achievements::unlock(Achievements::graze100, 100);
    Achievements::unlock(Achievements::bombRed);
    EXPECT_EQ(SaveData::money, 1000 + 1000 + 500);
    // The first is playing already; the other two wait, the last earned first.
    EXPECT_EQ(box->achievement, &Achievements::score1);
    EXPECT_EQ(overlay.getChildAt(overlay.numChildren() - 1), box); // raised above the border
    // 179 ticks for each of the three toasts and 5 to spare, 542 in all. The spare ticks show that
    // the clip then rests on frame 1.
    const auto shown = play(3 * 179 + 5);
    EXPECT_EQ(shown, (std::vector<std::string>{"score1", "bombRed", "graze100"}));
    EXPECT_EQ(box->currentFrame(), 1);
    EXPECT_TRUE(Achievements::achievementBoxReady);
    EXPECT_TRUE(Achievements::achievementsToDisplay.empty());
}

TEST_F(Toasts, AMedalEarnedBeforeTheClipExistsShowsWhenItFirstStandsOnFrameOne) {
    Achievements::unlock(Achievements::slimes);
    EXPECT_EQ(Achievements::achievementsToDisplay.size(), 1u);
    place();
    EXPECT_TRUE(Achievements::achievementsToDisplay.empty());
    EXPECT_EQ(box->achievement, &Achievements::slimes);
    EXPECT_TRUE(box->isPlaying());
    Main::soundsPlayed.clear();
    // Three ticks lead from frame 1 to frame 4, and the medal sound, number 2, is played once on
    // the way.
    play(3);
    EXPECT_EQ(box->currentFrame(), 4);
    EXPECT_EQ(Main::soundsPlayed, std::vector<int>{2});
}

TEST_F(Toasts, EachMedalToastShowsThatMedalsNamePrizeAndIcon) {
    place();
    Achievements::unlock(Achievements::score1, 1000000);
    Achievements::unlock(Achievements::star, 300);
    // Listed in the order they play. The loop below ticks without a limit, so with star first it
    // would wait forever for score1, whose toast would be over.
    for (const Medal* medal : {&Achievements::score1, &Achievements::star}) {
        while (!(box->currentFrame() == AchievementBox::MEDAL_FIRST && box->achievement == medal)) box->tick();
        auto* t1 = box->child<pf::TextField>("t1");
        auto* t2 = box->child<pf::TextField>("t2");
        auto* icon = box->child<MyMedals>("i");
        ASSERT_TRUE(t1 && t2 && icon);
        EXPECT_EQ(t1->text(), Strings::get(medal->id)) << medal->id;
        EXPECT_FALSE(t1->text().empty()) << medal->id;
        EXPECT_EQ(t2->text(), "£" + std::to_string(medal->prize));
        EXPECT_EQ(icon->currentFrame(), medal->icon);
    }
}

// Builds the two contents outside any toast, so there is no medal to read from. The medal content
// falls back to empty text and icon frame 1 instead of following a null pointer.
TEST(MedalContents, WithoutAPopupTheMedalContentStaysBlankAndTheMessageReadsTheRank) {
    Symbol140_868 alone;
    alone.refreshFrame();
    EXPECT_EQ(alone.child<pf::TextField>("t1")->text(), "");
    EXPECT_EQ(alone.child<MyMedals>("i")->currentFrame(), 1);
    Options::language = 2;
    Symbol140copy_869 message;
    message.refreshFrame();
    // Languages count from 0 and frames from 1, so language 2 stands on frame 3.
    EXPECT_EQ(message.currentFrame(), 3);
    // The rank row is missing from the text table: an empty text, then the rank.
    EXPECT_EQ(message.child<pf::TextField>("t1")->text(), " 0");
}

// The upload message shares the clip with the medals but starts at MESSAGE_FIRST and has its own
// sound, 321. After 180 ticks the clip is back on frame 1 and ready for the next medal.
TEST_F(Toasts, TheMessageRecordPlaysTheSecondHalf) {
    place();
    Achievements::showUploaded();
    EXPECT_EQ(box->currentFrame(), AchievementBox::MESSAGE_FIRST);
    Main::soundsPlayed.clear();
    for (int i = 0; i < 180; ++i) box->tick();
    EXPECT_EQ(Main::soundsPlayed, std::vector<int>{321});
    EXPECT_EQ(box->currentFrame(), 1);
    EXPECT_TRUE(Achievements::achievementBoxReady);
}

} // namespace
