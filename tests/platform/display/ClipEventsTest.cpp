// Pointer and touch events of clips, as the stage delivers them in stage coordinates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

using namespace pf;

namespace {

// Gives the short word that the expected logs are written in. Touch moves and outs get a t in
// front, which keeps them apart from the pointer events of the same kind; a value outside the list
// comes back as "?".
const char* nameOf(ClipEvent t) {
    switch (t) {
    case ClipEvent::PointerOver: return "over";
    case ClipEvent::PointerOut: return "out";
    case ClipEvent::PointerEnter: return "enter";
    case ClipEvent::PointerLeave: return "leave";
    case ClipEvent::PointerPress: return "press";
    case ClipEvent::PointerReleaseOver: return "release";
    case ClipEvent::PointerReleaseAnywhere: return "releaseAnywhere";
    case ClipEvent::PointerClick: return "click";
    case ClipEvent::PointerMove: return "move";
    case ClipEvent::TouchBegin: return "begin";
    case ClipEvent::TouchMove: return "tmove";
    case ClipEvent::TouchEnd: return "end";
    case ClipEvent::TouchOut: return "tout";
    case ClipEvent::TouchTap: return "tap";
    }
    return "?";
}

// A menu on the overlay, shifted like the widescreen menu, holding a button of two parts.
struct Scene : testing::Test {
    Stage stage{1080, 600};
    // Both point into the stage's tree, which owns the clips, so button dangles once a test has
    // removed it.
    Clip* menu = nullptr;
    Clip* button = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        menu = &stage.overlay().addChild(std::make_unique<Clip>());
        menu->setX(140);
        button = &menu->addChild(std::make_unique<Clip>());
        // In stage coordinates the left part covers x 240 to 290 and the right part 290 to 340,
        // both at y 100 to 120. The points used in the tests are to be read against these edges.
        button->setPosition(100, 100);
        button->addChild(std::make_unique<Quad>(50, 20)).setName("left");
        button->addChild(std::make_unique<Quad>(50, 20)).setX(50);
    }
    // Puts one listener per type on c, all writing to the same log, so the log shows the order of
    // delivery across clips. who is captured by value because the listeners outlive this call.
    void record(Clip& c, const std::string& who, std::initializer_list<ClipEvent> types) {
        for (ClipEvent t : types)
            c.on(t, [this, who](ClipEventInfo& e) {
                std::string entry = who + " " + nameOf(e.type);
                if (e.isTouch()) entry += " #" + std::to_string(e.touchId);
                log.push_back(entry);
            });
    }
};

} // namespace

TEST_F(Scene, EnterAndLeaveIgnoreMovesBetweenPartsWhileOverAndOutBubble) {
    record(*button, "button", {ClipEvent::PointerEnter, ClipEvent::PointerLeave, ClipEvent::PointerOver, ClipEvent::PointerOut});
    record(*menu, "menu", {ClipEvent::PointerEnter, ClipEvent::PointerLeave});
    stage.pointerMove(10, 10);
    EXPECT_TRUE(log.empty());
    stage.pointerMove(250, 110); // left part of the button (140 + 100 + 10)
    // Over is delivered first, then enter from the outermost clip inwards. The menu records no
    // over, so it shows up with its enter alone.
    EXPECT_EQ(log, (std::vector<std::string>{"button over", "menu enter", "button enter"}));
    log.clear();
    stage.pointerMove(300, 110); // right part: out and over bubble, no leave or enter
    EXPECT_EQ(log, (std::vector<std::string>{"button out", "button over"}));
    log.clear();
    stage.pointerMove(600, 500);
    // Leaving runs the other way round from entering: the inner clip is told before the one around
    // it.
    EXPECT_EQ(log, (std::vector<std::string>{"button out", "button leave", "menu leave"}));
}

TEST_F(Scene, PressReleaseAndClickBubbleAndAReleaseAnywhereReachesListeners) {
    record(*button, "button", {ClipEvent::PointerPress, ClipEvent::PointerReleaseOver, ClipEvent::PointerClick});
    record(*menu, "menu", {ClipEvent::PointerPress, ClipEvent::PointerReleaseAnywhere});
    Clip other;
    record(other, "offstage", {ClipEvent::PointerReleaseAnywhere}); // on no stage
    stage.pointerDown(250, 110);
    stage.pointerUp(255, 112);
    // A release goes out in three steps: release over, then release anywhere, then the click. The
    // offstage clip stays silent, as only clips on a stage hear a release anywhere.
    EXPECT_EQ(log, (std::vector<std::string>{"button press", "menu press", "button release", "menu releaseAnywhere",
                                             "button click"}));
    log.clear();
    stage.pointerDown(250, 110);
    stage.pointerUp(900, 500); // released elsewhere: only the release anywhere
    EXPECT_EQ(log, (std::vector<std::string>{"button press", "menu press", "menu releaseAnywhere"}));
}

TEST_F(Scene, AHandlerMayStopBubblingOrRemoveTheClipItRunsOn) {
    button->on(ClipEvent::PointerPress, [](ClipEventInfo& e) { e.stopPropagation(); });
    record(*menu, "menu", {ClipEvent::PointerPress});
    stage.pointerDown(250, 110);
    EXPECT_TRUE(log.empty());
    // Drops the listener that stopped the event, so the second press can bubble to the menu again.
    button->off(ClipEvent::PointerPress);
    // The menu owns the button, so this deletes it in the middle of its own dispatch. Its second
    // listener must then be skipped, while the menu still gets the press.
    button->on(ClipEvent::PointerPress, [this](ClipEventInfo&) { button->removeFromParent(); });
    button->on(ClipEvent::PointerPress, [this](ClipEventInfo&) { log.push_back("after removal"); });
    stage.pointerDown(250, 110);
    EXPECT_EQ(log, (std::vector<std::string>{"menu press"}));
    EXPECT_EQ(menu->numChildren(), 0);
}

TEST_F(Scene, PointerSwitchesHandCursorAndLocalPosition) {
    button->setHandCursor(true);
    stage.pointerMove(250, 110);
    EXPECT_TRUE(stage.wantsHandCursor());
    // The local position is the stage position less the offsets above: 250 - 140 - 100 = 10 for
    // the button and 250 - 140 = 110 for the menu.
    EXPECT_FLOAT_EQ(button->pointerX(), 10);
    EXPECT_FLOAT_EQ(button->pointerY(), 10);
    EXPECT_FLOAT_EQ(menu->pointerX(), 110);
    stage.pointerMove(20, 20);
    EXPECT_FALSE(stage.wantsHandCursor());
    // The pointer switches: a clip that takes no pointer lets it through, a group answers for its parts.
    stage.pointerMove(250, 110);
    EXPECT_EQ(stage.hitTest({250, 110})->name(), "left");
    button->setPointerChildren(false);
    EXPECT_EQ(stage.hitTest({250, 110}), button);
    button->setPointerEnabled(false);
    // With the button switched off its parts cannot be hit either, and nothing lies behind it.
    EXPECT_EQ(stage.hitTest({250, 110}), nullptr);
}

TEST_F(Scene, TouchPointsKeepTheirIdsAndGiveOutAndTap) {
    record(*button, "button", {ClipEvent::TouchBegin, ClipEvent::TouchMove, ClipEvent::TouchEnd, ClipEvent::TouchOut,
                               ClipEvent::TouchTap});
    stage.touchBegin(3, 250, 110);
    stage.touchBegin(7, 900, 500); // a second finger elsewhere
    stage.touchMove(3, 295, 112);  // to the right part: out of the left one bubbles to the button
    stage.touchMove(7, 880, 480);
    stage.touchEnd(3, 296, 112);
    // The start at x 250 and the end at 296 both lie on the button, so it gets a tap although the
    // finger changed parts. The second finger is over nothing and leaves no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"button begin #3", "button tout #3", "button tmove #3", "button end #3",
                                             "button tap #3"}));
    // Finger 7 is still down.
    EXPECT_EQ(stage.touchCount(), 1);
    // The position is shared by all touches and follows the latest call, here the end of finger 3,
    // not the earlier move of finger 7.
    EXPECT_FLOAT_EQ(Stage::pointerPosition().x, 296);
    log.clear();
    stage.touchBegin(1, 250, 110);
    stage.touchMove(1, 700, 300); // slides off the button
    stage.touchEnd(1, 700, 300);
    // After the out the button hears nothing more from this finger: no move, no end and no tap.
    EXPECT_EQ(log, (std::vector<std::string>{"button begin #1", "button tout #1"}));
    stage.touchMove(42, 250, 110); // a finger that never began here is ignored
    stage.touchEnd(42, 250, 110);
    EXPECT_EQ(log.size(), 2u);
}
