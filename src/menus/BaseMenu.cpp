/*
 * Runs the menu screens for two kinds of input, the pointer and a cursor on a grid of named cells,
 * and both end in the callbacks attached to an element as its MenuWidget. buttonize, sliderize and
 * counterize fill those callbacks. handleInputs sends directions to the open counter, else to the
 * slider being adjusted, else to stepCursor, which picks a cell, and moveSelector, which
 * highlights it and moves the cursor there. transitionTo ends these modes, clears the old elements
 * and enters the new frame before it returns. clearVars zeroes the grid position during a switch,
 * so a screen's set-up must fill buttonArray and selectX/selectY before it calls moveSelector.
 */
#include "menus/BaseMenu.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/MySelector.h"
#include "menus/NoticePanel.h"
#include "platform/input/SystemPointer.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"

namespace {

// The element's highlight: its `glow` child's frame when it has one (a child that is no clip is shown
// for the lit frames), else its own frame.
void highlight(pf::Clip& element, int frame) {
    if (pf::DisplayObject* glow = element.getChildByName("glow")) {
        if (auto* clip = dynamic_cast<pf::Clip*>(glow))
            clip->gotoAndStop(frame);
        else
            glow->setVisible(frame != 1);
        return;
    }
    element.gotoAndStop(frame);
}

bool active(const std::string& action) { return InputActions::active(action); }
void consume(const std::string& action) { InputActions::consume(action); }
// Without a binder the axes read 0, which lies inside the dead zone, so the stick counts as
// centred.
double value(const std::string& action) { return Keys::binder ? Keys::binder->getValue(action) : 0; }

} // namespace

BaseMenu::BaseMenu(int totalFrames) : pf::Clip(totalFrames) {}

BaseMenu::~BaseMenu() {
    // The cursor's tweens go with it; nothing else of the menu is held elsewhere.
}

// Both fields are static, so one call resets them for all menus at once.
void BaseMenu::reset() {
    selectorEnabled = false;
    newBubbles.clear();
}

// The grid is indexed row first, and rows may differ in length, so x is checked against the row
// that y selects.
std::string BaseMenu::cellName(int x, int y) const {
    if (y < 0 || y >= int(buttonArray.size())) return {};
    const auto& row = buttonArray[size_t(y)];
    if (x < 0 || x >= int(row.size())) return {};
    return row[size_t(x)];
}

// The cursor is a child of the menu, so a nested element's position has to be mapped through its
// parents into the menu's space before the two can be compared.
pf::Point BaseMenu::originInMenu(const pf::DisplayObject& element) const {
    if (element.parent() == this) return pf::Point{element.x(), element.y()};
    return element.getTransformationMatrix(this).apply(pf::Point{0, 0});
}

// ---- cursor ----

void BaseMenu::createSelector() {
    if (selector) return;
    // The display list takes ownership of the cursor and selector only points at it. It starts
    // hidden, and handleInputs shows it at the first direction. It must not be touchable, because
    // moveSelector raises it above the buttons, where it would catch their pointer events.
    auto cursor = std::make_unique<MySelector>();
    cursor->setPosition(400, 300);
    cursor->setVisible(false);
    cursor->setTouchable(false);
    selector = &addChild(std::move(cursor));
}

// The four flags choose which properties change. A value whose flag is false is ignored, which is
// why callers pass 0 for it.
void BaseMenu::tweenSelector(float x, float y, float w, float h, double time, bool moveX, bool moveY, bool sizeW,
                             bool sizeH) {
    if (!selector) return;
    if (!Main::menuJuggler) {
        // No clock to run on: the cursor lands at once.
        if (moveX) selector->setX(x);
        if (moveY) selector->setY(y);
        if (sizeW) selector->setWidth(w);
        if (sizeH) selector->setHeight(h);
        return;
    }
    pf::Juggler& j = *Main::menuJuggler;
    auto run = [&](std::string_view property, float end) {
        pf::Tween& t = j.tween(*selector, time).to(property, end).transition(pf::Transitions::EASE_OUT_2);
        Main::tweens.push_back(t.handle());
    };
    // One tween per property, as the cursor had: a new move takes over the properties it moves.
    if (moveX) run("x", x);
    if (moveY) run("y", y);
    if (sizeW) run("width", w);
    if (sizeH) run("height", h);
}

// Brings the highlight and the cursor to the cell at selectX, selectY. The old element is unlit
// and selectedButton updated even while the cursor is hidden, so confirm still acts on the current
// cell; the new highlight, the cursor move and the hover callback need a visible cursor.
void BaseMenu::moveSelector(bool instant) {
    if (Main::gameMode != Main::MENU) return;
    if (selector) setChildIndex(*selector, numChildren() - 1);
    if (pf::Clip* before = selectedButton.get()) highlight(*before, 1);
    selectedButton = clipElement(cellName(selectX, selectY));
    pf::Clip* el = selectedButton.get();
    if (!el || !selector || !selector->visible()) return;
    const float offset = dynamic_cast<const MedalIcon*>(el) ? MEDAL_ICON_OFFSET : 0;
    const double time = instant ? INSTANT_TIME : CURSOR_TIME;
    const pf::Point at = originInMenu(*el);
    float cx, cy, w, h;
    if (pf::DisplayObject* select = el->getChildByName("select")) {
        // The select child's size is in the element's own scale, so it is multiplied up, and the
        // element's origin is taken as the top left corner. With a 100 wide child at scale 1.5 and
        // x 200, sw is 150, cx is 275 and w is 160.
        const float sw = select->width() * el->scaleX(), sh = select->height() * el->scaleY();
        cx = at.x + sw / 2 + offset;
        cy = at.y + sh / 2 + offset;
        w = sw + CURSOR_MARGIN;
        h = sh + CURSOR_MARGIN;
    } else {
        // With no select child the element's origin is taken as its centre, so no half size is
        // added.
        cx = at.x + offset;
        cy = at.y + offset;
        w = el->width() + CURSOR_MARGIN;
        h = el->height() + CURSOR_MARGIN;
    }
    // Any movement still under way, such as the widening for a counter, is dropped first so that
    // it cannot pull against the new targets.
    if (Main::menuJuggler) Main::menuJuggler->removeTweens(*selector);
    tweenSelector(cx, cy, w, h, time, true, true, true, true);
    highlight(*el, 2);
    if (auto hover = widget(*el).fun2) hover(*el);
}

// ---- buttons ----

void BaseMenu::frames(pf::Clip& element, int frame, bool glowStyle) {
    // Frame 1 is idle, 2 is hovered and 3 is pressed. In glow style only the glow clip changes
    // frame, and an element without one keeps its look.
    if (!glowStyle) {
        element.gotoAndStop(frame);
        return;
    }
    if (auto* glow = dynamic_cast<pf::Clip*>(element.getChildByName("glow"))) glow->gotoAndStop(frame);
}

void BaseMenu::buttonize(pf::Clip* element, MenuWidget::Callback action, MenuWidget::Callback hover,
                         MenuWidget::Callback out, bool glowStyle) {
    if (!element) return;
    element->stop();
    // The listeners below look the callbacks up in the widget when an event arrives, so replacing
    // them here is enough for an element that already listens.
    MenuWidget& w = widget(*element);
    w.fun = std::move(action);
    w.fun2 = std::move(hover);
    w.fun3 = std::move(out);
    element->setHandCursor(true);
    // Made a button before: only the callbacks change, the first style stays.
    if (element->listensTo(pf::ClipEvent::PointerPress)) return;
    // The listeners belong to the element, so they hold the menu weakly and check it at each event
    // instead of relying on it to be there.
    pf::WeakRef<BaseMenu> menu(this);
    element->on(pf::ClipEvent::PointerEnter, [menu, glowStyle](pf::ClipEventInfo& e) {
        pf::Clip& el = *e.clip;
        if (BaseMenu* m = menu.get()) m->frames(el, 2, glowStyle);
        // The callback is copied before the call, so it may replace or clear the widget's own
        // fields while it runs.
        if (auto f = widget(el).fun2) f(el);
    });
    element->on(pf::ClipEvent::PointerLeave, [menu, glowStyle](pf::ClipEventInfo& e) {
        pf::Clip& el = *e.clip;
        if (BaseMenu* m = menu.get()) m->frames(el, 1, glowStyle);
        if (auto f = widget(el).fun3) f(el);
    });
    element->on(pf::ClipEvent::PointerPress, [menu, glowStyle](pf::ClipEventInfo& e) {
        pf::Clip& el = *e.clip;
        BaseMenu* m = menu.get();
        // A press hands control to the pointer: the grid cursor is hidden until a direction key or
        // the stick shows it again.
        selectorEnabled = false;
        if (m && m->selector) m->selector->setVisible(false);
        if (m) m->frames(el, 3, glowStyle);
        // The action may switch screens and so remove the element: nothing of it is used afterwards.
        if (auto f = widget(el).fun) f(el);
        Main::playSound(SOUND_CONFIRM);
    });
    element->on(pf::ClipEvent::PointerReleaseOver, [menu, glowStyle](pf::ClipEventInfo& e) {
        pf::Clip& el = *e.clip;
        if (BaseMenu* m = menu.get()) m->frames(el, 2, glowStyle);
        widget(el).isSelected = true;
    });
}

void BaseMenu::unbuttonize(pf::Clip* element) {
    if (!element) return;
    // The listeners stay registered and skip empty callbacks, so a later buttonize brings the
    // element back just by filling them.
    MenuWidget& w = widget(*element);
    w.fun = nullptr;
    w.fun2 = nullptr;
    w.fun3 = nullptr;
    element->setHandCursor(false);
}

// ---- sliders ----

void BaseMenu::sliderize(pf::Clip* element, std::string settingName) {
    if (!element) return;
    element->stop();
    element->setHandCursor(true);
    MenuWidget& w = widget(*element);
    w.val = std::move(settingName);
    // The knob's present x becomes the zero end, so this must run while the knob stands there,
    // before it is moved to show a stored value. A knob placed at 300 gets a track from 300 to
    // 450.
    w.oX = element->x();
    w.mX = w.oX + SLIDER_LENGTH;
    pf::WeakRef<BaseMenu> menu(this);
    // Confirm on the slider's cell: adjust mode, the cursor over the middle of the track.
    w.fun = [menu](pf::Clip& knob) {
        BaseMenu* m = menu.get();
        if (!m) return;
        m->scrolling = &knob;
        if (!m->selector) return;
        pf::Clip* selected = m->selectedButton.get();
        // Uses the zero end, not the knob's present x, so the cursor stays centred on the track
        // wherever the knob is: 300 + 75 = 375. Only x and width are tweened, so the cursor keeps
        // its row and height.
        const float middle = (selected ? widget(*selected).oX : widget(knob).oX) + SLIDER_LENGTH / 2;
        if (Main::menuJuggler) Main::menuJuggler->removeTweens(*m->selector);
        m->tweenSelector(middle, 0, SLIDER_CURSOR_WIDTH, 0, CURSOR_TIME, true, false, true, false);
    };
    element->on(pf::ClipEvent::PointerEnter, [](pf::ClipEventInfo& e) { e.clip->gotoAndStop(2); });
    element->on(pf::ClipEvent::PointerLeave, [](pf::ClipEventInfo& e) { e.clip->gotoAndStop(1); });
    element->on(pf::ClipEvent::PointerPress, [menu](pf::ClipEventInfo& e) {
        BaseMenu* m = menu.get();
        e.clip->gotoAndStop(3);
        if (!m) return;
        m->activeSlider = e.clip;
        // A handler id of 0 means that none is registered. The test keeps a second press from
        // adding another per-frame call to slide.
        if (!m->slideHandler_) m->slideHandler_ = m->addEnterFrame([m] { m->slide(); });
    });
    element->on(pf::ClipEvent::PointerReleaseOver, [menu](pf::ClipEventInfo& e) {
        e.clip->gotoAndStop(2);
        if (BaseMenu* m = menu.get()) m->clearSlider();
    });
}

namespace {
// Writes a slider's value into the settings field of that name (a number field; others are left alone).
void writeSetting(const std::string& name, double v) {
    // The setting arrives as a variant of pointers, so the write goes straight into the field. An
    // unknown name has no effect.
    auto ref = Options::setting(name);
    if (!ref) return;
    if (auto* d = std::get_if<double*>(&*ref)) **d = v;
}
} // namespace

// Both the pointer drag and the key steps come through here, so callers may first set the knob
// beyond its track. On a track from 300 to 450, x 345 gives 45 / 150 = 0.3, and x 470 is pulled
// back to 450 and gives 1.
void BaseMenu::slide2(pf::Clip& knob) {
    MenuWidget& w = widget(knob);
    const float x = std::clamp(knob.x(), w.oX, w.mX);
    knob.setX(x);
    // Exactly 0 and 1 at the ends, whatever the rounding of oX + 150.
    const double v = x <= w.oX ? 0.0 : x >= w.mX ? 1.0 : double(x - w.oX) / double(SLIDER_LENGTH);
    writeSetting(w.val, v);
    // The hook runs after the write so that it can read the new value; the frame being shown
    // decides which one.
    if (currentFrame() == PAUSE)
        updateSoundOptions();
    else
        updateOptions();
}

void BaseMenu::slide() {
    pf::Clip* knob = activeSlider.get();
    if (!knob) return;
    const MenuWidget& w = widget(*knob);
    const float px = pointerX();
    // The range test matters once the pointer has left the track: the knob then waits at an end,
    // its x differs from the pointer's on every frame, and the sound would repeat without pause.
    if (px != knob->x() && px >= w.oX && px <= w.mX) Main::playSound(SOUND_SLIDER);
    knob->setX(px);
    slide2(*knob);
}

// May be called with no drag under way. Setting the id back to 0 is what lets the next press
// register the handler again.
void BaseMenu::clearSlider() {
    activeSlider.reset();
    if (slideHandler_) removeEnterFrame(slideHandler_);
    slideHandler_ = 0;
}

void BaseMenu::listenForSliderRelease() {
    if (releaseHandler_) return;
    releaseHandler_ = on(pf::ClipEvent::PointerReleaseAnywhere, [this](pf::ClipEventInfo&) { clearSlider(); });
}

// ---- counters ----

void BaseMenu::counterize(pf::Clip* element, MenuWidget::Callback decrease, MenuWidget::Callback increase) {
    if (!element) return;
    MenuWidget& w = widget(*element);
    w.leftF = std::move(decrease);
    w.rightF = std::move(increase);
    pf::WeakRef<BaseMenu> menu(this);
    // Confirm toggles the mode. The first one directs handleInputs to leftF and rightF and widens
    // the cursor, the second one undoes both; a cursor 110 wide goes to 160 and back to 110.
    w.fun = [menu](pf::Clip& counter) {
        BaseMenu* m = menu.get();
        if (!m) return;
        float change;
        if (m->counting) {
            m->counting.reset();
            change = -COUNTER_WIDEN;
        } else {
            m->counting = &counter;
            change = COUNTER_WIDEN;
        }
        if (!m->selector) return;
        if (Main::menuJuggler) Main::menuJuggler->removeTweens(*m->selector);
        m->tweenSelector(0, 0, m->selector->width() + change, 0, CURSOR_TIME, false, false, true, false);
    };
}

// ---- clearing and switching ----

void BaseMenu::clearMovieClips() {
    setVisible(true);
    auto drop = [this](const char* prefix, int last) {
        for (int i = 0; i <= last; ++i) {
            const std::string name = prefix + std::to_string(i);
            pf::DisplayObject* e = element(name);
            // Only direct children are dropped. The slot is emptied before the removal so that the
            // name no longer leads to an element that has left the screen.
            if (!e || e->parent() != this) continue;
            setElement(name, nullptr);
            removeChild(*e);
        }
    };
    drop("c", 20);
    drop("s", 20);
    drop("d", 75);
    clearNewBubbles();
    gotoAndStop(EMPTY);
}

void BaseMenu::clearNewBubbles() {
    // The weak references cover bubbles that went away with their element. One under another
    // parent is only forgotten here, not removed.
    for (auto& ref : newBubbles)
        if (pf::Clip* bubble = ref.get(); bubble && bubble->parent() == this) removeChild(*bubble);
    newBubbles.clear();
}

void BaseMenu::clearVars() {
    // Must come before the new screen's set-up, which may choose its own starting cell and listen
    // for the slider release again.
    clearSlider();
    if (releaseHandler_) off(releaseHandler_);
    releaseHandler_ = 0;
    selectX = 0;
    selectY = 0;
}

void BaseMenu::clearCooldown() {
    confirmCooldown = 0;
    setTouchable(true);
}

void BaseMenu::disableMouse(pf::DisplayObject* object) {
    if (object) object->setTouchable(false); // a clip's children go with it
}

void BaseMenu::endHTween() {
    // The order matters: the old elements go first, then entering the destination frame builds the
    // new ones, and only then does the menu accept the pointer again.
    clearMovieClips();
    gotoAndStop(destination);
    clearCooldown();
}

void BaseMenu::endVTween() { endHTween(); }

void BaseMenu::transitionTo(int screen, bool horizontal, bool) {
    counting.reset();
    scrolling.reset();
    setTouchable(false);
    confirmCooldown = SWITCH_CONFIRM_COOLDOWN;
    // Unlike the touch block, this outlasts the switch: at 60 frames per second the cursor and
    // counters ignore directions for 24 frames, so a held stick does not move on the new screen at
    // once.
    inputCooldown = SWITCH_COOLDOWN;
    destination = screen;
    clearVars();
    // Read before the switch, which changes the current frame. Only the listed screens are
    // remembered, so going from HUB to OPTIONS and on to CONTROLS leaves previousMenu at HUB.
    const int shown = currentFrame();
    if (shown == TITLE || shown == HUB) previousMenu = shown;
    if (shown == LEVEL_SELECT || shown == MEDALS) previousMenu2 = shown;
    if (horizontal)
        endHTween();
    else
        endVTween();
}

// ---- input ----

void BaseMenu::stepCursor(int dx, int dy) {
    const int rows = int(buttonArray.size());
    if (rows == 0) return;
    // The position may come from another grid, or from a vertical step into a shorter row, so it
    // is fitted to the present grid before it is used as an index.
    selectY = std::clamp(selectY, 0, rows - 1);
    const int cols = int(buttonArray[size_t(selectY)].size());
    if (cols == 0) return;
    selectX = std::clamp(selectX, 0, cols - 1);
    if (dx != 0) {
        const auto& row = buttonArray[size_t(selectY)];
        const std::string leave = row[size_t(selectX)];
        for (int moves = 0; moves < MAX_STEP_MOVES; ++moves) {
            // Neighbouring cells with the same name act as one wide button and are passed over: in
            // {b0, b0, b1} a step right from 0 ends at 2. Adding cols keeps the remainder from
            // going negative, so a step left from 0 in a row of four lands on 3. The move limit
            // ends the loop when the whole row has one name.
            selectX = (selectX + dx + cols) % cols;
            if (row[size_t(selectX)] != leave) break;
        }
    } else if (dy != 0) {
        const std::string leave = cellName(selectX, selectY);
        for (int moves = 0; moves < MAX_STEP_MOVES; ++moves) {
            // Rows wrap and repeated names are skipped as in the horizontal case, with selectX
            // left as it is.
            selectY = (selectY + dy + rows) % rows;
            if (cellName(selectX, selectY) != leave) break;
        }
    }
}

void BaseMenu::handleInputs() {
    // 1. Only in the menus, and only once the title animation has ended.
    if (Main::gameMode != Main::MENU || !Main::introDone) return;
    // A notice over the screens holds their keys until the player closes it.
    if (NoticePanel::showing()) return;
    // 2. Skip ends a dialogue; the pause it shares a button with is used up too.
    if (active("skip") && Main::mainMenu && MainMenu::dialogueOn) {
        consume("skip");
        consume("pause");
        Main::mainMenu->endDialogue();
        return;
    }
    // 3. The controller used last: the highest slot wins.
    for (int n = 0; n < CONTROLLER_SLOTS; ++n) {
        const std::string s = std::to_string(n);
        if (active("confirm" + s) || active("cancel" + s) || active("focus" + s))
            Keys::lastInputFrom = "gamepad_" + s;
    }
    // 4. At the configured play rate, not the stage's.
    inputCooldown -= 1.0 / Options::frameRate;
    // 5.
    if (control == Options::MOUSE) return;
    // 6. Stick and directions.
    const std::string& S = gamepadNo;
    // A positive y means down, so pushing the stick down lowers a value, as the down and left keys
    // do.
    const double x = value("axis-x" + S), y = value("axis-y" + S);
    const bool decrease = active("left" + S) || active("down" + S) || x < -DEAD_ZONE || y > DEAD_ZONE;
    const bool increase = active("right" + S) || active("up" + S) || x > DEAD_ZONE || y < -DEAD_ZONE;
    // 7. Counter, slider or cursor.
    if (pf::Clip* counter = counting.get()) {
        // The actions are not consumed here, so a held direction keeps changing the value, once
        // per COUNTER_REPEAT.
        if (inputCooldown <= COOLDOWN_EPSILON) {
            MenuWidget& w = widget(*counter);
            if (decrease) {
                if (auto f = w.leftF) f(*counter);
                inputCooldown = COUNTER_REPEAT;
                Main::playSound(SOUND_COUNTER);
            } else if (increase) {
                if (auto f = w.rightF) f(*counter);
                inputCooldown = COUNTER_REPEAT;
                Main::playSound(SOUND_COUNTER);
            }
        }
    } else if (pf::Clip* knob = scrolling.get()) {
        // Scaled to the play rate so that the speed stays at 90 pixels per second: 1.5 a frame at
        // 60, 3 at 30. No cooldown applies, so the knob glides while the direction is held.
        const float step = SLIDER_STEP_AT_60 * (60.0f / float(Options::frameRate));
        if (decrease) {
            knob->setX(knob->x() - step);
            slide2(*knob);
            Main::playSound(SOUND_SLIDER);
        } else if (increase) {
            knob->setX(knob->x() + step);
            slide2(*knob);
            Main::playSound(SOUND_SLIDER);
        }
    } else if (inputCooldown <= COOLDOWN_EPSILON) {
        struct Direction {
            const char* action;
            bool stick;
            int dx, dy;
        };
        const Direction directions[] = {{"left", x < -DEAD_ZONE, -1, 0},
                                        {"right", x > DEAD_ZONE, 1, 0},
                                        {"down", y > DEAD_ZONE, 0, 1},
                                        {"up", y < -DEAD_ZONE, 0, -1}};
        // The first match wins and ends the loop, so a diagonal moves the cursor horizontally
        // only.
        for (const Direction& d : directions) {
            const std::string action = d.action + S;
            if (!active(action) && !d.stick) continue;
            consume(action);
            // Has to come before moveSelector, which stops early for a hidden cursor.
            if (selector) selector->setVisible(true);
            stepCursor(d.dx, d.dy);
            selectorEnabled = true;
            moveSelector();
            break;
        }
        // The stick has no action to consume, so it is paced by time instead: held over, it moves
        // again on the tenth frame at 60 per second.
        if (std::fabs(x) > DEAD_ZONE || std::fabs(y) > DEAD_ZONE) inputCooldown = STICK_REPEAT;
    }
    // 8. Confirm and cancel.
    if (confirmCooldown > 0) return;
    if (active("confirm" + S)) {
        selectorEnabled = true;
        consume("confirm" + S);
        Main::playSound(SOUND_CONFIRM);
        // While a slider is being adjusted, confirm only ends the mode, and moveSelector puts the
        // cursor back around the knob. An open counter takes the other branch, where its own fun
        // closes it.
        if (!scrolling) {
            pf::Clip* el = selectedButton.get();
            if (el && widget(*el).fun) {
                const bool pointerUser =
                    std::find(Options::controls.begin(), Options::controls.end(), Options::MOUSE) != Options::controls.end();
                if (!pointerUser) pf::SystemPointer::hide();
                auto action = widget(*el).fun; // the action may remove the element
                action(*el);
            }
        } else {
            scrolling.reset();
            moveSelector();
        }
    } else if (active("cancel" + S)) {
        selectorEnabled = true;
        consume("cancel" + S);
        Main::playSound(SOUND_CANCEL);
        if (!backButton.empty()) {
            // Both modes end before the back action runs, so directions return to the cursor even
            // if that action stays on this screen.
            scrolling.reset();
            counting.reset();
            if (pf::Clip* back = clipElement(backButton))
                if (auto action = widget(*back).fun) action(*back);
        }
    }
}
