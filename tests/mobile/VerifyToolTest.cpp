// The touch-to-key writers and the idle touch controller of the platform hub.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "core/Keys.h"
#include "core/Options.h"
#include "mobile/VerifyTool.h"
#include "platform/storage/LocalStore.h"

namespace {
// The key table, the pointer flags and the control choice are static, so they are reset after each
// test to keep a held key from leaking into the next one.
struct TouchKeys : testing::Test {
    void TearDown() override {
        Keys::reset();
        Options::reset();
        VerifyTool::reset();
    }
};
} // namespace

TEST_F(TouchKeys, StopMoveReleasesEveryDirectionAndFocusEvenARealKey) {
    Options::controls[0] = Options::KEYBOARD;
    VerifyTool::slowDown(true);
    VerifyTool::moveRight(true);
    VerifyTool::moveDown(true);
    // Touch and keyboard share one key table, so stopMove cannot tell who pressed a key and
    // releases this one too.
    Keys::keyIsDown[Keys::leftKey] = true; // held on the keyboard
    VerifyTool::stopMove();
    for (int code : {Keys::leftKey, Keys::rightKey, Keys::upKey, Keys::downKey, Keys::focusKey})
        EXPECT_FALSE(VerifyTool::keyState(code)) << code;
}

TEST_F(TouchKeys, FireAndBombWriteThePointerFlagsUnderMouseControlElseTheCurrentKeys) {
    // The control choice picks the target: under the mouse, fire sets the left button flag and
    // bomb the right one, and the key table stays untouched.
    Options::controls[0] = Options::MOUSE;
    VerifyTool::mainWeapon(true);
    EXPECT_TRUE(Keys::leftMouseIsDown);
    EXPECT_FALSE(Keys::rightMouseIsDown);
    VerifyTool::bomb(true);
    EXPECT_TRUE(Keys::rightMouseIsDown);
    EXPECT_FALSE(VerifyTool::keyState(Keys::mainKey));
    EXPECT_FALSE(VerifyTool::keyState(Keys::bombKey));
    VerifyTool::stopFire();
    EXPECT_FALSE(Keys::leftMouseIsDown);
    EXPECT_FALSE(Keys::rightMouseIsDown);

    Options::controls[0] = Options::KEYBOARD;
    // The binding is looked up at each write, so both the press and the release in stopFire must
    // reach code 66.
    Keys::bombKey = 66; // a remapped key is followed
    VerifyTool::bomb(true);
    VerifyTool::mainWeapon(true);
    EXPECT_TRUE(VerifyTool::keyState(66));
    EXPECT_TRUE(VerifyTool::keyState(Keys::mainKey));
    EXPECT_FALSE(Keys::rightMouseIsDown);
    VerifyTool::stopFire();
    EXPECT_FALSE(VerifyTool::keyState(66));
    EXPECT_FALSE(VerifyTool::keyState(Keys::mainKey));
    Keys::bombKey = 67;
}

TEST_F(TouchKeys, UnwrittenAndOutOfTableCodesReadAsNotHeld) {
    EXPECT_FALSE(VerifyTool::keyState(65));
    // A write outside the table is dropped, so reading the same code afterwards still gives false.
    VerifyTool::keyDown(100000, true);
    EXPECT_FALSE(VerifyTool::keyState(100000));
    EXPECT_FALSE(VerifyTool::keyState(-1));
    EXPECT_TRUE(VerifyTool::isTouchMode());
}

TEST(TouchController, TheJoystickPressesOneDirectionBeyondItsDeadZone) {
    // An offset of exactly 10 is still inside the dead zone. Beyond it the longer axis wins, so
    // -30, 5 is left; a tie such as 11, 11 goes to the vertical axis. Positive y points down.
    const struct {
        double dx, dy;
        unsigned code;
    } cases[] = {{10, 0, 0}, {0, -10, 0}, {11, 11, VerifyTool::downKeyCode}, {-30, 5, VerifyTool::leftKeyCode},
                 {30, -5, VerifyTool::rightKeyCode}, {4, -12, VerifyTool::upKeyCode}};
    for (const auto& c : cases) EXPECT_EQ(VerifyTool::controllerDirection(c.dx, c.dy), c.code) << c.dx << "," << c.dy;
}

TEST(TouchController, TheStoredChoiceIsKeptOnlyWithAController) {
    TempDir dir;
    pf::LocalStore::setBaseDir(dir.path);
    VerifyTool tool; // no controller: loads nothing
    tool.updateController();
    EXPECT_FALSE(pf::LocalStore::get("VerifyController").data().contains("savedata"));

    // With a controller present, loading from a store without a choice writes false as the first
    // value.
    VerifyTool::HasController = true;
    tool.loadControllerData();
    EXPECT_EQ(pf::LocalStore::get("VerifyController").data()["savedata"], false);
    EXPECT_FALSE(VerifyTool::UseController);
    bool heard = false;
    tool.onUpdateController = [&](bool use) { heard = use; };
    VerifyTool::UseController = true;
    tool.updateController();
    EXPECT_TRUE(heard);
    EXPECT_EQ(pf::LocalStore::get("VerifyController").data()["tip"], true);
    // Flipped by hand, so the true checked below can only have come from the store.
    VerifyTool::UseController = false;
    tool.loadControllerData();
    EXPECT_TRUE(VerifyTool::UseController);
    // This test has no fixture, so it cleans up itself, closing the stores while the temporary
    // folder is still in scope.
    pf::LocalStore::closeAll();
    VerifyTool::reset();
}
