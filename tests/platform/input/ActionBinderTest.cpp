/*
 * Feeds key, button and axis input into an ActionBinder and asks which named actions are on.
 * Controller events pass from the device id to a slot, then through the mapping table to a
 * control, and from there to the actions bound to it. A device therefore has to be connected
 * before its events count, and the table decides whether it gets a slot at all. The table's own
 * parsing, its name patterns and the translation of SDL keys are checked as well.
 */
#include <gtest/gtest.h>

#include "platform/input/ActionBinder.h"
#include "platform/input/ControllerMap.h"
#include "platform/input/KeyCodes.h"

namespace {

using pf::ActionBinder;
using pf::Control;

// Loads the controller table from the data directory. It uses EXPECT because ASSERT can't be used
// in a function that returns a value.
pf::ControllerMap dataMap() {
    pf::ControllerMap map;
    std::string error;
    EXPECT_TRUE(map.load(std::string(TORVASSE2_DATA_DIR) + "/controllers.json", error)) << error;
    return map;
}

// Zeroing the event first leaves no field undefined. The id is the one given to connect(), which
// the binder uses to find the slot.
SDL_Event buttonEvent(SDL_JoystickID id, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = id;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event axisEvent(SDL_JoystickID id, SDL_GameControllerAxis axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = id;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
}

SDL_Event keyEvent(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST(ActionBinder, ActivationConsumeAndValue) {
    ActionBinder b(dataMap());
    // Two keys and a button share one action, so any of them can turn it on. The codes 90 and 32
    // are Z and space, as the key table at the end shows.
    b.bindKey("fire", 90);
    b.bindKey("fire", 32);
    b.bindControl("fire", Control::ActionDown);
    b.bindControl("axis", Control::LeftStickX);
    ASSERT_EQ(b.connect(7, "Some Pad"), 0);

    EXPECT_FALSE(b.isActivated("fire"));
    EXPECT_EQ(b.getValue("fire"), 0);
    b.keyDown(90);
    EXPECT_TRUE(b.isActivated("fire"));
    EXPECT_EQ(b.getValue("fire"), 1);

    // Consumed: off while held, repeats do not count, a fresh press does.
    b.consume("fire");
    EXPECT_FALSE(b.isActivated("fire"));
    // SDL repeats key-down events while a key is held; counting them would undo the consume at
    // once.
    b.handleEvent(keyEvent(SDLK_z, true, true));
    EXPECT_FALSE(b.isActivated("fire"));
    b.keyUp(90);
    b.keyDown(90);
    EXPECT_TRUE(b.isActivated("fire"));
    // Another bound input pressed anew also lifts it.
    b.consume("fire");
    // Key 90 is still down here, so it is the new press of 32 that brings the action back.
    b.keyDown(32);
    EXPECT_TRUE(b.isActivated("fire"));
    b.keyUp(90);
    b.keyUp(32);
    EXPECT_FALSE(b.isActivated("fire"));

    // A stick axis is held above 0 and reports its value; a button above 0.5.
    b.setControl(0, Control::LeftStickX, -0.75);
    // A negative stick value does not activate the action, but getValue still reports it with its
    // sign.
    EXPECT_FALSE(b.isActivated("axis"));
    EXPECT_DOUBLE_EQ(b.getValue("axis"), -0.75);
    b.setControl(0, Control::LeftStickX, 0.2);
    EXPECT_TRUE(b.isActivated("axis"));
    // Exactly 0.5 is not enough for a button; the value has to be above it.
    b.setControl(0, Control::ActionDown, 0.5);
    EXPECT_FALSE(b.isActivated("fire"));
    b.setControl(0, Control::ActionDown, 0.6);
    EXPECT_TRUE(b.isActivated("fire"));

    // Unknown actions are ignored.
    b.consume("nothing");
    EXPECT_FALSE(b.isActivated("nothing"));
    EXPECT_EQ(b.getValue("nothing"), 0);
}

TEST(ActionBinder, SlotsRouteControllersAndSurviveHotPlug) {
    ActionBinder b(dataMap());
    // Each of these actions listens to a single slot, whereas "main" below is bound without one
    // and answers to every slot.
    for (int i = 0; i < ActionBinder::SLOTS; ++i) b.bindControl("main" + std::to_string(i), Control::ActionDown, i);
    b.bindControl("main", Control::ActionDown);

    EXPECT_EQ(b.connect(100, "Pad A"), 0);
    EXPECT_EQ(b.connect(101, "Pad B"), 1);
    EXPECT_EQ(b.connect(100, "Pad A"), 0); // already known
    b.handleEvent(buttonEvent(101, SDL_CONTROLLER_BUTTON_A, true));
    EXPECT_FALSE(b.isActivated("main0"));
    EXPECT_TRUE(b.isActivated("main1"));
    EXPECT_TRUE(b.isActivated("main"));

    // Unplugging frees slot 0 and forgets its controls; the next device takes the lowest free slot.
    b.handleEvent(buttonEvent(100, SDL_CONTROLLER_BUTTON_A, true));
    EXPECT_TRUE(b.isActivated("main0"));
    b.disconnect(100);
    EXPECT_FALSE(b.isActivated("main0"));
    EXPECT_EQ(b.slotOf(101), 1);
    EXPECT_EQ(b.connect(102, "Pad C"), 0);
    // The new pad in slot 0 must not inherit the button its predecessor was holding down.
    EXPECT_FALSE(b.isActivated("main0"));

    // Ten more devices join the two already connected, which fills twelve slots, so the next one
    // gets -1.
    for (int id = 103; id < 113; ++id) EXPECT_GE(b.connect(id, "Pad"), 2);
    EXPECT_EQ(b.connect(200, "Pad thirteen"), -1);
    // Events of devices without a slot are ignored.
    b.handleEvent(buttonEvent(200, SDL_CONTROLLER_BUTTON_A, true));
    b.handleEvent(buttonEvent(555, SDL_CONTROLLER_BUTTON_A, true));
    EXPECT_TRUE(b.isActivated("main1"));
}

TEST(ActionBinder, RawControlsGoThroughTheMappingTable) {
    ActionBinder b(dataMap());
    b.bindControl("down", Control::ActionDown);
    b.bindControl("right", Control::ActionRight);
    b.bindControl("y", Control::LeftStickY);
    b.bindControl("focus", Control::RightTrigger);
    b.bindControl("pause", Control::Start);
    ASSERT_EQ(b.connect(1, "Xbox Series X Controller"), 0);
    ASSERT_EQ(b.connect(2, "Nintendo Switch Pro Controller"), 1);

    b.handleEvent(buttonEvent(1, SDL_CONTROLLER_BUTTON_A, true));
    EXPECT_TRUE(b.isActivated("down"));
    // Must be released first: "down" is bound to every slot, so pad 1 would otherwise keep it on
    // during the check of pad 2.
    b.handleEvent(buttonEvent(1, SDL_CONTROLLER_BUTTON_A, false));
    // The pad labelled the other way keeps the positions: its "a" is the right button.
    b.handleEvent(buttonEvent(2, SDL_CONTROLLER_BUTTON_A, true));
    EXPECT_FALSE(b.isActivated("down"));
    EXPECT_TRUE(b.isActivated("right"));

    b.handleEvent(axisEvent(1, SDL_CONTROLLER_AXIS_LEFTY, 32767));
    EXPECT_DOUBLE_EQ(b.getValue("y"), 1.0); // y grows downward
    // The raw range is uneven, -32768 to 32767, yet both ends have to come out as exactly 1 in
    // size.
    b.handleEvent(axisEvent(1, SDL_CONTROLLER_AXIS_LEFTY, -32768));
    EXPECT_DOUBLE_EQ(b.getValue("y"), -1.0);
    // 10000 of 32767 is about 0.31, below the 0.5 threshold; 20000 is about 0.61 and counts as
    // held.
    b.handleEvent(axisEvent(1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 10000));
    EXPECT_FALSE(b.isActivated("focus"));
    b.handleEvent(axisEvent(1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000));
    EXPECT_TRUE(b.isActivated("focus"));
    b.handleEvent(buttonEvent(1, SDL_CONTROLLER_BUTTON_START, true));
    EXPECT_TRUE(b.isActivated("pause"));
    // One press of the start button also shows up under the controls Options and Menu.
    EXPECT_DOUBLE_EQ(b.controlValue(0, Control::Options), 1.0);
    EXPECT_DOUBLE_EQ(b.controlValue(0, Control::Menu), 1.0);
}

TEST(ActionBinder, DevicesNoEntryKnowsGetNoSlot) {
    pf::ControllerMap map;
    std::string error;
    // The Linux entry takes only names containing "xbox", the Android entry takes any name.
    ASSERT_TRUE(map.parse(R"({"platforms":[{"os":"Linux","controllers":[{"name":"*xbox*","buttons":{"a":"ACTION_DOWN"}}]},
                                          {"os":"Android","controllers":[{"name":"*","buttons":{"a":"ACTION_DOWN"}}]}]})",
                          error))
        << error;
    ActionBinder b(std::move(map));
    b.os = "Linux";
    EXPECT_EQ(b.connect(1, "Generic USB Joystick"), -1);
    // The name matches "*xbox*" despite its capitals, and the refused device before it used up no
    // slot.
    EXPECT_EQ(b.connect(2, "XBOX 360 Controller"), 0);
    // The platform name is consulted on connecting, so the same joystick that was refused above is
    // now accepted.
    b.os = "Android";
    EXPECT_EQ(b.connect(3, "Generic USB Joystick"), 1);
}

TEST(ActionBinder, MappingTableErrorsAreReported) {
    // The cases go from broken JSON through missing keys to unknown button and control names and
    // values of the wrong type.
    const char* bad[] = {
        "not json",
        "{}",
        R"({"platforms":[{}]})",
        R"({"platforms":[{"controllers":[{"buttons":{}}]}]})",
        R"({"platforms":[{"controllers":[{"name":"*","buttons":{"nosuch":"ACTION_DOWN"}}]}]})",
        R"({"platforms":[{"controllers":[{"name":"*","buttons":{"a":"NOSUCH"}}]}]})",
        R"({"platforms":[{"controllers":[{"name":"*","axes":{"leftx":{"control":"LS_X","invert":"yes"}}}]}]})",
        R"({"platforms":[{"os":5,"controllers":[]}]})",
    };
    for (const char* text : bad) {
        pf::ControllerMap map;
        std::string error;
        EXPECT_FALSE(map.parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        // A failed parse must leave nothing usable behind, not even entries read before the fault.
        EXPECT_EQ(map.find("", "Linux", "", "pad"), nullptr);
    }
    EXPECT_TRUE(pf::ControllerMap::matches("*Nintendo*", "nintendo switch pro"));
    EXPECT_TRUE(pf::ControllerMap::matches("*", ""));
    // Without a leading star the pattern is tied to the start of the name.
    EXPECT_FALSE(pf::ControllerMap::matches("Xbox*", "My Xbox"));
}

TEST(ActionBinder, KeyCodesAreTheGames) {
    // Several SDL keys may share a code: both shift keys give 16, and return and keypad enter give
    // 13. A key without a code gives 0.
    const std::pair<SDL_Keycode, int> cases[] = {{SDLK_z, 90}, {SDLK_y, 89}, {SDLK_w, 87}, {SDLK_x, 88}, {SDLK_c, 67},
                                                 {SDLK_SPACE, 32}, {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16}, {SDLK_UP, 38},
                                                 {SDLK_DOWN, 40}, {SDLK_LEFT, 37}, {SDLK_RIGHT, 39}, {SDLK_RCTRL, 17},
                                                 {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27},
                                                 {SDLK_BACKSPACE, 8}, {SDLK_p, 80}, {SDLK_F1, 112}, {SDLK_PRINTSCREEN, 0}};
    for (auto [sym, code] : cases) EXPECT_EQ(pf::keyCodeFromSdl(sym), code) << SDL_GetKeyName(sym);
}

} // namespace
