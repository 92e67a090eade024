/*
 * Keeps child pointers in order in one array, moving it from the inline slots to the heap when it
 * must grow.
 */
#include "platform/display/ChildList.h"

#include <algorithm>

namespace pf {

void ChildList::reserve(std::size_t n) {
    if (n <= cap_) return;
    auto fresh = std::make_unique<DisplayObject*[]>(n);
    std::copy(data_, data_ + size_, fresh.get());
    // The old block may be the copy's source, so it is freed only now.
    heap_ = std::move(fresh);
    data_ = heap_.get();
    cap_ = std::uint32_t(n);
}

void ChildList::insert(std::size_t at, DisplayObject* o) {
    if (size_ == cap_) reserve(cap_ * 2);
    std::copy_backward(data_ + at, data_ + size_, data_ + size_ + 1);
    data_[at] = o;
    ++size_;
}

void ChildList::erase(std::size_t at) {
    std::copy(data_ + at + 1, data_ + size_, data_ + at);
    --size_;
}

} // namespace pf
