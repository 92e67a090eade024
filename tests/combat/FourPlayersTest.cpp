// Four players on a running level with the whole frame loop: they fly and fire, and the frame is drawn.
#include "support/TestWorld.h"

#include <filesystem>

#include "combat/Player.h"
#include "combat/Shot.h"
#include "core/Game.h"
#include "headless/Screenshot.h"

TEST_F(WorldTest, FourPlayersFlyAndFire) {
    Options::players = 4;
    Options::playerEnabled = {true, true, true, true};
    Options::controls = {Options::KEYBOARD, Options::GAMEPAD_0, Options::GAMEPAD_1, Options::GAMEPAD_2};
    Options::playerSub = {0, 1, 2, 0};
    Game::createSpritesheets();
    TestLevel& l = start();
    passDialogue();
    ASSERT_EQ(l.players.size(), 4u);
    for (Player* p : l.players)
        p->subCharge = 100;
    MainMenu::fireButtonDown = true;
    MainMenu::specialBullet = true;
    Keys::keyIsDown[Keys::upKey] = true;
    frames(40);
    Keys::keyIsDown[Keys::upKey] = false;
    frames(200); // the opening caption goes
    for (Player* p : l.players)
        p->mainCharge = 100; // end on a heavy fan
    Keys::keyIsDown[Keys::rightKey] = true;
    frames(12);
    Keys::keyIsDown[Keys::rightKey] = false;

    int shots = 0;
    for (Shot* s : l.shots)
        if (s && !s->dead) ++shots;
    EXPECT_GT(shots, 20);
    for (Player* p : l.players) {
        EXPECT_LT(p->py(), 400) << "slot " << p->playerNo; // flew up from 500
        EXPECT_FALSE(p->dead);
    }
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-four-players.png";
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
    MainMenu::fireButtonDown = MainMenu::specialBullet = false;
}
