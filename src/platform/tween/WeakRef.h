#pragma once
// A reference that reads as null once its target is destroyed or torn down (cancelTweens), so a stale
// reference can never reach a dead or reused object: the one weak handle of the code, for every
// reference that can outlive its target (an orbit's parent, a container, a shot's foe, a tween target
// kept by a caller). A pooled object (a bullet, a shot) is torn down before its slot is reused, so a
// reference to the old occupant reads as null, never as the new one.
//
// T derives from Tweenable (not virtually); the target is the link's own target pointer, so the handle
// is no larger than the link (a pointer to the link's vtable and three pointers) and reading it is one
// load and a compare.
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

    void set(T* target) { link(target); }
    void reset() { link(nullptr); }
    T* get() const { return static_cast<T*>(target()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return target() != nullptr; }
    // Reads as the plain pointer (compares with pointers and nullptr, passes where a T* is taken).
    operator T*() const { return get(); }
};

} // namespace pf
