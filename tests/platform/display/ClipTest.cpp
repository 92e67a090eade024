#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Quad.h"

using namespace pf;

namespace {
// A menu built in code: frame 1 "splash", frames 2-3 "title", frame 4 "hub".
struct Menu : Clip {
    std::vector<int> entered;
    Quad* titleText;
    Menu() : Clip(4) {
        addFrameLabel("splash", 1);
        addFrameLabel("title", 2);
        addFrameLabel("hub", 4);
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
        m.addChild(borrowed);
        m.setFrameRange(borrowed, 3, 3);
    } // destroyed while in the clip
    auto& moved = m.addFrameChild(std::make_unique<Quad>(1, 1), 2, 2);
    Sprite elsewhere;
    elsewhere.addChild(moved); // taken out of the clip: the clip no longer shows or hides it
    moved.setVisible(true);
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
    EXPECT_EQ(m.findByName("playButton"), &button);
    EXPECT_EQ(m.child<Quad>("titleText"), m.titleText);
    EXPECT_EQ(m.child<Sprite>("titleText"), nullptr); // wrong kind
    EXPECT_EQ(m.findByName("none"), nullptr);
    EXPECT_EQ(m.hitTest({5, 5}), &button);
    m.setTouchGroup(true);
    EXPECT_EQ(m.hitTest({5, 5}), &m);
    EXPECT_EQ(m.hitTest({50, 50}), nullptr);
}
