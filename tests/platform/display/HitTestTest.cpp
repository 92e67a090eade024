/*
 * Checks which object a point on the stage hits and how pointer events travel from there. A hit
 * test tries the overlay before the root and goes down through transformed containers to the
 * deepest object. Events start at the object hit and bubble up through its parents, so the
 * listeners here sit on containers. Over, out and click depend on earlier calls, so the order of
 * moves, downs and ups matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

using namespace pf;

TEST(HitTest, FindsTheDeepestTouchableObjectThroughTransforms) {
    Stage stage(200, 200);
    auto& back = stage.root().addChild(std::make_unique<Quad>(200, 200));
    auto& group = stage.root().addChild(std::make_unique<Sprite>());
    group.setPosition(100, 100);
    group.setRotation(float(M_PI / 2)); // local +x points down the stage
    group.setScale(2);
    auto& box = group.addChild(std::make_unique<Quad>(10, 10));
    box.setPivot(5, 5);
    box.setX(20); // stage centre (100, 140), 20 x 20
    EXPECT_EQ(stage.hitTest({100, 140}), &box);
    // x 20 scaled by 2 and turned downwards puts the box's middle 40 below the group. Its 10 by 10
    // become 20 by 20, so it covers 90 to 110 by 130 to 150, and this point is just inside.
    EXPECT_EQ(stage.hitTest({109, 149}), &box);
    EXPECT_EQ(stage.hitTest({140, 100}), &back); // where it would be unrotated
    box.setTouchable(false);
    EXPECT_EQ(stage.hitTest({100, 140}), &back);
    box.setTouchable(true);
    box.setVisible(false);
    EXPECT_EQ(stage.hitTest({100, 140}), &back);
    box.setVisible(true);
    group.setTouchable(false); // a container's children go with it
    EXPECT_EQ(stage.hitTest({100, 140}), &back);
    EXPECT_EQ(stage.hitTest({-1, 5}), nullptr);
}

TEST(HitTest, TheOverlayComesFirst) {
    Stage stage(100, 100);
    auto& game = stage.root().addChild(std::make_unique<Quad>(100, 100));
    game.setX(0);
    auto& panel = stage.overlay().addChild(std::make_unique<Quad>(50, 50));
    EXPECT_EQ(stage.hitTest({10, 10}), &panel);
    // The panel is only 50 by 50; where the overlay has nothing to hit, the search goes on to the
    // root.
    EXPECT_EQ(stage.hitTest({80, 80}), &game);
    EXPECT_EQ(stage.hitTest({80, 80}), &game);
}

TEST(PointerEvents, BubbleAndTrackOverOutAndClick) {
    Stage stage(100, 100);
    std::vector<std::string> log;
    auto& menu = stage.overlay().addChild(std::make_unique<Sprite>());
    auto& button = menu.addChild(std::make_unique<Quad>(20, 20));
    auto& other = menu.addChild(std::make_unique<Quad>(20, 20));
    other.setX(50);
    // Indexed by the numeric value of the event type, so the order here must match the enum's.
    const char* names[] = {"down", "up", "click", "over", "out", "move"};
    for (auto t : {PointerEventType::Down, PointerEventType::Up, PointerEventType::Click,
                   PointerEventType::Over, PointerEventType::Out}) {
        menu.addEventListener(t, [&log, &button, names, t](PointerEvent& e) {
            // The listener sits on the menu, but target is the object the event started at. Any
            // target but the button is logged as other.
            log.push_back(std::string(names[int(t)]) + (e.target == &button ? ":button" : ":other"));
        });
    }
    stage.pointerMove(5, 5);
    stage.pointerDown(5, 5);
    stage.pointerUp(6, 6);
    stage.pointerDown(5, 5);
    stage.pointerMove(55, 5);
    stage.pointerUp(55, 5); // released elsewhere: no click on the button
    // The first down and up stay on the button and give a click there. The second pair starts on
    // the button and ends on the other quad, with out and over on the way, and its click has a
    // target other than the button.
    EXPECT_EQ(log, (std::vector<std::string>{"over:button", "down:button", "up:button", "click:button",
                                             "down:button", "out:button", "over:other", "up:other",
                                             "click:other"}));
}

TEST(PointerEvents, StopPropagationAndListenersThatTearDown) {
    Stage stage(100, 100);
    auto& outer = stage.root().addChild(std::make_unique<Sprite>());
    auto& inner = outer.addChild(std::make_unique<Sprite>());
    inner.addChild(std::make_unique<Quad>(10, 10));
    int outerDowns = 0;
    outer.addEventListener(PointerEventType::Down, [&](PointerEvent&) { ++outerDowns; });
    inner.addEventListener(PointerEventType::Down, [](PointerEvent& e) { e.stopPropagation(); });
    stage.pointerDown(5, 5);
    EXPECT_EQ(outerDowns, 0);
    inner.removeEventListeners(PointerEventType::Down);
    // A listener that removes (and so deletes) the clicked object: the rest of the dispatch skips it.
    inner.addEventListener(PointerEventType::Down, [&](PointerEvent&) { inner.removeFromParent(); });
    stage.pointerDown(5, 5);
    EXPECT_EQ(outerDowns, 1);
    EXPECT_EQ(outer.numChildren(), 0);
    stage.pointerUp(5, 5); // the pressed object is gone: no click, no crash
    EXPECT_EQ(stage.hovered(), nullptr);
}
