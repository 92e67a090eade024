#include "platform/input/InputHold.h"

namespace pf {

namespace {

// A press made while held is remembered, so that its release is dropped with it.
template <class Key>
bool press(bool held, std::set<Key>& dropped, const Key& key) {
    if (!held) return true;
    dropped.insert(key);
    return false;
}

template <class Key>
bool release(std::set<Key>& dropped, const Key& key) {
    return dropped.erase(key) == 0;
}

} // namespace

bool InputHold::pass(SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
        // The system's repeat of a key held from before is no new press: dropped, its release kept.
        if (held_ && e.key.repeat) return false;
        return press(held_, keys_, e.key.keysym.sym);
    case SDL_KEYUP: return release(keys_, e.key.keysym.sym);
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return !held_;
    case SDL_MOUSEBUTTONDOWN: return press(held_, buttons_, e.button.button);
    case SDL_MOUSEBUTTONUP: return release(buttons_, e.button.button);
    case SDL_FINGERDOWN: return press(held_, fingers_, e.tfinger.fingerId);
    case SDL_FINGERMOTION: return !held_ && !fingers_.contains(e.tfinger.fingerId);
    case SDL_FINGERUP: return release(fingers_, e.tfinger.fingerId);
    case SDL_CONTROLLERBUTTONDOWN: return press(held_, padButtons_, std::pair{e.cbutton.which, e.cbutton.button});
    case SDL_CONTROLLERBUTTONUP: return release(padButtons_, std::pair{e.cbutton.which, e.cbutton.button});
    case SDL_CONTROLLERAXISMOTION:
        // No push reaches the game; a stick pushed from before comes to rest.
        if (held_) e.caxis.value = 0;
        return true;
    default: return true;
    }
}

void InputHold::reset() { *this = InputHold{}; }

} // namespace pf
