#pragma once
// Scripted input of the headless runner, acting as each player's own input would.
//
// The words left, right, up, down, focus, main, sub and bomb followed by a player slot 0..3 act on that
// player whatever its control kind: a controller player gets its slot's binder action, a keyboard or touch
// player the keys, a pointer player a drag towards the held direction, the secondary button for a bomb and a
// double click for the sub-weapon. On the mobile edition main fire reads only the touch fire toggle, so
// main0..main3 held hold MainMenu::fireButtonDown, and sub0..sub3 hold the touch sub-weapon toggle, standing
// in for the buttons a touch front end drives. Every other name goes to the action binder as a press.
#include <array>
#include <string>

namespace headless {

class ScriptedInput {
public:
    // True for a per-player word with a slot 0..3 (what the runner reinterprets).
    static bool isPlayerAction(const std::string& action);

    void press(const std::string& action);
    void release(const std::string& action);
    // Once per frame before the game's frame: keeps pointer players' drags going.
    void everyFrame();

private:
    enum Word { LEFT, RIGHT, UP, DOWN, FOCUS, MAIN, SUB, BOMB, WORDS };
    static bool split(const std::string& action, Word& word, int& slot);
    void set(Word word, int slot, bool down);

    std::array<std::array<bool, WORDS>, 4> held_{};
    bool dragging_ = false;
};

} // namespace headless
