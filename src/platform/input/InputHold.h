#pragma once
// Holds the window's input while a system dialog stands over it: what is pressed meanwhile is dropped,
// its release too, even one that comes after the dialog; the release of a press made before goes through,
// so no key, button or finger stays down behind the dialog.
#include <SDL.h>

#include <set>
#include <utility>

namespace pf {

class InputHold {
public:
    void setHeld(bool held) { held_ = held; }
    bool held() const { return held_; }
    // Whether the event goes on to the game. A stick's motion while held goes on as the stick at rest.
    bool pass(SDL_Event& e);
    void reset();

private:
    bool held_ = false;
    std::set<SDL_Keycode> keys_;
    std::set<Uint8> buttons_;
    std::set<SDL_FingerID> fingers_;
    std::set<std::pair<SDL_JoystickID, Uint8>> padButtons_;
};

} // namespace pf
