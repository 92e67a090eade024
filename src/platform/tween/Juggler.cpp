#include "platform/tween/Juggler.h"

#include <stdexcept>
#include <utility>

namespace pf {

Juggler::Juggler() = default;

Juggler::~Juggler() {
    // Unlink from the targets and drop the callbacks while the pool is still whole; a destructor of
    // something a callback captured may still call back in (and find nothing).
    advancing_ = true;
    std::vector<Tween*> all;
    all.swap(active_);
    for (Tween* t : all) {
        retire(*t);
        t->clear();
    }
}

Tween& Juggler::make(Tweenable* target, double time) {
    if (!(time >= 0.0)) throw std::invalid_argument("tween time must be 0 or more");
    if (free_.empty()) {
        blocks_.push_back(std::make_unique<Tween[]>(kBlockSize));
        Tween* block = blocks_.back().get();
        free_.reserve(free_.size() + kBlockSize);
        for (std::size_t i = kBlockSize; i-- > 0;)
            free_.push_back(&block[i]);
    }
    Tween* t = free_.back();
    free_.pop_back();
    t->begin(*this, target, time);
    active_.push_back(t);
    ++live_;
    return *t;
}

Tween& Juggler::tween(Tweenable& target, double time) {
    return make(&target, time);
}

Tween& Juggler::tween(Tweenable& target, double time, TweenProps props) {
    Tween& t = make(&target, time);
    try {
        for (const TweenProps::Value& v : props.values()) {
            if (v.property.get)
                t.to(v.property, v.value);
            else
                t.to(v.name, v.value);
        }
        t.transition(props.transition).delay(props.delay).repeatCount(props.repeatCount);
        t.repeatDelay(props.repeatDelay).reverse(props.reverse);
    } catch (...) {
        retire(t); // a half-made tween never runs
        throw;
    }
    t.onStart(std::move(props.onStart)).onUpdate(std::move(props.onUpdate));
    t.onRepeat(std::move(props.onRepeat)).onComplete(std::move(props.onComplete));
    return t;
}

Tween& Juggler::delayCall(Callback callback, double delay) {
    if (!(delay >= 0.0)) throw std::invalid_argument("delayed call delay must be 0 or more");
    Tween& t = make(nullptr, 0.0);
    t.delay(delay).onComplete(std::move(callback));
    return t;
}

Tween& Juggler::delayCall(Tweenable& target, Callback callback, double delay) {
    if (!(delay >= 0.0)) throw std::invalid_argument("delayed call delay must be 0 or more");
    Tween& t = make(&target, 0.0);
    t.delay(delay).onComplete(std::move(callback));
    return t;
}

void Juggler::retire(Tween& tween) {
    if (tween.state_ != Tween::State::Live) return;
    tween.state_ = Tween::State::Retired;
    tween.unlink();
    --live_;
}

void Juggler::release(Tween& tween) {
    tween.clear();
    free_.push_back(&tween);
}

TweenCallbacks* Juggler::acquireCallbacks() {
    if (!freeCallbacks_) {
        callbackBlocks_.push_back(std::make_unique<TweenCallbacks[]>(kBlockSize));
        TweenCallbacks* block = callbackBlocks_.back().get();
        for (std::size_t i = kBlockSize; i-- > 0;) {
            block[i].nextFree = freeCallbacks_;
            freeCallbacks_ = &block[i];
        }
    }
    TweenCallbacks* c = freeCallbacks_;
    freeCallbacks_ = c->nextFree;
    c->nextFree = nullptr;
    return c;
}

void Juggler::releaseCallbacks(TweenCallbacks* c) {
    c->onStart.reset();
    c->onUpdate.reset();
    c->onRepeat.reset();
    c->onComplete.reset();
    c->nextFree = freeCallbacks_;
    freeCallbacks_ = c;
}

void Juggler::advanceTime(double seconds) {
    // A negative or NaN frame time would leave every tween's clock broken for good: ignore it.
    if (advancing_ || !(seconds >= 0.0)) return;
    advancing_ = true;
    elapsed_ += seconds;
    const std::size_t n = active_.size();
    std::size_t kept = 0;
    std::size_t i = 0;
    try {
        // Only what was there when the advance began runs; removed tweens are released as they are met.
        // A tween retired behind the cursor stays in the list (never run again) until the next advance,
        // so its slot cannot be handed out twice while the list still holds it.
        for (; i < n; ++i) {
            Tween* t = active_[i];
            if (t->state_ == Tween::State::Live) t->advance(seconds);
            if (t->state_ == Tween::State::Live)
                active_[kept++] = t;
            else
                release(*t);
        }
    } catch (...) {
        // Keep everything not yet looked at, so the clock stays whole for the next advance.
        for (; i < active_.size(); ++i)
            active_[kept++] = active_[i];
        active_.resize(kept);
        advancing_ = false;
        throw;
    }
    for (i = n; i < active_.size(); ++i)
        active_[kept++] = active_[i];
    active_.resize(kept);
    advancing_ = false;
}

void Juggler::remove(TweenHandle handle) {
    if (Tween* t = handle.get(); t && t->owner_ == this) retire(*t);
}

void Juggler::removeTweens(Tweenable& target) {
    TargetLink* link = target.firstTweenLink();
    while (link) {
        TargetLink* next = link->nextLinkOfTarget();
        if (auto* t = dynamic_cast<Tween*>(link); t && t->owner_ == this) retire(*t);
        link = next;
    }
}

bool Juggler::containsTweens(const Tweenable& target) const {
    for (TargetLink* link = target.firstTweenLink(); link; link = link->nextLinkOfTarget())
        if (auto* t = dynamic_cast<Tween*>(link); t && t->owner_ == this && t->isActive()) return true;
    return false;
}

void Juggler::purge() {
    for (Tween* t : active_)
        retire(*t);
    if (advancing_) return; // released as the running advance meets them
    std::vector<Tween*> dropped;
    dropped.swap(active_);
    for (Tween* t : dropped)
        release(*t);
    // Keep the list's capacity for the next tweens; anything a released callback added is in active_.
    if (active_.empty()) {
        dropped.clear();
        active_.swap(dropped);
    } else {
        dropped.clear();
    }
}

} // namespace pf
