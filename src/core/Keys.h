#pragma once
// The raw input state of the application and the questions gameplay asks of it: main fire, sub-weapon
// and bomb per control kind and controller slot. Holds the action binder with every named action.
// Class-level state only.
#include <array>
#include <memory>
#include <string>

#include "platform/input/ActionBinder.h"
#include "platform/input/Input.h"

// Held keys by code; codes outside the table read as not held and writes to them go nowhere.
class KeyTable {
public:
    static constexpr int SIZE = 256;
    bool& operator[](int code) {
        if (code < 0 || code >= SIZE) {
            scratch_ = false;
            return scratch_;
        }
        return held_[static_cast<size_t>(code)];
    }
    bool operator[](int code) const { return code >= 0 && code < SIZE && held_[static_cast<size_t>(code)]; }
    void clear() { held_.fill(false); }

private:
    std::array<bool, SIZE> held_{};
    bool scratch_ = false;
};

class Keys {
public:
    Keys() = delete;

    // Key codes; readers take the current value at each use.
    static inline int mainKey = 90;
    static inline int mainKey2 = 89;
    static inline int mainKey3 = 87;
    static inline int subKey = 88;
    static inline int bombKey = 67;
    static inline int spaceKey = 32;
    static inline int focusKey = 16;
    static inline int upKey = 38;
    static inline int downKey = 40;
    static inline int leftKey = 37;
    static inline int rightKey = 39;
    static inline int ctrlKey = 17;
    static inline int enterKey = 13;
    static inline int escapeKey = 27;
    static inline int backspaceKey = 8;
    static constexpr int pauseKey = 80; // P

    static inline KeyTable keyIsDown;

    static inline bool leftMouseIsDown = false;
    static inline bool rightMouseIsDown = false;
    static inline double doubleClickTime = 350;
    static inline bool doubleClickDown = false;
    static inline std::string lastInputFrom = "mouse";
    static inline std::unique_ptr<pf::ActionBinder> binder;

    // Creates the binder with the controller-mapping table of the data folder, registers every action and
    // lets it follow the input events.
    static void init();

    static bool isMainDown(const std::string& kind, int slot);
    static bool isSubDown(const std::string& kind, int slot);
    static bool isBombDown(const std::string& kind, int slot);
    static void consumeKey(const std::string& kind, int slot, const std::string& name);
    static void clearBombKeys();

    static void keyDownGet(const pf::KeyEvent& event);
    static void keyUpGet(const pf::KeyEvent& event);
    static void mouseDown();

    static void reset();

    // The keys act for this kind: keyboard players, or whoever plays alone.
    static bool keyboardApplies(const std::string& kind);

private:
    static bool active(const std::string& action, int slot);
    static inline double previousPressTime = 0;
};
