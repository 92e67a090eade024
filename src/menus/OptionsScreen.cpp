// The options screen: sound and display sliders, tick boxes and radio rows over the settings, the ways to
// the deletions, the save transfer and the gallery. Every change is applied at once and written to the
// store, so a setting never waits for a later save. Also the delete screen and its confirmation.
#include "menus/LayoutText.h"
#include "menus/OptionsScreen.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include "core/Background.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "mobile/VerifyTool.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "progression/Unlockables.h"
#include "text/Strings.h"

namespace {

constexpr int SOUND_DELETED = 109;

// A tick box: its button, its tick and the setting it flips.
struct TickRow {
    const char* button;
    const char* tick;
    const char* setting;
};
// The names have to agree with the clips layOutOptions places and with the settings in Options.
// initOptionsMenu walks the table to wire the buttons and updateOptions walks it to set the ticks,
// so a new box needs a row here and a placeOption call.
constexpr std::array<TickRow, 15> TICK_ROWS = {{{"d1", "c1", "playerSounds"},
                                                {"d2", "c2", "foeSounds"},
                                                {"d3", "c3", "foeHitSounds"},
                                                {"d4", "c4", "itemSounds"},
                                                {"d12", "c12", "backgroundParticles"},
                                                {"d13", "c13", "backgroundScrolling"},
                                                {"d14", "c14", "screenBlendMode"},
                                                {"d16", "c16", "transparentItems"},
                                                {"d17", "c17", "transparentPlayer"},
                                                {"d20", "c20", "pureDots"},
                                                {"d21", "c21", "showScore"},
                                                {"d22", "c22", "doubleSpeed"},
                                                {"d23", "c23", "useJoystick"},
                                                {"d24", "c24", "flickering"},
                                                {"d30", "c30", "leftControl"}}};

struct DifficultyRow {
    const char* button;
    const char* tick;
    const std::string* value;
};
// The table keeps addresses rather than copies, so it does not matter whether the Options strings
// are initialised before or after it.
const std::array<DifficultyRow, 3> DIFFICULTY_ROWS = {{{"d5", "c5", &Options::NORMAL},
                                                       {"d6", "c6", &Options::HARD},
                                                       {"d7", "c7", &Options::HELL}}};

struct RateRow {
    const char* button;
    const char* tick;
    int rate;
};
constexpr std::array<RateRow, 2> RATE_ROWS = {{{"d8", "c8", 30}, {"d11", "c11", 60}}};

// Cuts off instead of rounding: 0.755 shows as 75%.
std::string percent(double value) { return std::to_string(int(value * 100)) + "%"; }

// Gives the pointer through which toggleOption writes the option, or null if the name is unknown
// or the setting is not a bool.
bool* boolSetting(const std::string& name) {
    auto ref = Options::setting(name);
    if (!ref) return nullptr;
    auto* b = std::get_if<bool*>(&*ref);
    return b ? *b : nullptr;
}

// ---- layout ----

constexpr float ROW0 = 40, ROW_STEP = 31, FIRST_TICK_ROW_Y = 122;
constexpr float COL0 = 190, COL1 = 575, TICK_OFFSET = 172, BUTTON_W = 300, BUTTON_H = 27;

// Counts from 2 because rows 0 and 1 hold the sliders, which have their own spacing: row 2 is at
// 122 and row 14 at 122 + 31 * 12 = 494.
float rowY(int row) { return FIRST_TICK_ROW_Y + ROW_STEP * float(row - 2); }

// A null tick makes a plain button without a state, as for Save transfer or Full screen.
void placeOption(pf::Clip& m, const char* button, const char* tick, const std::string& label, int column, int row) {
    const float x = column == 0 ? COL0 : COL1;
    m.place(button, std::make_unique<MenuButton>(label, BUTTON_W, BUTTON_H, 16), x, rowY(row));
    if (!tick) return;
    auto& t = m.place(tick, std::make_unique<MenuTick>(), x + TICK_OFFSET, rowY(row));
    t.setScale(0.72f);
}

// Places the parts of slider n under the names tm, tr, s and t plus the number, for example s3 for
// the brightness knob and t3 for its percentage. Knob and track get the same x, the left end of
// the slider; updateOptions later moves s3 and s4 along it and fills in their percentages.
void placeSlider(pf::Clip& m, int n, const std::string& label, int column, int row) {
    const float left = column == 0 ? 30 : 420, y = ROW0 + 40 * float(row);
    const std::string s = std::to_string(n);
    m.place("tm" + s, menuText(label, 120, 30, 18, menuart::TEXT_COLOUR, pf::HAlign::Right), left, y - 15);
    m.place("tr" + s, std::make_unique<MenuTrack>(), left + 135, y);
    m.place("s" + s, std::make_unique<MenuKnob>(), left + 135, y);
    m.place("t" + s, menuText("", 70, 30, 18, menuart::TEXT_COLOUR, pf::HAlign::Left), left + 300, y - 15);
}

// Only creates and positions the widgets; initOptionsMenu finds them again by these names to give
// them their actions.
void layOutOptions(pf::Clip& m) {
    placeSlider(m, 1, "Music", 0, 0);
    placeSlider(m, 2, "Sound", 0, 1);
    placeSlider(m, 3, "Brightness", 1, 0);
    placeSlider(m, 4, "Particles", 1, 1);
    placeOption(m, "d1", "c1", "Player sounds", 0, 2);
    placeOption(m, "d2", "c2", "Foe sounds", 0, 3);
    placeOption(m, "d3", "c3", "Foe hit sounds", 0, 4);
    placeOption(m, "d4", "c4", "Item sounds", 0, 5);
    placeOption(m, "d5", "c5", Strings::get(Strings::normalDifficulty()), 0, 6);
    placeOption(m, "d6", "c6", Strings::get(Strings::hardDifficulty()), 0, 7);
    placeOption(m, "d7", "c7", Strings::get(Strings::heavenlyDifficulty()), 0, 8);
    placeOption(m, "d30", "c30", "Left-hand buttons", 0, 9);
    placeOption(m, "d22", "c22", "Double drag speed", 0, 10);
    placeOption(m, "d23", "c23", "On-screen joystick", 0, 11);
    placeOption(m, "d25", nullptr, "Save transfer", 0, 12);
    placeOption(m, "d19", nullptr, "Full screen", 0, 13);
    m.place("d50", menuText("F11", 60, 24, 16), COL0 + TICK_OFFSET - 30, rowY(13) - 12);
    m.place("d51", std::make_unique<pf::Quad>(BUTTON_W, 2, 0x808AB0), COL0 - BUTTON_W / 2, rowY(14) - 8);
    m.place("d52", menuText("Desktop build", BUTTON_W, 22, 14), COL0 - BUTTON_W / 2, rowY(14) - 4);
    placeOption(m, "d8", "c8", "30 frames a second", 1, 2);
    placeOption(m, "d11", "c11", "60 frames a second", 1, 3);
    placeOption(m, "d12", "c12", "Background particles", 1, 4);
    placeOption(m, "d13", "c13", "Scrolling backgrounds", 1, 5);
    placeOption(m, "d14", "c14", "Glowing bullets", 1, 6);
    placeOption(m, "d16", "c16", "See-through items", 1, 7);
    placeOption(m, "d17", "c17", "See-through players", 1, 8);
    placeOption(m, "d20", "c20", "Plain bullets", 1, 9);
    placeOption(m, "d21", "c21", "Score numbers", 1, 10);
    placeOption(m, "d24", "c24", "Hit flashes", 1, 11);
    placeOption(m, "d9", nullptr, "Delete progress", 1, 12);
    placeOption(m, "d10", nullptr, "Delete items", 1, 13);
    placeOption(m, "d18", nullptr, "Delete medals", 1, 14);
    m.place("b1", std::make_unique<MenuButton>("Back", 220, 48), 190, 560);
    m.place("b2", std::make_unique<MenuButton>("Gallery", 220, 48), 610, 560);
}

void layOutDelete(pf::Clip& m) {
    m.place("s1", std::make_unique<DeleteWarning>(), 400, 250);
    m.place("b1", std::make_unique<MenuButton>("Cancel", 220, 54), 250, 500);
    m.place("b2", std::make_unique<MenuButton>("Delete", 220, 54), 550, 500);
}

void layOutDeleted(pf::Clip& m) {
    m.place("t1", menuText("Deleted. The game starts that part afresh.", 700, 60, 28), 50, 220);
    m.place("b1", std::make_unique<MenuButton>("OK", 220, 54), 400, 500);
}

} // namespace

// ---- the delete warning ----

DeleteWarning::DeleteWarning() : pf::Clip(FRAMES) {
    // The parts are laid out around the clip's origin: offsets of 310 and 130 are half of the 620
    // by 260 panel, so the one point given to place is the panel's middle.
    auto panel = std::make_unique<pf::Quad>(620, 260, 0x3A1020);
    panel->setPosition(-310, -130);
    addChild(std::move(panel));
    auto edge = std::make_unique<pf::Quad>(620, 6, 0xE04050);
    edge->setPosition(-310, -130);
    addChild(std::move(edge));
    auto title = menuText("", 580, 50, 34, 0xFFD0D0);
    title->setPosition(-290, -110);
    title_ = &addChild(std::move(title));
    auto text = menuText("", 560, 150, 22);
    text->setPosition(-280, -50);
    text_ = &addChild(std::move(text));
    setTouchable(false);
    stop();
    // onFrameEntered writes to title_ and text_, so this comes after both are added.
    refreshFrame();
}

void DeleteWarning::onFrameEntered(int frame) {
    // Entry frame - 1 is used, and initDeleteMenu picks frame deleteType + 1, so the order has to
    // stay progress, items, medals, like the cases in deleteData. Another order would name one
    // thing and delete another.
    static const char* const titles[FRAMES] = {"Delete your progress?", "Delete your items?", "Delete your medals?"};
    static const char* const texts[FRAMES] = {
        "Every level goes back to locked, with no rank, no waves reached and no best scores. "
        "Money, items and medals stay. This cannot be undone.",
        "Your money goes back to zero and everything bought in the shop is locked again; cheats and "
        "handicaps are switched off. Levels and medals stay. This cannot be undone.",
        "Every medal is locked again, and the play time and the medal counters start from zero. "
        "Levels, money and items stay. This cannot be undone."};
    title_->setText(LayoutText::local(titles[frame - 1]));
    text_->setText(LayoutText::local(texts[frame - 1]));
}

// ---- the options screen ----

void MainMenu::layoutOptions(pf::Clip& m) { layOutOptions(m); }
void MainMenu::layoutDelete(pf::Clip& m) { layOutDelete(m); }
void MainMenu::layoutDeleted(pf::Clip& m) { layOutDeleted(m); }

void MainMenu::initOptionsMenu() {
    backButton = "b1";
    // Full screen (d19) is hidden in mobile mode, so two low rows of the left column then lead to
    // Save transfer (d25) instead.
    const std::string column0Low = VerifyTool::MobileMode ? "d25" : "d19";
    // The cursor's grid, with selectY as the row and selectX as the column. An entry may stand in
    // several rows, as column0Low does beside d10 and d18, so that each row has both columns.
    buttonArray = {{"s1", "s3"},  {"s2", "s4"},  {"d1", "d8"},          {"d2", "d11"},
                   {"d3", "d12"}, {"d4", "d13"}, {"d5", "d14"},         {"d6", "d16"},
                   {"d7", "d17"}, {"d7", "d20"}, {"d22", "d21"},        {"d23", "d24"},
                   {"d25", "d9"}, {column0Low, "d10"}, {column0Low, "d18"}, {"b1", "b2"}};
    if (VerifyTool::MobileMode)
        for (const char* name : {"d19", "d50", "d51", "d52"})
            if (pf::DisplayObject* item = element(name)) item->setVisible(false);

    listenForSliderRelease();
    sliderize(clipElement("s1"), "music");
    sliderize(clipElement("s2"), "sound");
    sliderize(clipElement("s3"), "backgroundBrightness");
    sliderize(clipElement("s4"), "particleMultiplier");

    for (const TickRow& row : TICK_ROWS) {
        // Copied into the handler, which runs after this loop has ended.
        const std::string setting = row.setting;
        buttonize(clipElement(row.button), [this, setting](pf::Clip&) { toggleOption(setting); });
    }
    // Choosing the entry a radio row already shows changes nothing, not even the store.
    for (const DifficultyRow& row : DIFFICULTY_ROWS) {
        const std::string* value = row.value;
        buttonize(clipElement(row.button), [this, value](pf::Clip&) {
            if (Options::difficulty == *value) return;
            Options::difficulty = *value;
            updateOptions();
        });
    }
    for (const RateRow& row : RATE_ROWS) {
        const int rate = row.rate;
        buttonize(clipElement(row.button), [this, rate](pf::Clip&) {
            if (Options::frameRate == rate) return;
            Options::frameRate = rate;
            updateOptions();
        });
    }
    // Makes the handler for one kind of deletion. deleteType is set before the transition because
    // initDeleteMenu reads it to choose the warning and deleteData to choose what goes: 0
    // progress, 1 items, 2 medals.
    auto toDelete = [this](int kind) {
        return [this, kind](pf::Clip&) {
            deleteType = kind;
            transitionTo(DELETE);
        };
    };
    buttonize(clipElement("d9"), toDelete(0));
    buttonize(clipElement("d10"), toDelete(1));
    buttonize(clipElement("d18"), toDelete(2));
    buttonize(clipElement("d25"), [this](pf::Clip&) { transitionTo(TRANSFER); });
    buttonize(clipElement("d19"), [](pf::Clip&) { Main::fullscreen(); });
    buttonize(clipElement("b1"), [this](pf::Clip&) { transitionTo(previousMenu); });
    buttonize(clipElement("b2"), [this](pf::Clip&) { transitionTo(GALLERY); });
    for (const char* name : {"t1", "t2", "t3", "t4", "d50", "d51", "d52"}) disableMouse(element(name));

    // Brings the ticks, knobs and percentages in line with the options; it also saves, so opening
    // the screen writes the store once.
    updateOptions();
    selectX = 0;
    // Row 15 is the last of the grid's sixteen, so the cursor starts on b1, Back. The number has
    // to follow if rows are added or removed.
    selectY = 15;
    moveSelector(true);
}

// Shows one box as ticked or empty. For a radio row the box child, if there is one, also goes to
// frame 2. A null tick is skipped, so callers can pass on what clipElement returns.
void MainMenu::setTickBox(pf::Clip* tick, bool on, bool radio) {
    if (!tick) return;
    if (radio)
        if (auto* box = dynamic_cast<pf::Clip*>(tick->getChildByName("box"))) box->gotoAndStop(2);
    tick->gotoAndStop(on ? "on" : "off");
}

// Flips the option through its pointer, then lets updateOptions apply, show and save it. An
// unknown name ends early, without a save.
void MainMenu::toggleOption(const std::string& setting) {
    bool* value = boolSetting(setting);
    if (!value) return;
    *value = !*value;
    updateOptions();
}

// The common last step of toggleOption and the radio rows: it applies the options to frame rate,
// sound, background and controls, sets the widgets from them and saves. Ticks are read back from
// Options rather than flipped, so a handler changes only the option and then calls this.
void MainMenu::updateOptions() {
    Options::setFPS();
    updateSoundOptions();
    auto place = [this](const char* knob, const char* text, double value) {
        // Measured from oX and not from the present x, so repeated calls do not add up: 0.5 puts
        // the knob half of SLIDER_LENGTH past oX.
        if (pf::Clip* k = clipElement(knob)) k->setX(widget(*k).oX + float(value * SLIDER_LENGTH));
        if (auto* t = elementAs<pf::TextField>(text)) t->setText(percent(value));
    };
    place("s3", "t3", Options::backgroundBrightness);
    place("s4", "t4", Options::particleMultiplier);
    // The live menu background darkens as a level's does.
    if (Background* live = liveBackground(); live && live->dark)
        live->dark->setAlpha(float(1 - Options::backgroundBrightness));
    for (const TickRow& row : TICK_ROWS)
        if (const bool* value = boolSetting(row.setting)) setTickBox(clipElement(row.tick), *value);
    // Setting the whole row each time is what clears the tick of the earlier choice.
    for (const DifficultyRow& row : DIFFICULTY_ROWS)
        setTickBox(clipElement(row.tick), Options::difficulty == *row.value, true);
    for (const RateRow& row : RATE_ROWS) setTickBox(clipElement(row.tick), Options::frameRate == row.rate, true);
    Options::updateControls();
    Options::updateMoveSpeed();
    // The tick and radio handlers do not save by themselves; without this line their changes would
    // not reach the store at once.
    SaveData::saveData();
}

// Adds up the score effect of the cheats and handicaps that are switched on and writes it as a
// factor. Starting from 100, active rows of 20 and -15 give 105, shown as x 1.05. The scores add
// rather than multiply, and a row whose flag is not found counts for nothing.
std::string MainMenu::countScoreModifier() {
    // In whole percent, so the two decimals are exact.
    int percent = 100;
    for (const auto* table : {&Unlockables::CHEATS, &Unlockables::HANDICAPS})
        for (const UnlockRow& row : *table)
            if (const bool* on = Options::flag(row.id); on && *on) percent += row.score;
    // Sign and digits are handled apart, since the whole part alone would lose the sign: -5 gives
    // whole 0 and cents 5, written as x -0.05.
    const int whole = std::abs(percent) / 100, cents = std::abs(percent) % 100;
    return "x " + std::string(percent < 0 ? "-" : "") + std::to_string(whole) + "." + (cents < 10 ? "0" : "") +
           std::to_string(cents);
}

// ---- deletion ----

void MainMenu::initDeleteMenu() {
    backButton = "b1";
    buttonArray = {{"b1", "b2"}};
    if (pf::Clip* warning = clipElement("s1")) warning->gotoAndStop(deleteType + 1);
    buttonize(clipElement("b1"), [this](pf::Clip&) { transitionTo(OPTIONS); });
    buttonize(clipElement("b2"), [this](pf::Clip&) { deleteData(); });
    // The cursor starts on b1, Cancel, and not on Delete.
    selectX = 0;
    selectY = 0;
    moveSelector(true);
}

// Runs the deletion chosen on the options screen, with the kinds numbered as in toDelete, then
// moves on to the screen whose OK returns to the options.
void MainMenu::deleteData() {
    switch (deleteType) {
    case 0: SaveData::deleteProgress(); break;
    case 1: SaveData::deleteItems(); break;
    case 2: SaveData::deleteMedals(); break;
    default: break;
    }
    Main::playSound(SOUND_DELETED);
    transitionTo(DELETED);
}

void MainMenu::initDeleteMenu2() {
    backButton = "b1";
    buttonArray = {{"b1"}};
    if (pf::DisplayObject* text = element("t1")) disableMouse(text);
    // Leads to the options and not back to the question, which has been answered by now.
    buttonize(clipElement("b1"), [this](pf::Clip&) { transitionTo(OPTIONS); });
    selectX = 0;
    selectY = 0;
    moveSelector(true);
}
