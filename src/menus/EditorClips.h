#pragma once
// The small editor clips whose frame scripts the menus rely on, built in code with placeholder art: the
// splash animation, the loading clip, the title animation, the countdown, the storage check, the NEW
// bubble and the per-language labels, the costume part and the three-portrait clip, the minigame's score
// counter and slime look, and the decorations.
#include <functional>

#include "platform/display/Clip.h"

namespace pf {
class Image;
class Quad;
class TextField;
} // namespace pf

// The splash animation: on its frame 145 the menu holding it plays on to the intro branch.
class Zarnintro12fps_312 : public pf::Clip {
public:
    static constexpr int FRAMES = 147;
    static constexpr int RELEASE_FRAME = 145;
    Zarnintro12fps_312();

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Quad* bar_ = nullptr;
    pf::TextField* text_ = nullptr;
};

// The loading clip: stopped on frame 1 until the launcher's start plays it; frame 3 runs the second
// start-up step, frame 5 stops and runs the third.
class Symbol136_58 : public pf::Clip {
public:
    static constexpr int FRAMES = 5;
    Symbol136_58(std::function<void()> init2, std::function<void()> init3);

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Quad* bar_ = nullptr;
};

// The title animation: plays through once after each start and then lets keys and controllers in; any
// later arrival jumps to its end. Leaving the title before its end (a quick click on PLAY) lets them in
// too: the animation is gone, and nothing else would ever end the wait.
class Symbol107_322 : public pf::Clip {
public:
    static constexpr int FRAMES = 237;
    static constexpr int END_JUMP = 236;
    Symbol107_322();
    ~Symbol107_322() override;

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Clip* logo_ = nullptr;
};

// The resume countdown: on its last frame it stops and ends the countdown of the menu holding it.
class Symbol112_510 : public pf::Clip {
public:
    static constexpr int FRAMES = 120;
    Symbol112_510();

protected:
    void onFrameEntered(int frame) override;

private:
    pf::TextField* number_ = nullptr;
};

// The storage check: frame 2 (a warning) when the local store "test" cannot keep a value.
class Symbol219_54 : public pf::Clip {
public:
    Symbol219_54();
};

// ---- portraits, icons and labels ----

// A costume part inside a portrait: its first frame shows the frame numbered by the holder's `skin`. It
// runs that frame when placed.
class Leaf1_280 : public pf::Clip {
public:
    static constexpr int FRAMES = 4;
    Leaf1_280();

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Image* face_ = nullptr;
};

// Three portraits side by side: `mc1` in the first costume on frame 94, `mc2` on 101, `mc3` on 107.
class Symbol151_557 : public pf::Clip {
public:
    Symbol151_557();
};

// The NEW bubble a menu puts beside a row not yet looked at: one frame per language, never hit.
class New : public pf::Clip {
public:
    New();
};

// A small label with one frame per language, never hit.
class Symbol158_485 : public pf::Clip {
public:
    Symbol158_485();
};

// ---- minigame ----

// The minigame's score counter: stands on frame 1; the minigame plays it from frame 2 on every point
// (a short pop) and writes the score into the text of its inner clip `t`.
class scorecounter_52 : public pf::Clip {
public:
    static constexpr int FRAMES = 10;
    scorecounter_52();
    pf::TextField& scoreText() { return *score_; }

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Clip* inner_ = nullptr;
    pf::TextField* score_ = nullptr;
};

// What the slime look asks of the minigame slime holding it.
class SlimeHolder {
public:
    virtual ~SlimeHolder() = default;
    // The kind of slime, 1 to 13.
    virtual int monster() const = 0;
};

// The minigame slime's look: one frame per kind; its first frame shows the holder's `monster`. Without
// a holder it keeps frame 1. It runs that frame when placed.
class Symbol1mgg_19 : public pf::Clip {
public:
    static constexpr int FRAMES = 13;
    Symbol1mgg_19();

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Image* face_ = nullptr;
};

// ---- decorations ----

// Decorations that never take the pointer, nor do their children.
class Symbol103_469 : public pf::Clip {
public:
    Symbol103_469();
};

class Symbol149_554 : public pf::Clip {
public:
    Symbol149_554();
};

class Symbol200_432 : public pf::Clip {
public:
    Symbol200_432();
};

// A twinkle: its first frame plays on from a random frame and moves it to a random point within 30 pixels
// of its holder's origin, both from the game's seeded generator. It runs that frame when placed.
class Symbol68_363 : public pf::Clip {
public:
    static constexpr int FRAMES = 30;
    static constexpr float SPREAD = 60;
    Symbol68_363();

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Image* face_ = nullptr;
};
