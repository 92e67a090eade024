/*
 * Forwards a time step to the entries present when the step begins, in the order they were added,
 * and sums the steps into elapsed_. During the pass entries are only nulled, never erased, so the
 * index loop stays valid; compact() drops the nulled ones afterwards. Outside a pass remove()
 * compacts at once.
 */
#include "platform/armature/AnimationClock.h"

#include <algorithm>
#include <cmath>

namespace pf {

AnimationClock::~AnimationClock() = default;

void AnimationClock::add(Animatable& object, Tweenable& lifetime) {
    if (contains(object)) return;
    auto e = std::make_unique<Entry>();
    e->object = &object;
    e->link(&lifetime);
    entries_.push_back(std::move(e));
}

void AnimationClock::remove(const Animatable& object) {
    for (auto& e : entries_)
        if (e->object == &object) {
            e->object = nullptr;
            e->unlink();
        }
    if (!advancing_) compact();
}

bool AnimationClock::contains(const Animatable& object) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->object == &object; });
}

size_t AnimationClock::size() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->object; }));
}

void AnimationClock::advanceTime(double seconds) {
    // A nested call from an object being advanced is ignored. Writing the test as !(seconds >= 0)
    // turns away NaN as well as negative steps.
    if (advancing_ || !(seconds >= 0) || !std::isfinite(seconds)) return;
    elapsed_ += seconds;
    advancing_ = true;
    const size_t n = entries_.size(); // entries added now wait for the next advance
    for (size_t i = 0; i < n; ++i)
        if (Animatable* o = entries_[i]->object) o->advanceTime(seconds);
    advancing_ = false;
    compact();
}

void AnimationClock::compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->object == nullptr; });
}

} // namespace pf
