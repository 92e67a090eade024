// The fixed and floating touch joysticks, driven through the stage as fingers and the pointer drive them.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "mobile/Joystick_522.h"
#include "mobile/Joystick_Fixed.h"
#include "platform/display/Stage.h"

namespace {

// A joystick on a stage's overlay, shifted as the widescreen menu is, recording what it reports.
template <class J> struct Rig {
    // A whole number that float holds exactly, so adding and removing it leaves the EXPECT_EQ
    // checks on coordinates exact.
    static constexpr float OFFSET = 140;
    pf::Stage stage{1080, 600};
    J* stick = nullptr;
    std::vector<std::pair<double, double>> moves;
    int defaults = 0;

    // The overlay owns the joystick and the rig keeps only a plain pointer to it, valid while
    // stage lives. Both callbacks capture this, so a rig must stay where it was built; a copied or
    // moved one would still report into the first.
    template <class... A> explicit Rig(A... args) {
        stick = &stage.overlay().addChild(std::make_unique<J>(args...));
        stick->setX(OFFSET);
        stick->onJoystickMoveFunc = [this](double dx, double dy) { moves.emplace_back(dx, dy); };
        stick->onJoystickDefaultFunc = [this] { ++defaults; };
    }
    // Stage point of a point given relative to the centre.
    float sx(double dx) const { return float(OFFSET + stick->position_default_x + dx); }
    // No OFFSET here, because the constructor shifts the joystick along x alone.
    float sy(double dy) const { return float(stick->position_default_y + dy); }
    // Empty until the first report, so a comparison with an expected pair fails instead of reading
    // the back of an empty vector.
    std::optional<std::pair<double, double>> last() const {
        return moves.empty() ? std::nullopt : std::optional(moves.back());
    }
};

using Pair = std::pair<double, double>;

} // namespace

TEST(JoystickFixed, BoxesAreSquaresAroundTheCentreAndFollowSetTouchArea) {
    Rig<Joystick_Fixed> rig;
    Joystick_Fixed& j = *rig.stick;
    EXPECT_EQ(j.position_default_x, 100);
    // Moving the centre has to move both boxes with it. The handle's box reaches 87 px to each
    // side, 550 - 87 = 463 and 550 + 87 = 637, and the touch box 100 px, 450 to 650.
    j.setTouchArea(550);
    EXPECT_EQ(j.joystick_circle->x(), 550);
    EXPECT_EQ(j.joystick_handle->x(), 550);
    EXPECT_EQ(j.position_default_y, j.joystick_circle->y());
    EXPECT_EQ(j.handle_min_x, 463);
    EXPECT_EQ(j.handle_max_x, 637);
    EXPECT_EQ(j.touch_min_x, 450);
    EXPECT_EQ(j.touch_max_x, 650);
    // Heights are compared as differences, since the test fixes no number for the vertical centre:
    // 2 * 100 and 2 * 87.
    EXPECT_EQ(j.touch_max_y - j.touch_min_y, 200);
    EXPECT_EQ(j.handle_max_y - j.handle_min_y, 174);
    EXPECT_FALSE(j.joystick_circle->touchable());
    EXPECT_FALSE(j.joystick_handle->touchable());
}

// One pixel past the edge at 100 is already outside. The later moves go to points inside the box,
// which shows that a move cannot start a drag that no press began.
TEST(JoystickFixed, PressesOutsideTheTouchBoxAndTheirMovesReportNothing) {
    Rig<Joystick_Fixed> rig;
    rig.stick->initJoystickTouchEvent();
    rig.stick->initJoystickMouseEvent();
    rig.stage.touchBegin(0, rig.sx(101), rig.sy(0));
    rig.stage.touchMove(0, rig.sx(60), rig.sy(0));
    rig.stage.pointerDown(rig.sx(101), rig.sy(0));
    rig.stage.pointerMove(rig.sx(50), rig.sy(10));
    EXPECT_TRUE(rig.moves.empty());
    EXPECT_FALSE(rig.stick->mouseDown);
    // Exactly on the box edge counts.
    rig.stage.touchBegin(1, rig.sx(100), rig.sy(-100));
    EXPECT_TRUE(rig.stick->mouseDown);
}

TEST(JoystickFixed, ADragReportsOffsetsClampedToTheTravelBox) {
    Rig<Joystick_Fixed> rig; // the area reaches 100 px left of the centre and 140 below it
    rig.stick->initJoystickTouchEvent();
    // The press is deliberately off the centre. The first case then moves to (30, -12) and expects
    // just that, so offsets are measured from the centre and not from the pressed point.
    rig.stage.touchBegin(3, rig.sx(10), rig.sy(5));
    EXPECT_TRUE(rig.moves.empty()) << "the press alone reports nothing";
    EXPECT_EQ(rig.stick->joystickTouchID, 3);
    // Each axis is clamped to 87 on its own, so the travel is a square: (95, 95) gives (87, 87), a
    // longer diagonal than a round limit would allow. The points at -95 and 130 keep within the
    // area's 100 px to the left and 140 below, as leaving it would end the drag.
    const std::pair<Pair, Pair> cases[] = {
        {{30, -12}, {30, -12}}, {{400, 0}, {87, 0}}, {{-95, 0}, {-87, 0}}, {{95, 95}, {87, 87}}, {{250, 130}, {87, 87}},
    };
    // The cases are successive moves of one held finger, so a clamped move must not spoil the next
    // one.
    for (const auto& [at, want] : cases) {
        rig.stage.touchMove(3, rig.sx(at.first), rig.sy(at.second));
        EXPECT_EQ(rig.last(), want) << at.first << "," << at.second;
    }
}

TEST(JoystickFixed, OnlyTheHoldingFingerMovesOrReleasesItButAnotherPressTakesOver) {
    Rig<Joystick_Fixed> rig;
    Joystick_Fixed& j = *rig.stick;
    j.initJoystickTouchEvent();
    // Wiring the events may itself call the default callback, so releases are counted from here.
    const int wiredDefaults = rig.defaults;
    rig.stage.touchBegin(1, rig.sx(0), rig.sy(0));
    rig.stage.touchBegin(2, rig.sx(150), rig.sy(-50)); // outside the box: not a new press
    rig.stage.touchMove(2, rig.sx(40), rig.sy(0));
    rig.stage.touchEnd(2, rig.sx(40), rig.sy(0));
    EXPECT_TRUE(rig.moves.empty());
    EXPECT_TRUE(j.mouseDown);
    EXPECT_EQ(rig.defaults, wiredDefaults);
    // A second finger pressing inside the box becomes the holder.
    rig.stage.touchBegin(4, rig.sx(-20), rig.sy(20));
    EXPECT_EQ(j.joystickTouchID, 4);
    // Finger 1 is still down but has lost the joystick to finger 4, so neither its move nor its
    // release may have an effect.
    rig.stage.touchMove(1, rig.sx(60), rig.sy(0));
    rig.stage.touchEnd(1, rig.sx(60), rig.sy(0));
    EXPECT_TRUE(rig.moves.empty());
    EXPECT_TRUE(j.mouseDown);
    rig.stage.touchMove(4, rig.sx(-50), rig.sy(0));
    EXPECT_EQ(rig.last(), Pair(-50, 0));
    rig.stage.touchEnd(4, rig.sx(-50), rig.sy(0));
    EXPECT_FALSE(j.mouseDown);
    // -1 stands for no holding finger.
    EXPECT_EQ(j.joystickTouchID, -1);
    EXPECT_EQ(rig.defaults, wiredDefaults + 1);
    EXPECT_EQ(j.joystick_handle->x(), j.position_default_x);
}

TEST(JoystickFixed, SlidingOffTheAreaEndsTheDrag) {
    Rig<Joystick_Fixed> rig; // the area covers y 320..600 of the clip
    Joystick_Fixed& j = *rig.stick;
    j.initJoystickTouchEvent();
    rig.stage.touchBegin(0, rig.sx(0), rig.sy(0));
    rig.stage.touchMove(0, rig.sx(30), rig.sy(30));
    const int before = rig.defaults;
    // Stage y is passed directly here: 200 lies above the area's top at 320. Leaving the area must
    // act like a release, with one default report and the handle back at the centre, although the
    // finger never lifted.
    rig.stage.touchMove(0, rig.sx(30), 200); // above the area
    EXPECT_FALSE(j.mouseDown);
    EXPECT_EQ(rig.defaults, before + 1);
    EXPECT_EQ(j.joystick_handle->x(), j.position_default_x);
    EXPECT_EQ(j.joystick_handle->y(), j.position_default_y);
}

TEST(JoystickFixed, ThePointerDrivesItTooAndAForcedReleaseWhileIdleStillReports) {
    Rig<Joystick_Fixed> rig;
    Joystick_Fixed& j = *rig.stick;
    j.initJoystickMouseEvent();
    j.initJoystickMouseEvent(); // a second wiring registers nothing more
    const int wired = rig.defaults;
    // Each of the two wiring calls reports the default once, even though the second adds no
    // listeners.
    EXPECT_EQ(wired, 2);
    rig.stage.pointerDown(rig.sx(5), rig.sy(5));
    rig.stage.pointerMove(rig.sx(20), rig.sy(-30));
    // Doubled listeners would have recorded this one move twice.
    ASSERT_EQ(rig.moves.size(), 1u);
    EXPECT_EQ(rig.last(), Pair(20, -30));
    rig.stage.pointerUp(rig.sx(20), rig.sy(-30));
    EXPECT_EQ(rig.defaults, wired + 1);
    // Nothing is held by now, yet the call still reports, so code listening for defaults has to
    // accept repeats.
    j.onJoystickUp();
    EXPECT_EQ(rig.defaults, wired + 2);
}

TEST(Joystick522, APressPlacesTheCircleInsideThePanelAndTheCircleTrailsTheHandle) {
    Rig<Joystick_522> rig;
    Joystick_522& j = *rig.stick;
    EXPECT_EQ(j.handle_limit, 70);
    EXPECT_EQ(j.circle_max_x, 700);
    EXPECT_EQ(j.circle_max_y, 500);
    j.initJoystickTouchEvent();
    // Near the panel's corner the circle stays whole on it.
    rig.stage.touchBegin(0, Rig<Joystick_522>::OFFSET + 20, 590);
    EXPECT_EQ(j.joystick_circle->x(), 100);
    EXPECT_EQ(j.joystick_circle->y(), 500);
    EXPECT_EQ(j.joystick_handle->x(), 30);
    EXPECT_EQ(j.joystick_handle->y(), 570);
    rig.stage.touchEnd(0, Rig<Joystick_522>::OFFSET + 20, 590);
    EXPECT_EQ(j.joystick_circle->x(), j.position_default_x);

    // Points are given from the panel's edge here and not through sx, because the circle moves and
    // its default position is no longer the reference.
    rig.stage.touchBegin(1, Rig<Joystick_522>::OFFSET + 300, 300);
    EXPECT_TRUE(rig.moves.empty());
    rig.stage.touchMove(1, Rig<Joystick_522>::OFFSET + 350, 300);
    EXPECT_EQ(rig.last(), Pair(50, 0));
    // The finger is now 100 px from the circle's centre at 300, 30 more than the limit of 70. The
    // circle follows by those 30 px and the reported offset stays at 70.
    rig.stage.touchMove(1, Rig<Joystick_522>::OFFSET + 400, 300);
    EXPECT_EQ(j.joystick_circle->x(), 330) << "pulled 30 px along";
    EXPECT_EQ(rig.last(), Pair(70, 0));
    rig.stage.touchMove(2, Rig<Joystick_522>::OFFSET + 100, 300); // not the holder
    EXPECT_EQ(rig.last(), Pair(70, 0));
}
