/*
 * Keeps a display list in which a removed child first leaves a null slot, so removal need not
 * shift the rest. holes_ counts those slots and each child's indexInParent_ names its slot, not
 * its position among the live children. Methods that work with positions therefore call compact()
 * first, while walks over the slots skip nulls. insert() and unlink() are the pair through which
 * children come and go, and they keep parent, ownership flag, slot and hole count in agreement.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <limits>

namespace pf {

Sprite::~Sprite() {
    // A child's destructor may detach siblings: read the size afresh each turn.
    for (size_t i = 0; i < children_.size(); ++i) {
        DisplayObject* c = children_[i];
        if (!c) continue;
        // The links and the ownership flag are cleared before the delete, so the child is already
        // detached when its destructor runs.
        children_[i] = nullptr;
        c->parent_ = nullptr;
        if (c->owned_) {
            c->owned_ = false;
            delete c;
        }
    }
    children_.clear();
    holes_ = 0;
}

void Sprite::renumberFrom(size_t i) const {
    for (; i < children_.size(); ++i)
        if (children_[i]) children_[i]->indexInParent_ = uint32_t(i);
}

// Slides the live children down in order and rewrites their slots: A, null, B becomes A, B, and
// B's slot goes from 2 to 1. Const because lookups such as getChildAt() call it, and the visible
// order does not change.
void Sprite::compact() const {
    if (holes_ == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < children_.size(); ++r) {
        if (!children_[r]) continue;
        children_[w] = children_[r];
        children_[w]->indexInParent_ = uint32_t(w);
        ++w;
    }
    children_.resize(w); // shrinking keeps the capacity
    holes_ = 0;
}

void Sprite::insert(DisplayObject* child, int index, bool owned) {
    // Refuses null, the container itself and any container that holds this one, since a cycle
    // would make the parent walks endless.
    if (!child || child == this ||
        (child->kind_ == Kind::Container && static_cast<Sprite*>(child)->contains(this)))
        return;
    if (child->parent_) {
        // Read before unlink(), which clears the flag; an owned child stays owned when it moves.
        owned = owned || child->owned_;
        child->parent_->unlink(*child);
    }
    // Counted after the unlink: moving a child to index 3 within its own list of three leaves two
    // others, so the index is clamped to 2 and the child is appended.
    int n = numChildren();
    index = std::clamp(index, 0, n);
    child->parent_ = this;
    child->owned_ = owned;
    // Full but holed: close the holes instead of growing, so a layer whose pooled objects come and go
    // stays within the room reserved for it.
    if (children_.size() == children_.capacity() && holes_ > 0) compact();
    // Appending needs no compaction; the new slot is the raw list size, which may exceed the
    // number of live children.
    if (index == n) {
        child->indexInParent_ = uint32_t(children_.size());
        children_.push_back(child);
        return;
    }
    // From here index must be a slot number, and it is one only when there are no holes.
    compact();
    children_.insert(size_t(index), child);
    renumberFrom(size_t(index));
}

void Sprite::unlink(DisplayObject& child) {
    children_[child.indexInParent_] = nullptr;
    ++holes_;
    child.parent_ = nullptr;
    child.owned_ = false;
    // Trailing holes are dropped at once, so removing from the end shrinks the list directly.
    while (!children_.empty() && !children_.back()) {
        children_.pop_back();
        --holes_;
    }
    // Close holes once they make up half of a big list: amortised O(1) per removal.
    if (holes_ > 64 && holes_ * 2 > children_.size()) compact();
    // Runs last, when the child has no parent and the list is consistent again.
    if (watchRemovals_) childRemoved(child);
}

DisplayObject* Sprite::getChildAt(int index) const {
    compact();
    int n = int(children_.size());
    // With three children, -1 becomes 2; -4 becomes -1 and gives null.
    if (index < 0) index += n;
    if (index < 0 || index >= n) return nullptr;
    return children_[size_t(index)];
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    if (child.parent_ != this) return -1;
    compact();
    return int(child.indexInParent_);
}

void Sprite::setChildIndex(DisplayObject& child, int index) {
    if (child.parent_ != this) return;
    compact();
    int n = int(children_.size());
    index = std::clamp(index, 0, n - 1);
    int old = int(child.indexInParent_);
    if (old == index) return;
    children_.erase(size_t(old));
    children_.insert(size_t(index), &child);
    // Slots below the smaller of the two positions did not move, so a move from 3 to 1 renumbers
    // from 1.
    renumberFrom(size_t(std::min(old, index)));
}

void Sprite::swapChildren(DisplayObject& a, DisplayObject& b) {
    if (a.parent_ != this || b.parent_ != this) return;
    // Works on raw slots, so holes do not matter; the stored slot numbers must be swapped along
    // with the pointers.
    std::swap(children_[a.indexInParent_], children_[b.indexInParent_]);
    std::swap(a.indexInParent_, b.indexInParent_);
}

void Sprite::swapChildrenAt(int ia, int ib) {
    DisplayObject* a = getChildAt(ia);
    DisplayObject* b = getChildAt(ib);
    if (a && b) swapChildren(*a, *b);
}

// Looks at direct children only; among equal names the first in display order wins.
DisplayObject* Sprite::getChildByName(std::string_view name) const {
    for (DisplayObject* c : children_)
        if (c && c->name() == name) return c;
    return nullptr;
}

bool Sprite::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

bool Sprite::removeChild(DisplayObject& child, bool dispose) {
    if (child.parent_ != this) return false;
    // unlink() clears the flag, so ownership has to be read first.
    bool owned = child.owned_;
    unlink(child);
    if (owned)
        delete &child;
    else if (dispose)
        child.dispose();
    return true;
}

void Sprite::removeChildAt(int index, bool dispose) {
    if (DisplayObject* c = getChildAt(index)) removeChild(*c, dispose);
}

void Sprite::removeChildren(int begin, int end, bool dispose) {
    compact();
    int n = int(children_.size());
    if (end < 0 || end >= n) end = n - 1;
    begin = std::max(begin, 0);
    // Back to front, so the indices of those still to go stay put.
    for (int i = end; i >= begin; --i) {
        // Removing one child may shrink the list by more than one slot, for instance when its
        // destructor detaches siblings.
        if (i >= int(children_.size())) continue;
        if (DisplayObject* c = children_[size_t(i)]) removeChild(*c, dispose);
    }
}

std::unique_ptr<DisplayObject> Sprite::releaseChild(DisplayObject& child) {
    if (child.parent_ != this) return nullptr;
    bool owned = child.owned_;
    unlink(child);
    // A borrowed child is detached too, but the result is null, just as it is for an object that
    // is not a child.
    return owned ? std::unique_ptr<DisplayObject>(&child) : nullptr;
}

void Sprite::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    // The comparison dereferences each slot, so no null may be left.
    compact();
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const DisplayObject* a, const DisplayObject* b) { return less(*a, *b); });
    renumberFrom(0);
}

Rect Sprite::boundsIn(const Matrix& m) const {
    // The box starts inside out, so the first child sets all four edges.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    bool any = false;
    for (DisplayObject* c : children_) {
        if (!c) continue;
        Rect r = c->boundsIn(m * c->transformationMatrix());
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.width);
        y1 = std::max(y1, r.y + r.height);
        any = true;
    }
    if (!any) {
        // Without children the result is a zero-sized rectangle where the container's origin
        // lands.
        Point p = m.apply(0, 0);
        return Rect{p.x, p.y, 0, 0};
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // Last child first, because later children are drawn on top; each one gets the point in its
    // own coordinates.
    for (size_t i = children_.size(); i-- > 0;) {
        DisplayObject* c = children_[i];
        if (!c) continue;
        if (DisplayObject* hit = c->hitTest(c->transformationMatrix().inverted().apply(local))) return hit;
    }
    return nullptr;
}

void Sprite::dispose() {
    DisplayObject::dispose();
    // With the default arguments, owned children are deleted and borrowed ones are only detached.
    removeChildren();
}

} // namespace pf

namespace pf {

void Sprite::setChildPainter(const ChildPainter* painter) {
    // Clearing a painter when there are no extras has nothing to store, so extras() is not called.
    if (!painter && !extras_) return;
    extras().childPainter = painter;
}

const ChildPainter* Sprite::childPainter() const {
    return extras_ ? extras_->childPainter : nullptr;
}

} // namespace pf
