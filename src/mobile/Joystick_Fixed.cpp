/*
 * Draws the two joystick parts with cairo and turns pointer events into a clamped handle position.
 * The constructor stacks the surface, ring and knob, then setTouchArea derives the travel and
 * press boxes from the ring's position. The owner calls initJoystickTouchEvent or
 * initJoystickMouseEvent to wire the events. From then on onJoystickDown opens a drag,
 * onJoystickMove reports offsets and onJoystickUp closes it through joystickDefaultState. The
 * handlers share mouseDown and joystickTouchID, which decide whether an event counts.
 */
#include "mobile/Joystick_Fixed.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/assets/VectorClip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace joystickart {

namespace {
constexpr double PI = 3.14159265358979323846;

pf::TexturePtr face(int size, bool knob) {
    // Textures are shared by every joystick and stay until the program ends. The key holds all
    // that the drawing depends on, the size and the kind, so a new parameter that changes the
    // picture must join it.
    static std::map<std::pair<int, bool>, pf::TexturePtr> cache;
    if (auto it = cache.find({size, knob}); it != cache.end()) return it->second;
    pf::CairoCanvas canvas(size, size);
    cairo_t* cr = canvas.cr();
    const double r = size / 2.0;
    if (knob) {
        // A bright knob with a darker rim, readable over any background; its body lets the player and
        // the bullets under the thumb show through.
        cairo_pattern_t* p = cairo_pattern_create_radial(r * 0.7, r * 0.7, r * 0.1, r, r, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.6);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.55, 0.7, 1, 0.5);
        // The rim stroke is 3 wide and straddles the path, so a radius of r - 2 puts its outer
        // edge at r - 0.5, just inside the canvas.
        cairo_arc(cr, r, r, r - 2, 0, 2 * PI);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        // The context holds its own reference to the pattern, so only the creator's reference is
        // dropped here.
        cairo_pattern_destroy(p);
        cairo_set_source_rgba(cr, 0.1, 0.15, 0.35, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    } else {
        // A translucent base ring with the four directions marked.
        cairo_arc(cr, r, r, r - 3, 0, 2 * PI);
        cairo_set_source_rgba(cr, 0.2, 0.3, 0.6, 0.28);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.8, 0.88, 1, 0.75);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_set_source_rgba(cr, 0.8, 0.88, 1, 0.6);
        // Each pass fills one arrowhead 16 pixels in from the edge, pointing outwards. With size
        // 200, r is 100, so i = 0 centres on (184, 100), puts the tip at (192, 100) and the two
        // back corners near (179.3, 93.5) and (179.3, 106.5).
        for (int i = 0; i < 4; ++i) {
            const double a = i * PI / 2;
            const double cx = r + std::cos(a) * (r - 16), cy = r + std::sin(a) * (r - 16);
            cairo_move_to(cr, cx + std::cos(a) * 8, cy + std::sin(a) * 8);
            cairo_line_to(cr, cx + std::cos(a + 2.2) * 8, cy + std::sin(a + 2.2) * 8);
            cairo_line_to(cr, cx + std::cos(a - 2.2) * 8, cy + std::sin(a - 2.2) * 8);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    }
    auto t = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[{size, knob}] = t;
    return t;
}
} // namespace

std::unique_ptr<pf::Sprite> circle(float size, bool knob) {
    auto part = std::make_unique<pf::Sprite>();
    auto image = std::make_unique<pf::Image>(face(int(std::lround(size)), knob));
    // Shifting by half the size puts the sprite's origin at the centre of the picture, so
    // setPosition on the part places its centre. A knob of 60 has its image at (-30, -30).
    image->setPosition(-size / 2, -size / 2);
    part->addChild(std::move(image));
    part->setTouchable(false);
    return part;
}

std::unique_ptr<pf::DisplayObject> area(float x, float y, float width, float height) {
    auto quad = std::make_unique<pf::Quad>(width, height, 0x000000);
    quad->setAlpha(0); // unseen, but it still takes the pointer
    quad->setPosition(x, y);
    return quad;
}

} // namespace joystickart

Joystick_Fixed::Joystick_Fixed(float circleX, float circleY, float areaX, float areaY, float areaW, float areaH) {
    joystick_area = &addChild(joystickart::area(areaX, areaY, areaW, areaH));
    joystick_area->setName("joystick_area");
    joystick_circle = &addChild(joystickart::circle(CIRCLE_SIZE, false));
    joystick_circle->setName("joystick_circle");
    joystick_circle->setPosition(circleX, circleY);
    joystick_handle = &addChild(joystickart::circle(HANDLE_SIZE, true));
    joystick_handle->setName("joystick_handle");
    joystick_handle->setPosition(circleX, circleY);
    // The order below matters: setTouchArea reads both radii and the ring's y, so these must be
    // set before it runs.
    stop();
    handle_move_radius = 87;
    touch_radius = 100;
    joystickTouchID = -1;
    mouseDown = false;
    setTouchArea(circleX);
    joystick_circle->setTouchable(false);
    joystick_handle->setTouchable(false);
}

// Moves the joystick sideways only; the centre's y is taken from where the ring already stands.
// With x = 100 and y = 460 the handle may travel over 13..187 by 373..547, and presses count over
// 0..200 by 360..560. Changing a radius has no effect on the boxes until this runs again.
void Joystick_Fixed::setTouchArea(double x) {
    joystick_circle->setX(float(x));
    joystick_handle->setX(float(x));
    position_default_x = x;
    position_default_y = joystick_circle->y();
    handle_min_x = position_default_x - handle_move_radius;
    handle_max_x = position_default_x + handle_move_radius;
    handle_min_y = position_default_y - handle_move_radius;
    handle_max_y = position_default_y + handle_move_radius;
    touch_min_x = position_default_x - touch_radius;
    touch_max_x = position_default_x + touch_radius;
    touch_min_y = position_default_y - touch_radius;
    touch_max_y = position_default_y + touch_radius;
}

void Joystick_Fixed::initJoystickTouchEvent() {
    try {
        // Runs on repeated calls too, so calling again recentres the handle without adding second
        // handlers. It comes before the flag is set: if the owner's callback throws, nothing is
        // wired and a later call can still do it.
        joystickDefaultState();
        if (touchWired_) return;
        touchWired_ = true;
        on(pf::ClipEvent::TouchBegin, [this](pf::ClipEventInfo& e) { onJoystickDown(e); });
        on(pf::ClipEvent::TouchMove, [this](pf::ClipEventInfo& e) { onJoystickMove(e); });
        on(pf::ClipEvent::TouchEnd, [this](pf::ClipEventInfo& e) { onJoystickUp(&e); });
        // Leaving the surface ends the drag just as lifting the finger does.
        on(pf::ClipEvent::TouchOut, [this](pf::ClipEventInfo& e) { onJoystickUp(&e); });
    } catch (...) {
    }
}

void Joystick_Fixed::initJoystickMouseEvent() {
    try {
        joystickDefaultState();
        if (mouseWired_) return;
        mouseWired_ = true;
        on(pf::ClipEvent::PointerPress, [this](pf::ClipEventInfo& e) { onJoystickDown(e); });
        on(pf::ClipEvent::PointerMove, [this](pf::ClipEventInfo& e) { onJoystickMove(e); });
        on(pf::ClipEvent::PointerReleaseOver, [this](pf::ClipEventInfo& e) { onJoystickUp(&e); });
        on(pf::ClipEvent::PointerOut, [this](pf::ClipEventInfo& e) { onJoystickUp(&e); });
    } catch (...) {
    }
}

void Joystick_Fixed::joystickDefaultState() {
    joystickTouchID = -1;
    joystick_circle->setTouchable(false);
    joystick_handle->setTouchable(false);
    joystick_handle->setPosition(float(position_default_x), float(position_default_y));
    // The callback runs last, so the owner sees the handle already back at the centre.
    if (onJoystickDefaultFunc) onJoystickDefaultFunc();
}

// Each axis is clamped on its own, so the handle can reach the corners of the box: 87 on both axes
// is about 123 from the centre. With the centre at x = 100, a finger at x = 250 leaves the handle
// at 187.
void Joystick_Fixed::joystickHandleLimit(double x, double y) {
    joystick_handle->setPosition(float(std::clamp(x, handle_min_x, handle_max_x)),
                                 float(std::clamp(y, handle_min_y, handle_max_y)));
}

void Joystick_Fixed::onJoystickDown(pf::ClipEventInfo& event) {
    const pf::Point p = pointerPosition();
    // Points exactly on the border still count as inside.
    if (p.x > touch_max_x || p.x < touch_min_x || p.y > touch_max_y || p.y < touch_min_y) return;
    if (event.isTouch()) joystickTouchID = event.touchId;
    mouseDown = true;
    // The handle jumps to the finger at once, but no offset is reported until the first move
    // event.
    joystickHandleLimit(p.x, p.y);
}

void Joystick_Fixed::onJoystickMove(pf::ClipEventInfo& event) {
    if (!mouseDown) return;
    // Other fingers on the surface must not drag the handle. Mouse events carry no such check.
    if (event.isTouch() && event.touchId != joystickTouchID) return;
    const pf::Point p = pointerPosition();
    joystickHandleLimit(p.x, p.y);
    // Offsets come from the clamped handle, not the finger, so each stays within -87..87 at the
    // default radius.
    if (onJoystickMoveFunc)
        onJoystickMoveFunc(joystick_handle->x() - position_default_x, joystick_handle->y() - position_default_y);
}

void Joystick_Fixed::onJoystickUp(const pf::ClipEventInfo* event) {
    // Only a touch with another id is turned away. A null event or a mouse event passes even when
    // no drag is running, so the pointer leaving the surface also reports the default state.
    if (event && event->isTouch() && event->touchId != joystickTouchID) return;
    mouseDown = false;
    joystickDefaultState();
}
