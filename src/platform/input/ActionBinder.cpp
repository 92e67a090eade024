/*
 * Turns keyboard and controller input into the state of named actions. SDL events are reduced to
 * key codes, or pass through the slot's mapping to named controls; both paths end in lists that
 * lead from an input to the actions bound to it. Whether an action is held is worked out on demand
 * from the stored key and control states, while a fresh press clears its consumed flag. A
 * controller must hold a slot before its raw input counts.
 */
#include "platform/input/ActionBinder.h"

#include <algorithm>

#include "platform/input/KeyCodes.h"

namespace pf {

ActionBinder::ActionBinder(ControllerMap map) : map_(std::move(map)) {
    // os and version are only defaults: the strings are public and read when a new device
    // connects, so changes affect controllers connected afterwards.
    os = SDL_GetPlatform();
    SDL_version v;
    SDL_GetVersion(&v);
    version = std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

ActionBinder::~ActionBinder() {
    for (auto& s : slots_)
        if (s.device) SDL_GameControllerClose(s.device);
}

void ActionBinder::bindKey(const std::string& action, int keyCode) {
    Action& a = actions_[action];
    if (std::find(a.keys.begin(), a.keys.end(), keyCode) != a.keys.end()) return;
    a.keys.push_back(keyCode);
    // The stored pointer stays good as more actions are added, since unordered_map does not move
    // its elements when it rehashes; erasing an action would leave it dangling.
    byKey_[keyCode].push_back(&a);
}

void ActionBinder::bindControl(const std::string& action, Control control, int slot) {
    if (control == Control::Count || slot < -1 || slot >= SLOTS) return;
    Action& a = actions_[action];
    std::pair<Control, int> binding{control, slot};
    if (std::find(a.controls.begin(), a.controls.end(), binding) != a.controls.end()) return;
    a.controls.push_back(binding);
    byControl_[static_cast<size_t>(control)].emplace_back(&a, slot);
}

bool ActionBinder::held(const Action& a) const {
    for (int k : a.keys) {
        auto it = keysHeld_.find(k);
        if (it != keysHeld_.end() && it->second) return true;
    }
    for (auto [control, slot] : a.controls) {
        for (int s = 0; s < SLOTS; ++s) {
            if (slot != -1 && s != slot) continue;
            const Slot& st = slots_[static_cast<size_t>(s)];
            if (st.connected && isHeldValue(control, st.values[static_cast<size_t>(control)])) return true;
        }
    }
    return false;
}

bool ActionBinder::isActivated(const std::string& action) const {
    auto it = actions_.find(action);
    return it != actions_.end() && !it->second.consumed && held(it->second);
}

void ActionBinder::consume(const std::string& action) {
    auto it = actions_.find(action);
    if (it != actions_.end()) it->second.consumed = true;
}

double ActionBinder::getValue(const std::string& action) const {
    auto it = actions_.find(action);
    if (it == actions_.end()) return 0;
    // Once a bound control has reported, its value is returned even if the action is consumed, and
    // even if it is 0 while a key is held.
    if (it->second.value) return *it->second.value;
    return !it->second.consumed && held(it->second) ? 1 : 0;
}

void ActionBinder::pressed(std::vector<Action*>& list) {
    for (Action* a : list) a->consumed = false;
}

void ActionBinder::keyDown(int keyCode) {
    bool& isHeld = keysHeld_[keyCode];
    if (isHeld) return; // a repeat is not a new press
    isHeld = true;
    auto it = byKey_.find(keyCode);
    if (it != byKey_.end()) pressed(it->second);
}

void ActionBinder::keyUp(int keyCode) { keysHeld_[keyCode] = false; }

int ActionBinder::connect(SDL_JoystickID id, const std::string& deviceName) {
    if (slotOf(id) >= 0) return slotOf(id);
    // The mapping pointer reaches into map_, which must not be reparsed while a slot uses it.
    const ControllerMapping* mapping = map_.find(manufacturer, os, version, deviceName);
    if (!mapping) return -1;
    for (int s = 0; s < SLOTS; ++s) {
        Slot& st = slots_[static_cast<size_t>(s)];
        if (st.connected) continue;
        st = Slot{};
        st.connected = true;
        st.id = id;
        st.mapping = mapping;
        return s;
    }
    return -1;
}

void ActionBinder::disconnect(SDL_JoystickID id) {
    int s = slotOf(id);
    if (s < 0) return;
    // Its controls report rest first, so no action keeps a value from a device that is gone.
    for (int c = 0; c < CONTROL_COUNT; ++c) setControl(s, static_cast<Control>(c), 0);
    Slot& st = slots_[static_cast<size_t>(s)];
    if (st.device) SDL_GameControllerClose(st.device);
    // Cleared last, because setControl ignores a slot that is not connected.
    st = Slot{};
}

int ActionBinder::slotOf(SDL_JoystickID id) const {
    for (int s = 0; s < SLOTS; ++s)
        if (slots_[static_cast<size_t>(s)].connected && slots_[static_cast<size_t>(s)].id == id) return s;
    return -1;
}

bool ActionBinder::slotConnected(int slot) const {
    return slot >= 0 && slot < SLOTS && slots_[static_cast<size_t>(slot)].connected;
}

double ActionBinder::controlValue(int slot, Control control) const {
    if (!slotConnected(slot) || control == Control::Count) return 0;
    return slots_[static_cast<size_t>(slot)].values[static_cast<size_t>(control)];
}

void ActionBinder::setControl(int slot, Control control, double value) {
    if (!slotConnected(slot) || control == Control::Count) return;
    value = std::clamp(value, isStickAxis(control) ? -1.0 : 0.0, 1.0);
    double& stored = slots_[static_cast<size_t>(slot)].values[static_cast<size_t>(control)];
    // The old state is read before the overwrite, since only a change from rest to held counts as
    // a press. A stick kept held thus does not undo consume.
    bool wasHeld = isHeldValue(control, stored);
    stored = value;
    bool nowHeld = isHeldValue(control, value);
    for (auto [action, boundSlot] : byControl_[static_cast<size_t>(control)]) {
        if (boundSlot != -1 && boundSlot != slot) continue;
        // With several slots bound, the latest report from any of them replaces the value.
        action->value = value;
        if (nowHeld && !wasHeld) action->consumed = false;
    }
}

void ActionBinder::rawAxis(SDL_JoystickID id, int axis, int value) {
    int s = slotOf(id);
    if (s < 0 || axis < 0 || axis >= 6) return;
    const auto& targets = slots_[static_cast<size_t>(s)].mapping->axes[static_cast<size_t>(axis)];
    // Dividing by 32767 puts the lowest raw value, -32768, just below -1, so it is clamped.
    double v = std::clamp(value / 32767.0, -1.0, 1.0);
    for (const auto& t : targets) {
        double out = t.invert ? -v : v;
        // A stick half mapped onto a 0-to-1 control (a trigger) keeps only its positive side.
        if (!isStickAxis(t.control)) out = std::max(0.0, out);
        setControl(s, t.control, out);
    }
}

void ActionBinder::rawButton(SDL_JoystickID id, int button, bool down) {
    int s = slotOf(id);
    if (s < 0 || button < 0 || button >= 21) return;
    for (const auto& t : slots_[static_cast<size_t>(s)].mapping->buttons[static_cast<size_t>(button)]) {
        double v = down ? 1.0 : 0.0;
        // An inverted button drives a stick axis to -1 while down; on a 0-to-1 control invert is
        // ignored, as a negative value would be clamped to 0.
        if (isStickAxis(t.control) && t.invert) v = -v;
        setControl(s, t.control, v);
    }
}

void ActionBinder::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
        if (!e.key.repeat) keyDown(keyCodeFromSdl(e.key.keysym.sym));
        break;
    case SDL_KEYUP: keyUp(keyCodeFromSdl(e.key.keysym.sym)); break;
    case SDL_CONTROLLERDEVICEADDED: {
        // Here which is a device index, whereas the other controller events carry the instance id
        // that slots are keyed by.
        SDL_GameController* device = SDL_GameControllerOpen(e.cdevice.which);
        if (!device) break;
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device));
        const char* name = SDL_GameControllerName(device);
        // Must be asked before connect, which returns the existing slot for a device already
        // known. SDL counts opens, so the close below drops only this extra one and the slot's own
        // handle stays usable.
        bool known = slotOf(id) >= 0;
        int s = connect(id, name ? name : "");
        if (s < 0 || known) { // unknown to the table, no slot left, or reported twice
            SDL_GameControllerClose(device);
            break;
        }
        slots_[static_cast<size_t>(s)].device = device;
        break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: disconnect(e.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: rawAxis(e.caxis.which, e.caxis.axis, e.caxis.value); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        rawButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    default: break;
    }
}

} // namespace pf
