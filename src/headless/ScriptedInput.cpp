#include "headless/ScriptedInput.h"

#include "combat/Player.h"
#include "core/Game.h"
#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "mobile/VerifyTool.h"

namespace headless {
namespace {

constexpr const char* WORD_NAMES[] = {"left", "right", "up", "down", "focus", "main", "sub", "bomb"};

struct Control {
    std::string kind;
    int pad = -1;
    const Player* player = nullptr;
};

int padOf(const std::string& kind) {
    const std::string prefix = "gamepad_";
    if (kind.rfind(prefix, 0) != 0 || kind.size() == prefix.size()) return -1;
    int n = 0;
    for (std::size_t i = prefix.size(); i < kind.size(); ++i) {
        if (kind[i] < '0' || kind[i] > '9' || n > 100) return -1;
        n = n * 10 + (kind[i] - '0');
    }
    return n;
}

// The control kind and controller slot the player in `slot` reads, as the level set it up.
Control controlOf(int slot) {
    if (Level::instance)
        for (const Player* p : Level::instance->players)
            if (p->slot == slot) return {p->getControl(), p->gamepadNo, p};
    const std::string& own = Options::controls[std::size_t(slot)];
    return {VerifyTool::MobileMode ? Options::controls[0] : own, padOf(own), nullptr};
}

} // namespace

bool ScriptedInput::split(const std::string& action, Word& word, int& slot) {
    if (action.size() < 2) return false;
    const char digit = action.back();
    if (digit < '0' || digit > '3') return false;
    const std::string stem = action.substr(0, action.size() - 1);
    for (int w = 0; w < WORDS; ++w)
        if (stem == WORD_NAMES[w]) {
            word = Word(w);
            slot = digit - '0';
            return true;
        }
    return false;
}

bool ScriptedInput::isPlayerAction(const std::string& action) {
    Word w;
    int slot;
    return split(action, w, slot);
}

void ScriptedInput::press(const std::string& action) {
    Word w;
    int slot;
    if (split(action, w, slot))
        set(w, slot, true);
    else
        InputActions::press(action);
}

void ScriptedInput::release(const std::string& action) {
    Word w;
    int slot;
    if (split(action, w, slot))
        set(w, slot, false);
    else
        InputActions::release(action);
}

void ScriptedInput::set(Word word, int slot, bool down) {
    held_[std::size_t(slot)][word] = down;
    const Control c = controlOf(slot);
    // A key press only writes the table on a real change, as a physical key does (a consumed key stays
    // released until pressed again).
    auto key = [down](int code) { Keys::keyIsDown[code] = down; };
    auto pad = [&](const char* name) {
        const std::string action = name + std::to_string(c.pad);
        down ? InputActions::press(action) : InputActions::release(action);
    };
    const bool keyboard = Keys::keyboardApplies(c.kind);

    if (word == MAIN && VerifyTool::MobileMode) {
        bool any = false;
        for (const auto& h : held_) any = any || h[MAIN];
        // The toggle and its saved twin move together, as the touch button moves them, so the gameplay
        // frame's set-up (which reloads the toggle from the setting) keeps the hold.
        MainMenu::fireButtonDown = Options::fireButtonDown = any;
        return;
    }
    if (word == SUB && VerifyTool::MobileMode) {
        bool any = false;
        for (const auto& h : held_) any = any || h[SUB];
        // The toggle and its saved twin move together, as the touch button moves them.
        MainMenu::specialBullet = Options::specialBullet = any;
        return;
    }
    if (c.pad >= 0 && c.pad < pf::ActionBinder::SLOTS) {
        pad(WORD_NAMES[word]);
        return;
    }
    switch (word) {
    case LEFT: key(Keys::leftKey); break;
    case RIGHT: key(Keys::rightKey); break;
    case UP: key(Keys::upKey); break;
    case DOWN: key(Keys::downKey); break;
    case FOCUS: key(Keys::focusKey); break;
    case MAIN:
        if (c.kind == Options::MOUSE && !keyboard)
            Keys::leftMouseIsDown = down;
        else
            key(Keys::mainKey);
        break;
    case SUB:
        if (c.kind == Options::MOUSE)
            Keys::doubleClickDown = down;
        else
            key(Keys::subKey);
        break;
    case BOMB:
        if (keyboard)
            key(Keys::bombKey);
        else
            Keys::rightMouseIsDown = down;
        break;
    case WORDS: break;
    }
}

void ScriptedInput::everyFrame() {
    // A pointer player moves by dragging towards a point: hold the point far off in the held direction.
    bool dragging = false;
    for (int slot = 0; slot < 4; ++slot) {
        const auto& h = held_[std::size_t(slot)];
        const double dx = double(h[RIGHT]) - double(h[LEFT]), dy = double(h[DOWN]) - double(h[UP]);
        if (dx == 0 && dy == 0) continue;
        const Control c = controlOf(slot);
        if (c.kind != Options::MOUSE || c.pad >= 0 || !c.player) continue;
        Game::mouseX = c.player->px() + dx * 1000;
        Game::mouseY = c.player->py() + dy * 1000;
        dragging = true;
    }
    if (dragging || dragging_) Main::drag = dragging;
    dragging_ = dragging;
}

} // namespace headless
