#pragma once
// The small editor clips whose frame scripts the start-up, the title and the countdown rely on, built in
// code with placeholder art: the splash animation, the loading clip, the title animation, the countdown
// and the storage check.
#include <functional>

#include "platform/display/Clip.h"

namespace pf {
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
// later arrival jumps to its end.
class Symbol107_322 : public pf::Clip {
public:
    static constexpr int FRAMES = 237;
    static constexpr int END_JUMP = 236;
    Symbol107_322();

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
