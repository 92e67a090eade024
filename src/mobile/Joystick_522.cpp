/*
 * Runs a joystick whose circle and handle jump to the press point, and reports the handle's offset
 * from the circle as it is dragged. The constructor builds the parts and derives their limits but
 * registers no handlers, so one of the init methods has to be called before input has an effect. A
 * press sets mouseDown and, for touch, the finger's id; moves count only while mouseDown holds.
 * Release or leaving ends the drag and puts both parts back at the default position.
 */
#include "mobile/Joystick_522.h"

#include <algorithm>

#include "mobile/Joystick_Fixed.h"

Joystick_522::Joystick_522(float circleX, float circleY, float circleSize, float handleSize, float areaX, float areaY,
                           float areaW, float areaH) {
    joystick_area = &addChild(joystickart::area(areaX, areaY, areaW, areaH));
    joystick_area->setName("joystick_area");
    joystick_circle = &addChild(joystickart::circle(circleSize, false));
    joystick_circle->setName("joystick_circle");
    joystick_circle->setPosition(circleX, circleY);
    joystick_handle = &addChild(joystickart::circle(handleSize, true));
    joystick_handle->setName("joystick_handle");
    joystick_handle->setPosition(circleX, circleY);
    stop();
    circle_size_x = circle_size_y = circleSize;
    // Half a size is the closest a centre may come to the panel's edge. A circle of 200 stays
    // within 100 to 700 across and 100 to 500 down.
    circle_min_x = circle_size_x / 2;
    circle_min_y = circle_size_y / 2;
    circle_max_x = PANEL_WIDTH - circle_min_x;
    circle_max_y = PANEL_HEIGHT - circle_min_y;
    handle_size_x = handle_size_y = handleSize;
    handle_min_x = handle_size_x / 2;
    handle_min_y = handle_size_y / 2;
    handle_max_x = PANEL_WIDTH - handle_min_x;
    handle_max_y = PANEL_HEIGHT - handle_min_y;
    // The distance at which the handle's rim meets the circle's rim: sizes 200 and 60 give 100 -
    // 30 = 70.
    handle_limit = circle_min_x - handle_min_x;
    position_default_x = circleX;
    position_default_y = circleY;
    joystickTouchID = -1;
    mouseDown = false;
    joystick_circle->setTouchable(false);
    joystick_handle->setTouchable(false);
}

void Joystick_522::initJoystickTouchEvent() {
    try {
        joystickDefaultState();
        // The reset above runs on each call, but handlers are added once; wiring them again would
        // handle each event twice.
        if (touchWired_) return;
        touchWired_ = true;
        on(pf::ClipEvent::TouchBegin, [this](pf::ClipEventInfo& e) { onJoystickDown(e); });
        on(pf::ClipEvent::TouchMove, [this](pf::ClipEventInfo& e) { onJoystickMove(e); });
        on(pf::ClipEvent::TouchEnd, [this](pf::ClipEventInfo& e) { onJoystickUp(&e); });
        on(pf::ClipEvent::TouchOut, [this](pf::ClipEventInfo& e) { onJoystickUp(&e); });
    } catch (...) {
    }
}

void Joystick_522::initJoystickMouseEvent() {
    try {
        joystickDefaultState();
        // Has its own flag, so touch and mouse input can both be wired on one joystick.
        if (mouseWired_) return;
        mouseWired_ = true;
        on(pf::ClipEvent::PointerPress, [this](pf::ClipEventInfo& e) { onJoystickDown(e); });
        on(pf::ClipEvent::PointerMove, [this](pf::ClipEventInfo& e) { onJoystickMove(e); });
        on(pf::ClipEvent::PointerReleaseOver, [this](pf::ClipEventInfo& e) { onJoystickUp(&e); });
        on(pf::ClipEvent::PointerOut, [this](pf::ClipEventInfo& e) { onJoystickUp(&e); });
    } catch (...) {
    }
}

void Joystick_522::joystickDefaultState() {
    joystickTouchID = -1;
    joystick_circle->setTouchable(false);
    joystick_handle->setTouchable(false);
    joystick_circle->setPosition(float(position_default_x), float(position_default_y));
    joystick_handle->setPosition(float(position_default_x), float(position_default_y));
    // Called last, so the callback finds both parts already back in place.
    if (onJoystickDefaultFunc) onJoystickDefaultFunc();
}

void Joystick_522::joystickHandleLimit(double x, double y) {
    joystick_handle->setPosition(float(std::clamp(x, handle_min_x, handle_max_x)),
                                 float(std::clamp(y, handle_min_y, handle_max_y)));
}

void Joystick_522::joystickCircleLimit(double x, double y) {
    joystick_circle->setPosition(float(std::clamp(x, circle_min_x, circle_max_x)),
                                 float(std::clamp(y, circle_min_y, circle_max_y)));
}

void Joystick_522::onJoystickDown(pf::ClipEventInfo& event) {
    const pf::Point p = pointerPosition();
    // A later press overwrites the id, so the newest finger steers and the earlier one's moves and
    // release are ignored.
    if (event.isTouch()) joystickTouchID = event.touchId;
    mouseDown = true;
    // The two limits differ near an edge: with the default sizes a press at x 10 puts the circle
    // at 100 and the handle at 30. No offset is reported until the first move.
    joystickCircleLimit(p.x, p.y);
    joystickHandleLimit(p.x, p.y);
}

void Joystick_522::onJoystickMove(pf::ClipEventInfo& event) {
    if (!mouseDown) return;
    if (event.isTouch() && event.touchId != joystickTouchID) return;
    const pf::Point p = pointerPosition();
    joystickHandleLimit(p.x, p.y);
    // Each axis on its own: the circle trails the handle by at most handle_limit.
    double cx = joystick_circle->x(), cy = joystick_circle->y();
    const double hx = joystick_handle->x(), hy = joystick_handle->y();
    // With the circle at 400, the handle at 500 and a limit of 70, the circle moves to 430 and the
    // offset becomes 70.
    if (hx + handle_limit < cx) cx = hx + handle_limit;
    else if (hx - handle_limit > cx) cx = hx - handle_limit;
    if (hy + handle_limit < cy) cy = hy + handle_limit;
    else if (hy - handle_limit > cy) cy = hy - handle_limit;
    // Needs no clamp of its own: handle_max_x - handle_limit equals circle_max_x, and the other
    // edges work out the same way.
    joystick_circle->setPosition(float(cx), float(cy));
    // Offsets are in panel units, up to handle_limit on each axis, so a diagonal can reach the
    // limit on both.
    if (onJoystickMoveFunc) onJoystickMoveFunc(hx - cx, hy - cy);
}

void Joystick_522::onJoystickUp(const pf::ClipEventInfo* event) {
    // A call without an event ends the drag unconditionally; a touch event does so only for the
    // finger that steers.
    if (event && event->isTouch() && event->touchId != joystickTouchID) return;
    // Cleared before the reset, so onJoystickDefaultFunc already sees the drag as over.
    mouseDown = false;
    joystickDefaultState();
}
