#pragma once
// Input state. Only what the shell and the level use is here yet: pointer buttons, the key table and
// the named actions the game asks for ("pause", "skip").
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

class Keys {
public:
    // Named actions: active while held; consume() drops the activation until the next press.
    class Binder {
    public:
        bool actionActivated(std::string_view action) const;
        void consume(std::string_view action);
        void press(std::string_view action);
        void release(std::string_view action);
        void clear() { states_.clear(); }

    private:
        struct State {
            bool down = false;
            bool consumed = false;
        };
        std::unordered_map<std::string, State> states_;
    };

    static inline Binder binder;
    static inline std::array<bool, 256> keyIsDown{};
    static inline bool leftMouseIsDown = false;
    static inline bool rightMouseIsDown = false;
    static inline bool doubleClickDown = false;

    static void init();
    static void keyDownGet(int keyCode);
    static void keyUpGet(int keyCode);
    static void mouseDown();
    // Drops pending bomb presses so a new level does not start with a bomb.
    static void clearBombKeys();
    static void reset();
};
