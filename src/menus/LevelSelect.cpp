// The level select screen: world, slot, difficulty and starting wave of the next game. It keeps nothing of
// its own; every choice goes straight into the settings, which the hub writes to the store on entry.
#include <memory>
#include <string>

#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/MainMenu.h"
#include "menus/MenuPictures.h"
#include "menus/MenuWidgets.h"
#include "mobile/VerifyTool.h"
#include "platform/display/TextField.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"
#include "progression/Achievements.h"
#include "progression/LevelData.h"
#include "text/Strings.h"

namespace {

constexpr int WORLDS = 10;
constexpr int SLOTS = 7;
// Used by waveLimit in place of the level's own record when every level is unlocked.
constexpr int MAX_UNLOCKED_WAVE = 13;
constexpr float WORLD_SIZE = 64, SLOT_SIZE = 86;

std::string num(int n) { return std::to_string(n); }

// Centres the ten worlds on x = 400: world 1 sits at 400 - 4.5 * 76 = 58 and world 10 at 742.
float worldX(int w) { return 400 + (float(w) - 5.5f) * 76; }
// Slot 4 is the middle one, at 400; slot 1 sits at 88 and slot 7 at 712.
float slotX(int s) { return 400 + (float(s) - 4) * 104; }

// Survival slots have no waves to start from.
bool isSurvivalSlot(int world, int slot) { return slot == 7 || (world == 10 && slot == 6); }

// A world opens once slot 5 of the world before it is complete, so slots 6 and 7 are not needed to
// go on. World 1 is tested first, which also keeps the lookup from asking for world 0.
bool worldOpen(int w) {
    return w == 1 || SaveData::getLevelData(w - 1, 5).complete || Options::allLevelsUnlocked;
}

// Slots open one after another within their world. Slot 1 is tested first, so no record is asked
// for slot 0.
bool slotOpen(int world, int i) {
    return i == 1 || SaveData::getLevelData(world, i - 1).complete || Options::allLevelsUnlocked;
}

// The names carry the numbering that the other methods rebuild: d1 to d10 are the worlds, s1 to s7
// the slots, r1 to r10 the world badges and r11 to r17 the slot badges. The pictures d31 to d33
// belong to the three score lines. A changed offset here must be changed in each lookup too.
void layOut(pf::Clip& m) {
    using K = LevelPicture::Kind;
    m.place("t0", menuText("", 800, 44, 32), 0, 10);
    for (int w = 1; w <= WORLDS; ++w) {
        m.place("d" + num(w), std::make_unique<LevelPicture>(K::World, WORLD_SIZE, true), worldX(w), 92);
        m.place("r" + num(w), std::make_unique<LevelPicture>(K::RankBadge, 26), worldX(w) + 26, 118);
    }
    m.place("t1", menuText("", 800, 36, 26), 0, 150);
    for (int s = 1; s <= SLOTS; ++s) {
        m.place("s" + num(s), std::make_unique<LevelPicture>(K::LevelIcon, SLOT_SIZE, true), slotX(s), 250);
        m.place("r" + num(s + 10), std::make_unique<LevelPicture>(K::RankBadge, 30), slotX(s) + 34, 284);
    }
    // The selected level's record: the three best scores with who made them, its rank and board place.
    m.place("t5", menuText("", 230, 110, 22, menuart::TEXT_COLOUR, pf::HAlign::Left), 96, 334);
    // One who-played icon beside each score line (the text's lines are 26 pixels apart).
    for (int k = 0; k < 3; ++k)
        m.place("d" + num(31 + k), std::make_unique<LevelPicture>(K::WhoPlayed, 24), 80, 349 + 26.0f * float(k));
    m.place("d20", std::make_unique<LevelPicture>(K::RankBadge, 70), 390, 380);
    m.place("t6", menuText("", 120, 30, 22), 330, 424);
    // The choosers: a counter for keys and pads, arrow buttons for the pointer.
    // The wave counter shows a bare number: its caption says what it counts.
    m.place("t7", menuText(Strings::get(Strings::HUDwave()), 76, 30, 18, menuart::TEXT_COLOUR, pf::HAlign::Right), 428,
            343);
    m.place("s17", std::make_unique<MenuButton>("<", 44, 44), 530, 358);
    m.place("s9", std::make_unique<MenuButton>("", 130, 50), 620, 358);
    // Text is placed by its top left corner and buttons by their centre: 560 + 60 and 338 + 20 put
    // the wave number exactly over s9 at 620, 358. The difficulty in t4 sits over s8 in the same
    // way.
    m.place("t3", menuText("", 120, 40, 26), 560, 338);
    m.place("s18", std::make_unique<MenuButton>(">", 44, 44), 710, 358);
    m.place("s19", std::make_unique<MenuButton>("<", 44, 44), 530, 428);
    m.place("s8", std::make_unique<MenuButton>("", 130, 50), 620, 428);
    m.place("t4", menuText("", 120, 40, 22), 560, 408);
    m.place("s20", std::make_unique<MenuButton>(">", 44, 44), 710, 428);
    m.place("b1", std::make_unique<MenuButton>("Back", 220, 54), 190, 540);
    m.place("b2", std::make_unique<MenuButton>("Leaderboards", 220, 54), 610, 540);
    // Both boxes start on the first cell; initLevelMenu moves them to the slot and world held in
    // the settings.
    m.place("selector2", std::make_unique<HighlightBox>(), slotX(1), 250);
    m.place("selector3", std::make_unique<HighlightBox>(), worldX(1), 92);
}

} // namespace

void MainMenu::layoutLevelSelect(pf::Clip& m) { layOut(m); }

// Sets up the screen from the choices already in Options. The selector references are taken first
// because the highlight calls further down do nothing while they are empty.
void MainMenu::initLevelMenu() {
    backButton = "b1";
    // The grid is ten cells wide to suit the ten worlds, so the shorter rows repeat names to fill
    // it. Column 5, for example, holds d6, s4, s8 and b1, which lie roughly below one another on
    // the screen.
    buttonArray = {{"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "d10"},
                   {"s1", "s2", "s2", "s3", "s4", "s4", "s5", "s6", "s6", "s7"},
                   {"s9", "s9", "s9", "s9", "s9", "s8", "s8", "s8", "s8", "s8"},
                   {"b1", "b1", "b1", "b1", "b1", "b1", "b2", "b2", "b2", "b2"}};
    selector2 = elementAs<pf::Clip>("selector2");
    selector3 = elementAs<pf::Clip>("selector3");
    buttonize(clipElement("b1"), [this](pf::Clip&) {
        counting.reset();
        transitionTo(HUB);
    });
    // The boards are not reachable on the mobile edition: the button stays without action there.
    if (!VerifyTool::MobileMode) buttonize(clipElement("b2"), [this](pf::Clip&) { transitionTo(LEADERBOARDS); });
    buttonize(clipElement("s17"), [this](pf::Clip&) { decreaseWave(); });
    buttonize(clipElement("s18"), [this](pf::Clip&) { increaseWave(); });
    buttonize(clipElement("s19"), [this](pf::Clip&) { decreaseDifficulty(); });
    buttonize(clipElement("s20"), [this](pf::Clip&) { increaseDifficulty(); });
    counterize(clipElement("s9"), [this](pf::Clip&) { decreaseWave(); }, [this](pf::Clip&) { increaseWave(); });
    counterize(clipElement("s8"), [this](pf::Clip&) { decreaseDifficulty(); },
               [this](pf::Clip&) { increaseDifficulty(); });
    for (int w = 1; w <= WORLDS; ++w) {
        pf::Clip* button = clipElement("d" + num(w));
        if (!button) continue;
        // A closed world gets the locked picture and no click action. The open ones capture w by
        // value, since the action runs long after the loop has ended.
        if (worldOpen(w)) {
            button->gotoAndStop(w);
            buttonize(button, [this, w](pf::Clip&) { tweenLevels(w); }, nullptr, nullptr, true);
        } else {
            button->gotoAndStop(LevelPicture::LOCKED_WORLD);
        }
    }
    setWorldRanks();
    updateLevels();
    updateText();
    highlightLevel();
    highlightWorld();
    disableMouse(element("t6"));
    disableMouse(element("t7"));
    // This passes the slot that is already set, so the chosen starting wave survives; the call is
    // made to fill in the title, scores, icons and badge of the record.
    selectLevel(Options::startLevel);
    // Column 0 of the bottom row: the selection starts on Back.
    selectX = 0;
    selectY = 3;
    moveSelector(true);
    Achievements::countSurvivalScore();
}

// Gives each world the lowest rank among its seven slots. The search starts at the triple star
// rank, which stays only if no slot falls below it.
void MainMenu::setWorldRanks() {
    for (int w = 1; w <= WORLDS; ++w) {
        int rank = LevelData::TRIPLE_STAR_RANK;
        for (int s = 1; s <= SLOTS; ++s) {
            const int r = SaveData::getLevelData(w, s).getRank();
            // One slot without a rank leaves the whole world without one, so the remaining slots
            // need no look.
            if (r == LevelData::NO_RANK) {
                rank = LevelData::NO_RANK;
                break;
            }
            if (r < rank) rank = r;
        }
        if (pf::Clip* badge = clipElement("r" + num(w))) {
            badge->gotoAndStop(rank);
            disableMouse(badge);
        }
    }
}

// Switches the shown world. A new world starts at slot 1 and wave 1, while choosing the current
// world again keeps both.
void MainMenu::tweenLevels(int world) {
    // The comparison must come before startWorld is overwritten below, or a change would never be
    // noticed.
    if (world != Options::startWorld) {
        Options::startLevel = 1;
        Options::startWave = 1;
    }
    Options::startWorld = world;
    highlightWorld();
    for (int s = 1; s <= SLOTS; ++s) {
        pf::Clip* slot = clipElement("s" + num(s));
        if (!slot) continue;
        slot->setAlpha(0);
        // Without a juggler nothing would raise the alpha again, so the slot is then shown at once
        // instead of staying invisible.
        if (Main::menuJuggler)
            Main::menuJuggler->tween(*slot, 0.5).to("alpha", 1).transition(pf::Transitions::EASE_OUT_2);
        else
            slot->setAlpha(1);
    }
    // Runs after startWorld is stored, because the record and the level name are read for that
    // world. It does not reset the wave itself, as the slot it receives is already the current
    // one; that is why the reset stands at the top.
    selectLevel(Options::startLevel);
    updateLevels();
}

// Redraws the title, slots and slot badges for the world in the settings, and runs again after a
// change of world or difficulty.
void MainMenu::updateLevels() {
    if (auto* t0 = elementAs<pf::TextField>("t0")) t0->setText(num(Options::startWorld) + " - " + getWorldName());
    for (int i = 1; i <= SLOTS; ++i) {
        pf::Clip* badge = clipElement("r" + num(i + 10));
        pf::Clip* slot = clipElement("s" + num(i));
        if (badge) {
            badge->gotoAndStop(SaveData::getLevelData(Options::startWorld, i).getRank());
            disableMouse(badge);
        }
        if (!slot) continue;
        // The same seven clips serve every world, so the previous action is taken off first. A
        // slot that was open in the last world but is locked in this one would otherwise still be
        // clickable.
        unbuttonize(slot);
        if (slotOpen(Options::startWorld, i)) {
            slot->gotoAndStop(getLevelIcon(i));
            buttonize(slot, [this, i](pf::Clip&) { selectLevel(i); }, nullptr, nullptr, true);
        } else {
            slot->gotoAndStop(LevelPicture::LOCKED_LEVEL);
            // Overrides the rank set a few lines above: a locked slot shows no badge even if its
            // record has one.
            if (badge) badge->gotoAndStop(LevelData::NO_RANK);
        }
    }
}

void MainMenu::highlightLevel() {
    if (pf::Clip* slot = clipElement("s" + num(Options::startLevel))) moveSelector2(*slot);
}

void MainMenu::highlightWorld() {
    // The world pictures are placed by their centre, so no half size is added. A size of 77 gives
    // a frame of 84 by 84 around a picture of 64.
    if (pf::Clip* world = clipElement("d" + num(Options::startWorld))) moveSelectorX(*world, 3, 77, true);
}

// Makes a slot the current one and shows its record. Changing the slot sends the starting wave
// back to 1, since the wave limit belongs to the level.
void MainMenu::selectLevel(int slot) {
    if (slot != Options::startLevel) Options::startWave = 1;
    // Stored before the calls below, because highlightLevel and getLevelName read the slot from
    // the settings and not from the argument.
    Options::startLevel = slot;
    highlightLevel();
    if (auto* t1 = elementAs<pf::TextField>("t1")) t1->setText(num(slot) + " - " + getLevelName());
    const LevelData& record = SaveData::getLevelData(Options::startWorld, slot);
    for (int k = 0; k < 3; ++k)
        if (pf::Clip* who = clipElement("d" + num(31 + k)))
            who->gotoAndStop(k < int(record.highplayers.size()) ? record.highplayers[size_t(k)] : 0);
    if (auto* t5 = elementAs<pf::TextField>("t5")) t5->setText(getLevelScores(record));
    if (pf::Clip* badge = clipElement("d20")) badge->gotoAndStop(record.getRank());
    updateText();
    if (auto* t6 = elementAs<pf::TextField>("t6")) t6->setText("---");
}

namespace {
// Brings everything that shows a rank or an open slot up to date after a change of difficulty. The
// large badge is set directly, since only selectLevel sets it otherwise.
void afterDifficulty(MainMenu& m) {
    m.updateText();
    m.updateLevels();
    m.setWorldRanks();
    if (pf::Clip* badge = m.clipElement("d20"))
        badge->gotoAndStop(SaveData::getLevelData(Options::startWorld, Options::startLevel).getRank());
}

// The last wave a run may start from; 0 when only the first may be chosen.
int waveLimit() {
    if (Options::allLevelsUnlocked) return MAX_UNLOCKED_WAVE;
    const LevelData& record = SaveData::getLevelData(Options::startWorld, Options::startLevel);
    // A level that was not completed gives 0 whatever wave was reached, so its runs start at wave
    // 1.
    return record.complete ? record.waveReached : 0;
}
} // namespace

// Cycles normal, hard, hell and back to normal; decreaseDifficulty runs the same ring the other
// way.
void MainMenu::increaseDifficulty() {
    if (Options::difficulty == Options::NORMAL)
        Options::difficulty = Options::HARD;
    else if (Options::difficulty == Options::HARD)
        Options::difficulty = Options::HELL;
    else
        Options::difficulty = Options::NORMAL;
    afterDifficulty(*this);
}

void MainMenu::decreaseDifficulty() {
    if (Options::difficulty == Options::NORMAL)
        Options::difficulty = Options::HELL;
    else if (Options::difficulty == Options::HELL)
        Options::difficulty = Options::HARD;
    else
        Options::difficulty = Options::NORMAL;
    afterDifficulty(*this);
}

// Wraps past the limit: with a limit of 5, wave 5 steps to 6 and becomes 1. With a limit of 0 the
// wave is held at 1. Survival slots return before anything changes.
void MainMenu::increaseWave() {
    if (isSurvivalSlot(Options::startWorld, Options::startLevel)) return;
    const int limit = waveLimit();
    ++Options::startWave;
    if (limit == 0) Options::startWave = 1;
    if (Options::startWave == limit + 1) Options::startWave = 1;
    updateText();
}

// Wraps at the lower end: with a limit of 5, wave 1 steps to 0 and becomes 5. With a limit of 0 it
// is put back to 1 first, so the wrap below does not apply and the wave never stays at 0.
void MainMenu::decreaseWave() {
    if (isSurvivalSlot(Options::startWorld, Options::startLevel)) return;
    const int limit = waveLimit();
    --Options::startWave;
    if (limit == 0) Options::startWave = 1;
    if (Options::startWave == 0) Options::startWave = limit;
    updateText();
}

void MainMenu::updateText() {
    const TextRow& name = Options::difficulty == Options::HARD   ? Strings::hardDifficulty()
                          : Options::difficulty == Options::HELL ? Strings::heavenlyDifficulty()
                                                                 : Strings::normalDifficulty();
    if (auto* t4 = elementAs<pf::TextField>("t4")) t4->setText(Strings::get(name));
    if (auto* t3 = elementAs<pf::TextField>("t3")) t3->setText(num(Options::startWave));
}

std::string MainMenu::getLevelScores(const LevelData& record) const {
    std::string lines;
    for (int k = 0; k < 3; ++k) {
        const double score = k < int(record.highscores.size()) ? record.highscores[size_t(k)] : 0;
        lines += num(k + 1) + ". " + Main::numberFormatter.format(score) + "\n";
    }
    return lines;
}

// Counts the icons through all worlds: world 1 slot 1 is 1, world 3 slot 4 is 18 and world 10 slot
// 7 is 70.
int MainMenu::getLevelIcon(int slot) const { return (Options::startWorld - 1) * 7 + slot; }

std::string MainMenu::getWorldName() const {
    return Strings::at(Strings::rowOrEmpty(Strings::worldKey(Options::startWorld)));
}

std::string MainMenu::getLevelName() const {
    return Strings::at(Strings::rowOrEmpty(Strings::levelKey(Options::startWorld, Options::startLevel)));
}

// Frames a clip that is placed by its centre, with 5 pixels to spare on each side: a clip 86 wide
// gets a box 96 wide.
void MainMenu::moveSelector2(pf::Clip& clip) {
    pf::Clip* box = selector2.get();
    if (!box) return;
    box->setPosition(clip.x(), clip.y());
    if (auto* h = dynamic_cast<HighlightBox*>(box)) h->setBox(clip.width() + 10, clip.height() + 10);
    disableMouse(box);
}

// Moves one of the boxes selector2 to selector5, picked by n, onto a square cell. With atOrigin
// the clip's position is taken as the cell's centre; otherwise it is the top left corner and half
// the size is added, 38.5 for a size of 77.
void MainMenu::moveSelectorX(pf::Clip& clip, int n, int size, bool atOrigin) {
    pf::WeakRef<pf::Clip>* boxes[] = {&selector2, &selector3, &selector4, &selector5};
    // Must stand before the lookup, which uses n - 2 as an index into four entries.
    if (n < 2 || n > 5) return;
    pf::Clip* box = boxes[n - 2]->get();
    if (!box) return;
    const float half = atOrigin ? 0 : float(size) / 2;
    box->setPosition(clip.x() + half, clip.y() + half);
    if (auto* h = dynamic_cast<HighlightBox*>(box)) {
        h->setBox(float(size + 7), float(size + 7));
    } else {
        box->setWidth(float(size + 7));
        box->setHeight(float(size + 7));
    }
    disableMouse(box);
    // Above the cells it frames, wherever the screen placed it.
    setChildIndex(*box, numChildren() - 1);
}
