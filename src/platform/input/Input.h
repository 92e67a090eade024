#pragma once
// Where the main loop hands every SDL event. Keyboard and game-controller events go to the action binder
// in use; key, pointer and touch events go to the stage's listeners in the game's own terms.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pf {

class ActionBinder;

struct KeyEvent {
    int keyCode = 0;     // the game's key code (KeyCodes.h); 0 for keys it has none for
    bool repeat = false; // the system's auto-repeat while a key is held
};

struct PointerInput {
    double x = 0, y = 0; // window pixels
    int button = 1;      // 1 primary, 2 middle, 3 secondary
    bool fromTouch = false;
};

struct TouchEvent {
    enum class Phase { Begin, Move, End };
    int64_t finger = 0;
    double x = 0, y = 0; // 0 to 1 across the window
    Phase phase = Phase::Begin;
};

// Text the keyboard typed (after the layout and input method), UTF-8.
struct TextInputEvent {
    std::string text;
};

template <class E>
class Listeners {
public:
    using Handler = std::function<void(const E&)>;
    int add(Handler h) {
        handlers_.push_back({next_, std::move(h)});
        return next_++;
    }
    void remove(int id) { std::erase_if(handlers_, [id](const auto& p) { return p.first == id; }); }
    void clear() { handlers_.clear(); }
    void fire(const E& e) const {
        auto copy = handlers_; // a handler may add or remove others
        for (const auto& [id, h] : copy) h(e);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int next_ = 1;
};

class Input {
public:
    static void handleEvent(const SDL_Event& event);
    // While held (a system dialog stands over the window), what is pressed in the window is dropped; the
    // window's other events and the releases of earlier presses still come through.
    static void setHeld(bool held);
    static bool held();

    // The binder that follows the events (not owned); null for none.
    static void setBinder(ActionBinder* binder);
    static ActionBinder* binder();

    static Listeners<KeyEvent> keyDown;
    static Listeners<KeyEvent> keyUp;
    static Listeners<PointerInput> pointerDown;
    static Listeners<PointerInput> pointerUp;
    static Listeners<PointerInput> pointerMove;
    static Listeners<TouchEvent> touch;
    static Listeners<TextInputEvent> textInput;

    // Starts SDL's game-controller layer, so connected controllers arrive as events.
    static bool initControllers();
    static void reset();
    // Whether the pointer event being delivered now was made up from a finger by the system (a finger also
    // arrives as its own touch point, so screens that hear both skip these).
    static bool pointerFromTouch() { return pointerFromTouch_; }

private:
    static inline bool pointerFromTouch_ = false;
};

} // namespace pf
