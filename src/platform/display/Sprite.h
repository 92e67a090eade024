#pragma once
// The display container. Ownership of children: see DisplayObject.h.
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace pf {

class Sprite : public DisplayObject {
public:
    Sprite() : DisplayObject(Kind::Container) {}
    ~Sprite() override;

    // Owned child; returns it for further set-up.
    template <class T> T& addChild(std::unique_ptr<T> child) {
        static_assert(std::is_base_of_v<DisplayObject, T>);
        T& ref = *child;
        insert(child.release(), numChildren(), true);
        return ref;
    }
    template <class T> T& addChildAt(std::unique_ptr<T> child, int index) {
        static_assert(std::is_base_of_v<DisplayObject, T>);
        T& ref = *child;
        insert(child.release(), index, true);
        return ref;
    }
    // Borrowed child (or a move of a child from elsewhere, which keeps its ownership).
    template <class T> T& addChild(T& child) {
        insert(&child, numChildren(), false);
        return child;
    }
    template <class T> T& addChildAt(T& child, int index) {
        insert(&child, index, false);
        return child;
    }

    int numChildren() const { return int(children_.size() - holes_); }
    // Negative indices count from the end. Null when out of range.
    DisplayObject* getChildAt(int index) const;
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, int index);
    void swapChildren(DisplayObject& a, DisplayObject& b);
    void swapChildrenAt(int a, int b);
    DisplayObject* getChildByName(std::string_view name) const;
    // True for the container itself and any descendant.
    bool contains(const DisplayObject* object) const;

    // An owned child is deleted; `dispose` also disposes a borrowed one. Returns false when not a child.
    bool removeChild(DisplayObject& child, bool dispose = false);
    void removeChildAt(int index, bool dispose = false);
    // Removes children begin..end inclusive (end -1: to the last).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);
    // Detaches a child; returns it when it was owned.
    std::unique_ptr<DisplayObject> releaseChild(DisplayObject& child);

    // Stable sort of the children.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    // Room for n children without reallocating (layers of pooled objects).
    void reserveChildren(size_t n) { children_.reserve(n); }
    size_t childCapacity() const { return children_.capacity(); }

    // The child slots in display order, holes as null (the renderer's painters walk them by index).
    std::span<DisplayObject* const> childSlots() const { return {children_.begin(), children_.size()}; }
    // Has the renderer draw the children through `painter` (null: the ordinary walk again). The painter
    // is not owned and must outlive the container or be cleared first.
    void setChildPainter(const ChildPainter* painter);
    const ChildPainter* childPainter() const;

    // Visits the children in display order (holes skipped). Cheap; for the renderer and hit tests.
    template <class F> void forEachChild(F&& f) const {
        for (DisplayObject* c : children_)
            if (c) f(*c);
    }

    Rect boundsIn(const Matrix& m) const override;
    DisplayObject* hitTest(Point local) override;
    void dispose() override;

protected:
    // Subclasses that keep pointers to their children hear about each child that leaves (removed,
    // released, moved or destroyed) once they switch this on.
    void watchChildRemovals() { watchRemovals_ = true; }
    virtual void childRemoved(DisplayObject& /*child*/) {}

private:
    friend class DisplayObject;
    friend class BatchBuilder;
    void insert(DisplayObject* child, int index, bool owned);
    // Takes the child out without deleting it.
    void unlink(DisplayObject& child);
    void compact() const;
    void renumberFrom(size_t i) const;

};

} // namespace pf
