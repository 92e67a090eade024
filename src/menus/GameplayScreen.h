#pragma once
// The gameplay frame's touch layer: its placement table and the placeholder look of its buttons. The
// layer's operations are members of MainMenu (declared there, defined in GameplayScreen.cpp).
#include <memory>
#include <string>

#include "platform/display/Clip.h"

class MainMenu;

namespace gameplayscreen {

// The three rows of the layer: the pause button, the bomb button, and the fire and special-shot toggles
// side by side with their ticks.
enum class Row { Pause, Skill, Fire };

// Where one element of the layer stands, in the menu clip's coordinates: x by layout, y as an offset
// from its row's height.
struct Place {
    const char* name;
    float rightX;
    float leftX;
    Row row;
    float dy;
};

// x positions of the widescreen stage (the field spans 0..800; the left-hand layout stands 945 px further
// left). On the 800-pixel stage these lie off the stage, so each layout moves NARROW_SHIFT in over the
// field's edge on its own side.
inline constexpr float LEFT_SHIFT = -945;
inline constexpr float NARROW_SHIFT = 170;
inline constexpr float BUTTON_SIZE = 52;
inline constexpr float LABEL_WIDTH = 60, LABEL_HEIGHT = 20, LABEL_SIZE = 16;
inline constexpr float TICK_SCALE = 0.7f;
inline constexpr float JOYSTICK_Y = 460;
inline constexpr float RIGHT_STICK_CLIP_X = 0, RIGHT_STICK_CENTRE = 100;
inline constexpr float LEFT_STICK_CLIP_X = 150, LEFT_STICK_CENTRE = 550;
// How much of the layer shows where it lies over the play field: enough to find and press, while the
// bullets and the player under it stay in sight.
inline constexpr float OVER_FIELD_ALPHA = 0.55f;
inline constexpr float JOYSTICK_ALPHA = 0.7f;

extern const Place PLACES[10];

// The x an element takes for a layout on a stage.
float placeX(const Place& place, bool leftControl, bool widescreen);
// The height of a row: in widescreen the rows fit between the side panel's portraits, hearts, bombs and
// counters, which move with the number of players; on the 800-pixel stage they stand over the field.
float rowY(Row row, int players, bool widescreen);
float placeY(const Place& place, int players, bool widescreen);
// The layer's size: smaller beside three or four portraits, where it stands on their edges.
float layerScale(int players, bool widescreen);
// Whether the layer lies over something it must let show through: the field on the narrow stage, the
// portraits in widescreen with three or four players.
bool overField(int players, bool widescreen);

// What a touch button's picture shows.
enum class Picture { Pause, Bomb, Shot, SpecialShot };
// A round touch button of the given colour with its picture; it answers the pointer for its whole face.
std::unique_ptr<pf::Clip> touchButton(uint32_t colour, Picture picture);

// Places frame 20's elements (joysticks below the buttons, so presses on a button stay the button's).
void buildLayout(pf::Clip& m);

} // namespace gameplayscreen
