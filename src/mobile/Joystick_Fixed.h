#pragma once
// The on-screen joystick whose circle stays where the screen puts it. A press inside the square touch box
// around the centre starts a drag; while it lasts the handle follows the finger (or the pointer) inside the
// square travel box, and every move reports the handle's offset from the centre; a release puts the handle
// back and reports the default state. It knows nothing of the game: the owner sets the two callbacks.
//
// Positions are always the pointer position the display reports for this clip, in its own coordinates;
// a touch event's id only decides which events belong to the drag.
#include <functional>

#include "platform/display/Clip.h"
#include "platform/display/Sprite.h"

namespace joystickart {
// A joystick part centred on its origin: the base ring or the knob, `size` pixels across.
std::unique_ptr<pf::Sprite> circle(float size, bool knob);
// The invisible surface that receives a joystick's presses, moves and releases.
std::unique_ptr<pf::DisplayObject> area(float x, float y, float width, float height);
} // namespace joystickart

class Joystick_Fixed : public pf::Clip {
public:
    static constexpr float CIRCLE_SIZE = 200, HANDLE_SIZE = 60;
    // The circle is drawn at (circleX, circleY); the area covers the given box of the clip, which must
    // hold the touch box around the centre for presses to arrive.
    Joystick_Fixed(float circleX = 100, float circleY = 460, float areaX = 0, float areaY = 320, float areaW = 800,
                   float areaH = 280);

    pf::DisplayObject* joystick_area = nullptr;
    pf::Sprite* joystick_circle = nullptr;
    pf::Sprite* joystick_handle = nullptr;

    double position_default_x = 0, position_default_y = 0;
    double handle_move_radius = 87;
    double touch_radius = 100;
    double handle_min_x = 0, handle_min_y = 0, handle_max_x = 0, handle_max_y = 0;
    double touch_min_x = 0, touch_min_y = 0, touch_max_x = 0, touch_max_y = 0;
    std::function<void(double, double)> onJoystickMoveFunc;
    std::function<void()> onJoystickDefaultFunc;
    int joystickTouchID = -1;
    bool mouseDown = false;

    void setTouchArea(double x);
    void initJoystickTouchEvent();
    void initJoystickMouseEvent();
    void joystickDefaultState();
    void joystickHandleLimit(double x, double y);
    void onJoystickDown(pf::ClipEventInfo& event);
    void onJoystickMove(pf::ClipEventInfo& event);
    // A release; without an event the owner forces one.
    void onJoystickUp(const pf::ClipEventInfo* event = nullptr);

private:
    bool touchWired_ = false, mouseWired_ = false;
};
