#pragma once
// The system's mouse pointer: hidden or shown, arrow or hand. The game sets what it wants here; the
// program applies it to the window once per frame (`apply`), headless runs only keep the state.
namespace pf {

class SystemPointer {
public:
    SystemPointer() = delete;
    static void hide() { hidden_ = true; }
    static void show() { hidden_ = false; }
    static bool hidden() { return hidden_; }
    // The hand over buttons (the stage says when: Stage::wantsHandCursor).
    static void setHand(bool on) { hand_ = on; }
    static bool hand() { return hand_; }
    static void reset() { hidden_ = hand_ = false; }

private:
    static inline bool hidden_ = false;
    static inline bool hand_ = false;
};

} // namespace pf
