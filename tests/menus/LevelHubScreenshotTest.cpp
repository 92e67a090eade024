// The level select and the hub as drawn headless at both stage widths, with a save that shows every kind
// of picture: open and locked worlds and slots, ranks, scores with who made them, a party of three and
// bubbles. The pictures stay in the build folder (level-select-1080x600.png, hub-800x600.png, ...).
#include <filesystem>

#include "headless/Screenshot.h"
#include "menus/ScreenFixture.h"
#include "platform/display/Quad.h"

class LevelHubScreenshot : public ScreenFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        auto& backdrop = stage->overlay().addChild(std::make_unique<pf::Quad>(800, 600, 0x1C2444));
        backdrop.setX(menu->x());
        stage->overlay().setChildIndex(backdrop, 0);
        const int ranks[] = {9, 8, 7, 6, 1};
        for (int i = 1; i <= 5; ++i) rank(1, i, ranks[i - 1]);
        rank(1, 6, 4, false, 3);
        LevelData& d = SaveData::getLevelData(1, 2);
        d.highscores = {2345678, 120500, 9900};
        d.highplayers = {2, 11, 7};
        Options::startLevel = 2;
        Options::startWave = 4;
    }
    int stageWidth() const override { return GetParam() ? 1080 : 800; }
    void shoot(const std::string& name) {
        const auto path = std::filesystem::path(TORVASSE2_HEADLESS_BIN).parent_path() /
                          (name + (GetParam() ? "-1080x600.png" : "-800x600.png"));
        std::string error;
        EXPECT_TRUE(headless::writeScreenshot(*stage, path.string(), &error)) << error;
    }
};

TEST_P(LevelHubScreenshot, LevelSelect) {
    go(BaseMenu::LEVEL_SELECT);
    Main::menuJuggler->advanceTime(1);
    shoot("level-select");
}

TEST_P(LevelHubScreenshot, Hub) {
    Options::players = 3;
    Options::playerEnabled = {true, true, false, true};
    Options::player = {0, 3, 0, 6};
    Options::controls = {Options::MOUSE, Options::KEYBOARD, Options::GAMEPAD_0, Options::GAMEPAD_0};
    MainMenu::newWeaponFlag = true;
    MainMenu::newPlayerFlag = true;
    SaveData::money = 123456;
    go(BaseMenu::HUB);
    Main::menuJuggler->advanceTime(1);
    shoot("hub");
}

INSTANTIATE_TEST_SUITE_P(BothWidths, LevelHubScreenshot, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Widescreen" : "Narrow"; });
