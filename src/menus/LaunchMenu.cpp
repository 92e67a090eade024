/*
 * Builds and runs the launcher. The constructor registers the layout and a frame script; that
 * script, initLaunchMenu, wires the buttons and ends in update. The language and window-size
 * buttons write their choice to Options, the graphics button flips its flag there and the
 * full-screen button calls Main, and all of them then go through update, which applies the
 * settings, redraws ticks and labels and saves. start runs once and takes the launcher apart in a
 * fixed order before the movie begins.
 */
#include "menus/LaunchMenu.h"

#include <array>
#include <variant>

#include "core/Graphics.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/LayoutText.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/Minigame.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyTool.h"
#include "platform/audio/Audio.h"
#include "platform/display/Quad.h"
#include "platform/system/Random.h"

namespace {

// A label drawn in every language: frame language + 1 shows it in that language.
class LaunchLabel : public pf::Clip {
public:
    // The six frames match the six language columns of LayoutText. The field is shifted by half
    // its size so that the clip's position is the centre of the text.
    LaunchLabel(std::string english, float width, float height, float size)
        : pf::Clip(6), english_(std::move(english)) {
        auto t = menuText(english_, width, height, size);
        t->setPosition(-width / 2, -height / 2);
        text_ = &addChild(std::move(t));
        setTouchable(false);
        stop();
    }

protected:
    // Frames count from 1 and columns from 0: frame 2 gives column 1, the English text.
    void onFrameEntered(int frame) override { text_->setText(LayoutText::in(english_, frame - 1)); }

private:
    std::string english_;
    pf::TextField* text_ = nullptr;
};

// The launcher's own words, each named by its English form.
struct LabelRow {
    const char* slot;
    const char* english;
    float x, y, width, height, size;
};

// Three columns of choices under their headings, the start row at the bottom. The upper part of the
// launcher is left to the title and the minigame's slimes.
constexpr float COL_X[3] = {100, 300, 500};
constexpr float COL_W = 150, ROW_H = 17, ROW_Y0 = 196, ROW_STEP = 20, HEADING_Y = 178, START_Y = 310;
constexpr float TICK_SCALE = 0.42f;

// Rows count from 1: row 4 is at 196 + 20 * 3 = 256.
float rowY(int row) { return ROW_Y0 + ROW_STEP * float(row - 1); }

constexpr LabelRow LABELS[] = {
    {"d1", "Language", COL_X[0], HEADING_Y, COL_W, 16, 11},
    {"d2", "Display", COL_X[1], HEADING_Y, COL_W, 16, 11},
    {"d3", "Window size", COL_X[2], HEADING_Y, COL_W, 16, 11},
    {"d4", "Full screen", COL_X[1] - 10, (ROW_Y0 + ROW_Y0 + ROW_STEP) / 2, COL_W - 40, 14, 9},
    {"d5", "High quality graphics", COL_X[1] - 10, ROW_Y0 + 3 * ROW_STEP, COL_W - 40, 28, 9},
    {"d6", "Quit", COL_X[0], START_Y, COL_W - 20, 18, 12},
    {"d7", "Start", (COL_X[1] + COL_X[2]) / 2, START_Y, COL_W, 18, 13},
};

// Each language choice is written in its own language.
constexpr std::array<const char*, 5> LANGUAGE_NAMES{"中文", "English", "Español", "Português", "Deutsch"};

pf::Clip& button(pf::Clip& m, const std::string& name, const std::string& face, float x, float y, float w, float h,
                 float size = 9) {
    return m.place(name, std::make_unique<MenuButton>(face, w, h, size), x, y);
}

void placeTick(pf::Clip& m, const std::string& name, float x, float y) {
    auto& t = m.place(name, std::make_unique<MenuTick>(), x, y);
    t.setScale(TICK_SCALE);
    t.setTouchable(false);
}

} // namespace

LaunchMenu::LaunchMenu() : BaseMenu(1) {
    setName("launchMenu");
    setFrameLayout(1, [](pf::Clip& m) {
        m.place("bg", std::make_unique<pf::Quad>(WIDTH, HEIGHT, 0x141A2E), 0, 0).setTouchable(false);
        auto& title = m.place("title", menuText("Torvasse 2", 260, 44, 34, menuart::GOLD, pf::HAlign::Left), 14, 8);
        title.setTouchable(false);
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i + 1);
            button(m, "b" + n, "", COL_X[0], rowY(i + 1), COL_W, ROW_H);
            placeTick(m, "c" + n, COL_X[0] + COL_W / 2 - 12, rowY(i + 1));
            auto& name = m.place("n" + n, menuText(LANGUAGE_NAMES[size_t(i)], COL_W - 40, ROW_H - 3, 9), COL_X[0] - COL_W / 2 + 8,
                                 rowY(i + 1) - (ROW_H - 3) / 2);
            name.setTouchable(false);
        }
        // The full-screen button spans rows 1 and 2: its centre is (196 + 216) / 2 = 206 and its
        // height 17 + 20 = 37. The graphics button is centred on row 4 and is 57 high, so it spans
        // rows 3 to 5. buttonArray repeats b6 and b7 over the same rows.
        button(m, "b6", "", COL_X[1], (rowY(1) + rowY(2)) / 2, COL_W, ROW_H + ROW_STEP);
        placeTick(m, "c6", COL_X[1] + COL_W / 2 - 12, (rowY(1) + rowY(2)) / 2);
        button(m, "b7", "", COL_X[1], rowY(4), COL_W, ROW_H + 2 * ROW_STEP);
        placeTick(m, "c7", COL_X[1] + COL_W / 2 - 12, rowY(4));
        for (int i = 0; i < 5; ++i) {
            const auto [w, h] = Options::windowSizes[size_t(i)];
            const std::string n = std::to_string(i + 8);
            button(m, "b" + n, std::to_string(w) + " × " + std::to_string(h), COL_X[2] - 10, rowY(i + 1), COL_W, ROW_H);
            placeTick(m, "c" + n, COL_X[2] + COL_W / 2 - 12, rowY(i + 1));
        }
        button(m, "b13", "", COL_X[0], START_Y, COL_W - 20, 24);
        button(m, "b14", "", (COL_X[1] + COL_X[2]) / 2, START_Y, 2 * COL_W + 50, 24);
        // The top row's hidden cell: only the cursor reaches it.
        button(m, "b15", "", 300, 120, 60, 20).setVisible(false);
        // Placed after the buttons so the words are drawn over their empty faces.
        for (const LabelRow& l : LABELS)
            m.place(l.slot, std::make_unique<LaunchLabel>(l.english, l.width, l.height, l.size), l.x, l.y);
    });
    addFrameScript(1, [this] { initLaunchMenu(); });
    stop();
}

LaunchMenu::~LaunchMenu() {
    // -1 means no hook is registered. start resets it to that after removing the hook, so it is
    // not removed twice.
    if (inputHook_ >= 0) removeEnterFrame(inputHook_);
}

void LaunchMenu::initLaunchMenu() {
    Options::musicTemp = Options::music;
    Options::soundTemp = Options::sound;
    // The guard keeps a second run of the frame script from adding a second handler, which would
    // handle each input twice.
    if (inputHook_ < 0) inputHook_ = addEnterFrame([this] { handleInputs(); });
    backButton.clear();
    buttonArray = {
        {"b15", "b15", "b15"}, {"b1", "b6", "b8"},  {"b2", "b6", "b9"},    {"b3", "b7", "b10"},
        {"b4", "b7", "b11"},   {"b5", "b7", "b12"}, {"b13", "b14", "b14"},
    };
    for (int i = 0; i < 5; ++i) {
        buttonize(clipElement("b" + std::to_string(i + 1)), [this, i](pf::Clip&) {
            Options::language = i;
            update();
        });
        buttonize(clipElement("b" + std::to_string(i + 8)), [this, i](pf::Clip&) {
            Options::windowSize = i;
            update();
        });
    }
    buttonize(clipElement("b6"), [this](pf::Clip&) {
        Main::fullscreen();
        update();
    });
    buttonize(clipElement("b7"), [this](pf::Clip&) { toggleOption("constrainedGPUmode"); });
    buttonize(clipElement("b13"), [](pf::Clip&) { VerifyTool::quitApplication(); });
    buttonize(clipElement("b14"), [this](pf::Clip&) { start(); });
    buttonize(clipElement("b15"), [this](pf::Clip&) { killSlime(); });
    if (pf::Clip* hidden = clipElement("b15")) hidden->setVisible(false);
    createSelector();
    selectX = 1;
    selectY = 5;
    moveSelector(true);
    update();
}

void LaunchMenu::update() {
    // The size applies only in a window. The index is clamped because a stored value outside 0 to
    // 4 would read past the five sizes.
    if (!Main::inFullscreenNow && Main::resizeWindow) {
        const auto [w, h] = Options::windowSizes[size_t(std::clamp(Options::windowSize, 0, 4))];
        Main::resizeWindow(w, h + 20); // without a window nothing happens
    }
    // Sizes 0 and 1 use the normal layout, 2 to 4 the wide one. This is set before setScaleMode is
    // called.
    Options::widescreenMode = Options::windowSize > 1;
    if (Main::instance) Main::instance->setScaleMode();
    pf::SoundBank::setVolume(Options::sound);
    // The lighter mode halves the texture scale, from 1.5 to 0.75.
    Graphics::scaleConstant = Options::constrainedGPUmode ? 0.75 : 1.5;
    setTickBox(clipElement("c6"), Main::inFullscreenNow);
    // Inverted, since the label offers high quality while the flag stores the lighter mode.
    setTickBox(clipElement("c7"), !Options::constrainedGPUmode);
    for (int i = 0; i < 5; ++i) {
        setTickBox(clipElement("c" + std::to_string(i + 1)), Options::language == i, true);
        setTickBox(clipElement("c" + std::to_string(i + 8)), Options::windowSize == i, true);
    }
    // Labels are refreshed on every update, so a newly picked language shows straight away.
    for (const LabelRow& l : LABELS)
        if (pf::Clip* label = clipElement(l.slot)) Options::translate(*label, false);
    SaveData::saveData();
}

void LaunchMenu::setTickBox(pf::Clip* tick, bool on, bool radio) { MainMenu::setTickBox(tick, on, radio); }

void LaunchMenu::toggleOption(const std::string& setting) {
    // Flips the setting only if the name is known and refers to a bool; any other name or type is
    // left as it was. The update runs either way.
    if (auto ref = Options::setting(setting))
        if (bool** flag = std::get_if<bool*>(&*ref)) **flag = !**flag;
    update();
}

// The device that gave the latest input becomes the first player's control, so whatever was used
// to press start carries over into the game.
void LaunchMenu::setControls() { Options::controls[0] = Keys::lastInputFrom; }

// Picks lanes at random until one holds a slime that is ready, looking at 99 picks at most. Lanes
// can repeat, so the limit is what ends the search when no slime is ready. Clearing ready before
// the animation keeps the same slime from being popped twice.
void LaunchMenu::killSlime() {
    Minigame* game = Minigame::instance;
    if (!game) return;
    for (int tries = 0;; ++tries) {
        const int lanes = game->laneListLength();
        const int picked = lanes > 0 ? pf::Random::below(lanes) : 0;
        if (tries >= 99 || lanes == 0) return; // the hundredth pick is not looked at
        if (Slimes* slime = game->foes[size_t(picked)]; slime && slime->ready) {
            slime->ready = false;
            slime->gotoAndPlay("die");
            return;
        }
    }
}

void LaunchMenu::start() {
    // A second press during the hand-over must not start the movie again.
    if (started_) return;
    started_ = true;
    // From here killSlime finds no game and returns at once, before the minigame itself is taken
    // down below.
    Minigame::instance = nullptr;
    Main::introDone = false;
    if (inputHook_ >= 0) removeEnterFrame(inputHook_);
    inputHook_ = -1;
    Main* app = Main::instance;
    // Off the document; deleted at the end of the native frame, so the steps below may still run on it.
    if (app) app->removeLauncher();
    setControls();
    // The cast gives null when the panels are absent or of another type, and the step is then
    // skipped.
    if (VerifyTool::Instance)
        if (auto* panels = dynamic_cast<VerifyPanels*>(VerifyTool::Instance->verifyPanels)) panels->closePopupPanel();
    if (app) {
        app->killMinigame();
        app->startMovie();
    }
}
