#include "core/Keys.h"

namespace {
constexpr int PAUSE_KEY = 80;  // P
constexpr int ESCAPE_KEY = 27;
constexpr int BOMB_KEY = 67;   // C
constexpr int SKIP_KEY = 88;   // X
constexpr int ENTER_KEY = 13;
} // namespace

bool Keys::Binder::actionActivated(std::string_view action) const {
    auto it = states_.find(std::string(action));
    return it != states_.end() && it->second.down && !it->second.consumed;
}

void Keys::Binder::consume(std::string_view action) {
    auto it = states_.find(std::string(action));
    if (it != states_.end() && it->second.down) it->second.consumed = true;
}

void Keys::Binder::press(std::string_view action) {
    auto& s = states_[std::string(action)];
    if (!s.down) s.consumed = false;
    s.down = true;
}

void Keys::Binder::release(std::string_view action) {
    auto& s = states_[std::string(action)];
    s.down = false;
    s.consumed = false;
}

void Keys::init() { reset(); }

void Keys::keyDownGet(int keyCode) {
    if (keyCode >= 0 && keyCode < static_cast<int>(keyIsDown.size())) keyIsDown[keyCode] = true;
    if (keyCode == PAUSE_KEY || keyCode == ESCAPE_KEY) binder.press("pause");
    if (keyCode == SKIP_KEY || keyCode == ENTER_KEY) binder.press("skip");
}

void Keys::keyUpGet(int keyCode) {
    if (keyCode >= 0 && keyCode < static_cast<int>(keyIsDown.size())) keyIsDown[keyCode] = false;
    if (keyCode == PAUSE_KEY || keyCode == ESCAPE_KEY) binder.release("pause");
    if (keyCode == SKIP_KEY || keyCode == ENTER_KEY) binder.release("skip");
}

void Keys::mouseDown() {}

void Keys::clearBombKeys() {
    keyIsDown[BOMB_KEY] = false;
    rightMouseIsDown = false;
}

void Keys::reset() {
    binder.clear();
    keyIsDown.fill(false);
    leftMouseIsDown = rightMouseIsDown = doubleClickDown = false;
}
