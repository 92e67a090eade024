#pragma once
// A reference that reads as null once its target is destroyed or torn down (cancelTweens), so a stale
// reference can never reach a dead or reused object.
#include "platform/tween/Tweenable.h"

namespace pf {

template <class T>
class WeakRef : private TargetLink {
public:
    WeakRef() = default;
    WeakRef(T* target) { set(target); }
    WeakRef(const WeakRef& other) : TargetLink() { set(other.get()); }
    WeakRef& operator=(const WeakRef& other) {
        if (this != &other) set(other.get());
        return *this;
    }
    WeakRef& operator=(T* target) {
        set(target);
        return *this;
    }

    void set(T* target) {
        link(target);
        ptr_ = target;
    }
    void reset() { set(nullptr); }
    T* get() const { return target() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* ptr_ = nullptr; // the derived pointer; valid only while the link holds
};

} // namespace pf
