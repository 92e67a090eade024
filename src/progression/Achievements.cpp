/*
 * Holds the medal table and lifetime counters, and decides when a medal is earned. Single events
 * and the count sweeps over saved records or shop tables offer medals to unlock, which marks the
 * medal, pays its prize, pushes it on achievementsToDisplay, tries to show it and saves.
 * showAchievement hands one medal to the toast clip only while achievementBoxReady is true. The
 * clip's frame 1 script sets that flag and calls back, so waiting medals are shown one after
 * another. Pointers and references into MEDALS are held for the whole run, so its elements must
 * not move.
 */
#include "progression/Achievements.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "progression/AchievementBox.h"
#include "progression/LevelData.h"
#include "progression/Unlockables.h"

namespace {

namespace medalRow {
// Each id gets the position of its row in the same file that medals() expands, so reordering rows
// keeps ids and records in step.
enum : std::size_t {
#define MEDAL(id, ...) id,
#include "progression/MedalRows.def"
};
}

// The difficulty columns of the rows: any, Hard or Heavenly.
const std::string ANY;
const std::string& HARD = Options::HARD;
const std::string& HELL = Options::HELL;

Medal row(const char* id, int icon, int prize, std::int32_t value, const std::string& difficulty, bool cheats) {
    Medal m;
    m.id = id;
    m.icon = icon;
    m.prize = prize;
    m.value = value;
    m.difficulty = difficulty;
    m.cheats = cheats;
    return m;
}

// Builds a new table with nothing earned. The macro turns the identifier itself into the id
// string, so medal("wave2") and Achievements::wave2 name the same record.
std::vector<Medal> medals() {
    return {
#define MEDAL(id, icon, prize, value, difficulty, cheats) row(#id, icon, prize, value, difficulty, cheats),
#include "progression/MedalRows.def"
    };
}

// Any other text, the empty difficulty of a row included, ranks 0, so such a medal passes on every
// difficulty.
int difficultyRank(const std::string& d) {
    if (d == Options::HELL) return 2;
    if (d == Options::HARD) return 1;
    return 0;
}

// The upper bound keeps out NO_RANK, which at 10 lies above the triple star's 9.
bool starRank(int rank) {
    return rank >= LevelData::STAR_RANK && rank <= LevelData::TRIPLE_STAR_RANK;
}

// NO_RANK is numerically above B_RANK, so without the second test a level never ranked would count
// as beaten.
bool bRankOrBetter(int rank) {
    return rank >= LevelData::B_RANK && rank != LevelData::NO_RANK;
}

// A hook of an outside service: with none present it returns at once; a failure of one never reaches
// the medal rules.
template <class F> void guarded(bool present, F call) {
    if (!present) return;
    try {
        call();
    } catch (...) {
    }
}

} // namespace

std::vector<Medal> Achievements::MEDALS = medals();

// These references bind to elements of MEDALS, so they must stay defined after it in this file,
// and the vector must never grow or shrink afterwards.
#define MEDAL(id, ...) Medal& Achievements::id = MEDALS[medalRow::id];
#include "progression/MedalRows.def"

// Kept outside MEDALS, so it is not counted as a medal; its icon 999 is what sends the toast clip
// to the message frames.
Medal Achievements::message = row("message", 999, 0, 0, ANY, true);

const std::array<const char*, 8> Achievements::FelwickQuests{"bombRed", "diamonds", "kill10k",  "graze1000",
                                                             "world10M", "pacifist1", "score4", "ranks3"};

const std::array<const char*, 11> Achievements::varsToSave{
    "pacifistCount", "friendCount", "totalKills", "totalCoins", "brodinCoins", "zelviaGraze",
    "kestorKills", "imriDiamonds", "tumbixStars", "zeriverazaLevels", "selvineBosses"};

std::int32_t* Achievements::counter(std::string_view name) {
    // Paired by position with varsToSave: totalKills is third in both. A counter added to one list
    // must go at the same place in the other, or a saved value lands in the wrong counter.
    std::int32_t* fields[] = {&pacifistCount, &friendCount, &totalKills, &totalCoins, &brodinCoins, &zelviaGraze,
                              &kestorKills, &imriDiamonds, &tumbixStars, &zeriverazaLevels, &selvineBosses};
    for (size_t i = 0; i < varsToSave.size(); ++i)
        if (name == varsToSave[i]) return fields[i];
    return nullptr;
}

Medal& Achievements::medal(std::string_view id) {
    for (auto& m : MEDALS)
        if (m.id == id) return m;
    throw std::out_of_range("no medal " + std::string(id));
}

Medal* Achievements::waveMedal(int world, int slot) {
    // The one slot in each world that has such a medal: world 2 with slot 3 gives "wave2", while
    // world 2 with any other slot gives null.
    static const int slots[10] = {4, 3, 4, 4, 1, 4, 1, 1, 4, 2};
    if (world < 1 || world > 10 || slots[world - 1] != slot) return nullptr;
    return &medal("wave" + std::to_string(world));
}

// A flag counts only if its name is also the id of a row in CHEATS; other options that are on do
// not block medals.
bool Achievements::cheatsOn() {
    for (const auto& row : Unlockables::CHEATS)
        for (const auto& f : Options::cheatFlags())
            if (row.id == f.name && *f.flag) return true;
    return false;
}

void Achievements::unlock(Medal& m, double count) {
    // Cut toward zero; a count beyond the 32-bit range stands at its end.
    double whole = std::trunc(count);
    // NaN must go before the clamp, which would let it through, and converting it to an integer is
    // undefined.
    if (std::isnan(whole)) whole = 0;
    whole = std::clamp(whole, double(std::numeric_limits<std::int32_t>::min()),
                       double(std::numeric_limits<std::int32_t>::max()));
    // Dropping the fraction favours the player on negative times: with a threshold of -60, a run
    // of 60.9 seconds becomes -60 and still earns the medal.
    unlock(m, std::int32_t(whole));
}

void Achievements::unlock(Medal& m, std::int32_t count) {
    if (m.unlocked) return;
    // A threshold of 0 skips the comparison, so such a medal is earned even when the offered count
    // is negative.
    if (m.value != 0 && m.value > count) return;
    // Ranks are compared, not names, so a Hard medal (1) is also earned on Hell (2).
    if (difficultyRank(Options::difficulty) < difficultyRank(m.difficulty)) return;
    if (!m.cheats && cheatsOn()) return;
    // The portals' and the store's unlock reports would go here; none is present in this edition.
    m.unlocked = true;
    SaveData::money += m.prize;
    achievementsToDisplay.push_back(&m);
    showAchievement();
    // Saved last, so the flag and the prize are already in place when the store writes.
    SaveData::saveData();
}

bool Achievements::checkStar(const LevelData& record, const std::string& difficulty) {
    if (difficulty == Options::NORMAL) return starRank(record.rankNormal);
    if (difficulty == Options::HARD) return starRank(record.rankHard);
    if (difficulty == Options::HELL) return starRank(record.rankHell);
    return false;
}

void Achievements::countStarRanks() {
    const std::string* bands[3] = {&Options::NORMAL, &Options::HARD, &Options::HELL};
    // Slots 1 to 5 of ten worlds make 50 standard levels and slots 6 and 7 make 20 bonus levels,
    // so the limits below mean every level of the group has a star rank on that band.
    int standard[3] = {0, 0, 0}, bonus[3] = {0, 0, 0};
    for (int world = 1; world <= 10; ++world)
        for (int slot = 1; slot <= 7; ++slot) {
            const LevelData& r = SaveData::getLevelData(world, slot);
            for (int b = 0; b < 3; ++b)
                if (checkStar(r, *bands[b])) ++(slot <= 5 ? standard : bonus)[b];
        }
    Medal* standardMedals[3] = {&ranks1, &ranks2, &ranks3};
    Medal* bonusMedals[3] = {&ranks4, &ranks5, &ranks6};
    for (int b = 0; b < 3; ++b) {
        // unlock still applies the difficulty now chosen and the cheat rule, so a full set of
        // records can be refused here and offered again by a later sweep.
        if (standard[b] >= 50) unlock(*standardMedals[b]);
        if (bonus[b] >= 20) unlock(*bonusMedals[b]);
    }
}

void Achievements::countBosses() {
    int hard5 = 0, hell5 = 0, hard6 = 0, hell6 = 0;
    for (int world = 1; world <= 10; ++world) {
        const LevelData& boss = SaveData::getLevelData(world, 5);
        hard5 += bRankOrBetter(boss.rankHard);
        hell5 += bRankOrBetter(boss.rankHell);
        // World 10 is left out because its slot 6 is a survival level (see countSurvivalScore),
        // which is why the bonus totals stop at 9.
        if (world <= 9) {
            const LevelData& bonusBoss = SaveData::getLevelData(world, 6);
            hard6 += bRankOrBetter(bonusBoss.rankHard);
            hell6 += bRankOrBetter(bonusBoss.rankHell);
        }
    }
    if (hard5 >= 10) unlock(bosses1);
    if (hell5 >= 10) unlock(bosses2);
    if (hard6 >= 9) unlock(bosses3);
    if (hell6 >= 9) unlock(bosses4);
}

void Achievements::countSurvivalScore() {
    std::vector<const LevelData*> levels;
    for (int world = 1; world <= 10; ++world) levels.push_back(&SaveData::getLevelData(world, 7));
    levels.push_back(&SaveData::getLevelData(10, 6));
    // One missing or too low best score ends the sweep, so all eleven records must reach the
    // medal's own threshold.
    for (const LevelData* r : levels)
        if (r->highscores.empty() || r->highscores[0] < survivalScore.value) return;
    // This fixed count must itself reach survivalScore.value; a row with a higher threshold would
    // never be granted here.
    unlock(survivalScore, std::int32_t(50000001));
}

void Achievements::countUnlockables() {
    auto allOwned = [](std::initializer_list<const std::vector<UnlockRow>*> tables) {
        for (const auto* t : tables)
            for (const auto& r : *t)
                if (!r.unlocked) return false;
        return true;
    };
    if (allOwned({&Unlockables::CHEATS, &Unlockables::HANDICAPS})) unlock(cheats);
    if (allOwned({&Unlockables::PLAYERS, &Unlockables::WEAPONS, &Unlockables::COSTUMES})) unlock(characters);
}

double Achievements::countTotalHiScore(bool allLevels) {
    double total = 0;
    for (size_t i = 0; i < SaveData::levelProgress.size(); ++i) {
        // Records lie seven to a world, so the remainder is the slot less one: index 12 gives 5
        // (slot 6) and is skipped, index 14 gives 0 and is kept.
        if (!allLevels && i % 7 >= 5) continue;
        const auto& scores = SaveData::levelProgress[i].highscores;
        if (!scores.empty()) total += scores[0];
    }
    return total;
}

int Achievements::countMedals() {
    int n = 0;
    for (const auto& m : MEDALS) n += m.unlocked;
    return n;
}

// Gives the highest world whose medal is earned, whatever gaps lie below it: worlds 1 and 4 alone
// give 4.
int Achievements::countWorldsCompleted() {
    int last = 0;
    for (int world = 1; world <= 10; ++world)
        if (medal("world" + std::to_string(world) + "M").unlocked) last = world;
    return last;
}

void Achievements::showAchievement() {
    if (achievementsToDisplay.empty() || !achievementBoxReady) return;
    AchievementBox* box = Main::achievementBox;
    if (!box) return;
    if (pf::Sprite* layer = box->parent()) layer->setChildIndex(*box, layer->numChildren() - 1);
    // Set before the clip moves, because the toast's content reads it when its first frame is
    // entered.
    box->achievement = achievementsToDisplay.back();
    achievementsToDisplay.pop_back();
    // Cleared until the clip is back on frame 1, so a medal earned during a toast only joins the
    // stack.
    achievementBoxReady = false;
    if (box->achievement->icon == 999)
        box->gotoAndPlay(AchievementBox::MESSAGE_FIRST);
    else
        box->play();
}

// Goes straight to the stack, past unlock, so it pays nothing, saves nothing and can be shown
// repeatedly.
void Achievements::showUploaded() {
    achievementsToDisplay.push_back(&message);
    showAchievement();
}

// No portal or store object exists in this edition, so there is nobody to resend to.
void Achievements::resendMedals() {}

void Achievements::resendMedalOnBrixel(const Medal&) {}

void Achievements::submitZarnholdStats() {
    guarded(Main::onZarnhold, [] {
        submitStat("Money Collected", totalCoins);
        submitStat("Medals Earned", countMedals());
        submitStat("Foes Killed", totalKills);
        submitStat("Worlds Completed", countWorldsCompleted());
    });
}

void Achievements::submitStat(const std::string&, std::int32_t) {
    // No statistics service is present in this edition.
}

void Achievements::reset() {
    const std::vector<Medal> fresh = medals();
    // In place, so the medals named by id stay where they are.
    for (size_t i = 0; i < MEDALS.size(); ++i) MEDALS[i] = fresh[i];
    // counter cannot return null here, since the names come from the very list it searches.
    for (const char* name : varsToSave) *counter(name) = 0;
    bounceCount = 0;
    eyeCount = 0;
    achievementsToDisplay.clear();
    // Stays false until a toast clip runs its frame 1 script again.
    achievementBoxReady = false;
}
