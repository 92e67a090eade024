/*
 * Checks the timeline of clips: moving the play head by number, label or tick, and what entering a
 * frame sets off. Entering a frame shows or hides children bound to frame ranges, builds or drops
 * the elements of layouts and runs the frame's scripts, before the goto returns. Playing clips
 * move one frame for each Clip::tickAll call, which the tests make by hand; enter-frame handlers
 * run in the same call. Scripts and handlers may jump, remove themselves or delete clips during a
 * tick, so several tests are about objects that vanish in the middle of it. The last test covers
 * colour transforms and data attached to a clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Filter.h"
#include "platform/display/Quad.h"

using namespace pf;

namespace {
// A menu built in code: frame 1 "splash", frames 2-3 "title", frame 4 "hub".
struct Menu : Clip {
    // Frames in the order the hook reported them. The start on frame 1 is not among them, only
    // later moves are.
    std::vector<int> entered;
    // Points at a child the clip owns, so it dangles once that child is removed.
    Quad* titleText;
    Menu() : Clip(4) {
        addFrameLabel("splash", 1);
        addFrameLabel("title", 2);
        addFrameLabel("hub", 4);
        // Bound to frames 2 and 3, so it is hidden while a new clip sits on frame 1.
        titleText = &addFrameChild(std::make_unique<Quad>(10, 10), 2, 3);
        titleText->setName("titleText");
    }
    void onFrameEntered(int f) override { entered.push_back(f); }
};
} // namespace

TEST(Clip, GotoByNumberAndLabelRunsFrameScripts) {
    Menu m;
    std::vector<int> scripts;
    for (int f = 1; f <= 4; ++f)
        m.addFrameScript(f, [&scripts, f] { scripts.push_back(f); });
    // Adding a script for the frame already shown does not run it: the first entry comes from the
    // goto below.
    EXPECT_EQ(m.currentFrame(), 1);
    EXPECT_FALSE(m.titleText->visible());
    EXPECT_TRUE(m.gotoAndStop("title"));
    EXPECT_EQ(m.currentFrame(), 2);
    EXPECT_EQ(m.currentLabel(), "title");
    EXPECT_TRUE(m.titleText->visible());
    m.nextFrame();
    EXPECT_EQ(m.currentLabel(), "title"); // frame 3 has no label of its own
    m.nextFrame();
    EXPECT_FALSE(m.titleText->visible());
    m.nextFrame(); // at the end: stays
    EXPECT_EQ(m.currentFrame(), 4);
    EXPECT_FALSE(m.gotoAndStop("nowhere"));
    EXPECT_EQ(m.currentFrame(), 4);
    m.gotoAndStop(99); // clamped
    EXPECT_EQ(m.currentFrame(), 4);
    m.gotoAndStop(1);
    m.prevFrame();
    EXPECT_EQ(m.currentFrame(), 1);
    // Only real changes of frame leave an entry: the label gives 2, two steps give 3 and 4, the
    // goto back gives 1. The step past the end, the unknown label, the clamped 99 and the step
    // before frame 1 stay put and add nothing.
    EXPECT_EQ(scripts, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(m.entered, scripts);
    m.gotoAndStop(1); // already there: nothing runs again
    m.refreshFrame(); // unless asked
    EXPECT_EQ(scripts, (std::vector<int>{2, 3, 4, 1, 1}));
}

TEST(Clip, PlayingClipsAdvanceOnTheStageFrameAndWrap) {
    Menu m;
    std::vector<int> scripts;
    m.addFrameScript(3, [&] { scripts.push_back(3); });
    m.addFrameScript(1, [&] { scripts.push_back(1); });
    m.gotoAndPlay(2);
    for (int i = 0; i < 4; ++i)
        Clip::tickAll(); // 3, 4, 1, 2
    EXPECT_EQ(m.currentFrame(), 2);
    EXPECT_EQ(scripts, (std::vector<int>{3, 1}));
    // A script that stops the clip (a loading clip's last frame).
    m.addFrameScript(4, [&] { m.stop(); });
    // From frame 2 the first tick reaches 3 and the second 4, where the script stops the clip; the
    // other three ticks leave it there.
    for (int i = 0; i < 5; ++i)
        Clip::tickAll();
    EXPECT_EQ(m.currentFrame(), 4);
    EXPECT_FALSE(m.isPlaying());
}

TEST(Clip, ScriptsMayJumpAndDestroyClips) {
    auto a = std::make_unique<Clip>(3);
    auto b = std::make_unique<Clip>(3);
    a->addFrameScript(2, [&] { a->gotoAndStop(3); }); // jumps on: frame 3's script runs, frame 2 is left
    int thirds = 0;
    a->addFrameScript(3, [&] { ++thirds; });
    b->addFrameScript(2, [&] { a.reset(); }); // tears down another playing clip mid-frame
    // b starts first, and in the first tick its script deletes a before a has had its turn. So a
    // never reaches its own frame 2 and thirds stays 0. The tick must cope with a clip that was
    // still due going away.
    b->play();
    a->play();
    Clip::tickAll();
    EXPECT_FALSE(a);
    EXPECT_EQ(b->currentFrame(), 2);
    Clip::tickAll();
    EXPECT_EQ(b->currentFrame(), 3);
    EXPECT_EQ(thirds, 0);
}

TEST(Clip, FrameChildrenThatLeaveAreForgotten) {
    Menu m;
    m.titleText->removeFromParent(); // owned: deleted
    {
        Quad borrowed(1, 1);
        // Added by reference, so the clip only borrows it. Its destruction has to clear both the
        // child entry and the frame range, or the gotos below would reach a dead object.
        m.addChild(borrowed);
        m.setFrameRange(borrowed, 3, 3);
    } // destroyed while in the clip
    auto& moved = m.addFrameChild(std::make_unique<Quad>(1, 1), 2, 2);
    Sprite elsewhere;
    elsewhere.addChild(moved); // taken out of the clip: the clip no longer shows or hides it
    moved.setVisible(true);
    // Visits every frame, so a leftover entry for any of the three departed objects would be used.
    // The loop ends on frame 4, outside the range 2 to 2 of moved, where a clip still in charge of
    // it would have hidden it.
    for (int f = 1; f <= 4; ++f)
        m.gotoAndStop(f);
    EXPECT_TRUE(moved.visible());
    EXPECT_EQ(m.numChildren(), 0);
}

TEST(Clip, NamedChildrenAndTouchGroups) {
    Menu m;
    auto& panel = m.addChild(std::make_unique<Sprite>());
    panel.setName("panel");
    auto& button = panel.addChild(std::make_unique<Quad>(20, 20));
    button.setName("playButton");
    // The search goes deeper than direct children: the button sits inside the panel.
    EXPECT_EQ(m.findByName("playButton"), &button);
    EXPECT_EQ(m.child<Quad>("titleText"), m.titleText);
    EXPECT_EQ(m.child<Sprite>("titleText"), nullptr); // wrong kind
    EXPECT_EQ(m.findByName("none"), nullptr);
    // The clip is on frame 1, where titleText is hidden, so the button is what gets hit.
    EXPECT_EQ(m.hitTest({5, 5}), &button);
    m.setTouchGroup(true);
    EXPECT_EQ(m.hitTest({5, 5}), &m);
    // A touch group answers only where one of its parts would be hit, and this point is outside
    // the 20 by 20 button.
    EXPECT_EQ(m.hitTest({50, 50}), nullptr);
}

// ---- frame layouts ----

namespace {
// A screen clip: frames 1-4 screens, frame 5 blank. Frame 2 places b1 and b2, frame 3 places b1 only,
// frames 3-4 share a panel.
struct Screens : Clip {
    std::vector<std::string> log;
    // Counts the runs of frame 2's layout, which tells a rebuild from staying on the frame.
    int builds2 = 0;
    Screens() : Clip(5) {
        setFrameLayout(2, [this](Clip& c) {
            ++builds2;
            c.place("b1", std::make_unique<Quad>(10, 10), 100, 50);
            c.place("b2", std::make_unique<Quad>(10, 10), 200, 50);
            log.push_back("layout2");
        });
        setFrameLayout(3, [](Clip& c) { c.place("b1", std::make_unique<Quad>(20, 20), 10, 10); });
        // Frame 3 now has two layouts, its own and this shared one. They are tracked apart, so a
        // step to frame 4 drops b1 but keeps the panel.
        setFrameLayout(3, 4, [](Clip& c) { c.place("panel", std::make_unique<Quad>(5, 5)); });
        addFrameScript(2, [this] {
            // Shows whether the layout's elements are already in their slots when the script runs.
            log.push_back(std::string("script2 sees b1: ") + (element("b1") ? "yes" : "no"));
        });
    }
};
} // namespace

TEST(ClipLayout, AGotoPlacesTheFramesElementsAndRunsItsScriptBeforeReturning) {
    Screens s;
    EXPECT_EQ(s.element("b1"), nullptr);
    s.gotoAndStop(2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"layout2", "script2 sees b1: yes"}));
    auto* b1 = s.elementAs<Quad>("b1");
    ASSERT_NE(b1, nullptr);
    EXPECT_EQ(b1->name(), "b1");
    EXPECT_EQ(b1->x(), 100);
    EXPECT_EQ(b1->parent(), &s);
    EXPECT_NE(s.element("b2"), nullptr);
    EXPECT_EQ(s.elementNames(), (std::vector<std::string>{"b1", "b2"}));

    s.gotoAndStop(3); // b1 is another element now, b2 is gone
    ASSERT_NE(s.element("b1"), nullptr);
    EXPECT_NE(s.element("b1"), static_cast<DisplayObject*>(nullptr));
    // Width 20 instead of 10 tells that this is the object from frame 3's layout: the same name
    // does not carry the old one over.
    EXPECT_EQ(s.elementAs<Quad>("b1")->quadWidth(), 20);
    EXPECT_EQ(s.element("b2"), nullptr);
    EXPECT_EQ(s.numChildren(), 2); // b1 and the panel
}

TEST(ClipLayout, AGotoToTheFrameShownEntersNothingAndAPassThroughAnotherFrameRebuilds) {
    Screens s;
    s.gotoAndStop(2);
    DisplayObject* first = s.element("b1");
    s.gotoAndStop(2);
    // A goto to the frame already shown neither runs the layout again nor replaces its elements,
    // so pointers to them stay valid.
    EXPECT_EQ(s.builds2, 1);
    EXPECT_EQ(s.element("b1"), first);
    s.gotoAndStop(5); // the blank frame drops everything
    EXPECT_EQ(s.element("b1"), nullptr);
    EXPECT_EQ(s.numChildren(), 0);
    s.gotoAndStop(2);
    // Elements are not kept for later when their frame is left, so coming back runs the layout a
    // second time, and pointers such as first are stale by then.
    EXPECT_EQ(s.builds2, 2);
    EXPECT_NE(s.element("b1"), nullptr);
    EXPECT_EQ(s.log.back(), "script2 sees b1: yes");
}

TEST(ClipLayout, ALayoutOverARangeKeepsItsElementsWhileThePlayHeadStaysInIt) {
    Screens s;
    s.gotoAndStop(3);
    DisplayObject* panel = s.element("panel");
    ASSERT_NE(panel, nullptr);
    s.gotoAndStop(4);
    // The same object and not a rebuilt one, as frame 4 lies in the same range.
    EXPECT_EQ(s.element("panel"), panel);
    EXPECT_EQ(s.element("b1"), nullptr); // frame 3's own layout left with frame 3
    s.gotoAndStop(1);
    EXPECT_EQ(s.element("panel"), nullptr);
}

TEST(ClipLayout, ScriptPlacedElementsStayUntilRemovedAndSlotsForgetWhatLeaves) {
    Screens s;
    s.addFrameScript(3, [&s] { s.place("c0", std::make_unique<Quad>(1, 1)); });
    s.gotoAndStop(3);
    ASSERT_NE(s.element("c0"), nullptr);
    s.gotoAndStop(4);
    EXPECT_NE(s.element("c0"), nullptr) << "a script's element is not the layout's";
    // Taking the element out of the clip also empties its slot, so the next lookup gives null and
    // no dead pointer.
    s.element("c0")->removeFromParent();
    EXPECT_EQ(s.element("c0"), nullptr);
    Quad elsewhere(1, 1);
    s.setElement("r0", &elsewhere); // a slot may hold an object that is not a child
    EXPECT_EQ(s.element("r0"), &elsewhere);
    s.setElement("r0", nullptr);
    EXPECT_EQ(s.element("r0"), nullptr);
}

namespace {
// A nested clip with frame scripts, placed by its parent's layout: it starts on its first frame.
struct Spinner : Clip {
    // Belongs to the test and has to outlive the clip, whose scripts write through it.
    std::vector<int>* log;
    explicit Spinner(std::vector<int>* l) : Clip(3), log(l) {
        addFrameScript(1, [this] { log->push_back(1); });
        addFrameScript(3, [this] { log->push_back(3); });
    }
};
} // namespace

TEST(ClipLayout, NestedClipsStartOnTheirFirstFrameAndRunTheirScriptsOneFramePerStageFrame) {
    std::vector<int> log;
    Clip parent(2);
    parent.setFrameLayout(2, [&log](Clip& c) { c.place("spin", std::make_unique<Spinner>(&log)).play(); });
    parent.gotoAndStop(2);
    EXPECT_EQ(log, (std::vector<int>{1})); // placed: its first frame's script
    auto* spin = parent.elementAs<Spinner>("spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->isPlaying());
    EXPECT_FALSE(parent.isPlaying());
    Clip::tickAll(); // 2
    Clip::tickAll(); // 3
    // Frame 2 has no script, so of the two ticks only the second adds an entry. The parent stands
    // still meanwhile: a nested clip plays on its own.
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
    Clip::tickAll(); // 1 again
    EXPECT_EQ(log, (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(spin->currentFrame(), 1);
    // This deletes the spinner, so spin dangles from here on.
    parent.gotoAndStop(1); // leaving the frame takes the nested clip away; ticking goes on safely
    Clip::tickAll();
    EXPECT_EQ(log.size(), 3u);
}

TEST(ClipEnterFrame, HandlersRunOncePerTickAfterTheTimelinesAndMayRemoveThemselves) {
    Clip a(3);
    std::vector<std::string> log;
    a.addFrameScript(2, [&] { log.push_back("a2"); });
    a.play();
    // Declared ahead of the handler, which captures it by reference and reads it only during a
    // tick, after the assignment below.
    int id = 0;
    id = a.addEnterFrame([&] {
        log.push_back("enter");
        // The log holds 2 entries after this handler's first run, 3 after its second and 5 after
        // its third, where it removes itself. The removal has to work while the handler is still
        // running.
        if (log.size() > 3) a.removeEnterFrame(id);
    });
    a.addEnterFrame([&] {
        // Added while ticking: waits for the next tick.
        if (log.size() == 2) a.addEnterFrame([&] { log.push_back("late"); });
    });
    EXPECT_TRUE(a.hasEnterFrame());
    Clip::tickAll();
    // The script of frame 2 comes first, as a tick moves the play heads before it calls the
    // handlers.
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "enter"}));
    Clip::tickAll();
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "enter", "enter", "late"}));
    Clip::tickAll();
    EXPECT_EQ(std::count(log.begin(), log.end(), "enter"), 3);
    {
        Clip b;
        b.addEnterFrame([&] { log.push_back("b"); });
    } // destroyed: its handler never runs
    Clip::tickAll();
    EXPECT_EQ(std::count(log.begin(), log.end(), "b"), 0);
}

TEST(ClipLook, ColourTransformsShowThroughAColourMatrixAndAttachedDataRidesAlong) {
    Clip c;
    ColorTransform t;
    t.redMultiplier = 0.5;
    t.blueOffset = 51;
    c.setColorTransform(t);
    auto* m = dynamic_cast<ColorMatrixFilter*>(c.filter().get());
    ASSERT_NE(m, nullptr);
    // Red 0x20 halved is 0x10, green 0x40 passes through, and blue 0x80 plus 51 is 0xB3.
    EXPECT_EQ(m->apply(0xFF204080), 0xFF1040B3u);
    // A default transform changes nothing, so the clip drops its filter instead of keeping an
    // identity matrix.
    c.setColorTransform(ColorTransform{});
    EXPECT_EQ(c.filter(), nullptr);
    EXPECT_FALSE(c.cacheAsBitmap());
    c.setCacheAsBitmap(true);
    EXPECT_TRUE(c.cacheAsBitmap());

    struct Record {
        int world = 0;
    };
    // Attached data is looked up by type. findAttached only looks and gives null if there is none,
    // while attached creates the record on first use and gives the same one later, which is why
    // the 7 is still there.
    EXPECT_EQ(c.findAttached<Record>(), nullptr);
    c.attached<Record>().world = 7;
    EXPECT_EQ(c.attached<Record>().world, 7);
    EXPECT_EQ(c.findAttached<std::string>(), nullptr);
}
