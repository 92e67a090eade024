#pragma once
// The stage's frame rate (frames per second; 0 stops the frames). The main loop paces itself by it.

namespace pf {

class StageRate {
public:
    static void set(int framesPerSecond) { rate = framesPerSecond < 0 ? 0 : framesPerSecond; }
    static int get() { return rate; }

private:
    static inline int rate = 60;
};

} // namespace pf
