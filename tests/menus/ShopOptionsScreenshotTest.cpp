// The options, delete, shop, buy, cheats and handicaps screens drawn headless at both stage widths, from
// a save that shows every look: owned, too dear, waiting for a character, unrevealed rows and ticks on.
// The pictures stay in the build folder (options-1080x600.png, shop-characters-800x600.png, ...).
#include <filesystem>

#include "headless/Screenshot.h"
#include "menus/ScreenFixture.h"
#include "platform/display/Quad.h"

// Each test runs once per stage width: the parameter true gives 1080, false gives 800.
class ShopOptionsScreenshot : public ScreenFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The backdrop is as wide as the menu and moves with it. Index 0 puts it beneath the menu;
        // added last, it would otherwise cover it.
        auto& backdrop = stage->overlay().addChild(std::make_unique<pf::Quad>(800, 600, 0x1C2444));
        backdrop.setX(menu->x());
        stage->overlay().setChildIndex(backdrop, 0);
        Unlockables::zelvia.unlocked = true;
        Unlockables::zelviacostume2.unlocked = true;
        Unlockables::brodincostume3.unlocked = true;
        // Five rows are owned, but only two of the options below are switched on, so owned rows
        // appear both with and without a tick.
        for (const char* id : {"increaseAttack5", "increaseAttack10", "extraHeart1", "oneHP", "pacifistMode"})
            Unlockables::find(id)->unlocked = true;
        Options::increaseAttack10 = true;
        Options::oneHP = true;
        SaveData::money = 6000;
    }
    int stageWidth() const override { return GetParam() ? 1080 : 800; }
    void shoot(const std::string& name) {
        // Moves running menu tweens on before the picture is taken, so it doesn't catch their
        // first moment.
        Main::menuJuggler->advanceTime(1);
        // Pictures land in the folder that holds the headless program, with the stage size in the
        // name so that the two runs don't overwrite each other.
        const auto path = std::filesystem::path(TORVASSE2_HEADLESS_BIN).parent_path() /
                          (name + (GetParam() ? "-1080x600.png" : "-800x600.png"));
        std::string error;
        EXPECT_TRUE(headless::writeScreenshot(*stage, path.string(), &error)) << error;
    }
    // Sets the cell directly, x as the column and y as the row of the button grid, then lets
    // moveSelector bring the cursor there.
    void cursorOn(int x, int y) {
        BaseMenu::selectorEnabled = true;
        menu->showSelector();
        menu->selectX = x;
        menu->selectY = y;
        menu->moveSelector(true);
    }
};

TEST_P(ShopOptionsScreenshot, Options) {
    // Set before the screen opens, so that its set-up already sees these values.
    Options::frameRate = 30;
    Options::music = 0.999;
    go(BaseMenu::OPTIONS);
    cursorOn(1, 6);
    shoot("options");
}

TEST_P(ShopOptionsScreenshot, DeleteAndDeleted) {
    menu->deleteType = 1;
    go(BaseMenu::DELETE);
    shoot("delete");
    go(BaseMenu::DELETED);
    shoot("deleted");
}

TEST_P(ShopOptionsScreenshot, ShopCharacters) {
    go(BaseMenu::SHOP);
    cursorOn(3, 1);
    shoot("shop-characters");
}

TEST_P(ShopOptionsScreenshot, ShopCostumes) {
    go(BaseMenu::SHOP);
    menu->showItems(Unlockables::COSTUMES);
    cursorOn(4, 1);
    shoot("shop-costumes");
}

TEST_P(ShopOptionsScreenshot, ShopHandicapsAllOwned) {
    // The rows are unlocked before the shop lists them, since owned looks are given when the icons
    // are built.
    for (auto& row : Unlockables::HANDICAPS) row.unlocked = true;
    go(BaseMenu::SHOP);
    menu->showItems(Unlockables::HANDICAPS);
    shoot("shop-handicaps-owned");
}

TEST_P(ShopOptionsScreenshot, Buy) {
    go(BaseMenu::SHOP);
    // Opens the buy screen for this row without going through an icon.
    menu->selectItem(Unlockables::kestor);
    shoot("buy");
}

TEST_P(ShopOptionsScreenshot, CheatsAndHandicaps) {
    // Set by hand, because the test jumps to the screen without coming from the hub.
    menu->previousMenu = BaseMenu::HUB;
    go(BaseMenu::CHEATS);
    cursorOn(1, 1);
    shoot("cheats");
    go(BaseMenu::HANDICAPS);
    cursorOn(0, 0);
    shoot("handicaps");
}

INSTANTIATE_TEST_SUITE_P(BothWidths, ShopOptionsScreenshot, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Widescreen" : "Narrow"; });
