#pragma once
// Named actions bound to keys and to named controller controls, for any controller or one of 12 slots.
// An action is activated while one of its inputs is held and it has not been consumed since; consuming
// holds it off until one of its inputs is pressed again. Controllers take the lowest free slot when they
// connect and keep it while connected; a controller that the mapping table does not know takes none.
#include <SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/input/ControllerMap.h"
#include "platform/input/Controls.h"

namespace pf {

class ActionBinder {
public:
    static constexpr int SLOTS = 12;

    explicit ActionBinder(ControllerMap map = {});
    ~ActionBinder();
    ActionBinder(const ActionBinder&) = delete;
    ActionBinder& operator=(const ActionBinder&) = delete;

    void bindKey(const std::string& action, int keyCode);
    // slot -1: any controller.
    void bindControl(const std::string& action, Control control, int slot = -1);

    bool isActivated(const std::string& action) const;
    // True once some key or control has been bound to the action.
    bool isBound(const std::string& action) const { return actions_.count(action) != 0; }
    void consume(const std::string& action);
    // Last value a bound control reported; else 1 or 0 by activation; 0 for an action never bound.
    double getValue(const std::string& action) const;

    // Raw input. Key codes are the game's (see KeyCodes.h).
    void keyDown(int keyCode);
    void keyUp(int keyCode);
    // A device the game-controller layer reported; returns its slot, or -1 (unknown device or all slots taken).
    int connect(SDL_JoystickID id, const std::string& deviceName);
    void disconnect(SDL_JoystickID id);
    // Raw SDL axis (-32768..32767) and button states of a connected device, put through its mapping.
    void rawAxis(SDL_JoystickID id, int axis, int value);
    void rawButton(SDL_JoystickID id, int button, bool down);
    // A named control of a slot, already in its output range.
    void setControl(int slot, Control control, double value);

    int slotOf(SDL_JoystickID id) const;
    bool slotConnected(int slot) const;
    double controlValue(int slot, Control control) const;

    // Follows SDL's keyboard and game-controller events; opens controllers as they are plugged in.
    void handleEvent(const SDL_Event& event);

    // The system strings the mapping table is filtered on.
    std::string manufacturer;
    std::string os;
    std::string version;

private:
    struct Action {
        std::vector<int> keys;
        std::vector<std::pair<Control, int>> controls;
        bool consumed = false;
        std::optional<double> value;
    };
    struct Slot {
        bool connected = false;
        SDL_JoystickID id = -1;
        const ControllerMapping* mapping = nullptr;
        std::array<double, CONTROL_COUNT> values{};
        SDL_GameController* device = nullptr; // opened by handleEvent; tests connect without one
    };

    bool held(const Action& a) const;
    void pressed(std::vector<Action*>& list);

    ControllerMap map_;
    std::unordered_map<std::string, Action> actions_;
    std::unordered_map<int, std::vector<Action*>> byKey_;
    std::array<std::vector<std::pair<Action*, int>>, CONTROL_COUNT> byControl_;
    std::unordered_map<int, bool> keysHeld_;
    std::array<Slot, SLOTS> slots_;
};

} // namespace pf
