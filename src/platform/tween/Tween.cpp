/*
 * Runs one pooled tween from its set-up to its end. The setters fill in property slots, timing and
 * callbacks; the juggler then calls advance(), which moves the clock, reads the start values once,
 * writes the properties through apply() and calls back through fire(). The clock is negative while
 * waiting and runs from 0 to the total time within a leg. A callback may retire the tween, so
 * advance() checks the result of fire() before it goes on. The slot is reused only after clear()
 * has reset it.
 */
#include "platform/tween/Tween.h"

#include <stdexcept>
#include <string>

#include "platform/tween/Juggler.h"

namespace pf {

namespace {
void requireTime(double seconds, const char* what) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds >= 0.0)) throw std::invalid_argument(std::string("tween ") + what + " must be 0 or more");
}
} // namespace

// ---- TweenProps ----

TweenProps::TweenProps(std::initializer_list<std::pair<std::string_view, float>> values) {
    for (const auto& [name, value] : values)
        set(name, value);
}

TweenProps::Value& TweenProps::add() {
    if (count_ == kMaxValues) throw std::length_error("too many tween properties");
    return values_[count_++];
}

TweenProps& TweenProps::set(std::string_view name, float value) {
    if (float* existing = find(name)) {
        *existing = value;
        return *this;
    }
    Value& v = add();
    v = Value{name, value, {}};
    return *this;
}

TweenProps& TweenProps::set(TweenProperty property, float value) {
    for (std::size_t i = 0; i < count_; ++i) {
        Value& v = values_[i];
        // Named values carry an empty property, so without the last test a property lacking both
        // functions would match one of them and overwrite it.
        if (v.property.get == property.get && v.property.set == property.set && v.property.get) {
            v.value = value;
            return *this;
        }
    }
    Value& v = add();
    v = Value{{}, value, property};
    return *this;
}

float* TweenProps::find(std::string_view name) {
    // Values set by property are skipped here, since their name is empty.
    for (std::size_t i = 0; i < count_; ++i)
        if (!values_[i].property.get && values_[i].name == name) return &values_[i].value;
    return nullptr;
}

// ---- Tween: configuration ----

Tween::Slot* Tween::findSlot(TweenProperty property) {
    // slotCount_ counts the inline slots alone and stops at kInlineSlots; further ones are counted
    // by the vector. The vector fills only after the inline slots, so a slotCount_ of 0 means
    // there are no properties at all.
    for (std::size_t i = 0; i < slotCount_ && i < kInlineSlots; ++i)
        if (slots_[i].property.get == property.get && slots_[i].property.set == property.set)
            return &slots_[i];
    if (moreSlots_)
        for (Slot& s : *moreSlots_)
            if (s.property.get == property.get && s.property.set == property.set) return &s;
    return nullptr;
}

Tween& Tween::to(std::string_view property, float end) {
    Tweenable* t = target();
    if (!t) {
        // Live without a target means a delayed call. A tween that lost its target is already
        // retired and takes the return below.
        if (state_ == State::Live) throw std::invalid_argument("a delayed call has no properties to tween");
        return *this; // cut off already: nothing will run
    }
    std::optional<TweenProperty> found = t->findTweenProperty(property);
    if (!found || !found->get || !found->set)
        throw std::invalid_argument("the target has no tweenable property \"" + std::string(property) + "\"");
    return to(*found, end);
}

Tween& Tween::to(TweenProperty property, float end) {
    if (!property.get || !property.set)
        throw std::invalid_argument("tween property without getter or setter");
    if (state_ != State::Live || !target()) return *this;
    // A property that already has a slot keeps its start value. With start 0, end 100 and progress
    // 0.5 the value is 50; changing the end to 200 makes it 100 at that same progress.
    Slot* slot = findSlot(property);
    if (!slot) {
        if (slotCount_ < kInlineSlots) {
            slot = &slots_[slotCount_++];
        } else {
            if (!moreSlots_) moreSlots_ = std::make_unique<std::vector<Slot>>();
            slot = &moreSlots_->emplace_back();
        }
        slot->property = property;
        // Made after the start (from a callback): starts from where the value is now.
        slot->start = started_ ? property.get(*target()) : 0.0f;
    }
    slot->end = end;
    return *this;
}

Tween& Tween::transition(std::string_view name) {
    return transition(Transitions::get(name));
}

Tween& Tween::transition(TransitionFn fn) {
    transition_ = fn ? fn : &Transitions::linear;
    return *this;
}

Tween& Tween::delay(double seconds) {
    requireTime(seconds, "delay");
    // Shifts the clock by the difference, so time already waited still counts: with a delay of 2
    // and 0.5 seconds gone the clock is at -1.5, and a new delay of 5 moves it to -4.5. After the
    // start the clock is left alone.
    if (!started_) currentTime_ = currentTime_ + delay_ - seconds;
    delay_ = seconds;
    return *this;
}

Tween& Tween::repeatCount(int count) {
    if (count < 0) throw std::invalid_argument("tween repeat count must be 0 (forever) or more");
    // This is the number of legs left, the current one included, because advance() counts it down.
    repeatCount_ = count;
    return *this;
}

Tween& Tween::repeatDelay(double seconds) {
    requireTime(seconds, "repeat delay");
    repeatDelay_ = seconds;
    return *this;
}

Tween& Tween::reverse(bool on) {
    reverse_ = on;
    return *this;
}

Callback& Tween::callback(Callback TweenCallbacks::*which) {
    ++callbackEdits_;
    if (!callbacks_) callbacks_ = owner_->acquireCallbacks();
    return callbacks_->*which;
}

Tween& Tween::onStart(Callback cb) {
    // An empty callback takes no block from the pool when the tween has none, but clears the old
    // callback when it does.
    if (cb || callbacks_) callback(&TweenCallbacks::onStart) = std::move(cb);
    return *this;
}
Tween& Tween::onUpdate(Callback cb) {
    if (cb || callbacks_) callback(&TweenCallbacks::onUpdate) = std::move(cb);
    return *this;
}
Tween& Tween::onRepeat(Callback cb) {
    if (cb || callbacks_) callback(&TweenCallbacks::onRepeat) = std::move(cb);
    return *this;
}
Tween& Tween::onComplete(Callback cb) {
    if (cb || callbacks_) callback(&TweenCallbacks::onComplete) = std::move(cb);
    return *this;
}

// ---- Tween: life in the pool ----

void Tween::begin(Juggler& owner, Tweenable* target, double time) {
    owner_ = &owner;
    state_ = State::Live;
    totalTime_ = time;
    inverseTime_ = time > 0.0 ? 1.0 / time : 0.0;
    link(target);
}

void Tween::clear() {
    unlink();
    // Handles to the previous use stop matching, even when this slot is live again.
    ++generation_;
    state_ = State::Free;
    started_ = reverse_ = complete_ = false;
    slotCount_ = 0;
    repeatCount_ = 1;
    cycle_ = 0;
    progress_ = 0.0f;
    transition_ = &Transitions::linear;
    totalTime_ = inverseTime_ = currentTime_ = delay_ = repeatDelay_ = 0.0;
    // Empties the vector but keeps its memory for the next tween in this slot.
    if (moreSlots_) moreSlots_->clear();
    if (TweenCallbacks* c = callbacks_) {
        // Captured state may run destructors that call back into a juggler; the tween is free by now.
        callbacks_ = nullptr;
        owner_->releaseCallbacks(c);
    }
}

void Tween::onTargetGone() {
    // The tween stays in the juggler's active list as retired, and a later advance or purge
    // returns it to the pool.
    if (owner_) owner_->retire(*this);
}

bool Tween::fire(Callback TweenCallbacks::*which) {
    if (!callbacks_ || !(callbacks_->*which)) return true;
    // Run it from outside the tween, so a callback that sets a new callback of its own kind does not
    // destroy itself while it runs; put it back unless it did.
    Callback running = std::move(callbacks_->*which);
    const std::uint8_t edits = callbackEdits_;
    running();
    if (callbacks_ && edits == callbackEdits_) callbacks_->*which = std::move(running);
    // False tells advance() to stop at once. The tween's memory is still valid here, because the
    // juggler releases a retired tween only after advance() has returned.
    return state_ == State::Live;
}

void Tween::apply() {
    // At the end of a leg the ratio is exactly 1, whatever the rounding of the inverse.
    float ratio = currentTime_ >= totalTime_ ? 1.0f : static_cast<float>(currentTime_ * inverseTime_);
    // Odd legs run the curve backwards: a quarter of the way through, the ratio is 0.75. At their
    // end it is exactly 0, which lands on the start value.
    if (reverse_ && (cycle_ & 1)) ratio = 1.0f - ratio;
    const float eased = transition_(ratio);
    progress_ = eased;
    if (slotCount_ == 0) return;
    // Slots are made only with a target, and losing the target retires the tween, so a live tween
    // with slots has one.
    Tweenable& t = *target();
    const std::size_t inlineCount = slotCount_ < kInlineSlots ? slotCount_ : kInlineSlots;
    // Interpolating could round to just beside the end, and an integer field would then cut 2.9999
    // to 2.
    if (eased == 0.0f || eased == 1.0f) { // land exactly on the start or end value
        const bool atEnd = eased == 1.0f;
        for (std::size_t i = 0; i < inlineCount; ++i)
            slots_[i].property.set(t, atEnd ? slots_[i].end : slots_[i].start);
        if (moreSlots_)
            for (const Slot& s : *moreSlots_)
                s.property.set(t, atEnd ? s.end : s.start);
        return;
    }
    for (std::size_t i = 0; i < inlineCount; ++i) {
        const Slot& s = slots_[i];
        s.property.set(t, s.start + (s.end - s.start) * eased);
    }
    if (moreSlots_)
        for (const Slot& s : *moreSlots_)
            s.property.set(t, s.start + (s.end - s.start) * eased);
}

// One call may cross several legs. With a length of 1, a repeat delay of 0.5, two legs and dt = 2,
// the first leg ends with 1 second over, the clock goes to -0.5, and the next pass applies the
// second leg at 0.5.
void Tween::advance(double dt) {
    double t = currentTime_ + dt;
    for (;;) {
        if (t < 0.0) { // a delay or a repeat delay is still running
            currentTime_ = t;
            return;
        }
        if (!started_) {
            // Set before onStart runs, so a property added in that callback reads its start value
            // in to() at once.
            started_ = true;
            if (slotCount_) {
                Tweenable& target = *this->target();
                const std::size_t inlineCount = slotCount_ < kInlineSlots ? slotCount_ : kInlineSlots;
                // Read once for the whole tween, so later legs run between the same two values.
                for (std::size_t i = 0; i < inlineCount; ++i)
                    slots_[i].start = slots_[i].property.get(target);
                if (moreSlots_)
                    for (Slot& s : *moreSlots_)
                        s.start = s.property.get(target);
            }
            if (!fire(&TweenCallbacks::onStart)) return;
        }
        // A tween of no length ends its leg as soon as the clock reaches 0.
        const bool legEnds = t >= totalTime_;
        currentTime_ = legEnds ? totalTime_ : t;
        apply();
        if (!fire(&TweenCallbacks::onUpdate)) return;
        if (!legEnds) return;

        const double carry = t - totalTime_;
        // Read after onUpdate, so that callback can still end an endless tween with this leg by
        // setting the count to 1.
        if (repeatCount_ == 1) {
            complete_ = true;
            // Retired before onComplete, so the callback finds the tween inactive and unlinked
            // from its target.
            owner_->retire(*this);
            fire(&TweenCallbacks::onComplete);
            return;
        }
        // A count of 0 is never lowered, which keeps the tween endless.
        if (repeatCount_ > 1) --repeatCount_;
        ++cycle_;
        currentTime_ = -repeatDelay_;
        if (!fire(&TweenCallbacks::onRepeat)) return;
        // When a leg ends exactly on the frame, the end value stays until the next advance; going
        // on would apply the next leg at 0 straight away.
        if (carry <= 0.0) return;
        // An endless leg of no length would loop here for ever: one such leg per advance.
        if (totalTime_ <= 0.0 && repeatDelay_ <= 0.0) return;
        // The time left over pays for the repeat delay first, so legs do not drift with the frame
        // length.
        t = currentTime_ + carry;
    }
}

} // namespace pf
