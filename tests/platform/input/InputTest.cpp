/*
 * Feeds hand-built SDL events to pf::Input::handleEvent and checks what comes out behind it: the
 * listener lists for pointers, touches, keys and text, and the ActionBinder given to setBinder.
 * Input keeps its state in static members, so what one test registers would be there in the next
 * if the fixture did not reset it. The last test follows one hold in order: presses before
 * setHeld(true), events during it, and the releases and new presses after setHeld(false).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/ActionBinder.h"
#include "platform/input/ControllerMap.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCodes.h"

namespace {

using pf::Control;

class InputTest : public ::testing::Test {
protected:
    // The listeners and the binder refer to locals of the test body, so without this reset the
    // next test's events would be sent to dead objects.
    void TearDown() override { pf::Input::reset(); }
};

TEST_F(InputTest, PointerAndTouchEventsReachTheListeners) {
    std::vector<pf::PointerInput> downs, ups;
    std::vector<pf::TouchEvent> touches;
    pf::Input::pointerDown.add([&](const pf::PointerInput& p) { downs.push_back(p); });
    int upId = pf::Input::pointerUp.add([&](const pf::PointerInput& p) { ups.push_back(p); });
    pf::Input::touch.add([&](const pf::TouchEvent& t) { touches.push_back(t); });

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL numbers the buttons left 1, middle 2 and right 3; the listener gets that number
    // unchanged, hence the 3 expected below.
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 120;
    e.button.y = 45;
    pf::Input::handleEvent(e);
    // SDL gives this device id to mouse events that it makes up from a finger, and Input reports
    // it as fromTouch.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    pf::Input::handleEvent(e);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].button, 3);
    EXPECT_EQ(downs[0].x, 120);
    EXPECT_FALSE(downs[0].fromTouch);
    EXPECT_TRUE(downs[1].fromTouch);

    // The id returned by add is the handle for removal; the release sent next must find no
    // listener.
    pf::Input::pointerUp.remove(upId);
    e.type = SDL_MOUSEBUTTONUP;
    pf::Input::handleEvent(e);
    EXPECT_TRUE(ups.empty());

    // Two fingers at once keep their own ids.
    for (auto [type, finger] : {std::pair{SDL_FINGERDOWN, 1}, std::pair{SDL_FINGERDOWN, 2}, std::pair{SDL_FINGERMOTION, 2},
                                std::pair{SDL_FINGERUP, 1}}) {
        SDL_Event f{};
        f.type = type;
        f.tfinger.fingerId = finger;
        // SDL reports finger positions as fractions of the window from 0 to 1, and the listener
        // gets them unscaled.
        f.tfinger.x = 0.25f;
        f.tfinger.y = 0.75f;
        pf::Input::handleEvent(f);
    }
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[1].finger, 2);
    EXPECT_EQ(touches[2].phase, pf::TouchEvent::Phase::Move);
    EXPECT_EQ(touches[3].phase, pf::TouchEvent::Phase::End);
    EXPECT_EQ(touches[3].finger, 1);
    EXPECT_DOUBLE_EQ(touches[0].y, 0.75);
}

TEST_F(InputTest, AControllerThatCannotBeOpenedIsIgnored) {
    pf::ActionBinder binder;
    pf::Input::setBinder(&binder);
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEADDED;
    e.cdevice.which = 7; // no such device
    pf::Input::handleEvent(e);
    for (int s = 0; s < pf::ActionBinder::SLOTS; ++s) EXPECT_FALSE(binder.slotConnected(s));
    // In an added event SDL's which is a device index, in a removed one an instance id. No
    // connected pad has the 7 here, so handling the removal must simply pass.
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    pf::Input::handleEvent(e);
}

// While a system dialog holds the window, what is pressed in it is dropped with its release, and what was
// pressed before can still be let go, so nothing stays down once the dialog closes.
TEST_F(InputTest, WhileHeldPressesAreDroppedWithTheirReleasesAndEarlierPressesLetGo) {
    pf::ControllerMap map;
    std::string error;
    ASSERT_TRUE(map.load(std::string(TORVASSE2_DATA_DIR) + "/controllers.json", error)) << error;
    pf::ActionBinder binder(map);
    binder.bindKey("confirm", pf::keyCodeFromSdl(SDLK_RETURN));
    binder.bindKey("cancel", pf::keyCodeFromSdl(SDLK_ESCAPE));
    binder.bindControl("pad", Control::ActionDown);
    binder.bindControl("stick", Control::LeftStickX);
    // Registers instance 7 on the binder without opening a device. The pad and stick events below
    // carry the same 7 in which, and that ties them to slot 0.
    ASSERT_EQ(binder.connect(7, "Some Pad"), 0);
    pf::Input::setBinder(&binder);
    std::vector<std::string> heard;
    // The listeners all write to one list, so the comparisons below check the order across kinds
    // of events too.
    pf::Input::keyDown.add([&](const pf::KeyEvent& k) { heard.push_back("key down " + std::to_string(k.keyCode)); });
    pf::Input::keyUp.add([&](const pf::KeyEvent& k) { heard.push_back("key up " + std::to_string(k.keyCode)); });
    pf::Input::pointerDown.add([&](const pf::PointerInput& p) { heard.push_back("pointer down " + std::to_string(p.button)); });
    pf::Input::pointerUp.add([&](const pf::PointerInput& p) { heard.push_back("pointer up " + std::to_string(p.button)); });
    pf::Input::pointerMove.add([&](const pf::PointerInput&) { heard.push_back("pointer move"); });
    pf::Input::touch.add([&](const pf::TouchEvent& t) {
        // The phase is written as its number: 0 for a finger going down, 2 for one lifted.
        heard.push_back("finger " + std::to_string(t.finger) + " " + std::to_string(int(t.phase)));
    });
    pf::Input::textInput.add([&](const pf::TextInputEvent& t) { heard.push_back("text " + t.text); });

    auto key = [](SDL_Keycode sym, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        pf::Input::handleEvent(e);
    };
    auto mouse = [](Uint32 type, Uint8 button) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        // SDL_Event is a union, but x lies at the same place in button and motion events, so this
        // write leaves the button number intact.
        e.motion.x = 10;
        pf::Input::handleEvent(e);
    };
    auto finger = [](Uint32 type, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        pf::Input::handleEvent(e);
    };
    auto pad = [](bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = 7;
        e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
        pf::Input::handleEvent(e);
    };
    auto stick = [](int value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = 7;
        e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
        // SDL's axis values are signed 16-bit numbers, so 30000 is a push almost to the end of the
        // range.
        e.caxis.value = Sint16(value);
        pf::Input::handleEvent(e);
    };
    const std::string ret = std::to_string(pf::keyCodeFromSdl(SDLK_RETURN));
    const std::string esc = std::to_string(pf::keyCodeFromSdl(SDLK_ESCAPE));

    // Held down when the dialog opens: Return, the left button, finger 1, the pad's A, the stick.
    key(SDLK_RETURN, true);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    finger(SDL_FINGERDOWN, 1);
    stick(30000);
    pad(true);
    ASSERT_TRUE(binder.isActivated("confirm"));
    ASSERT_TRUE(binder.isActivated("pad"));
    ASSERT_TRUE(binder.isActivated("stick"));
    heard.clear();

    pf::Input::setHeld(true);
    EXPECT_TRUE(pf::Input::held());
    // Pressed meanwhile: none of it reaches the game.
    key(SDLK_ESCAPE, true);
    // Auto-repeats count as presses: neither the repeat of Escape, first pressed now, nor that of
    // Return, held since before, may get through.
    key(SDLK_ESCAPE, true, true);
    key(SDLK_RETURN, true, true);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEMOTION, 0);
    finger(SDL_FINGERDOWN, 2);
    finger(SDL_FINGERMOTION, 2);
    // Finger 1 was down before the hold, yet its motion is dropped as well; only its lift is let
    // through later.
    finger(SDL_FINGERMOTION, 1);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.text[0] = 'a';
    pf::Input::handleEvent(text);
    // The stick stood at 30000 when the hold began. The binder must neither keep that value nor
    // take the opposite one.
    stick(-30000);
    // The streamed message is evaluated only if the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(heard.empty()) << heard.front();
    EXPECT_FALSE(binder.isActivated("cancel"));
    EXPECT_DOUBLE_EQ(binder.getValue("stick"), 0) << "a stick pushed meanwhile is at rest";
    // What was held from before lets go.
    key(SDLK_RETURN, false);
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    finger(SDL_FINGERUP, 1);
    pad(false);
    // The pad's release is not in the list because pad buttons go to the binder and not to a
    // listener; its effect shows in the check on "pad" below.
    EXPECT_EQ(heard, (std::vector<std::string>{"key up " + ret, "pointer up 1", "finger 1 2"}));
    EXPECT_FALSE(binder.isActivated("confirm"));
    EXPECT_FALSE(binder.isActivated("pad"));
    // A press made meanwhile on the pad is dropped too.
    pad(true);
    EXPECT_FALSE(binder.isActivated("pad"));

    // The dialog closed with Escape, the right button, finger 2 and A still down: their releases stay
    // dropped, and then everything reaches the game again.
    pf::Input::setHeld(false);
    heard.clear();
    key(SDLK_ESCAPE, false);
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    finger(SDL_FINGERMOTION, 2);
    finger(SDL_FINGERUP, 2);
    pad(false);
    EXPECT_TRUE(heard.empty()) << heard.front();
    // Dropping covers one press and its release, not the key itself, so a fresh press of Escape
    // counts again.
    key(SDLK_ESCAPE, true);
    mouse(SDL_MOUSEMOTION, 0);
    finger(SDL_FINGERDOWN, 2);
    pad(true);
    stick(-30000);
    EXPECT_EQ(heard, (std::vector<std::string>{"key down " + esc, "pointer move", "finger 2 0"}));
    EXPECT_TRUE(binder.isActivated("cancel"));
    EXPECT_TRUE(binder.isActivated("pad"));
    // The axis value is divided by 32767, which makes -30000 about -0.916.
    EXPECT_DOUBLE_EQ(binder.getValue("stick"), -30000 / 32767.0);
}

} // namespace
