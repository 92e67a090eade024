#pragma once
// A tween moves numeric properties of one target from their values when it starts (after its delay) to
// the given end values over a time, along an easing curve; it can repeat, reverse every other leg, wait
// between legs and call back at start, on every update, at each repetition and at its end. Tweens live in
// the pool of the Juggler that made them and are reused: keep a TweenHandle, never a Tween& or Tween*,
// beyond the statement that configures it.
//
// Each tween is a TargetLink: when its target is destroyed or torn down (cancelTweens), the tween is
// dropped at once and none of its callbacks runs again.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tween/Callback.h"
#include "platform/tween/Transitions.h"
#include "platform/tween/Tweenable.h"

namespace pf {

class Juggler;
class Tween;

// The callbacks of one tween, kept apart from it (most bullet tweens have none) in a pool of the juggler.
struct TweenCallbacks {
    Callback onStart, onUpdate, onRepeat, onComplete;
    TweenCallbacks* nextFree = nullptr;
};

// A property of a game object's own field, without a name: tweenField<&Bullet::speed>(). Integer fields
// cut the fraction when written.
template <auto Member> TweenProperty tweenField();

// A property through captureless getter and setter lambdas on the target's own class:
// tweenAccessor<Shot>([](Shot& s) { return s.tempNum; }, [](Shot& s, float v) { s.tempNum = int(v); }).
template <class Obj, class Get, class Set>
requires std::is_empty_v<Get> && std::is_empty_v<Set> && std::default_initializable<Get> &&
    std::default_initializable<Set> && std::is_base_of_v<Tweenable, Obj>
        TweenProperty tweenAccessor(Get, Set);

// The options of a tween gathered in one value, so helpers can inspect and change them (clamp a target x)
// before the tween is made: juggler.tween(target, seconds, std::move(props)).
class TweenProps {
public:
    struct Value {
        std::string_view name; // resolved through the target; names are string literals
        float value = 0.0f;
        TweenProperty property{}; // used instead of the name when set
    };
    static constexpr std::size_t kMaxValues = 8;

    TweenProps() = default;
    TweenProps(std::initializer_list<std::pair<std::string_view, float>> values);

    // Adds a target value, or replaces the one of the same name. Throws std::length_error past kMaxValues.
    TweenProps& set(std::string_view name, float value);
    TweenProps& set(TweenProperty property, float value);
    // The target value of that name, changeable in place; nullptr when absent.
    float* find(std::string_view name);
    std::span<const Value> values() const { return {values_.data(), count_}; }

    std::string_view transition = Transitions::LINEAR;
    double delay = 0.0;
    int repeatCount = 1; // 0: forever
    double repeatDelay = 0.0;
    bool reverse = false;
    Callback onStart, onUpdate, onRepeat, onComplete;

private:
    Value& add();
    std::array<Value, kMaxValues> values_{};
    std::size_t count_ = 0;
};

// A reference to a tween that knows when the tween is gone (finished, removed, its target destroyed) and
// when its pool slot was reused. Valid as long as the juggler that made it exists.
class TweenHandle {
public:
    TweenHandle() = default;
    // The tween while it still runs, else nullptr.
    Tween* get() const;
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }

private:
    friend class Tween;
    TweenHandle(Tween* tween, std::uint32_t generation) : tween_(tween), generation_(generation) {}
    Tween* tween_ = nullptr;
    std::uint32_t generation_ = 0;
};

class Tween final : public TargetLink {
public:
    Tween() = default;

    // Target values. Names are resolved once, here, through the target's findTweenProperty; an unknown
    // name throws std::invalid_argument. Setting the same property again replaces its end value.
    Tween& to(std::string_view property, float end);
    Tween& to(TweenProperty property, float end);
    // Easing curve by name (throws std::invalid_argument for an unknown one) or directly.
    Tween& transition(std::string_view name);
    Tween& transition(TransitionFn fn);
    // Seconds before the first leg; start values are read when it is over.
    Tween& delay(double seconds);
    // Legs to run: 1 once, 2 there and (with reverse) back, 0 forever.
    Tween& repeatCount(int count);
    // Seconds of rest between legs.
    Tween& repeatDelay(double seconds);
    // Every other leg runs backwards.
    Tween& reverse(bool on);
    Tween& onStart(Callback cb);
    Tween& onUpdate(Callback cb);
    Tween& onRepeat(Callback cb);
    Tween& onComplete(Callback cb);

    // Time within the current leg: negative while a delay or repeat delay runs, up to totalTime.
    double currentTime() const { return currentTime_; }
    double totalTime() const { return totalTime_; }
    double delay() const { return delay_; }
    int repeatCount() const { return repeatCount_; }
    double repeatDelay() const { return repeatDelay_; }
    bool reverse() const { return reverse_; }
    // The eased value last applied (0 to 1, mirrored on reversed legs); 0 before the start.
    float progress() const { return progress_; }
    bool isComplete() const { return complete_; }
    // Still in its juggler: not finished, removed or cut off from its target.
    bool isActive() const { return state_ == State::Live; }
    TweenHandle handle() { return {this, generation_}; }

protected:
    void onTargetGone() override;

private:
    friend class Juggler;
    friend class TweenHandle;
    enum class State : std::uint8_t { Free, Live, Retired };
    struct Slot {
        TweenProperty property;
        float start = 0.0f;
        float end = 0.0f;
    };
    static constexpr std::size_t kInlineSlots = 3;

    void begin(Juggler& owner, Tweenable* target, double time);
    void clear();
    void advance(double dt);
    void apply();
    bool fire(Callback TweenCallbacks::*which);
    Callback& callback(Callback TweenCallbacks::*which);
    Slot* findSlot(TweenProperty property);

    // Hot fields first: advancing touches only these unless a callback is set.
    Juggler* owner_ = nullptr;
    std::uint32_t generation_ = 1;
    State state_ = State::Free;
    bool started_ = false;
    bool reverse_ = false;
    bool complete_ = false;
    std::uint8_t slotCount_ = 0;
    std::uint8_t callbackEdits_ = 0;
    int repeatCount_ = 1;
    int cycle_ = 0;
    float progress_ = 0.0f;
    TransitionFn transition_ = &Transitions::linear;
    double totalTime_ = 0.0;
    double inverseTime_ = 0.0; // 1 / totalTime_, 0 for a tween of no length
    double currentTime_ = 0.0;
    double delay_ = 0.0;
    double repeatDelay_ = 0.0;
    TweenCallbacks* callbacks_ = nullptr;
    std::array<Slot, kInlineSlots> slots_{};
    std::unique_ptr<std::vector<Slot>> moreSlots_; // past the inline slots, which few tweens need
};

inline Tween* TweenHandle::get() const {
    if (tween_ && tween_->generation_ == generation_ && tween_->state_ == Tween::State::Live) return tween_;
    return nullptr;
}

namespace detail {
template <class T> struct MemberTraits;
template <class C, class V> struct MemberTraits<V C::*> {
    using Class = C;
    using Value = V;
};
} // namespace detail

template <auto Member> TweenProperty tweenField() {
    using Traits = detail::MemberTraits<decltype(Member)>;
    using Class = typename Traits::Class;
    using Value = typename Traits::Value;
    static_assert(std::is_base_of_v<Tweenable, Class>, "the field must belong to a Tweenable");
    static_assert(std::is_arithmetic_v<Value>, "only numeric fields can be tweened");
    return {[](Tweenable& o) -> float { return static_cast<float>(static_cast<Class&>(o).*Member); },
            [](Tweenable& o, float v) { static_cast<Class&>(o).*Member = static_cast<Value>(v); }};
}

template <class Obj, class Get, class Set>
requires std::is_empty_v<Get> && std::is_empty_v<Set> && std::default_initializable<Get> &&
    std::default_initializable<Set> && std::is_base_of_v<Tweenable, Obj>
        TweenProperty tweenAccessor(Get, Set) {
    return {[](Tweenable& o) -> float { return static_cast<float>(Get{}(static_cast<Obj&>(o))); },
            [](Tweenable& o, float v) { Set{}(static_cast<Obj&>(o), v); }};
}

} // namespace pf
