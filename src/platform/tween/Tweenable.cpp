#include "platform/tween/Tweenable.h"

namespace pf {

void TargetLink::link(Tweenable* target) {
    unlink();
    if (!target) return;
    target_ = target;
    next_ = target->links_;
    if (next_) next_->prev_ = this;
    target->links_ = this;
}

void TargetLink::unlink() {
    if (!target_) return;
    if (prev_) prev_->next_ = next_;
    else target_->links_ = next_;
    if (next_) next_->prev_ = prev_;
    target_ = nullptr;
    prev_ = next_ = nullptr;
}

void Tweenable::cancelTweens() {
    // A callback may link new things to this object; keep cutting until none are left.
    while (links_) {
        TargetLink* link = links_;
        link->unlink();
        link->onTargetGone();
    }
}

std::optional<TweenProperty> Tweenable::findTweenProperty(std::string_view) { return std::nullopt; }

} // namespace pf
