#pragma once
// Anything a tween or a delayed call can act on. The target keeps an intrusive list of everything that
// refers to it; when the target is destroyed or torn down (cancelTweens), every such link is cut and
// told so, so a tween or call can never reach a dead target. No allocation: links live in the tweens.
#include <optional>
#include <string_view>

namespace pf {

class Tweenable;

// Access to one numeric property of a target, resolved once when a tween is made.
struct TweenProperty {
    float (*get)(Tweenable&) = nullptr;
    void (*set)(Tweenable&, float) = nullptr;
};

// Base of every object that refers to a target (tweens, delayed calls, event listeners).
class TargetLink {
public:
    TargetLink() = default;
    TargetLink(const TargetLink&) = delete;
    TargetLink& operator=(const TargetLink&) = delete;
    virtual ~TargetLink() { unlink(); }

    // Binds this link to a target (cutting any earlier binding). nullptr just unlinks.
    void link(Tweenable* target);
    void unlink();
    Tweenable* target() const { return target_; }
    // The next link to the same target (for walking a target's links; see Tweenable::firstTweenLink).
    TargetLink* nextLinkOfTarget() const { return next_; }

protected:
    // Called once when the target goes away; target() is already null.
    virtual void onTargetGone() {}

private:
    friend class Tweenable;
    Tweenable* target_ = nullptr;
    TargetLink* prev_ = nullptr;
    TargetLink* next_ = nullptr;
};

class Tweenable {
public:
    Tweenable() = default;
    // A copy is a new object: it has no tweens of its own.
    Tweenable(const Tweenable&) {}
    Tweenable& operator=(const Tweenable&) { return *this; }
    virtual ~Tweenable() { cancelTweens(); }

    // Cuts every link to this object (tweens, delayed calls), each told through onTargetGone.
    void cancelTweens();
    bool hasTweenLinks() const { return links_ != nullptr; }
    // First of the links to this object, most recent first; walk on with TargetLink::nextLinkOfTarget.
    TargetLink* firstTweenLink() const { return links_; }

    // Resolves a property by name ("x", "alpha", ...). Subclasses extend it and fall back to the base.
    virtual std::optional<TweenProperty> findTweenProperty(std::string_view name);

private:
    friend class TargetLink;
    TargetLink* links_ = nullptr;
};

} // namespace pf
