#include <gtest/gtest.h>

#include "platform/input/ActionBinder.h"
#include "platform/input/Input.h"

namespace {

class InputTest : public ::testing::Test {
protected:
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
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 120;
    e.button.y = 45;
    pf::Input::handleEvent(e);
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    pf::Input::handleEvent(e);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].button, 3);
    EXPECT_EQ(downs[0].x, 120);
    EXPECT_FALSE(downs[0].fromTouch);
    EXPECT_TRUE(downs[1].fromTouch);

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
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    pf::Input::handleEvent(e);
}

} // namespace
