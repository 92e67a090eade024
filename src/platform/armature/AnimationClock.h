#pragma once
// A clock for things that move by themselves each frame (armatures, particle systems): whoever owns
// the clock advances it, so everything on it halts when that owner halts (the GPU scene's frame).
// Each entry is tied to the lifetime of a Tweenable (normally the object itself): once that is
// destroyed or calls cancelTweens(), the entry is cut and never advanced again. Adding or removing
// during an advance is safe; what is added starts with the next advance.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/tween/Tweenable.h"

namespace pf {

class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

class AnimationClock {
public:
    AnimationClock() = default;
    ~AnimationClock();
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    void add(Animatable& object, Tweenable& lifetime);
    template <class T>
        requires(std::is_base_of_v<Animatable, T> && std::is_base_of_v<Tweenable, T>)
    void add(T& object) {
        add(static_cast<Animatable&>(object), static_cast<Tweenable&>(object));
    }
    void remove(const Animatable& object);
    bool contains(const Animatable& object) const;
    size_t size() const;

    void advanceTime(double seconds);
    double elapsedTime() const { return elapsed_; }

private:
    struct Entry : TargetLink {
        Animatable* object = nullptr;
        void onTargetGone() override { object = nullptr; }
    };
    void compact();
    std::vector<std::unique_ptr<Entry>> entries_;
    bool advancing_ = false;
    double elapsed_ = 0;
};

} // namespace pf
