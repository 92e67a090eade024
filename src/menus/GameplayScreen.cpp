#include "menus/GameplayScreen.h"

#include <algorithm>
#include <cmath>
#include <map>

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
constexpr float FIRE_X = 834.8f, BULLET_X = 907.25f;
// Heights chosen to keep the right panel's frame rate and difficulty readable.
constexpr float PAUSE_Y = 160, SKILL_Y = 390, FIRE_Y = 520;
constexpr float LABEL_DY = -LABEL_HEIGHT / 2, TICK_DY = -BUTTON_SIZE / 2 - 22;
constexpr double PI = 3.14159265358979323846;

pf::TexturePtr buttonFace(uint32_t colour) {
    static std::map<uint32_t, pf::TexturePtr> cache;
    if (auto it = cache.find(colour); it != cache.end()) return it->second;
    const int s = int(BUTTON_SIZE);
    pf::CairoCanvas canvas(s, s);
    cairo_t* cr = canvas.cr();
    const double r = s / 2.0;
    const double cr_ = double((colour >> 16) & 0xFF) / 255, cg = double((colour >> 8) & 0xFF) / 255,
                 cb = double(colour & 0xFF) / 255;
    cairo_pattern_t* p = cairo_pattern_create_radial(r * 0.75, r * 0.6, r * 0.1, r, r, r);
    cairo_pattern_add_color_stop_rgba(p, 0, std::min(1.0, cr_ + 0.35), std::min(1.0, cg + 0.35),
                                      std::min(1.0, cb + 0.35), 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, cr_ * 0.55, cg * 0.55, cb * 0.55, 0.8);
    cairo_arc(cr, r, r, r - 2.5, 0, 2 * PI);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    auto t = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[colour] = t;
    return t;
}
} // namespace

const Place PLACES[10] = {
    {"button_pause", 870, 870 + LEFT_SHIFT, PAUSE_Y},
    {"text_pause", 840, 840 + LEFT_SHIFT, PAUSE_Y + LABEL_DY},
    {"button_skill", 872.05f, 872.05f + LEFT_SHIFT, SKILL_Y},
    {"text_skill", 842.05f, 842.05f + LEFT_SHIFT, SKILL_Y + LABEL_DY},
    {"button_fire", FIRE_X, FIRE_X + LEFT_SHIFT, FIRE_Y},
    {"text_fire", 812.35f, 812.35f + LEFT_SHIFT, FIRE_Y + LABEL_DY},
    {"tick_fire", 802.1f, 802.1f + LEFT_SHIFT, FIRE_Y + TICK_DY},
    {"button_bullet", BULLET_X, BULLET_X + LEFT_SHIFT, FIRE_Y},
    {"text_bullet", 885.45f, 885.45f + LEFT_SHIFT, FIRE_Y + LABEL_DY},
    {"tick_bullet", 875.2f, 875.2f + LEFT_SHIFT, FIRE_Y + TICK_DY},
};

float placeX(const Place& place, bool leftControl, bool widescreen) {
    const float x = leftControl ? place.leftX : place.rightX;
    if (widescreen) return x;
    return leftControl ? x + NARROW_SHIFT : x - NARROW_SHIFT;
}

std::unique_ptr<pf::Clip> touchButton(uint32_t colour) {
    auto b = std::make_unique<pf::Clip>();
    auto face = std::make_unique<pf::Image>(buttonFace(colour));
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
        const uint32_t colours[] = {0x8890A8, 0xE05050, 0xF0A030, 0x40A0F0};
        const char* buttons[] = {"button_pause", "button_skill", "button_fire", "button_bullet"};
        const char* labels[] = {"text_pause", "text_skill", "text_fire", "text_bullet"};
        for (int i = 0; i < 4; ++i) {
            m.place(buttons[i], touchButton(colours[i]));
            m.place(labels[i], menuText("", LABEL_WIDTH, LABEL_HEIGHT, 22));
        }
        m.place("tick_fire", std::make_unique<MenuTick>());
        m.place("tick_bullet", std::make_unique<MenuTick>());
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
        if (touch && pf::Input::pointerFromTouch()) return;
        action(e);
    });
}
} // namespace

void MainMenu::layoutGameplay(pf::Clip& m) { gameplayscreen::buildLayout(m); }

void MainMenu::initGameplay() {
    initHubButtons();
    initJoystick();
}

void MainMenu::initHubButtons() {
    try {
        const bool left = Options::leftControl;
        const bool wide = Main::centerOffsetX > 0;
        for (const Place& p : PLACES)
            if (pf::DisplayObject* e = element(p.name)) e->setPosition(placeX(p, left, wide), p.y);
        button_pause = clipElement("button_pause");
        button_skill = clipElement("button_skill");
        button_fire = clipElement("button_fire");
        button_bullet = clipElement("button_bullet");
        tick_fire = clipElement("tick_fire");
        tick_bullet = clipElement("tick_bullet");
        joystick_fixed = elementAs<Joystick_Fixed>("joystick_fixed");
        joystick = elementAs<Joystick_522>("joystick");
        if (Joystick_Fixed* j = joystick_fixed.get()) {
            j->setX(left ? LEFT_STICK_CLIP_X : RIGHT_STICK_CLIP_X);
            j->setTouchArea(left ? LEFT_STICK_CENTRE : RIGHT_STICK_CENTRE);
        }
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
                t->setTouchable(false);
            }
        for (pf::Clip* tick : {tick_fire.get(), tick_bullet.get()})
            if (tick) tick->setPointerEnabled(false);
        fireButtonDown = Options::fireButtonDown;
        specialBullet = Options::specialBullet;
        MainMenu::setTickBox(tick_fire.get(), fireButtonDown);
        MainMenu::setTickBox(tick_bullet.get(), specialBullet);
        VerifyTool::mainWeapon(fireButtonDown);
        bool touch = VerifyTool::isTouchMode();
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
        Options::updateMoveSpeed();
        Options::updateControls();
        Joystick_Fixed* fixed = joystick_fixed.get();
        Joystick_522* floating = joystick.get();
        auto hide = [](pf::Clip* j) {
            if (!j) return;
            j->setVisible(false);
            j->setPointerEnabled(false);
        };
        if (Options::controls[0] == Options::MOUSE) {
            hide(fixed);
            hide(floating);
            return;
        }
        const bool touch = VerifyTool::isTouchMode();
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

void MainMenu::clickPause(pf::ClipEventInfo&) {
    onJoystickUp(nullptr);
    stopFire();
    Game::pause();
}

void MainMenu::clickSkill(pf::ClipEventInfo&) { VerifyTool::bomb(true); }

void MainMenu::clickFire(pf::ClipEventInfo&) {
    Options::fireButtonDown = !Options::fireButtonDown;
    fireButtonDown = Options::fireButtonDown;
    MainMenu::setTickBox(tick_fire.get(), fireButtonDown);
    VerifyTool::mainWeapon(fireButtonDown);
}

void MainMenu::clickBulletToggle(pf::ClipEventInfo&) {
    Options::specialBullet = !Options::specialBullet;
    specialBullet = Options::specialBullet;
    MainMenu::setTickBox(tick_bullet.get(), specialBullet);
}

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
        focus = focus && dy < moveSpeedLimit;
    } else if (dy < -moveVerticalLimit) {
        up = true;
        focus = focus && dy > -moveSpeedLimit;
    }
    VerifyTool::slowDown(focus);
    VerifyTool::moveLeft(left);
    VerifyTool::moveRight(right);
    VerifyTool::moveUp(up);
    VerifyTool::moveDown(down);
}

void MainMenu::stopMove() { VerifyTool::stopMove(); }
