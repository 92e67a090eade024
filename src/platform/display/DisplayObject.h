#pragma once
// Base of the GPU scene graph.
//
// Ownership. A container (`Sprite`) holds two kinds of children:
//  - owned: added as `addChild(std::unique_ptr<T>)`. The container deletes such a child when it is removed
//    (removeChild, removeChildAt, removeChildren, removeFromParent, dispose) or when the container itself is
//    destroyed. `releaseChild` / `releaseFromParent` hand an owned child back as a unique_ptr instead.
//  - borrowed: added as `addChild(T&)`. Entities kept in the level's tables and pooled bullets and shots
//    whose display node lives inside the pooled object. Removing a borrowed child only detaches it; a
//    destroyed container detaches its borrowed children and leaves them alive.
// Moving a child to another container keeps its kind (an owned child stays owned by its new parent).
// Whichever way an object goes (destroyed, disposed, removed), it leaves no pointer behind in its parent:
// the destructor detaches it. Removal is O(1): the slot becomes a hole that the container closes lazily,
// so pooled objects come and go from a big layer without heap traffic once its capacity is reserved.
//
// Coordinates: x grows right, y grows down, rotation in radians clockwise. `width`/`height` are the
// bounds in the parent's space; setting them rescales.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/ChildList.h"
#include "platform/display/Matrix.h"
#include "platform/display/Texture.h"
#include "platform/tween/Tweenable.h"

namespace pf {

class Sprite;
class Filter;
class BatchBuilder;
class ChildPainter;

// Auto takes the parent's mode.
enum class BlendMode : uint8_t { Auto, Normal, Add, Screen, Multiply };

enum class PointerEventType : uint8_t { Down, Up, Click, Over, Out, Move };

class DisplayObject;

struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    float stageX = 0, stageY = 0;
    DisplayObject* target = nullptr;        // deepest object under the pointer
    DisplayObject* currentTarget = nullptr; // object whose listener runs
    bool stopped = false;                   // set by a listener to stop bubbling
    void stopPropagation() { stopped = true; }
};

using PointerListener = std::function<void(PointerEvent&)>;

// Aligned so the hot fields of each object share cache lines (layers hold tens of thousands).
class alignas(64) DisplayObject : public Tweenable {
public:
    // How the renderer draws the object: without a virtual call for the common kinds.
    enum class Kind : uint8_t { Container, Image, Quad, Custom };

    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    ~DisplayObject() override;

    Kind kind() const { return kind_; }

    float x() const { return x_; }
    float y() const { return y_; }
    void setX(float v) { x_ = v; localDirty_ = true; }
    void setY(float v) { y_ = v; localDirty_ = true; }
    void setPosition(float x, float y) { x_ = x; y_ = y; localDirty_ = true; }
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }
    void setPivotX(float v) { pivotX_ = v; localDirty_ = true; }
    void setPivotY(float v) { pivotY_ = v; localDirty_ = true; }
    void setPivot(float x, float y) { pivotX_ = x; pivotY_ = y; localDirty_ = true; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScaleX(float v) { scaleX_ = v; localDirty_ = true; }
    void setScaleY(float v) { scaleY_ = v; localDirty_ = true; }
    void setScale(float v) { scaleX_ = scaleY_ = v; localDirty_ = true; }
    float rotation() const { return rotation_; }
    // Where the transform lies (its own cache line), for callers that fetch it ahead of a walk over many
    // objects.
    static constexpr std::size_t TRANSFORM_OFFSET = 128;
    const void* transformAddress() const { return &pivotX_; }
    // Radians; kept in (-pi, pi] like the usual display lists.
    void setRotation(float radians);
    // The same for a caller that already holds the cosine and sine of the angle (of any turn of it):
    // bullets turn with the angle they fly at, whose trig they keep anyway.
    void setRotation(float radians, float cosine, float sine);
    float alpha() const { return alpha_; }
    void setAlpha(float v) { alpha_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode m) { blendMode_ = m; }
    const std::string& name() const;
    void setName(std::string n) { extras().name = std::move(n); }

    // Filters hold only parameters and may be shared between objects.
    const std::shared_ptr<Filter>& filter() const;
    bool filtered() const { return filtered_; }
    void setFilter(std::shared_ptr<Filter> f);

    // Size of the bounds in the parent's space. Setting rescales (a text field resizes its box instead).
    float width() const;
    float height() const;
    virtual void setWidth(float w);
    virtual void setHeight(float h);

    Sprite* parent() const { return parent_; }
    // The top-most ancestor (the stage's root or overlay once attached).
    DisplayObject& root();
    // Removes from the parent: an owned object is deleted, a borrowed one detached. `dispose` also
    // disposes a borrowed object.
    void removeFromParent(bool dispose = false);
    // Detaches from the parent; returns the object when the parent owned it.
    std::unique_ptr<DisplayObject> releaseFromParent();
    bool ownedByParent() const { return owned_; }

    // Transform from local space to the parent's.
    const Matrix& transformationMatrix() const {
        if (localDirty_) updateLocal();
        return local_;
    }
    // The same matrix worked out from the transform without caching it: for a draw that must not touch
    // (or dirty) the object's first line.
    Matrix computeTransformationMatrix() const {
        float a = scaleX_, b = 0, c = 0, d = scaleY_;
        if (rotation_ != 0) {
            a = scaleX_ * cos_;
            b = scaleX_ * sin_;
            c = -scaleY_ * sin_;
            d = scaleY_ * cos_;
        }
        return Matrix{a, b, c, d, x_ - (pivotX_ * a + pivotY_ * c), y_ - (pivotX_ * b + pivotY_ * d)};
    }
    // Transform from local space to `targetSpace`'s (null: the top-most ancestor's, i.e. stage space).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    Rect getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Bounds of the content under `m` (m maps local space to the wanted space).
    virtual Rect boundsIn(const Matrix& m) const;
    // Deepest touchable, visible object under a point in local coordinates, or null.
    virtual DisplayObject* hitTest(Point local);

    // Pointer listeners; events bubble from the target up its ancestors.
    void addEventListener(PointerEventType type, PointerListener listener);
    void removeEventListeners(PointerEventType type);
    void removeEventListeners();
    bool hasEventListener(PointerEventType type) const;
    void dispatchPointerEvent(PointerEvent& e);

    // Tears the object down: cuts tweens and listeners, drops the filter, and (containers) deletes owned
    // children and detaches borrowed ones. The object stays where it is; removeFromParent(true) does both.
    virtual void dispose();

    std::optional<TweenProperty> findTweenProperty(std::string_view name) override;

    // Custom kinds (text, ...) push their quads here; world is local-to-target, alpha already multiplied.
    virtual void emitQuads(BatchBuilder&, const Matrix& /*world*/, float /*alpha*/, BlendMode) const {}

protected:
    explicit DisplayObject(Kind kind) : kind_(kind) {}
    // Local content rectangle for images and quads (and custom kinds with a box).
    virtual Rect localRect() const { return Rect{}; }

private:
    friend class Sprite;
    friend class BatchBuilder;
    void updateLocal() const;
    void dispatchHere(PointerEvent& e);
    struct Listener {
        PointerEventType type;
        PointerListener fn;
    };
    // Rarely set things live apart so the drawn fields stay in few cache lines.
    struct Extras {
        std::shared_ptr<Filter> filter;
        std::string name;
        std::vector<Listener> listeners;
        const ChildPainter* childPainter = nullptr; // containers only; not owned
    };
    Extras& extras();

    // First cache line: the cached matrix and the tree links.
    mutable Matrix local_;
    Kind kind_;
    bool touchable_ = true;
    bool owned_ = false;
    uint32_t indexInParent_ = 0;
    Sprite* parent_ = nullptr;
    // Second line: a container's children (none in other kinds), kept here, ahead of the transform, so
    // that the transform lies at the end of the object next to the fields an entity moves with it every
    // frame: a bullet's update then reads two cache lines of its display object and entity, not three,
    // and rebuilding its matrix at draw time finds them there.
    std::unique_ptr<Extras> extras_;
    mutable ChildList children_; // null entries are holes
    mutable size_t holes_ = 0;
    bool watchRemovals_ = false;
    // Third line: the transform, and with it what a draw tests before it (visibility, alpha, blending,
    // filter), so that drawing a pooled bullet reads this one line of it.
    alignas(64) float pivotX_ = 0;
    float pivotY_ = 0, scaleX_ = 1, scaleY_ = 1;
    float x_ = 0, y_ = 0, rotation_ = 0;
    float cos_ = 1, sin_ = 0; // of rotation_, kept so moving a rotated object needs no trig
    float alpha_ = 1;
    mutable bool localDirty_ = false;
    bool visible_ = true;
    BlendMode blendMode_ = BlendMode::Auto;
    bool filtered_ = false;
};

} // namespace pf
