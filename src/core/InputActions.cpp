#include "core/InputActions.h"

#include <unordered_map>

#include "core/Keys.h"
#include "platform/input/ActionBinder.h"

namespace {
// Scripted presses go through key codes no keyboard sends, one per action, bound on first use.
constexpr int FIRST_SCRIPT_KEY = 1 << 20;

std::unordered_map<std::string, int> keys;
pf::ActionBinder* boundOn = nullptr;

int scriptKey(const std::string& action) {
    if (boundOn != Keys::binder.get()) {
        keys.clear();
        boundOn = Keys::binder.get();
    }
    auto it = keys.find(action);
    if (it != keys.end()) return it->second;
    const int code = FIRST_SCRIPT_KEY + int(keys.size());
    Keys::binder->bindKey(action, code);
    keys.emplace(action, code);
    return code;
}
} // namespace

namespace InputActions {

bool active(const std::string& action) { return Keys::binder && Keys::binder->isActivated(action); }

void consume(const std::string& action) {
    if (Keys::binder) Keys::binder->consume(action);
}

void press(const std::string& action) {
    if (!Keys::binder) Keys::init();
    Keys::binder->keyDown(scriptKey(action));
}

void release(const std::string& action) {
    if (Keys::binder) Keys::binder->keyUp(scriptKey(action));
}

void reset() {
    // A new binder may take the old one's address: its script keys are bound afresh.
    keys.clear();
    boundOn = nullptr;
}

} // namespace InputActions
