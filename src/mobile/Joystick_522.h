#pragma once
// The floating joystick: its circle jumps to where the finger lands (kept whole inside an 800 x 600
// panel) and is pulled along when the handle leads it by more than `handle_limit`. Same callbacks and
// wiring as the fixed joystick; a press anywhere on its area starts a drag.
#include <functional>

#include "platform/display/Clip.h"
#include "platform/display/Sprite.h"

class Joystick_522 : public pf::Clip {
public:
    static constexpr double PANEL_WIDTH = 800, PANEL_HEIGHT = 600;
    Joystick_522(float circleX = 100, float circleY = 460, float circleSize = 200, float handleSize = 60,
                 float areaX = 0, float areaY = 0, float areaW = 800, float areaH = 600);

    pf::DisplayObject* joystick_area = nullptr;
    pf::Sprite* joystick_circle = nullptr;
    pf::Sprite* joystick_handle = nullptr;

    double position_default_x = 0, position_default_y = 0;
    double circle_size_x = 0, circle_size_y = 0;
    double circle_min_x = 0, circle_min_y = 0, circle_max_x = 0, circle_max_y = 0;
    double handle_size_x = 0, handle_size_y = 0;
    double handle_min_x = 0, handle_min_y = 0, handle_max_x = 0, handle_max_y = 0;
    double handle_limit = 0;
    std::function<void(double, double)> onJoystickMoveFunc;
    std::function<void()> onJoystickDefaultFunc;
    int joystickTouchID = -1;
    bool mouseDown = false;

    void initJoystickTouchEvent();
    void initJoystickMouseEvent();
    void joystickDefaultState();
    void joystickHandleLimit(double x, double y);
    void joystickCircleLimit(double x, double y);
    void onJoystickDown(pf::ClipEventInfo& event);
    void onJoystickMove(pf::ClipEventInfo& event);
    void onJoystickUp(const pf::ClipEventInfo* event = nullptr);

private:
    bool touchWired_ = false, mouseWired_ = false;
};
