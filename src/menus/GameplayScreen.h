#pragma once
// The gameplay frame's touch layer: its placement table and the placeholder look of its buttons. The
// layer's operations are members of MainMenu (declared there, defined in GameplayScreen.cpp).
#include <memory>
#include <string>

#include "platform/display/Clip.h"

class MainMenu;

namespace gameplayscreen {

// Where one element of the layer stands, in the menu clip's coordinates.
struct Place {
    const char* name;
    float rightX;
    float leftX;
    float y;
};

// x positions of the widescreen stage (the field spans 0..800; the left-hand layout stands 945 px further
// left). On the 800-pixel stage these lie off the stage, so each layout moves NARROW_SHIFT in over the
// field's edge on its own side.
inline constexpr float LEFT_SHIFT = -945;
inline constexpr float NARROW_SHIFT = 170;
inline constexpr float BUTTON_SIZE = 64;
inline constexpr float LABEL_WIDTH = 60, LABEL_HEIGHT = 26;
inline constexpr float JOYSTICK_Y = 460;
inline constexpr float RIGHT_STICK_CLIP_X = 0, RIGHT_STICK_CENTRE = 100;
inline constexpr float LEFT_STICK_CLIP_X = 150, LEFT_STICK_CENTRE = 550;

extern const Place PLACES[10];

// The x an element takes for a layout on a stage.
float placeX(const Place& place, bool leftControl, bool widescreen);

// A round touch button of the given colour; it answers the pointer for its whole face.
std::unique_ptr<pf::Clip> touchButton(uint32_t colour);

// Places frame 20's elements (joysticks below the buttons, so presses on a button stay the button's).
void buildLayout(pf::Clip& m);

} // namespace gameplayscreen
