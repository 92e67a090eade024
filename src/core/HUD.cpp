/*
 * Shows the counters, icon rows, player portraits and boss bar, and refreshes them from the state
 * kept in Game, Level and Options. The constructor picks the wide or the small layout once; its
 * builder creates the fields and stores pointers to them, which the other methods write through.
 * update refreshes the running counters, while rank, boss health and icon changes come in through
 * their own calls. The icon calls read a count after it has changed, so the caller must update
 * Game or the player first. Portraits live on the renderer's overlay and are removed through
 * teardownEmotes.
 */
#include "core/HUD.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "combat/Foe.h"
#include "combat/Player.h"
#include "core/Game.h"
#include "core/Graphics.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/MainMenu.h"
#include "menus/MyEmotes.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/scene/GpuScene.h"
#include "platform/tween/Juggler.h"
#include "progression/LevelData.h"
#include "progression/Unlockables.h"
#include "text/ChineseText.h"
#include "text/Strings.h"

namespace {

constexpr float FIELD_HEIGHT = 50;
constexpr int DIAMOND_ICONS = 20;

// Face positions on the overlay by player count.
const std::vector<float>& faceRows(int players) {
    static const std::vector<float> rows[4] = {{215}, {165, 290}, {135, 250, 365}, {107, 215, 323, 431}};
    return rows[std::clamp(players, 1, 4) - 1];
}

// The portrait a character row names for a face state ("", "win", "heal", "hurt", "last", "dead").
int portraitOf(const UnlockRow& row, const std::string& state) {
    if (state == "win") return row.iconwin;
    if (state == "heal") return row.iconheal;
    if (state == "hurt") return row.iconhurt;
    if (state == "last") return row.iconlast;
    if (state == "dead") return row.icondead;
    return row.icon;
}

// Offset of an icon row: rows longer than three close up so they stay inside the panel.
float rowOffset(int n) {
    if (Options::survivalMode) return 46;
    // Each icon past three moves the row 13 to the left: 4 icons get an offset of 12 and 5 get -1.
    return n > 3 ? 25.0f - 13.0f * float(n - 3) : 25.0f;
}

// Keeps a label's text between `left` and `right` (its panel's coordinates): a label that fits stays
// where it is placed, one that would run over an edge or into its value moves in, and one longer
// than the room shrinks to it. Languages with long words ("HIGHSCORE:", "OLEADA:") need it.
void fitLabel(pf::TextField& label, float left, float right) {
    if (label.text().empty() || right <= left) return;
    pf::Rect t = label.textBounds();
    if (t.width <= 0) return; // no font to measure with
    if (t.width > right - left) {
        // Scales the font by room over width, so text 165 wide in a room of 132 drops from size 20
        // to 16. The position check below needs the bounds measured again.
        label.setFontSize(label.fontSize() * (right - left) / t.width);
        t = label.textBounds();
    }
    const float at = label.x() + t.x;
    if (at < left) label.setX(label.x() + (left - at));
    else if (at + t.width > right) label.setX(label.x() - (at + t.width - right));
}

} // namespace

// Adds a translucent strip that ignores touches. Callers add it before the texts it belongs to, so
// that it lies beneath them.
void HUD::addBand(pf::Sprite* panel, float x, float y, float width, float height) {
    auto band = std::make_unique<pf::Quad>(width, height, 0x10101a);
    band->setAlpha(0.55f);
    band->setPosition(x, y);
    band->setTouchable(false);
    sidePanel(panel)->addChild(std::move(band));
}

// The borders go in first so that the panels lie above them. labelFont_ must be set before a
// builder uses it, and the builder must run before the setText calls because it fills in the field
// pointers.
HUD::HUD() {
    setName("hud");
    beepCount = 5;
    emotes.clear();
    widescreen_ = Options::widescreenMode;
    labelFont_ = Strings::get(ChineseText::StaticFont_Score);
    if (widescreen_) Graphics::createBorders(*this);

    topSide = &addChild(std::make_unique<pf::Sprite>());
    topSide->setPosition(400, 0);
    if (widescreen_) {
        leftSide = &addChild(std::make_unique<pf::Sprite>());
        leftSide->setPosition(-150, 20);
        rightSide = &addChild(std::make_unique<pf::Sprite>());
        rightSide->setPosition(800, 20);
        buildWidescreen();
        for (int slot = 0; slot < std::clamp(Options::players, 1, 4); ++slot)
            addPlayerIcon(slot);
    } else {
        buildSmall();
    }

    highscore = int(SaveData::getLevelData(Options::startWorld, Options::startLevel).highscores[0]);
    hiscore->setText(Main::numberFormatter.format(highscore));
    time->setText("---");
    rank->setText("---");

    wave->setText("---");
    fps->setText("---");
}

HUD::~HUD() = default;

pf::TextField& HUD::makeField(pf::Sprite* panel, const std::string& text, const std::string& font, float size,
                              float width, float x, float y) {
    auto field = std::make_unique<pf::TextField>(width, FIELD_HEIGHT, text, font, size, 0xFFFFFF);
    field->setPosition(x, y);
    return initTextfield(std::move(field), panel);
}

// addBand, initTextfield and makeIcon all pass their panel through here, so the builders name the
// default side and the swap happens in one place. The option is read when something is added; what
// is already placed does not move.
pf::Sprite* HUD::sidePanel(pf::Sprite* panel) const {
    // Left-handed controls put the counters on the right and the icon rows on the left; the top panel
    // never moves.
    if (!Options::leftControl || !widescreen_) return panel;
    if (panel == leftSide) return rightSide;
    if (panel == rightSide) return leftSide;
    return panel;
}

pf::TextField& HUD::initTextfield(std::unique_ptr<pf::TextField> field, pf::Sprite* panel) {
    field->setBatchable(true);
    return sidePanel(panel)->addChild(std::move(field));
}

// The pivot is set before the scale because width and height include scaling: an icon made at
// scale 0 would otherwise get a pivot of 0 and grow from a corner instead of its centre.
pf::Image& HUD::makeIcon(pf::Sprite* panel, const char* name, float x, float y, float shownScale) {
    auto icon = std::make_unique<pf::Image>(Graphics::getTextureFromAtlas(name));
    icon->setPivot(icon->width() / 2, icon->height() / 2);
    icon->setPosition(x, y);
    icon->setScale(shownScale);
    return sidePanel(panel)->addChild(std::move(icon));
}

void HUD::buildWidescreen() {
    const std::string value = "Score2";
    // Left panel: labels, each value 20 below its label (the large ones 25).
    struct Row {
        pf::TextField** label;
        pf::TextField** value;
        const char* text;
        float labelSize, y, valueSize;
    };
    const std::string funds = Strings::fullUpperCase(Strings::get("funds")) + ":";
    const Row rows[] = {
        {&_hiscore, &hiscore, "HUDhiscore", staticFontSize, 0, dynamicFontSize},
        {&_score, &score, "HUDscore", staticFontSize, betweenTextGap, dynamicFontSize},
        {&_kills, &kills, "HUDkills", staticFontSizeSmall, 128, dynamicFontSizeSmall},
        {&_coins, &coins, nullptr, staticFontSizeSmall, 172, dynamicFontSizeSmall},
        {&_graze, &graze, "HUDgrazed", staticFontSizeSmall, 216, dynamicFontSizeSmall},
        {&_wave, &wave, "HUDwave", staticFontSize, 287, 26},
        {&_time, &time, "HUDtime", staticFontSize, 345, 26},
    };
    // Texts are centred in their 50 px high fields.
    const float mid = FIELD_HEIGHT / 2;
    for (const Row& r : rows) {
        const float gap = r.valueSize == 26 ? 25 : underTextGap;
        // The band reaches three quarters of the font size beyond the centres of its two lines. In
        // the wave row the label is centred at 287 + 25 = 312 and the value at 337, so the band
        // ends at 337 + 19.5 = 356.5.
        addBand(leftSide, 14, r.y + mid - r.labelSize * 0.75f, 132, gap + (r.labelSize + r.valueSize) * 0.75f);
    }
    addBand(leftSide, 14, 420 + mid - staticFontSize * 0.75f, 132, staticFontSize * 1.5f);
    for (const Row& r : rows) {
        const std::string text = r.text ? Strings::get(r.text) : funds;
        *r.label = &makeField(leftSide, text, labelFont_, r.labelSize, 160, 0, r.y);
        fitLabel(**r.label, 14, 146);
    }
    for (const Row& r : rows) {
        const float gap = r.valueSize == 26 ? 25 : underTextGap;
        *r.value = &makeField(leftSide, "0", value, r.valueSize, 160, 0, r.y + gap);
    }
    fitLabel(makeField(leftSide, Strings::get("HUDdiamonds"), labelFont_, staticFontSize, 160, 0, 420), 14, 146);

    // Right panel.
    const int players = std::clamp(Options::players, 1, 4);
    // Base of the lower rows: hearts, bomb label and bomb icons sit 50, 70 and 120 below it, so
    // three players put the bomb icons at 530.
    const float B = players <= 2 ? 390.0f : (players == 3 ? 410.0f : 435.0f);
    addBand(rightSide, 4, -32 + mid - staticFontSize * 0.75f, 132, 20 + (staticFontSize + dynamicFontSize) * 0.75f);
    addBand(rightSide, 4, 13 + mid - staticFontSize * 0.75f, 132, 28 + (staticFontSize + 27) * 0.75f);
    if (players == 1) addBand(rightSide, 4, B + mid - staticFontSize * 0.75f, 132, staticFontSize * 1.5f);
    addBand(rightSide, 4, B + 70 + mid - staticFontSize * 0.75f, 132, staticFontSize * 1.5f);
    _fps = &makeField(rightSide, Strings::get(ChineseText::FPS), labelFont_, staticFontSize, 150, -10, -32);
    fps = &makeField(rightSide, "0", value, dynamicFontSize, 100, 20, -12);
    _rank = &makeField(rightSide, Strings::get("HUDrank"), labelFont_, staticFontSize, 150, -10, 13);
    rank = &makeField(rightSide, "0", value, 27, 100, 17, 41);
    if (players == 1) makeField(rightSide, Strings::get("HUDhealth"), labelFont_, staticFontSize, 130, 0, B);
    makeField(rightSide, Strings::get("HUDbombs"), labelFont_, staticFontSize, 130, 0, B + 70);

    const int maxBombs = std::max(0, Game::maxBombs);
    const float bombD = rowOffset(maxBombs);
    // Icons are made for the maximum, with those not held at scale 0, so getBomb and loseBomb only
    // have to change the scale of an existing slot.
    for (int n = 0; n < maxBombs; ++n)
        bombs.push_back(&makeIcon(rightSide, "BombItem", 18 + 26.0f * n + bombD, B + 120,
                                  n < Game::bombs ? bombScale : 0));
    if (players == 1) {
        int count = 3 + (Options::extraHeart1 ? 1 : 0) + (Options::extraHeart2 ? 1 : 0);
        const float heartD = rowOffset(count);
        if (Options::oneHP || Options::survivalMode) count = 1;
        for (int n = 0; n < count; ++n)
            hearts.push_back(&makeIcon(rightSide, "HeartItem", 18 + 28.0f * n + heartD, B + 50, heartScale));
    }
    // All twenty start hidden, five to a row: n = 7 goes to x 36 + 44 = 80 and y 470 + 30 = 500.
    for (int n = 0; n < DIAMOND_ICONS; ++n)
        diamonds.push_back(&makeIcon(leftSide, "Diamond", 36 + 22.0f * (n % 5), 470 + 30.0f * (n / 5), 0));
}

void HUD::buildSmall() {
    const std::string value = "Score2";
    struct Cell {
        pf::TextField** label;
        pf::TextField** value;
        const char* text; // null: the frame-rate row of the Chinese texts
        float x, y, offset, width;
    };
    const Cell cells[] = {
        {&_hiscore, &hiscore, "HUDhiscore", -425, -10, 120, 160},
        {&_score, &score, "HUDscore", -425, 11, 120, 160},
        {&_time, &time, "HUDtime", -425, 32, 120, 160},
        {&_kills, &kills, "HUDkills", -180, -10, 110, 100},
        {&_graze, &graze, "HUDgrazed", -180, 11, 110, 100},
        {&_coins, &coins, "HUDdiamonds", -180, 32, 110, 100},
        {&_fps, &fps, nullptr, -18, -10, 74, 100},
        {&_rank, &rank, "HUDrank", -18, 11, 74, 100},
        {&_wave, &wave, "HUDwave", -18, 32, 74, 100},
    };
    // One band behind the counters' three rows. Labels keep off the stage's left edge, the column
    // before them and their values (centred in their boxes: a ten-digit score fills 90 % of its box,
    // the other values 60 %).
    addBand(topSide, -398, 4, 558, 72);
    for (const Cell& c : cells) {
        const std::string text = c.text ? Strings::get(c.text) : Strings::get(ChineseText::FPS);
        *c.label = &makeField(topSide, text, labelFont_, staticFontSize, 150, c.x, c.y);
        const float left = c.x < -400 ? -396.0f : c.x < -100 ? -150.0f : 10.0f;
        // The right limit is where the centred value can begin, less 6. The score box leaves 5 %
        // on each side, so its limit is -425 + 120 + 8 - 6 = -303; the kills box leaves 20 %,
        // giving -180 + 110 + 20 - 6 = -56.
        fitLabel(**c.label, left, c.x + c.offset + c.width * (c.width >= 160 ? 0.05f : 0.2f) - 6);
    }
    for (const Cell& c : cells)
        *c.value = &makeField(topSide, "0", value, dynamicFontSize, c.width, c.x + c.offset, c.y);

    const bool single = std::clamp(Options::players, 1, 4) == 1;
    if (single) makeField(topSide, Strings::get("HUDhealth"), labelFont_, staticFontSize, 130, 120, -1);
    makeField(topSide, Strings::get("HUDbombs"), labelFont_, staticFontSize, 130, 120, 33);
    const int maxBombs = std::max(0, Game::maxBombs);
    for (int n = 0; n < maxBombs; ++n)
        bombs.push_back(&makeIcon(topSide, "BombItem", 258 + 26.0f * n, 52, n < Game::bombs ? bombScale : 0));
    if (single) {
        int count = 3 + (Options::extraHeart1 ? 1 : 0) + (Options::extraHeart2 ? 1 : 0);
        if (Options::oneHP || Options::survivalMode) count = 1;
        for (int n = 0; n < count; ++n)
            hearts.push_back(&makeIcon(topSide, "HeartItem", 258 + 28.0f * n, 20, heartScale));
    }
}

// ---- faces ----

void HUD::addPlayerIcon(int slot) {
    if (!Main::renderer) return;
    auto face = std::make_unique<MyEmotes>();
    face->skin = Options::playerSkin[size_t(slot)];
    face->setWidth(130);
    face->setHeight(110);
    const auto& rows = faceRows(Options::players);
    face->setPosition(Options::leftControl ? 15.0f : 955.0f,
                      rows[size_t(std::min<int>(slot, int(rows.size()) - 1))]);
    if (pf::DisplayObject* box2 = face->getChildByName("box2")) box2->setAlpha(1);
    MyEmotes& shown = Main::renderer->overlay().addChildAt(std::move(face), 0);
    // The position in emotes must equal the slot, since playerFace indexes by it; the constructor
    // adds slots in ascending order from 0. The entry must exist before the first portrait is set
    // below.
    emotes.emplace_back(&shown);
    playerFace(slot, "");
}

void HUD::playerFace(int slot, const std::string& state) {
    if (slot < 0 || size_t(slot) >= emotes.size()) return;
    const int character = Options::player[size_t(slot)];
    const auto& players = Unlockables::PLAYERS;
    if (character < 0 || size_t(character) >= players.size()) return;
    MyEmotes* face = emotes[size_t(slot)].get();
    if (!face) return;
    // Portrait numbers count from 0 and frames from 1, so portrait 0 is frame 1.
    face->gotoAndStop(portraitOf(players[size_t(character)], state) + 1);
}

void HUD::playerFace(const std::string& state) {
    for (int slot = 0; slot < 4; ++slot)
        playerFace(slot, state);
}

// The faces are children of the overlay, so removing the HUD does not take them along. Clearing
// the list makes later playerFace calls do nothing.
void HUD::teardownEmotes() {
    for (auto& face : emotes)
        if (MyEmotes* shown = face.get()) shown->removeFromParent(true);
    emotes.clear();
}

// ---- per frame ----

void HUD::update() {
    const double raw = double(Game::foesScore + Game::coinsScore + Game::bulletScore + Game::timeScore) *
                       Game::multiplier * Game::cheatMultiplier;
    // Stored as a 32-bit signed integer, fraction cut; out-of-range values wrap like the platform's.
    int32_t total = 0;
    // The fmod keeps the value within 64-bit range for the cast, and infinity or NaN leaves 0.
    // 4294967300 becomes 4, while 3000000000 wraps to a negative number and ends up as 0.
    if (std::isfinite(raw)) total = int32_t(int64_t(std::trunc(std::fmod(raw, 4294967296.0))));
    if (total < 0) total = 0;
    score->setText(Main::numberFormatter.format(total));

    int t = int(std::ceil(Game::time));
    if (t < 0) t = 0;
    if (Options::noTimeLimits || Game::time > 100 || Game::pauseTimer)
        time->setText("---");
    else
        time->setText(std::to_string(t));
    // Sounds once for each whole second as the clock runs from 5 down to 0, because beepCount
    // falls with each beep. After 0 it is -1, which the clamped t cannot match.
    if (!Game::pauseTimer && t == beepCount) {
        --beepCount;
        Main::playSound(BEEP_SOUND, 0);
    }

    ++fpsCount;
    fpsTime += Level::actualPassedTime;
    // Averages over 30 frames: if they took 0.5 seconds in total, the text is 60.0. Both sums then
    // restart.
    if (fpsCount >= 30) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", fpsTime > 0 ? 30 / fpsTime : 0.0);
        fps->setText(text);
        fpsCount = 0;
        fpsTime = 0;
    }

    if (Game::gameover && Game::playersAlive != 0) wave->setText("---");
    graze->setText(Main::numberFormatter.format(Game::grazeCount));
    kills->setText(Main::numberFormatter.format(Game::foesKilled));
    // The two layouts use this field for different things: coin funds in the wide one, the number
    // of diamonds in the small one, which has no diamond icons.
    if (widescreen_)
        coins->setText(Main::numberFormatter.format(Game::coinsScore / Options::coinDivideRate));
    else
        coins->setText(std::to_string(Game::diamonds));

    if (total > highscore) highscore = total;
    hiscore->setText(Main::numberFormatter.format(highscore));
}

void HUD::updateWave(int n) {
    wave->setText(std::to_string(n));
}

// ---- rank ----

int HUD::calculateRank() {
    // Grazing adds at most 1.2, reached at 600, and time at most 1.8, reached at a timeScore of
    // 18000. Collecting all coins adds 1.8; a level without coins adds 0 instead of dividing by
    // zero.
    const double g = std::min(Game::grazeCount / 500.0, 1.2);
    const double h = std::min(Game::timeScore / 10000.0, 1.8);
    const double c = Game::coinsMax == 0 ? 0 : double(Game::coinsCollected) / Game::coinsMax * 1.8;
    // With cheatMultiplier 1, 10 diamonds, half the coins (0.9), 250 grazes (0.5) and a timeScore
    // of 9000 (0.9) make 12.3, which reaches DOUBLE_STAR_RANK on a completed level.
    double total = (Game::diamonds + c + g + h) * Game::cheatMultiplier;

    struct Step {
        int rank;
        double normal;
        int survival;
    };
    // Must stay ordered from the highest threshold down, because both loops take the first step
    // reached.
    static const Step steps[] = {
        {LevelData::TRIPLE_STAR_RANK, 14, 15},
        {LevelData::DOUBLE_STAR_RANK, 12, 13},
        {LevelData::STAR_RANK, 10, 11},
        {LevelData::A_RANK, 8, 9},
        {LevelData::B_RANK, 6, 7},
        {LevelData::C_RANK, 4, 5},
        {LevelData::D_RANK, 2, 3},
        {LevelData::E_RANK, 0, 1},
    };
    // Survival goes by diamonds alone and returns before the levelComplete check below, so an
    // unfinished run still gets its rank: 7 diamonds give B_RANK, none gives F_RANK.
    if (Options::survivalMode) {
        for (const Step& s : steps)
            if (Game::diamonds >= s.survival) return s.rank;
        return LevelData::F_RANK;
    }
    // Replaces the sum for a completed pacifist run from wave 1. With a multiplier of 1 it is at
    // least 17.5, hence the top rank; a multiplier of 0.5 without grazing gives 8.75 and A_RANK.
    if (Options::pacifistMode && MainMenu::levelComplete && Options::startWave == 1)
        total = (17.5 + 2 * g) * Game::cheatMultiplier;
    int result = LevelData::F_RANK;
    for (const Step& s : steps)
        if (total >= s.normal) {
            result = s.rank;
            break;
        }
    if (!MainMenu::levelComplete) result = LevelData::F_RANK;
    return result;
}

std::string HUD::rankText(int r) {
    switch (r) {
    case LevelData::TRIPLE_STAR_RANK:
        return "***";
    case LevelData::DOUBLE_STAR_RANK:
        return "**";
    case LevelData::STAR_RANK:
        return "*";
    case LevelData::A_RANK:
        return "A";
    case LevelData::B_RANK:
        return "B";
    case LevelData::C_RANK:
        return "C";
    case LevelData::D_RANK:
        return "D";
    case LevelData::E_RANK:
        return "E";
    case LevelData::F_RANK:
        return "F";
    default:
        return "---";
    }
}

void HUD::showRank(const std::string& text) {
    rank->setText(text.empty() ? rankText(calculateRank()) : text);
}

// ---- boss bar ----

void HUD::createBossBar() {
    // An existing bar is removed first, since the pointers below hold one bar at a time and the
    // old group would stay on screen.
    if (bossBar) removeBossBar();
    auto group = std::make_unique<pf::Sprite>();
    auto part = [&](const char* name) -> pf::Image& {
        return group->addChild(std::make_unique<pf::Image>(Graphics::getTextureFromAtlas3(name)));
    };
    // The parts are added from back to front, with the counter on top. Their positions are in the
    // group's unscaled units, so 200 becomes 50 at scale 0.25.
    bossBar2 = &part("BossBar2");
    bossBar3 = &part("lifeBar2");
    bossBar3->setPosition(200, 12);
    bossBar1 = &part("BossBar1");
    auto counter = std::make_unique<pf::TextField>(160, FIELD_HEIGHT, "", labelFont_, 50, 0xFFFFFF);
    counter->setPosition(200, 11);
    foePattern = &group->addChild(std::move(counter));
    group->setScale(0.25f);
    // The pivot is taken from the scaled size, as the shared centring helper does.
    group->setPivot(group->width() / 2, group->height() / 2);
    group->setPosition(222, 584);
    // bossBar has to be set before updateBossBar, which otherwise returns early. Infinity as
    // health draws the life bar empty until real figures arrive.
    bossBar = &addChild(std::move(group));
    updateBossBar(std::numeric_limits<double>::infinity());
}

// The parts go with their group, so their pointers are cleared too. updateBossBar tests only
// bossBar, so all of them must be set and cleared together.
void HUD::removeBossBar() {
    if (!bossBar) return;
    bossBar->removeFromParent(true);
    bossBar = nullptr;
    bossBar1 = bossBar2 = bossBar3 = nullptr;
    foePattern = nullptr;
}

void HUD::updateBossBar(double hp, const Foe* boss) {
    // Done before the bar check, so the wave text follows the boss's pattern even with no bar
    // shown.
    if (boss) wave->setText(std::to_string(boss->patternNumber + 2));
    if (!bossBar) return;
    int p = 0;
    if (!std::isinf(hp)) {
        // Health becomes a whole percentage, cut down: 333 of 1000 gives 33 and a scale of 0.33. A
        // bossMaxHP of 0 gives a non-finite quotient, shown as empty.
        const double q = hp / bossMaxHP * 100;
        p = std::isfinite(q) ? int(q) : 0;
    }
    bossBar3->setScaleX(float(p) / 100);
    if (boss) foePattern->setText("x" + std::to_string(boss->patterns - boss->patternNumber + 1));
}

// ---- icons ----

void HUD::animateIcon(std::vector<pf::Image*>& row, int index, float shownScale, bool gain) {
    if (index < 0 || size_t(index) >= row.size() || !Game::gameJuggler) return;
    pf::Image& icon = *row[size_t(index)];
    Game::gameJuggler->tween(icon, 1)
        .to("scaleX", gain ? shownScale : 0)
        .to("scaleY", gain ? shownScale : 0)
        .transition(gain ? pf::Transitions::EASE_OUT_BOUNCE : pf::Transitions::EASE_OUT);
}

void HUD::getDiamond() {
    if (!widescreen_ || Game::diamonds > DIAMOND_ICONS) return;
    animateIcon(diamonds, Game::diamonds - 1, diamondScale, true);
}

// Runs after Game::bombs went up: going from 2 to 3 grows slot 2, the third icon.
void HUD::getBomb() {
    animateIcon(bombs, Game::bombs - 1, bombScale, true);
}

void HUD::loseBomb() {
    // With infinite bombs the count did not fall: that slot holds no shown icon and nothing changes.
    animateIcon(bombs, Game::bombs, bombScale, false);
}

void HUD::getHeart() {
    if (Options::players != 1 || !Level::instance || !Level::instance->player) return;
    // HP is read after the gain, so HP 3 grows slot 2. HP above the number of hearts made falls
    // outside the row and changes nothing.
    animateIcon(hearts, Level::instance->player->HP - 1, heartScale, true);
}

void HUD::loseHeart() {
    if (Options::players != 1 || !Level::instance || !Level::instance->player) return;
    // HP is read after the loss: at HP 2, slot 2, the third heart, shrinks.
    animateIcon(hearts, Level::instance->player->HP, heartScale, false);
}

void HUD::scheduleScreenshot(double, int) {}
void HUD::takeScreenshot() {}
