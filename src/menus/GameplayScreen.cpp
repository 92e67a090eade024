/*
 * Draws, places and wires the touch controls shown over a running game. buildLayout creates the
 * named elements once, with button faces painted by cairo and cached; MainMenu::initGameplay then
 * fetches them by name, places them for the current options and stage, and connects them. Button
 * presses and stick movements end up as calls to VerifyTool, apart from pausing, which also goes
 * to Game, and the special-shot toggle, which changes Options. initHubButtons must run before
 * initJoystick, which uses the stick pointers it stores. The fire and special-shot choices live in
 * Options, with working copies in the menu.
 */
#include "menus/GameplayScreen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "core/Game.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "mobile/Joystick_522.h"
#include "mobile/Joystick_Fixed.h"
#include "mobile/VerifyTool.h"
#include "platform/assets/VectorClip.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/input/Input.h"
#include "text/ChineseText.h"

namespace gameplayscreen {

namespace {
// The two toggles' centres are named because the table below uses each of them for both layouts.
constexpr float FIRE_X = 834.8f, BULLET_X = 907.25f;
// The label sits in the button's lower half, under its picture; the ticks stand beside their toggles.
constexpr float LABEL_DY = 3, TICK_DY = 0;
constexpr double PI = 3.14159265358979323846;

// Draws a picture's path in white over a dark outline, so it reads on the button's colour.
void inkPath(cairo_t* cr, double line) {
    // The stroke keeps the path and the fill then consumes it, so the next shape starts from an
    // empty path. The fill covers the inner half of the stroke: with a line of 3, about 1.5 shows
    // outside the shape.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.08, 0.08, 0.14, 0.95);
    cairo_set_line_width(cr, line);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// A shot flying upwards: a pointed bolt with a trail.
void shotPath(cairo_t* cr, double cx, double top, double w, double h) {
    // Only lays the path; inkPath paints it. The bolt is widest at 35 percent of its height and
    // narrows to half that width at the foot.
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + w / 2, top + h * 0.35);
    cairo_line_to(cr, cx + w / 4, top + h);
    cairo_line_to(cr, cx - w / 4, top + h);
    cairo_line_to(cr, cx - w / 2, top + h * 0.35);
    cairo_close_path(cr);
}

// The picture in the upper part of a button of side s, above its label.
void drawPicture(cairo_t* cr, Picture picture, double s) {
    // One unit u is a pixel on a 52-pixel button, so the pictures scale with the face. The centre
    // sits at a third of the height to leave the lower half to the label.
    const double cx = s / 2, cy = s * 0.33, u = s / 52;
    switch (picture) {
    case Picture::Pause:
        // The pause sign: two upright bars.
        for (double x : {cx - 7 * u, cx + 3 * u}) {
            cairo_rectangle(cr, x, cy - 9 * u, 4.5 * u, 18 * u);
            inkPath(cr, 3 * u);
        }
        break;
    case Picture::Bomb: {
        // A round bomb with its fuse and a spark.
        const double r = 8 * u, bx = cx - 2 * u, by = cy + 2 * u;
        // The fuse starts on the body's rim, since (0.6, -0.8) times r lies exactly r from the
        // centre. It is drawn before the body, which covers its foot.
        cairo_move_to(cr, bx + r * 0.6, by - r * 0.8);
        cairo_curve_to(cr, bx + r, by - r * 1.6, bx + r * 1.6, by - r * 1.4, bx + r * 1.7, by - r * 1.8);
        // A wide dark stroke under a narrower light one gives the open curve an outline; inkPath
        // would fill it instead.
        cairo_set_source_rgba(cr, 0.08, 0.08, 0.14, 0.95);
        cairo_set_line_width(cr, 4 * u);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 0.95, 0.85, 0.6);
        cairo_set_line_width(cr, 2 * u);
        cairo_stroke(cr);
        cairo_arc(cr, bx, by, r, 0, 2 * PI);
        cairo_set_source_rgba(cr, 0.95, 0.95, 1, 0.95);
        cairo_set_line_width(cr, 3 * u);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 0.12, 0.12, 0.18);
        cairo_fill(cr);
        cairo_arc(cr, bx - r * 0.35, by - r * 0.35, r * 0.28, 0, 2 * PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
        // The spark: a small yellow star at the fuse's end.
        const double sx = bx + r * 1.7, sy = by - r * 1.8;
        // Eight points 45 degrees apart alternate between radius 5u and 2u, which makes a star
        // with four points.
        for (int k = 0; k < 8; ++k) {
            const double a = k * PI / 4, rr = k % 2 ? 2 * u : 5 * u;
            if (k == 0)
                cairo_move_to(cr, sx + rr * std::cos(a), sy + rr * std::sin(a));
            else
                cairo_line_to(cr, sx + rr * std::cos(a), sy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 0.9, 0.25);
        cairo_fill(cr);
        break;
    }
    case Picture::Shot:
        // Two shots side by side flying upwards, as the main weapon fires them.
        for (double x : {cx - 5.5 * u, cx + 5.5 * u}) {
            shotPath(cr, x, cy - 10 * u, 7 * u, 18 * u);
            inkPath(cr, 2.5 * u);
        }
        break;
    case Picture::SpecialShot: {
        // A charged shot: a four-pointed burst with a ring around it.
        cairo_arc(cr, cx, cy, 9.5 * u, 0, 2 * PI);
        cairo_set_source_rgba(cr, 0.08, 0.08, 0.14, 0.9);
        cairo_set_line_width(cr, 4 * u);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_set_line_width(cr, 2 * u);
        cairo_stroke(cr);
        for (int k = 0; k < 8; ++k) {
            // Starting at minus 90 degrees points the first ray straight up, as y grows downwards.
            // The long rays reach 11u and so cross the ring at 9.5u, while the short ones stop at
            // 2.5u.
            const double a = -PI / 2 + k * PI / 4, rr = k % 2 ? 2.5 * u : 11 * u;
            if (k == 0)
                cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
            else
                cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.08, 0.08, 0.14, 0.95);
        cairo_set_line_width(cr, 2.5 * u);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 0.95, 0.55);
        cairo_fill(cr);
        break;
    }
    }
}

// Each pair of colour and picture is painted once, and later buttons share that texture. The cache
// lasts as long as the program, so its textures are not released when a menu goes.
pf::TexturePtr buttonFace(uint32_t colour, Picture picture) {
    static std::map<std::pair<uint32_t, Picture>, pf::TexturePtr> cache;
    if (auto it = cache.find({colour, picture}); it != cache.end()) return it->second;
    const int s = int(BUTTON_SIZE);
    pf::CairoCanvas canvas(s, s);
    cairo_t* cr = canvas.cr();
    const double r = s / 2.0;
    // Splits 0xRRGGBB into parts from 0 to 1: the red of 0xE05050 is 224 / 255, about 0.88.
    const double cr_ = double((colour >> 16) & 0xFF) / 255, cg = double((colour >> 8) & 0xFF) / 255,
                 cb = double(colour & 0xFF) / 255;
    // The inner circle sits up and to the left of the centre, so the face looks lit from there.
    // The lightened colour is capped at 1: 0.88 + 0.35 would pass it.
    cairo_pattern_t* p = cairo_pattern_create_radial(r * 0.75, r * 0.6, r * 0.1, r, r, r);
    cairo_pattern_add_color_stop_rgba(p, 0, std::min(1.0, cr_ + 0.35), std::min(1.0, cg + 0.35),
                                      std::min(1.0, cb + 0.35), 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, cr_ * 0.55, cg * 0.55, cb * 0.55, 0.8);
    // The radius leaves room for the rim: on a 52-pixel face it is 23.5, and half the 3-pixel
    // stroke brings it to 25 of the 26 available.
    cairo_arc(cr, r, r, r - 2.5, 0, 2 * PI);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern once it is the source, so ours can be
    // released here.
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    drawPicture(cr, picture, s);
    auto t = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[{colour, picture}] = t;
    return t;
}
} // namespace

// The names must match those given in buildLayout, because initHubButtons finds the elements by
// them. A button's x is its centre and a label's is its left edge: the pause label at 840 is 30
// left of 870, half of LABEL_WIDTH.
const Place PLACES[10] = {
    {"button_pause", 870, 870 + LEFT_SHIFT, Row::Pause, 0},
    {"text_pause", 840, 840 + LEFT_SHIFT, Row::Pause, LABEL_DY},
    {"button_skill", 872.05f, 872.05f + LEFT_SHIFT, Row::Skill, 0},
    {"text_skill", 842.05f, 842.05f + LEFT_SHIFT, Row::Skill, LABEL_DY},
    {"button_fire", FIRE_X, FIRE_X + LEFT_SHIFT, Row::Fire, 0},
    {"text_fire", 812.35f, 812.35f + LEFT_SHIFT, Row::Fire, LABEL_DY},
    {"tick_fire", 802.1f, 802.1f + LEFT_SHIFT, Row::Fire, TICK_DY},
    {"button_bullet", BULLET_X, BULLET_X + LEFT_SHIFT, Row::Fire, 0},
    {"text_bullet", 885.45f, 885.45f + LEFT_SHIFT, Row::Fire, LABEL_DY},
    {"tick_bullet", 875.2f, 875.2f + LEFT_SHIFT, Row::Fire, TICK_DY},
};

// On the narrow stage both layouts move inwards. The pause button goes from 870 to 700 on the
// right, and from -75 to 95 on the left.
float placeX(const Place& place, bool leftControl, bool widescreen) {
    const float x = leftControl ? place.leftX : place.rightX;
    if (widescreen) return x;
    return leftControl ? x + NARROW_SHIFT : x - NARROW_SHIFT;
}

float rowY(Row row, int players, bool widescreen) {
    // Pause, bomb, fire row. One player: the gap under the counters, the one between the portrait and
    // the hearts, and the foot of the panel under the bombs. Two: the portraits take the middle, so the
    // bomb button goes below them. Three and four: the portraits fill the column; each row stands on
    // the seam between two of them, where their faces leave the least to hide.
    static constexpr float heights[4][3] = {
        {160, 372, 572},
        {136, 447, 572},
        {247.5f, 362.5f, 494},
        {216, 324, 432},
    };
    // The narrow stage uses the one-player heights whatever the number of players. The clamp keeps
    // the index inside the table.
    const int n = widescreen ? std::clamp(players, 1, 4) : 1;
    // The columns follow the order of the Row enum, so reordering it would swap the rows. Three
    // players in widescreen have their fire row at 494.
    return heights[n - 1][int(row)];
}

float placeY(const Place& place, int players, bool widescreen) {
    // The offset shrinks with the layer, so a label keeps its place on its button: 3 becomes 2.4
    // at scale 0.8.
    return rowY(place.row, players, widescreen) + place.dy * layerScale(players, widescreen);
}

bool overField(int players, bool widescreen) { return !widescreen || players > 2; }

float layerScale(int players, bool widescreen) { return widescreen && players > 2 ? 0.8f : 1.f; }

std::unique_ptr<pf::Clip> touchButton(uint32_t colour, Picture picture) {
    auto b = std::make_unique<pf::Clip>();
    auto face = std::make_unique<pf::Image>(buttonFace(colour, picture));
    // Shifted by half its size so that the clip's origin is the button's centre; positions then
    // mean centres, and scaling leaves the centre in place.
    face->setPosition(-BUTTON_SIZE / 2, -BUTTON_SIZE / 2);
    b->addChild(std::move(face));
    b->setTouchGroup(true);
    b->stop();
    return b;
}

void buildLayout(pf::Clip& m) {
    {
        // The editor's instances; initHubButtons places them for the layout in use.
        m.place("joystick", std::make_unique<Joystick_522>(RIGHT_STICK_CENTRE, JOYSTICK_Y));
        m.place("joystick_fixed", std::make_unique<Joystick_Fixed>(RIGHT_STICK_CENTRE, JOYSTICK_Y));
        // The four arrays run in parallel: entry i of each describes the same button, so they must
        // be edited together.
        const uint32_t colours[] = {0x8890A8, 0xE05050, 0xF0A030, 0x40A0F0};
        const Picture pictures[] = {Picture::Pause, Picture::Bomb, Picture::Shot, Picture::SpecialShot};
        const char* buttons[] = {"button_pause", "button_skill", "button_fire", "button_bullet"};
        const char* labels[] = {"text_pause", "text_skill", "text_fire", "text_bullet"};
        // Each label is added after its button so that it shows over the face.
        for (int i = 0; i < 4; ++i) {
            m.place(buttons[i], touchButton(colours[i], pictures[i]));
            m.place(labels[i], menuText("", LABEL_WIDTH, LABEL_HEIGHT, LABEL_SIZE));
        }
        for (const char* name : {"tick_fire", "tick_bullet"}) {
            auto tick = std::make_unique<MenuTick>();
            tick->setScale(TICK_SCALE);
            m.place(name, std::move(tick));
        }
    }
}

} // namespace gameplayscreen

using namespace gameplayscreen;

namespace {
// In touch mode the buttons answer a finger's tap, and a mouse click too: the mouse acts as one more
// touch point. Clicks the system made up from a finger are skipped, since that finger taps as well.
void wire(pf::Clip* button, bool touch, std::function<void(pf::ClipEventInfo&)> action) {
    if (!button) return;
    button->off(pf::ClipEvent::TouchTap);
    button->off(pf::ClipEvent::PointerClick);
    if (touch) button->on(pf::ClipEvent::TouchTap, action);
    button->on(pf::ClipEvent::PointerClick, [touch, action](pf::ClipEventInfo& e) {
        // Skipping applies only in touch mode. Otherwise no tap handler is attached, and a click
        // made from a finger is the only sign of the press.
        if (touch && pf::Input::pointerFromTouch()) return;
        action(e);
    });
}
} // namespace

void MainMenu::layoutGameplay(pf::Clip& m) { gameplayscreen::buildLayout(m); }

// The order matters: the second call works on the stick pointers that the first one stores.
void MainMenu::initGameplay() {
    initHubButtons();
    initJoystick();
}

void MainMenu::initHubButtons() {
    try {
        const bool left = Options::leftControl;
        // A positive side offset is what marks the widescreen stage; it selects positions, row
        // heights, scale and transparency below.
        const bool wide = Main::centerOffsetX > 0;
        const int players = std::clamp(Options::players, 1, 4);
        const float alpha = overField(players, wide) ? OVER_FIELD_ALPHA : 1.f;
        const float scale = layerScale(players, wide);
        // Elements missing from the frame are skipped, and the rest are still placed.
        for (const Place& p : PLACES)
            if (pf::DisplayObject* e = element(p.name)) {
                e->setPosition(placeX(p, left, wide), placeY(p, players, wide));
                e->setAlpha(alpha);
                // Ticks have their own smaller size on top of the layer's: with three players in
                // widescreen that is 0.8 * 0.7 = 0.56.
                const bool tick = std::string_view(p.name).starts_with("tick_");
                e->setScale(tick ? scale * TICK_SCALE : scale);
            }
        button_pause = clipElement("button_pause");
        button_skill = clipElement("button_skill");
        button_fire = clipElement("button_fire");
        button_bullet = clipElement("button_bullet");
        tick_fire = clipElement("tick_fire");
        tick_bullet = clipElement("tick_bullet");
        joystick_fixed = elementAs<Joystick_Fixed>("joystick_fixed");
        joystick = elementAs<Joystick_522>("joystick");
        if (Joystick_Fixed* j = joystick_fixed.get()) {
            // Only the fixed stick is moved for the chosen hand. Its clip position and the centre
            // of its touch area are separate values and must be switched together.
            j->setX(left ? LEFT_STICK_CLIP_X : RIGHT_STICK_CLIP_X);
            // It stands over the field on either stage: the player and the bullets under it show through.
            j->setAlpha(JOYSTICK_ALPHA);
            j->setTouchArea(left ? LEFT_STICK_CENTRE : RIGHT_STICK_CENTRE);
        }
        // The fire label depends on the autofire option and is chosen only here, so a change to
        // that option shows after the next setup.
        const std::pair<const char*, std::string_view> labels[] = {
            {"text_pause", ChineseText::text_pause},
            {"text_skill", ChineseText::text_skill},
            {"text_fire", Options::autofire ? ChineseText::text_stopFire : ChineseText::text_fire},
            {"text_bullet", ChineseText::text_bullet}};
        text_pause = elementAs<pf::TextField>("text_pause");
        text_skill = elementAs<pf::TextField>("text_skill");
        text_fire = elementAs<pf::TextField>("text_fire");
        text_bullet = elementAs<pf::TextField>("text_bullet");
        for (const auto& [name, text] : labels)
            if (auto* t = elementAs<pf::TextField>(name)) {
                t->setText(std::string(text));
                // The labels lie over the buttons and would otherwise take the presses meant for
                // them.
                t->setTouchable(false);
            }
        for (pf::Clip* tick : {tick_fire.get(), tick_bullet.get()})
            if (tick) tick->setPointerEnabled(false);
        // The copies are reloaded from Options, so the player's choices return here after stopFire
        // has cleared them.
        fireButtonDown = Options::fireButtonDown;
        specialBullet = Options::specialBullet;
        MainMenu::setTickBox(tick_fire.get(), fireButtonDown);
        MainMenu::setTickBox(tick_bullet.get(), specialBullet);
        // Passes the restored choice on, so that the weapon agrees with the tick from the start.
        VerifyTool::mainWeapon(fireButtonDown);
        bool touch = VerifyTool::isTouchMode();
        // Touch mode alone is not enough: an existing VerifyTool instance can still turn touch
        // events down, and then only clicks are wired.
        if (touch && VerifyTool::Instance) touch = VerifyTool::Instance->useTouchEvent();
        wire(button_fire.get(), touch, [this](pf::ClipEventInfo& e) { clickFire(e); });
        wire(button_pause.get(), touch, [this](pf::ClipEventInfo& e) { clickPause(e); });
        wire(button_bullet.get(), touch, [this](pf::ClipEventInfo& e) { clickBulletToggle(e); });
        wire(button_skill.get(), touch, [this](pf::ClipEventInfo& e) { clickSkill(e); });
    } catch (...) {
        // A half-built layer is left as it is; play goes on without it.
    }
}

void MainMenu::initJoystick() {
    try {
        // Both updates come before the controls are read below, so the choice of stick rests on
        // current settings.
        Options::updateMoveSpeed();
        Options::updateControls();
        Joystick_Fixed* fixed = joystick_fixed.get();
        Joystick_522* floating = joystick.get();
        // Also turns the pointer off, so that a hidden stick is out of use as well as out of
        // sight. Accepts null for an element the frame lacks.
        auto hide = [](pf::Clip* j) {
            if (!j) return;
            j->setVisible(false);
            j->setPointerEnabled(false);
        };
        // With mouse control the player needs no stick, so both are hidden and no handlers are
        // set.
        if (Options::controls[0] == Options::MOUSE) {
            hide(fixed);
            hide(floating);
            return;
        }
        const bool touch = VerifyTool::isTouchMode();
        // A generic lambda, because the two stick classes are set up the same way through members
        // of the same names.
        auto show = [&](auto* j) {
            if (!j) return;
            j->setVisible(true);
            j->setPointerEnabled(true);
            j->onJoystickDefaultFunc = [this] { stopMove(); };
            j->onJoystickMoveFunc = [this](double dx, double dy) { playerMove(dx, dy); };
            if (touch) {
                j->initJoystickTouchEvent();
                // The mouse drives the stick as one more touch point.
                j->initJoystickMouseEvent();
            } else {
                j->initJoystickMouseEvent();
            }
        };
        // Exactly one stick is left in use; onJoystickUp tests the same flag to reach it.
        if (VerifyTool::IsJoystickFixed) {
            hide(floating);
            show(fixed);
        } else {
            hide(fixed);
            show(floating);
        }
    } catch (...) {
    }
}

// The stick is released and firing stopped before the pause, so that no held direction or shot
// carries over into it. The null event stands for a release without a pointer.
void MainMenu::clickPause(pf::ClipEventInfo&) {
    onJoystickUp(nullptr);
    stopFire();
    Game::pause();
}

void MainMenu::clickSkill(pf::ClipEventInfo&) { VerifyTool::bomb(true); }

void MainMenu::clickFire(pf::ClipEventInfo&) {
    // The option is flipped first and the copy, the tick and the weapon all follow it, so they
    // cannot disagree.
    Options::fireButtonDown = !Options::fireButtonDown;
    fireButtonDown = Options::fireButtonDown;
    MainMenu::setTickBox(tick_fire.get(), fireButtonDown);
    VerifyTool::mainWeapon(fireButtonDown);
}

// Works like clickFire, with the option as the source for the copy and the tick.
void MainMenu::clickBulletToggle(pf::ClipEventInfo&) {
    Options::specialBullet = !Options::specialBullet;
    specialBullet = Options::specialBullet;
    MainMenu::setTickBox(tick_bullet.get(), specialBullet);
}

// Clears only the working copies and the firing itself. Options and the ticks keep the player's
// choice, which initHubButtons reads back.
void MainMenu::stopFire() {
    fireButtonDown = false;
    specialBullet = false;
    VerifyTool::stopFire();
}

void MainMenu::onJoystickUp(const pf::ClipEventInfo* event) {
    if (VerifyTool::IsJoystickFixed && joystick_fixed)
        joystick_fixed->onJoystickUp(event);
    else if (joystick)
        joystick->onJoystickUp(event);
}

// Turns the stick's offset into directions and a slow-movement flag. An axis within its limit
// gives no direction and leaves the flag alone, so a centred stick means slow. With limits of 10
// and a speed limit of 40, (20, 20) moves slowly right and down, while (50, 20) does so at full
// speed.
void MainMenu::playerMove(double dx, double dy) {
    bool focus = true, left = false, right = false, up = false, down = false;
    if (dx > moveHorizontalLimit) {
        right = true;
        focus = dx < moveSpeedLimit;
    } else if (dx < -moveHorizontalLimit) {
        left = true;
        focus = dx > -moveSpeedLimit;
    }
    if (dy > moveVerticalLimit) {
        down = true;
        // Combined with the horizontal result, so one axis past the speed limit is enough to end
        // slow movement.
        focus = focus && dy < moveSpeedLimit;
    } else if (dy < -moveVerticalLimit) {
        up = true;
        focus = focus && dy > -moveSpeedLimit;
    }
    // All five states are sent on each call, the false ones too, so a direction the stick has left
    // is let go without a separate release.
    VerifyTool::slowDown(focus);
    VerifyTool::moveLeft(left);
    VerifyTool::moveRight(right);
    VerifyTool::moveUp(up);
    VerifyTool::moveDown(down);
}

// Called when the stick reports its default state, to drop whatever playerMove last set.
void MainMenu::stopMove() { VerifyTool::stopMove(); }
