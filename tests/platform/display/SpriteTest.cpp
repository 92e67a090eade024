/*
 * Checks the display tree: child lists and ownership in sprites, and the geometry and properties
 * of display objects. A child handed over as a unique_ptr belongs to its parent and dies when
 * removed, while one added by reference is only borrowed and let go. Either side may be destroyed
 * first, and the other must then forget it. The geometry tests follow position, pivot, scale and
 * rotation through several levels of parents. The last tests cover tweening by property name and
 * dispose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace pf;

namespace {
// Knows when it is destroyed.
struct Probe : Quad {
    // The destructor writes through gone, so the flag must outlive the probe. It is how the tests
    // tell deletion from mere removal.
    explicit Probe(bool* gone, std::string n = {}) : Quad(1, 1), gone(gone) { setName(std::move(n)); }
    ~Probe() override { *gone = true; }
    bool* gone;
};

// Joins the child names from index 0 upwards, so one string comparison checks the whole order.
std::string names(const Sprite& s) {
    std::string out;
    for (int i = 0; i < s.numChildren(); ++i)
        out += s.getChildAt(i)->name();
    return out;
}

std::unique_ptr<Quad> named(const char* n) {
    auto q = std::make_unique<Quad>(1, 1);
    q->setName(n);
    return q;
}
} // namespace

TEST(Sprite, ChildOrderOperations) {
    Sprite s;
    auto& a = s.addChild(named("a"));
    auto& b = s.addChild(named("b"));
    auto& c = s.addChildAt(named("c"), 0);
    EXPECT_EQ(names(s), "cab");
    // Index -1 counts from the end and gives the last child, while an index past the end gives
    // null.
    EXPECT_EQ(s.getChildAt(-1), &b);
    EXPECT_EQ(s.getChildAt(3), nullptr);
    EXPECT_EQ(s.getChildIndex(a), 1);
    s.setChildIndex(c, 2);
    EXPECT_EQ(names(s), "abc");
    s.swapChildren(a, c);
    EXPECT_EQ(names(s), "cba");
    // Swaps by place and not by object: places 0 and 1 of cba give bca.
    s.swapChildrenAt(0, 1);
    EXPECT_EQ(names(s), "bca");
    s.addChild(b); // re-adding moves it to the top
    EXPECT_EQ(names(s), "cab");
    EXPECT_EQ(s.getChildByName("a"), &a);
    EXPECT_EQ(s.getChildByName("zz"), nullptr);
    s.sortChildren([](const DisplayObject& x, const DisplayObject& y) { return x.name() < y.name(); });
    EXPECT_EQ(names(s), "abc");
    EXPECT_EQ(s.getChildIndex(c), 2);
    // The sprite owns b, so b is deleted here and its reference is dead from now on.
    s.removeChildAt(1);
    EXPECT_EQ(names(s), "ac");
    s.addChild(named("d"));
    s.addChild(named("e"));
    // Both ends count: of a, c, d, e the indices 1 to 2 take away c and d.
    s.removeChildren(1, 2);
    EXPECT_EQ(names(s), "ae");
    s.removeChildren();
    EXPECT_EQ(s.numChildren(), 0);
}

TEST(Sprite, ContainsAndCycles) {
    Sprite outer;
    auto& inner = outer.addChild(std::make_unique<Sprite>());
    auto& leaf = inner.addChild(std::make_unique<Quad>(1, 1));
    EXPECT_TRUE(outer.contains(&leaf));
    // An object counts as containing itself, but a child does not contain its parent.
    EXPECT_TRUE(outer.contains(&outer));
    EXPECT_FALSE(inner.contains(&outer));
    // Refused without changing either side; a loop in the tree would leave walks up or down it
    // without an end.
    inner.addChild(outer); // an ancestor cannot become a child
    EXPECT_EQ(inner.numChildren(), 1);
    EXPECT_EQ(outer.parent(), nullptr);
}

TEST(Sprite, OwnedChildrenDieWithRemovalBorrowedOnesSurvive) {
    bool ownedGone = false, borrowedGone = false;
    Probe borrowed(&borrowedGone);
    {
        Sprite s;
        auto& owned = s.addChild(std::make_unique<Probe>(&ownedGone));
        s.addChild(borrowed);
        EXPECT_TRUE(owned.ownedByParent());
        EXPECT_FALSE(borrowed.ownedByParent());
        s.removeChild(borrowed);
        EXPECT_FALSE(borrowedGone);
        EXPECT_EQ(borrowed.parent(), nullptr);
        s.addChild(borrowed);
        // The same call as for the borrowed child, but an owned one is deleted by it, which leaves
        // owned dangling.
        s.removeChild(owned);
        EXPECT_TRUE(ownedGone);
    } // the container goes: the borrowed child is let go, not deleted
    EXPECT_FALSE(borrowedGone);
    EXPECT_EQ(borrowed.parent(), nullptr);
}

TEST(Sprite, DestroyedChildLeavesNoDanglingEntry) {
    Sprite s;
    s.addChild(named("a"));
    {
        // Borrowed and destroyed before its container: it has to take itself out of s, and the
        // order a, x, b closes up to a, b.
        Quad entity(1, 1);
        entity.setName("x");
        s.addChild(entity);
        s.addChild(named("b"));
        EXPECT_EQ(s.numChildren(), 3);
    }
    EXPECT_EQ(s.numChildren(), 2);
    EXPECT_EQ(names(s), "ab");
    // Destroying the container first and the child afterwards is fine too.
    auto holder = std::make_unique<Sprite>();
    Quad child(1, 1);
    holder->addChild(child);
    // A container that goes must clear the parent of a borrowed child, or the child would be left
    // pointing at a dead object.
    holder.reset();
    EXPECT_EQ(child.parent(), nullptr);
}

TEST(Sprite, ReleaseAndMoveKeepOwnership) {
    bool gone = false;
    Sprite a, b;
    auto& p = a.addChild(std::make_unique<Probe>(&gone));
    // Only a reference is passed, yet a has to give up ownership without deleting the object, or p
    // would dangle before b has it.
    b.addChild(p); // moved: still owned, now by b
    EXPECT_EQ(a.numChildren(), 0);
    EXPECT_TRUE(p.ownedByParent());
    // Hands the object to the caller, who owns it from then on, so it is not deleted on leaving b.
    std::unique_ptr<DisplayObject> back = p.releaseFromParent();
    ASSERT_TRUE(back);
    EXPECT_EQ(b.numChildren(), 0);
    EXPECT_FALSE(gone);
    a.addChild(std::move(back));
    a.removeChildren();
    EXPECT_TRUE(gone);
}

TEST(Sprite, ManyRemovalsKeepOrderAndIndices) {
    // A layer of pooled objects coming and going.
    std::vector<std::unique_ptr<Quad>> pool;
    // Only borrows the quads; the pool keeps them alive while they are out of the layer.
    Sprite layer;
    layer.reserveChildren(1000);
    for (int i = 0; i < 1000; ++i) {
        pool.push_back(std::make_unique<Quad>(1, 1));
        pool.back()->setX(float(i));
        layer.addChild(*pool.back());
    }
    for (int i = 0; i < 1000; i += 2)
        pool[size_t(i)]->removeFromParent();
    EXPECT_EQ(layer.numChildren(), 500);
    for (int k = 0; k < 500; ++k) {
        // With the even ones gone the odd ones close up in order: place k holds object 2k + 1, so
        // place 3 holds number 7. The index lookup must agree with the list after all these
        // removals.
        ASSERT_EQ(layer.getChildAt(k), pool[size_t(2 * k + 1)].get());
        EXPECT_EQ(layer.getChildIndex(*pool[size_t(2 * k + 1)]), k);
    }
    for (int i = 0; i < 1000; i += 2)
        layer.addChild(*pool[size_t(i)]);
    EXPECT_EQ(layer.numChildren(), 1000);
    // Children added again land on top, so number 0 comes right after the 500 odd ones.
    EXPECT_EQ(layer.getChildAt(500), pool[0].get());
    int seen = 0;
    layer.forEachChild([&](DisplayObject&) { ++seen; });
    EXPECT_EQ(seen, 1000);
}

TEST(Sprite, PooledObjectsComingAndGoingStayWithinTheReservedRoom) {
    std::vector<std::unique_ptr<Quad>> pool;
    for (int i = 0; i < 500; ++i)
        pool.push_back(std::make_unique<Quad>(1, 1));
    Sprite layer;
    layer.reserveChildren(500);
    for (auto& q : pool)
        layer.addChild(*q);
    // Taken once the layer is full, so any growth during the rounds below shows as a changed
    // capacity.
    const size_t room = layer.childCapacity();
    // Ring-order reuse: the oldest leaves, a fresh one joins on top, many times over.
    for (int round = 0; round < 5000; ++round) {
        // 7 and 500 share no factor, so each run of 500 rounds takes every object once, ten times
        // in all. In the first run they leave from places all over the list; after it, the one
        // taken is always at index 0.
        Quad& q = *pool[size_t((round * 7) % 500)];
        q.removeFromParent();
        layer.addChild(q);
    }
    EXPECT_EQ(layer.numChildren(), 500);
    EXPECT_EQ(layer.childCapacity(), room);
}

TEST(DisplayObject, WidthAndHeightSettersRescale) {
    Quad q(10, 20);
    q.setWidth(30);
    EXPECT_FLOAT_EQ(q.scaleX(), 3);
    EXPECT_FLOAT_EQ(q.width(), 30);
    EXPECT_FLOAT_EQ(q.height(), 20);
    q.setScaleX(0); // from nothing: measured at scale 1
    // At scale 0 the width is 0 and gives no ratio to work with, so the scale comes from the
    // unscaled width: 5 / 10 = 0.5.
    q.setWidth(5);
    EXPECT_FLOAT_EQ(q.scaleX(), 0.5f);
    // A rotated object: width is its bounds in the parent.
    Sprite s;
    auto& r = s.addChild(std::make_unique<Quad>(10, 20));
    r.setRotation(float(M_PI / 2));
    // A quarter turn swaps the sides of the 10 by 20 quad.
    EXPECT_NEAR(r.width(), 20, 1e-4);
    // A container measures its children.
    auto& c = s.addChild(std::make_unique<Sprite>());
    c.addChild(std::make_unique<Quad>(10, 10)).setX(5);
    EXPECT_FLOAT_EQ(c.width(), 10);
    c.setWidth(20);
    EXPECT_FLOAT_EQ(c.scaleX(), 2);
    // The child covers 5 to 15, so the container's width is 10 and not 15. Setting it to 20
    // doubles the scale, which also moves the left edge from 5 to 10.
    EXPECT_FLOAT_EQ(c.getBounds(&s).x, 10);
}

TEST(DisplayObject, BoundsAndCoordinateConversion) {
    Sprite root;
    auto& a = root.addChild(std::make_unique<Sprite>());
    a.setPosition(100, 50);
    a.setScale(2);
    auto& b = a.addChild(std::make_unique<Quad>(10, 10));
    b.setPivot(5, 5);
    b.setPosition(10, 0);
    // A null target gives the bounds in the topmost parent's space. The pivot puts b at 5 to 15 by
    // -5 to 5 in a; scaled by 2 and shifted by (100, 50), its corner is (110, 40).
    Rect inRoot = b.getBounds(nullptr);
    EXPECT_FLOAT_EQ(inRoot.x, 110);
    EXPECT_FLOAT_EQ(inRoot.y, 40);
    EXPECT_FLOAT_EQ(inRoot.width, 20);
    Rect inA = b.getBounds(&a);
    EXPECT_FLOAT_EQ(inA.x, 5);
    EXPECT_FLOAT_EQ(inA.width, 10);
    EXPECT_EQ(b.getBounds(&b), (Rect{0, 0, 10, 10}));
    // (5, 5) is the pivot, which sits at b's position (10, 0) in a: 100 + 2 * 10 = 120 and 50 + 2
    // * 0 = 50.
    Point g = b.localToGlobal({5, 5});
    EXPECT_FLOAT_EQ(g.x, 120);
    EXPECT_FLOAT_EQ(g.y, 50);
    Point l = b.globalToLocal(g);
    EXPECT_NEAR(l.x, 5, 1e-4);
    EXPECT_NEAR(l.y, 5, 1e-4);
    // Bounds in a sibling's space.
    auto& other = root.addChild(std::make_unique<Sprite>());
    other.setPosition(10, 10);
    // 110 in the root less the sibling's own 10.
    EXPECT_FLOAT_EQ(b.getBounds(&other).x, 100);
}

TEST(DisplayObject, RotationIsKeptInHalfTurns) {
    const float pi = float(M_PI);
    struct Case {
        float in, out;
    };
    // Angles are kept above -pi and up to pi, with pi included: -pi comes back as pi, and 1.5 pi
    // as -0.5 pi.
    for (Case c : {Case{0.5f, 0.5f}, Case{pi, pi}, Case{-pi, pi}, Case{1.5f * pi, -0.5f * pi},
                   Case{4.5f * pi, 0.5f * pi}, Case{-2.5f * pi, -0.5f * pi}}) {
        Quad q(1, 1);
        q.setRotation(c.in);
        EXPECT_NEAR(q.rotation(), c.out, 1e-5) << c.in;
    }
    // The wrap is exact: the same float as fmod by the float turn, also next to whole turns and far out.
    const float turn = 2 * pi;
    for (float in : {turn, -turn, 7 * turn, std::nextafter(7 * turn, 0.f), std::nextafter(7 * turn, 1e9f),
                     -13 * turn + 1e-4f, 123456.7f, -98765.4f, 3e7f, 1e-3f + 40 * turn}) {
        // fmod keeps the sign of its input and stays within one turn either way, so a single turn
        // added or taken off is enough to reach the kept range.
        float want = std::fmod(in, turn);
        if (want > pi)
            want -= turn;
        else if (want <= -pi)
            want += turn;
        Quad q(1, 1);
        q.setRotation(in);
        EXPECT_EQ(q.rotation(), want) << in;
        // The trig kept with it is that of the wrapped angle.
        EXPECT_NEAR(q.transformationMatrix().a, std::cos(want), 1e-6) << in;
    }
}

TEST(DisplayObject, TweenPropertiesReachTheFields) {
    Quad q(10, 10);
    for (const char* name :
         {"x", "y", "rotation", "scaleX", "scaleY", "scale", "pivotX", "pivotY", "alpha", "width", "height"})
        EXPECT_TRUE(q.findTweenProperty(name)) << name;
    EXPECT_FALSE(q.findTweenProperty("colour"));
    // The property is not tied to an object: set and get take it as an argument. Setting width
    // rescales, 25 / 10 = 2.5.
    auto width = *q.findTweenProperty("width");
    width.set(q, 25);
    EXPECT_FLOAT_EQ(q.scaleX(), 2.5f);
    EXPECT_FLOAT_EQ(width.get(q), 25);
    auto alpha = *q.findTweenProperty("alpha");
    alpha.set(q, 3); // clamped
    EXPECT_FLOAT_EQ(q.alpha(), 1);
}

TEST(DisplayObject, DisposeCutsTweensAndEmptiesContainers) {
    // Notes whether the object it is linked to has announced its end.
    struct Link : TargetLink {
        bool told = false;
        void onTargetGone() override { told = true; }
    } link;
    bool gone = false;
    Probe borrowed(&gone);
    Sprite s;
    link.link(&s);
    s.addChild(std::make_unique<Quad>(1, 1));
    s.addChild(borrowed);
    // Leaves s itself alive but empty: the link is told, and the borrowed probe is let go without
    // being deleted.
    s.dispose();
    EXPECT_TRUE(link.told);
    EXPECT_EQ(s.numChildren(), 0);
    EXPECT_FALSE(gone);
    EXPECT_EQ(borrowed.parent(), nullptr);
}
