// The results screen: the run's record and medals on entry, then the tally counted up line by line.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>

#include "combat/Player.h"
#include "combat/Players/Brodin.h"
#include "combat/Players/Zelvia.h"
#include "combat/Players/Kestor.h"
#include "combat/Players/Imri.h"
#include "combat/Players/Tumbix.h"
#include "combat/Players/DryTumbix.h"
#include "combat/Players/ZerivEraza.h"
#include "combat/Players/Selvine.h"
#include "core/Game.h"
#include "core/HUD.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/MySelector.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/tween/Transitions.h"
#include "progression/Achievements.h"
#include "progression/LevelData.h"
#include "progression/Links.h"
#include "text/ChineseText.h"
#include "text/Strings.h"

namespace {

constexpr int SOUND_TICK = 291, SOUND_LINE = 292, SOUND_STARS = 294, SOUND_BEST = 295;
constexpr int SOUND_MONEY = 2, SOUND_NOTHING = 3;
constexpr int LAST_LINE = 8;
// Frames spent on each line. The value climbs for one second's worth of frames, so at a frame rate
// of 30 it is complete after 30 frames and stands for another 30. A rate above 60 would move on
// before the line reached its end.
constexpr int LINE_FRAMES = 60;
// How far right the remaining buttons move when there is no next-level button.
constexpr float BUTTONS_SHIFT = 170;

// Converting a double that does not fit into an int32 is undefined in C++, so NaN becomes 0 and
// large values stop at the limits. 3e9 gives 2147483647, and -2.7 gives -2.
std::int32_t cutTo32(double v) {
    if (!(v == v)) return 0;
    if (v >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (v <= double(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(v);
}

// Cuts the fraction towards zero before formatting, so a value still climbing never shows a
// rounded-up number.
std::string whole(double v) { return Main::numberFormatter.format(std::trunc(v)); }
std::string points(double v) { return "+" + whole(v) + std::string(ChineseText::pts); }
const std::string& text(const TextRow& row) { return Strings::get(row); }

// A hundredths value written without trailing zeros: 114 gives "1.14", 150 "1.5", 200 "2".
std::string hundredths(long long h) {
    // Integer division loses the sign between -99 and -1, so the minus is put back by hand: -50
    // gives "-0.5".
    std::string s = std::to_string(h / 100);
    long long frac = std::llabs(h % 100);
    if (frac == 0) return (h < 0 && h / 100 == 0 ? "-" : "") + s;
    // Pads a single digit, so 105 reads "1.05" and not "1.5".
    std::string f = frac < 10 ? "0" + std::to_string(frac) : std::to_string(frac);
    // One pop is enough, because a fraction of 0 has already returned.
    if (f.back() == '0') f.pop_back();
    return (h < 0 && h / 100 == 0 ? "-" : "") + s + "." + f;
}

const TextRow& difficultyName() {
    if (Options::difficulty == Options::HARD) return Strings::hardDifficulty();
    if (Options::difficulty == Options::HELL) return Strings::heavenlyDifficulty();
    return Strings::normalDifficulty();
}

// Placeholder rank badge: frames 1 (F) to 9 (three stars).
class RankBadge : public pf::Clip {
public:
    // The square is centred on the origin, so the badge is placed by its middle.
    RankBadge() : pf::Clip(9) {
        addChild(std::make_unique<pf::Quad>(120, 120, 0x403018)).setPosition(-60, -60);
        label_ = &addChild(menuText("", 120, 80, 48, menuart::GOLD));
        label_->setPosition(-60, -40);
        setTouchable(false);
    }

protected:
    // The label is null until the constructor has made it. A frame outside 1 to 9 falls back to
    // "F".
    void onFrameEntered(int frame) override {
        static const char* const names[] = {"F", "E", "D", "C", "B", "A", "*", "**", "***"};
        if (label_) label_->setText(names[frame >= 1 && frame <= 9 ? frame - 1 : 0]);
    }

private:
    pf::TextField* label_ = nullptr;
};

} // namespace

// Sets up the screen, fixes the final score, enters it in the level record, grants medals and
// saves, all before the first line is counted. The tally afterwards only displays these results,
// so skipping it loses nothing.
void MainMenu::initEndMenu() {
    // The cursor stays hidden while the lines count; showButtons brings it back.
    if (selector) selector->setVisible(false);
    newLevelComplete = false;
    // Resting heights are stored per item, so those of an earlier visit must not be applied to
    // this one.
    endHomes_.clear();
    // The forced pause freezes the run without the pause screen; on a run already paused it would resume.
    if (!Game::paused) Game::pause(false, true);
    if (Main::mainBackground) {
        Main::mainBackgroundFrame = 2;
        Main::mainBackground->setVisible(true);
        Main::mainBackground->setAlpha(0);
        if (Main::menuJuggler)
            Main::menuJuggler->tween(*Main::mainBackground, 0.3).to("alpha", 1);
        else
            Main::mainBackground->setAlpha(1);
    }
    backButton.clear();
    if (pf::DisplayObject* badge = element("r1")) badge->setVisible(false);
    // During the count-up b0 is the sole cursor target, so confirming with a key or pad skips just
    // as a click does.
    buttonArray = {{"b0"}};
    buttonize(clipElement("b0"), [this](pf::Clip&) { skipCounting(); });
    buttonize(clipElement("b1"), [this](pf::Clip&) { restartGame(); });
    buttonize(clipElement("b2"), [this](pf::Clip&) { exitGame2(); });
    buttonize(clipElement("b3"), [this](pf::Clip&) { nextLevel(); });
    buttonize(clipElement("b6"), [](pf::Clip&) { Links::openLink(Links::vespinGames); });
    selectX = 0;
    selectY = 0;
    t = 0;
    p = 0;
    // Dropping an earlier handler keeps two tallies from advancing the same counters.
    if (addScoreHandler_) removeEnterFrame(addScoreHandler_);
    addScoreHandler_ = addEnterFrame([this] { addScore(); });

    rank = HUD::calculateRank();
    LevelData& record = SaveData::getLevelData(Options::startWorld, Options::startLevel);
    gainedMoney = Game::coinsScore / Options::coinDivideRate;
    scoreMultiplier = Game::multiplier;
    // Multiplies in double and cuts afterwards, so a large product stops at the int32 limit
    // instead of overflowing. Part scores adding up to 2000 with multipliers 3 and 1.5 give 9000.
    // A negative result becomes 0.
    const double product = double(Game::foesScore + Game::coinsScore + Game::timeScore + Game::bulletScore) *
                           scoreMultiplier * Game::cheatMultiplier;
    Game::finalScore = std::max<std::int32_t>(0, cutTo32(product));
    // Must be read before recordResult enters this run in the same record; afterwards the run
    // would be compared with itself and could not beat the best.
    const double bestBefore = record.highscores.empty() ? 0 : record.highscores[0];
    // Ranks, completion and the top three in one go; the record says whether this is a first completion.
    newLevelComplete =
        record.recordResult(rank, Game::finalScore, Options::difficulty, levelComplete, playerUsed());
    // Equalling the old best does not count as a new highscore.
    highscore = Game::finalScore > bestBefore;

    moveSelector(true);
    // b4 and b5 are plain bars under the buttons, so they take no touches.
    for (const char* name : {"b4", "b5"})
        if (pf::DisplayObject* item = element(name)) item->setTouchable(false);
    // Invisible for now; showButtons fades them in when the count-up ends.
    for (const char* name : {"b1", "b2", "b3", "b4", "b5"})
        if (pf::DisplayObject* item = element(name)) item->setAlpha(0);

    // Medals, in this order.
    const bool fromWave1 = Options::startWave == 1;
    const bool survival = Options::survivalMode;
    const bool notNormal = Options::difficulty != Options::NORMAL;
    const int slot = Options::startLevel, world = Options::startWorld;
    // Slot 5 counts in every world, slot 6 in every world but 10.
    const bool bossSlot = slot == 5 || (slot == 6 && world != 10);
    const int finalScore = Game::finalScore;
    auto grant = [](Medal& m, std::int32_t v) { Achievements::unlock(m, v); };
    Achievements::countSurvivalScore();
    grant(Achievements::graze100, Game::grazeCount);
    grant(Achievements::graze1000, Game::grazeCount);
    // Needs a run begun at wave 1, so starting late cannot earn it. Slots 1 to 4 give the first
    // medal, higher slots the second.
    if (fromWave1 && levelComplete && Level::instance && Level::instance->perfect2)
        grant(slot < 5 ? Achievements::noDamage1 : Achievements::noDamage2, 0);
    if (Options::pacifistMode && fromWave1 && levelComplete && !survival) {
        grant(slot < 5 ? Achievements::pacifist1 : Achievements::pacifist2, 0);
        // The running count grows only above normal difficulty, and it grows before the grant so
        // that this run is included.
        if (notNormal) ++Achievements::pacifistCount;
        grant(Achievements::pacifist3, Achievements::pacifistCount);
    }
    if (survival) grant(Achievements::survivalKills, Game::foesKilled);
    for (Medal* m : {&Achievements::score1, &Achievements::score2, &Achievements::score3, &Achievements::score4})
        grant(*m, finalScore);
    if (levelComplete) {
        Achievements::countStarRanks();
        Achievements::countBosses();
    }
    if (Game::bonus == 3 && levelComplete && fromWave1 && Level::instance && Level::instance->wave == 14) {
        struct TimeMedal {
            int world, slot;
            Medal& medal;
        };
        // Each entry ties a medal to one world and slot: finishing slot 2 of world 4 concerns
        // time2.
        const TimeMedal timeMedals[] = {{1, 3, Achievements::time1}, {4, 2, Achievements::time2},
                                        {5, 2, Achievements::time3}, {6, 3, Achievements::time4},
                                        {9, 4, Achievements::time5}, {10, 1, Achievements::time6}};
        // The time is passed negated so that a faster run gives the larger value: 80 becomes -80,
        // which is above the -95 of a slower run.
        for (const TimeMedal& tm : timeMedals)
            if (tm.world == world && tm.slot == slot) Achievements::unlock(tm.medal, -Game::totalTime);
    }
    const bool together = Options::players > 1;
    if (bossSlot && fromWave1 && levelComplete && together) grant(Achievements::friends1, 0);
    if (together && fromWave1 && levelComplete) {
        // Counted before the grant so that the current run is part of the total.
        ++Achievements::friendCount;
        grant(Achievements::friends2, Achievements::friendCount);
    }
    // The name is put together from the world number, for example "world3M". Unlike the medals
    // around it, this one does not ask for a start at wave 1.
    if (slot == 5 && levelComplete) grant(Achievements::medal("world" + std::to_string(world) + "M"), 0);
    if (fromWave1 && levelComplete && !survival) {
        // All three speed handicaps must be on together; the second medal likewise needs all three
        // attack handicaps plus noClearScreen.
        if (Options::increaseSpeed5 && Options::increaseSpeed10 && Options::increaseSpeed15)
            grant(Achievements::handicaps1, 0);
        if (Options::decreaseAttack5 && Options::decreaseAttack10 && Options::decreaseAttack15 &&
            Options::noClearScreen)
            grant(Achievements::handicaps2, 0);
    }
    grant(Achievements::kill10k, Achievements::totalKills);
    grant(Achievements::coins1m, Achievements::totalCoins);
    // The character medals below mostly rest on totals that carry on from run to run. Each total
    // is updated first and then passed to the medal.
    if (isPlayerInGame(typeid(Brodin))) {
        // Adds in double and cuts back, so the total stops at the int32 limit and does not wrap.
        // The fraction is dropped each run: 10 held plus 25 / 10 gives 12.
        Achievements::brodinCoins = cutTo32(double(Achievements::brodinCoins) + double(Game::coinsScore) / Options::coinDivideRate);
        grant(Achievements::brodinM, Achievements::brodinCoins);
    }
    if (isPlayerInGame(typeid(Zelvia))) {
        Achievements::zelviaGraze += Game::grazeCount;
        grant(Achievements::zelviaM, Achievements::zelviaGraze);
    }
    if (isPlayerInGame(typeid(Kestor))) {
        Achievements::kestorKills += Game::foesKilled;
        grant(Achievements::kestorM, Achievements::kestorKills);
    }
    if (isPlayerInGame(typeid(Imri))) {
        Achievements::imriDiamonds += Game::diamonds;
        grant(Achievements::imriM, Achievements::imriDiamonds);
    }
    if (isPlayerInGame(typeid(Tumbix))) {
        // Only a triple-star rank raises this count, though the medal is tested on every run.
        if (rank == LevelData::TRIPLE_STAR_RANK) ++Achievements::tumbixStars;
        grant(Achievements::tumbixM, Achievements::tumbixStars);
    }
    // Judged by this run's final score alone, with no running total.
    if (isPlayerInGame(typeid(DryTumbix)) && notNormal) grant(Achievements::drytumbixM, finalScore);
    if (isPlayerInGame(typeid(ZerivEraza)) && notNormal && fromWave1 && levelComplete) {
        ++Achievements::zeriverazaLevels;
        grant(Achievements::zeriverazaM, Achievements::zeriverazaLevels);
    }
    if (isPlayerInGame(typeid(Selvine)) && notNormal && fromWave1 && levelComplete) {
        if (bossSlot) ++Achievements::selvineBosses;
        grant(Achievements::selvineM, Achievements::selvineBosses);
    }
    // Submitting and saving come last, after the record and all the counters above have been
    // updated.
    Achievements::submitZarnholdStats();
    SaveData::saveData(false, true);
}

// Runs once per frame: p counts the frames within a line and t is the line. At a frame rate of 60,
// p = 30 gives f = 0.5 and p = 60 gives 1, after which the next line starts at p = 0.
void MainMenu::addScore() {
    ++p;
    const double f = double(p) / Options::frameRate;
    // Past 1 the line is finished and merely stands; drawing it again would repeat its bounce and
    // end sound.
    if (f <= 1) showScore(f, t);
    if (!countingUp()) return; // line 8 ended the count-up
    if (p >= LINE_FRAMES) {
        ++t;
        p = 0;
    }
}

// Draws one line at fraction f of its climb. Reaching 1 also triggers the bounce and closing
// sound. Every call sets the full text, so skipCounting can jump straight to f = 1 without the
// steps between.
void MainMenu::showScore(double f, int line) {
    auto set = [this](const char* name, const std::string& value) {
        if (auto* field = elementAs<pf::TextField>(name)) field->setText(value);
    };
    // The scale is the one the item settles at after the bounce; text lines rest at 0.75 of their
    // height.
    auto bounce = [this](const char* name, float scale = 0.75f) {
        if (pf::DisplayObject* item = element(name)) bounceTween(*item, scale);
    };
    // A level with nothing to count shows 0 instead of dividing by zero. 30 of 40 at f = 0.5 gives
    // 37.5, shown as 37.
    auto percent = [](int done, int max, double f) {
        return max == 0 ? 0LL : (long long)(done * f / max * 100);
    };
    const bool done = f >= 1;
    const LevelData& record = SaveData::getLevelData(Options::startWorld, Options::startLevel);
    bool tick = false;
    switch (line) {
    case 0:
        set("t1", text(Strings::rankfoes()) + " " + std::to_string((long long)(Game::foesKilled * f)) + " - " +
                      std::to_string(percent(Game::foesKilled, Game::foesMax, f)) + "%");
        set("t2", points(Game::foesScore));
        // A line worth nothing climbs without ticking, and its closing sound is the empty one.
        tick = Game::foesScore != 0;
        if (done) {
            bounce("t1"), bounce("t2");
            Main::playSound(Game::foesScore == 0 ? SOUND_NOTHING : SOUND_LINE);
        }
        break;
    case 1:
        set("t3", text(Strings::rankcoins()) + " " + std::to_string((long long)(Game::coinsCollected * f)) + " - " +
                      std::to_string(percent(Game::coinsCollected, Game::coinsMax, f)) + "%");
        set("t4", points(Game::coinsScore));
        tick = Game::coinsScore != 0;
        if (done) {
            bounce("t3"), bounce("t4");
            Main::playSound(Game::coinsScore == 0 ? SOUND_NOTHING : SOUND_LINE);
        }
        break;
    case 2:
        set("t5", text(Strings::ranktime()) + " " + convertToHHMMSS(Game::totalTime * f));
        set("t6", points(Game::timeScore));
        // Time ticks even when it earned no score, because the clock itself still climbs.
        tick = true;
        if (done) {
            bounce("t5"), bounce("t6");
            Main::playSound(Game::timeScore == 0 ? SOUND_NOTHING : SOUND_LINE);
        }
        break;
    case 3:
        set("t7", text(Strings::rankgrazed()) + " " + std::to_string(Game::grazeCount) + "    " +
                      text(Strings::rankcleared()) + " " + std::to_string(Game::clearCount));
        set("t8", points(Game::bulletScore));
        // The counts on this line appear in full from the first frame; they are not scaled by f.
        tick = Game::bulletScore != 0;
        if (done) {
            bounce("t7"), bounce("t8");
            Main::playSound(Game::bulletScore == 0 ? SOUND_NOTHING : SOUND_LINE);
        }
        break;
    case 4:
        set("t9", text(Strings::rankdiamonds()) + " " + std::to_string(Game::diamonds) + "    (" +
                      text(difficultyName()) + ")");
        set("t10", "x" + std::to_string((long long)(scoreMultiplier * f)) + " " + text(Strings::multiplier()));
        set("t15", Game::cheatMultiplier == 1
                       ? std::string()
                       : "x" + hundredths((long long)(Game::cheatMultiplier * 100 * f)) + " " +
                             text(Strings::cheatmultiplier()));
        // Ticks if any of the three values differs from its neutral one, but the closing sound
        // below depends on the diamonds alone.
        tick = Game::diamonds != 0 || scoreMultiplier != 1 || Game::cheatMultiplier != 1;
        if (done) {
            bounce("t9"), bounce("t10");
            Main::playSound(Game::diamonds == 0 ? SOUND_NOTHING : SOUND_LINE);
        }
        break;
    case 5:
        set("t11", points(Game::finalScore * f));
        tick = Game::finalScore != 0;
        if (done) {
            bounce("t11"), bounce("t12");
            // Uses the flag worked out on entry, because by now the record already contains this
            // run. That is also why the other branch can read the best score straight from it.
            if (highscore) {
                set("t12", text(Strings::rankhighscore()));
                Main::playSound(Game::finalScore == 0 ? SOUND_NOTHING : SOUND_BEST);
            } else {
                set("t12", Strings::upperCase(text(Strings::highscore())) + ": " +
                               whole(record.highscores.empty() ? 0 : record.highscores[0]));
                Main::playSound(SOUND_LINE);
            }
        }
        break;
    case 6:
        if (pf::Clip* badge = clipElement("r1")) {
            // Climbs through the ranks from F; the minimum of 1 is needed because the early steps
            // round down to 0, which is no frame. Rank 9 at f = 0.5 shows frame 4, a "C".
            badge->gotoAndStop(std::max(1, int(rank * f)));
            badge->setVisible(true);
        }
        set("t13", "");
        tick = rank != 1;
        if (done) {
            if (pf::Clip* badge = clipElement("r1")) {
                badge->gotoAndStop(rank);
                // Unlike the text lines, the badge rests at full size.
                bounceTween(*badge, 1);
            }
            Main::playSound(rank >= LevelData::STAR_RANK ? SOUND_STARS : rank == 1 ? SOUND_NOTHING : SOUND_LINE);
        }
        break;
    case 7:
        set("t14", std::string(ChineseText::currency) + whole(gainedMoney * f));
        tick = gainedMoney != 0;
        if (done) {
            bounce("t14");
            Main::playSound(gainedMoney == 0 ? SOUND_NOTHING : SOUND_MONEY);
        }
        break;
    default:
        // The handler goes before the buttons appear, which ends the count-up and stops addScore
        // and skipCounting from coming here again.
        if (addScoreHandler_) removeEnterFrame(addScoreHandler_);
        addScoreHandler_ = 0;
        showButtons();
        return;
    }
    if (tick) Main::playSound(SOUND_TICK);
}

void MainMenu::skipCounting() {
    // A press after the end must do nothing: a second showButtons would shift the buttons once
    // more.
    if (!countingUp()) return;
    for (int line = 0; line <= LAST_LINE; ++line) showScore(1, line);
}

void MainMenu::showButtons() {
    if (selectorEnabled && selector) selector->setVisible(true);
    // b0 covers the whole screen, so it must stop taking touches or it would catch the presses
    // meant for the buttons.
    if (pf::DisplayObject* skip = element("b0")) {
        skip->setVisible(false);
        skip->setTouchable(false);
    }
    // Accepts a missing item, and shows it at once when there is no juggler to fade it.
    auto fadeIn = [](pf::DisplayObject* item) {
        if (!item) return;
        item->setAlpha(0);
        if (Main::menuJuggler)
            Main::menuJuggler->tween(*item, 1).to("alpha", 1);
        else
            item->setAlpha(1);
    };
    for (const char* name : {"b1", "b2", "b4"}) fadeIn(element(name));
    // Only a completed level outside survival offers the next one, and the cursor then starts on
    // that button, column 2.
    if (levelComplete && !Options::survivalMode) {
        buttonArray = {{"b1", "b2", "b3"}};
        selectX = 2;
        fadeIn(element("b3"));
        fadeIn(element("b5"));
    } else {
        buttonArray = {{"b1", "b2"}};
        selectX = 0;
        // With b3 gone the rest moves towards the middle: b1 goes from 180 to 350 and b2 from 370
        // to 540. The shift is relative, so it may happen only once per visit.
        for (const char* name : {"b1", "b2", "b4"})
            if (pf::DisplayObject* item = element(name)) item->setX(item->x() + BUTTONS_SHIFT);
        if (pf::DisplayObject* next = element("b3")) next->setVisible(false);
    }
    selectY = 0;
    moveSelector(true);
}

// Stretches the item and lifts it by 12, then lets it settle. At scale 0.75 the height starts near
// 1.0, and an item resting at y 60 starts at 48.
void MainMenu::bounceTween(pf::DisplayObject& item, float scale) {
    auto& home = endHomes_[&item];
    if (Main::menuJuggler) Main::menuJuggler->removeTweens(item);
    // Stored on the first bounce only. A second bounce may begin while the item is still raised,
    // and taking that height as its home would move it up for good.
    if (!home) home = item.y();
    item.setScaleY(scale * 1.33f);
    item.setY(*home - 12);
    if (Main::menuJuggler) {
        Main::menuJuggler->tween(item, 0.3).to("scaleY", scale).to("y", *home).transition(pf::Transitions::EASE_OUT);
    } else {
        item.setScaleY(scale);
        item.setY(*home);
    }
}

// Moves the start position to the next slot, at wave 1. After slot 5 comes slot 1 of the next
// world, so world 3 slot 5 leads to world 4 slot 1.
void MainMenu::incrementLevel() {
    // Slots 6 and 7 lie outside the sequence and have no successor, so the position stays
    // unchanged.
    if (Options::startLevel == 6 || Options::startLevel == 7) return;
    ++Options::startLevel;
    Options::startWave = 1;
    if (Options::startLevel > 5) {
        Options::startLevel = 1;
        ++Options::startWorld;
    }
    // There is no world 11: after world 10 slot 5 the position stays at that same level.
    if (Options::startWorld > 10) {
        Options::startWorld = 10;
        Options::startLevel = 5;
    }
}

// Leaving moves the start position on only after a first completion; replaying a finished level or
// failing one leaves it in place.
void MainMenu::exitGame2() {
    if (newLevelComplete) incrementLevel();
    exitGame();
}

// Advances before saving and restarting, so that both work with the new level.
void MainMenu::nextLevel() {
    dialoguePlaylist = {false, false};
    incrementLevel();
    SaveData::saveData();
    // incrementLevel turns slot 5 into slot 1, so 6 or 7 here means it did not advance. Leaving
    // then avoids restarting the same level.
    if (Options::startLevel == 6 || Options::startLevel == 7)
        exitGame();
    else
        restartGame();
}

// Places the items that initEndMenu, showScore and showButtons look up by name; a name changed
// here must change there too.
void MainMenu::layoutEnd(pf::Clip& m) {
    {
        // Rows are 46 apart, so row 3 lies at 60 + 46 * 3 = 198. Value boxes are 220 wide and
        // right-aligned, so all amounts end at x 680.
        const float left = 120, right = 680, top = 60, step = 46;
        auto line = [&](const char* name, const char* value, int row) {
            m.place(name, menuText("", 420, 40, 24, menuart::TEXT_COLOUR, pf::HAlign::Left), left, top + step * row);
            if (value)
                m.place(value, menuText("", 220, 40, 24, menuart::GOLD, pf::HAlign::Right), right - 220,
                        top + step * row);
        };
        line("t1", "t2", 0);
        line("t3", "t4", 1);
        line("t5", "t6", 2);
        line("t7", "t8", 3);
        line("t9", "t10", 4);
        // The cheat multiplier has row 5 to itself, raised by 8 to sit close under the multiplier
        // it adds to.
        m.place("t15", menuText("", 220, 30, 20, menuart::GOLD, pf::HAlign::Right), right - 220, top + step * 5 - 8);
        m.place("t11", menuText("", 300, 44, 30, menuart::GOLD, pf::HAlign::Right), right - 300, top + step * 6);
        m.place("t12", menuText("", 360, 40, 24, menuart::TEXT_COLOUR, pf::HAlign::Left), left, top + step * 6);
        m.place("r1", std::make_unique<RankBadge>(), 220, 440);
        m.place("t13", menuText("", 200, 30, 20), 120, 510);
        m.place("t14", menuText("", 240, 40, 28, menuart::GOLD), 480, 420);
        // The bars belong to the buttons above them: b4 underlines b1 and b2 and moves along with
        // them, while b5 underlines b3 and appears only with it.
        m.place("b4", std::make_unique<pf::Quad>(360, 4, 0x808080), 100, 575);
        m.place("b5", std::make_unique<pf::Quad>(200, 4, 0x808080), 500, 575);
        m.place("b1", std::make_unique<MenuButton>("Retry", 170, 50), 180, 545);
        m.place("b2", std::make_unique<MenuButton>("Hub", 170, 50), 370, 545);
        m.place("b3", std::make_unique<MenuButton>("Next level", 200, 50), 600, 545);
        m.place("b6", std::make_unique<MenuButton>("More games", 160, 36, 18), 720, 20);
        // The skip area lies over the whole screen, the buttons under it too: while the lines count up, a
        // press anywhere (on a button not yet shown as well) skips the counting; showButtons removes it.
        m.place("b0", std::make_unique<MenuButton>("", 800, 600), 400, 300).setAlpha(0.01f);
    }
}
