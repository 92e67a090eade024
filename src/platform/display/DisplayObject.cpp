/*
 * Keeps the state shared by the objects of the scene tree: a local transform cached as a matrix,
 * rarely used extras allocated on demand, and pointer listeners. Transform setters only mark the
 * matrix dirty; the next transformationMatrix() call rebuilds it through updateLocal. Bounds,
 * sizes and coordinate conversions build on that matrix, multiplied up the parent chain when the
 * target is not the direct parent. Pointer events climb the same chain from the target, behind
 * guards because a listener may destroy objects on the way. Detaching is handed to the parent
 * Sprite, which knows whether it owns the child.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/display/Filter.h"
#include "platform/display/Sprite.h"
#include "platform/system/Trig.h"

namespace pf {

DisplayObject::~DisplayObject() {
    // Cut tweens while the object is still whole, then leave the parent.
    cancelTweens();
    if (parent_) parent_->unlink(*this);
}

namespace {

constexpr float pi = 3.14159265358979f;

// Brings an angle into (-pi, pi] in two steps: the remainder of a whole turn, then at most one
// turn added or taken off. For r = 4, k is 0 and m stays 4, which is above pi, so the result is
// about -2.283.
[[gnu::noinline]] float wrappedRotation(float r) {
    // fmod(r, 2 pi) without the library's exact long division: in double, r - k * 2pi is exact for the
    // turns a display object goes through, and k (the quotient cut toward zero, as fmod does) is put right
    // when the division rounded it over a whole turn. Far out, the library.
    constexpr double turn = double(2 * pi);
    const double d = r;
    // The bound also keeps the cast to long long in range; NaN fails the comparison and goes to
    // fmod, which returns NaN.
    if (std::fabs(d) < 1e6) {
        const double k = double(static_cast<long long>(d / turn));
        double m = d - k * turn;
        if (d > 0 && m < 0) m += turn;
        if (d > 0 && m >= turn) m -= turn;
        if (d < 0 && m > 0) m -= turn;
        if (d < 0 && m <= -turn) m += turn;
        r = float(m);
    } else {
        r = std::fmod(r, 2 * pi);
    }
    // The remainder lies strictly within one turn of zero, so a single correction is enough.
    // Exactly -pi becomes pi, which keeps one value for a half turn.
    if (r > pi)
        r -= 2 * pi;
    else if (r <= -pi)
        r += 2 * pi;
    return r;
}

// Most rotations set are in range already: only the others take the wrap.
inline float normalizedRotation(float r) {
    return r > pi || r <= -pi ? wrappedRotation(r) : r;
}

} // namespace

void DisplayObject::setRotation(float r) {
    r = normalizedRotation(r);
    if (r == rotation_) return;
    rotation_ = r;
    const auto sc = trig::sinCosF(r);
    cos_ = sc.cos;
    sin_ = sc.sin;
    localDirty_ = true;
}

// The pair is stored as given, without a check against the angle. Wrapping needs no change to it,
// since whole turns leave cosine and sine the same. When the wrapped angle equals the current one,
// the old pair stays.
void DisplayObject::setRotation(float r, float cosine, float sine) {
    r = normalizedRotation(r);
    if (r == rotation_) return;
    rotation_ = r;
    cos_ = cosine;
    sin_ = sine;
    localDirty_ = true;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// Const because drawing and measuring trigger it; the cache fields are mutable. The asserts sit in
// a member so they can name private fields, and they stop the build if a new field pushes the
// transform off its offset or filtered_ out of the same 64 bytes.
void DisplayObject::updateLocal() const {
    static_assert(offsetof(DisplayObject, pivotX_) == TRANSFORM_OFFSET);
    static_assert(offsetof(DisplayObject, filtered_) < TRANSFORM_OFFSET + 64);
    local_ = computeTransformationMatrix();
    localDirty_ = false;
}
#pragma GCC diagnostic pop

float DisplayObject::width() const {
    return getBounds(parent_).width;
}
float DisplayObject::height() const {
    return getBounds(parent_).height;
}

// Finds the width at scale one, then the scale that gives w. Unrotated, with scaleX 2 and width
// 100, that is 50, so asking for 25 sets scaleX to 0.5.
void DisplayObject::setWidth(float w) {
    float actual;
    // A zero or NaN scale can't be divided out, so the object is measured at scale one instead.
    // Content with no width then keeps that scale, as the test below avoids dividing by zero.
    if (scaleX_ == 0 || std::isnan(scaleX_)) {
        setScaleX(1);
        actual = width();
    } else {
        actual = std::fabs(width() / scaleX_);
    }
    if (actual != 0) setScaleX(w / actual);
}

void DisplayObject::setHeight(float h) {
    float actual;
    if (scaleY_ == 0 || std::isnan(scaleY_)) {
        setScaleY(1);
        actual = height();
    } else {
        actual = std::fabs(height() / scaleY_);
    }
    if (actual != 0) setScaleY(h / actual);
}

DisplayObject::Extras& DisplayObject::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

// Reading a name must not allocate extras, so unnamed objects share one static empty string that
// can be returned by reference.
const std::string& DisplayObject::name() const {
    static const std::string none;
    return extras_ ? extras_->name : none;
}

const std::shared_ptr<Filter>& DisplayObject::filter() const {
    static const std::shared_ptr<Filter> none;
    return extras_ ? extras_->filter : none;
}

void DisplayObject::setFilter(std::shared_ptr<Filter> f) {
    // Clearing a filter where no extras exist would only allocate them; filtered_ is already false
    // then, as it is set only together with extras.
    if (!f && !extras_) return;
    filtered_ = f != nullptr;
    extras().filter = std::move(f);
}

DisplayObject& DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

void DisplayObject::removeFromParent(bool dispose) {
    // An owned object is deleted inside removeChild, so nothing may touch this object after the
    // call.
    if (parent_)
        parent_->removeChild(*this, dispose);
    else if (dispose)
        this->dispose();
}

std::unique_ptr<DisplayObject> DisplayObject::releaseFromParent() {
    if (!parent_) return nullptr;
    return parent_->releaseChild(*this);
}

namespace {
Matrix worldOf(const DisplayObject* o) {
    Matrix m = o->transformationMatrix();
    // Each ancestor multiplies from the left, so a point goes through the object's own matrix
    // first and the root's last.
    for (const DisplayObject* p = o->parent(); p; p = p->parent())
        m = p->transformationMatrix() * m;
    return m;
}
} // namespace

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* target) const {
    if (target == this) return Matrix{};
    // The direct parent needs just the cached local matrix, with no walk and no inversion; width()
    // and height() of an attached object come this way.
    if (target == parent_ && target) return transformationMatrix();
    Matrix mine = worldOf(this);
    if (!target) return mine;
    // Up to the root, then down into the target. Both objects must hang under the same root for
    // the result to mean anything.
    return worldOf(target).inverted() * mine;
}

Rect DisplayObject::getBounds(const DisplayObject* target) const {
    return boundsIn(getTransformationMatrix(target));
}

Point DisplayObject::localToGlobal(Point p) const {
    return worldOf(this).apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
    return worldOf(this).inverted().apply(p);
}

Rect DisplayObject::boundsIn(const Matrix& m) const {
    Rect r = localRect();
    // Under rotation any corner can be the outermost, so all four are mapped. A 10 by 20 box at
    // the origin, turned a quarter, spans x from -20 to 0 and y from 0 to 10, giving width 20 and
    // height 10.
    Point p[4] = {m.apply(r.x, r.y), m.apply(r.x + r.width, r.y), m.apply(r.x, r.y + r.height),
                  m.apply(r.x + r.width, r.y + r.height)};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_) return nullptr;
    return localRect().contains(local.x, local.y) ? this : nullptr;
}

// Adding the same listener twice keeps both entries, and they run in the order added.
void DisplayObject::addEventListener(PointerEventType type, PointerListener listener) {
    extras().listeners.push_back(Listener{type, std::move(listener)});
}

void DisplayObject::removeEventListeners(PointerEventType type) {
    if (!extras_) return;
    std::erase_if(extras_->listeners, [type](const Listener& l) { return l.type == type; });
}

void DisplayObject::removeEventListeners() {
    if (extras_) extras_->listeners.clear();
}

bool DisplayObject::hasEventListener(PointerEventType type) const {
    if (!extras_) return false;
    const auto& ls = extras_->listeners;
    return std::any_of(ls.begin(), ls.end(), [type](const Listener& l) { return l.type == type; });
}

void DisplayObject::dispatchHere(PointerEvent& e) {
    if (!extras_ || extras_->listeners.empty()) return;
    // Copy: a listener may add or remove listeners (or tear the object down, which the caller guards).
    std::vector<PointerListener> fns;
    for (auto& l : extras_->listeners)
        if (l.type == e.type) fns.push_back(l.fn);
    e.currentTarget = this;
    // From here on only the local copies and the event are used, because a listener may have
    // destroyed this object. The stopped flag isn't tested, so the object's remaining listeners
    // still run after stopPropagation().
    for (auto& fn : fns)
        fn(e);
}

namespace {
// Keeps a pointer to a display object that may be destroyed by a listener.
struct Guard : TargetLink {
    explicit Guard(DisplayObject* o) { link(o); }
    DisplayObject* get() const { return static_cast<DisplayObject*>(target()); }
};
} // namespace

void DisplayObject::dispatchPointerEvent(PointerEvent& e) {
    e.target = this;
    // The path is fixed before any listener runs, so moving objects during dispatch doesn't change
    // who is asked. Guards are allocated singly to keep their addresses while the vector grows.
    std::vector<std::unique_ptr<Guard>> path;
    for (DisplayObject* o = this; o; o = o->parent_)
        if (o->extras_ && !o->extras_->listeners.empty()) path.push_back(std::make_unique<Guard>(o));
    for (auto& g : path) {
        if (e.stopped) break;
        // A null here means an earlier listener destroyed the object; its surviving ancestors
        // still get the event.
        if (DisplayObject* o = g->get()) o->dispatchHere(e);
    }
}

void DisplayObject::dispose() {
    cancelTweens();
    removeEventListeners();
    setFilter(nullptr);
}

std::optional<TweenProperty> DisplayObject::findTweenProperty(std::string_view name) {
// Each use expands to a name test that returns a getter and setter pair. The lambdas capture
// nothing and get the object on each call; the width and height setters are virtual, so a
// subclass's own resizing applies.
#define PF_PROP(key, getter, setter)                                                                         \
    if (name == key)                                                                                         \
        return TweenProperty{                                                                                \
            [](Tweenable& t) { return static_cast<float>(static_cast<DisplayObject&>(t).getter()); },        \
            [](Tweenable& t, float v) { static_cast<DisplayObject&>(t).setter(v); }};
    // Two entries need care: "scale" reads scaleX but writes both axes, and "rotation" reads back
    // wrapped, so a value of 4 returns as about -2.283.
    PF_PROP("x", x, setX)
    PF_PROP("y", y, setY)
    PF_PROP("rotation", rotation, setRotation)
    PF_PROP("scaleX", scaleX, setScaleX)
    PF_PROP("scaleY", scaleY, setScaleY)
    PF_PROP("scale", scaleX, setScale)
    PF_PROP("pivotX", pivotX, setPivotX)
    PF_PROP("pivotY", pivotY, setPivotY)
    PF_PROP("alpha", alpha, setAlpha)
    PF_PROP("width", width, setWidth)
    PF_PROP("height", height, setHeight)
#undef PF_PROP
    return Tweenable::findTweenProperty(name);
}

} // namespace pf
