/*
 * Passes SDL events on in a fixed order: first the hold, which may drop or alter one, then the
 * binder in use, then the listeners for its kind. Binder, hold and listener lists are static, so
 * there is one of each. The binder is a bare pointer, so it has to be unset with
 * setBinder(nullptr) or reset() before it is destroyed.
 */
#include "platform/input/Input.h"

#include "platform/input/ActionBinder.h"
#include "platform/input/InputHold.h"
#include "platform/input/KeyCodes.h"

namespace pf {

namespace {
ActionBinder* currentBinder = nullptr;
InputHold hold;
} // namespace

Listeners<KeyEvent> Input::keyDown;
Listeners<KeyEvent> Input::keyUp;
Listeners<PointerInput> Input::pointerDown;
Listeners<PointerInput> Input::pointerUp;
Listeners<PointerInput> Input::pointerMove;
Listeners<TouchEvent> Input::touch;
Listeners<TextInputEvent> Input::textInput;

void Input::setBinder(ActionBinder* binder) { currentBinder = binder; }

ActionBinder* Input::binder() { return currentBinder; }

bool Input::initControllers() { return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

void Input::setHeld(bool held) { hold.setHeld(held); }

bool Input::held() { return hold.held(); }

void Input::handleEvent(const SDL_Event& event) {
    // A copy, because the hold may rewrite the event (a stick's value becomes 0 while held) and
    // the caller's is const.
    SDL_Event e = event;
    if (!hold.pass(e)) return;
    if (currentBinder) currentBinder->handleEvent(e);
    switch (e.type) {
    case SDL_KEYDOWN: keyDown.fire({keyCodeFromSdl(e.key.keysym.sym), e.key.repeat != 0}); break;
    case SDL_KEYUP: keyUp.fire({keyCodeFromSdl(e.key.keysym.sym), false}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        PointerInput p{static_cast<double>(e.button.x), static_cast<double>(e.button.y), e.button.button,
                       e.button.which == SDL_TOUCH_MOUSEID};
        // True only while fire() runs, so that handlers can ask pointerFromTouch().
        pointerFromTouch_ = p.fromTouch;
        (e.type == SDL_MOUSEBUTTONDOWN ? pointerDown : pointerUp).fire(p);
        pointerFromTouch_ = false;
        break;
    }
    case SDL_MOUSEMOTION:
        pointerFromTouch_ = e.motion.which == SDL_TOUCH_MOUSEID;
        // Motion belongs to no button, hence 0.
        pointerMove.fire({static_cast<double>(e.motion.x), static_cast<double>(e.motion.y), 0, pointerFromTouch_});
        pointerFromTouch_ = false;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        TouchEvent t;
        t.finger = e.tfinger.fingerId;
        t.x = e.tfinger.x;
        t.y = e.tfinger.y;
        t.phase = e.type == SDL_FINGERDOWN ? TouchEvent::Phase::Begin
                  : e.type == SDL_FINGERUP ? TouchEvent::Phase::End
                                           : TouchEvent::Phase::Move;
        touch.fire(t);
        break;
    }
    case SDL_TEXTINPUT: textInput.fire({std::string(e.text.text)}); break;
    default: break;
    }
}

// Listener ids go on counting after clear(), so a late remove() with an old id cannot hit a newer
// listener.
void Input::reset() {
    currentBinder = nullptr;
    hold.reset();
    keyDown.clear();
    keyUp.clear();
    pointerDown.clear();
    pointerUp.clear();
    pointerMove.clear();
    touch.clear();
    textInput.clear();
}

} // namespace pf
