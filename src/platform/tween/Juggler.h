#pragma once
// A tween clock: it owns its tweens and delayed calls and moves them on by advanceTime(seconds). The game
// keeps several (game time, real time, bullets, backgrounds), each advanced at its own rate.
//
// Adding and removing are safe at any time, also from a callback during an advance: what is added during
// an advance starts with the next one; what is removed never runs again. Tweens come from a pool inside
// the juggler, so making one allocates nothing once the pool has grown, and an advance allocates nothing.
// Advancing a juggler from one of its own callbacks does nothing; destroying it from one is not allowed.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/tween/Callback.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweenable.h"

namespace pf {

class Juggler {
public:
    Juggler();
    ~Juggler();
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // A tween of the target over `time` seconds (0 is allowed: it jumps at its start). Configure it on the
    // returned reference: juggler.tween(foe, 1.5).to("y", 200).transition(Transitions::EASE_OUT_2).
    // Throws std::invalid_argument for a negative time.
    Tween& tween(Tweenable& target, double time);
    // The same with the options gathered in one value; unknown names throw std::invalid_argument.
    Tween& tween(Tweenable& target, double time, TweenProps props);
    // Calls `callback` once after `delay` seconds of this clock.
    Tween& delayCall(Callback callback, double delay);
    // The same, dropped with the target's tweens: by removeTweens(target), or when the target dies.
    Tween& delayCall(Tweenable& target, Callback callback, double delay);

    // Moves everything on by `seconds` (0 still runs what is due now); a negative or NaN time is ignored.
    void advanceTime(double seconds);

    // Drops one tween or delayed call (a handle that is no longer alive is ignored). No callback runs.
    void remove(TweenHandle handle);
    // Drops every tween and delayed call of the target made on this juggler. No callback runs.
    void removeTweens(Tweenable& target);
    bool containsTweens(const Tweenable& target) const;
    // Drops everything. No callback runs.
    void purge();

    // Tweens and delayed calls still running.
    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }
    // Seconds this clock has been advanced in all.
    double elapsedTime() const { return elapsed_; }

private:
    friend class Tween;
    static constexpr std::size_t kBlockSize = 256;

    Tween& make(Tweenable* target, double time);
    void retire(Tween& tween);
    void release(Tween& tween);
    TweenCallbacks* acquireCallbacks();
    void releaseCallbacks(TweenCallbacks* callbacks);

    std::vector<std::unique_ptr<Tween[]>> blocks_;
    std::vector<Tween*> free_;
    std::vector<std::unique_ptr<TweenCallbacks[]>> callbackBlocks_;
    TweenCallbacks* freeCallbacks_ = nullptr;
    std::vector<Tween*> active_;
    std::size_t live_ = 0;
    bool advancing_ = false;
    double elapsed_ = 0.0;
};

} // namespace pf
