// The medals, credits, gallery, save transfer and leaderboards screens drawn headless at both stage
// widths. The pictures stay in the build folder (medals-1080x600.png, gallery-800x600.png, ...).
#include <filesystem>

#include "core/Background.h"
#include "core/Graphics.h"
#include "headless/Screenshot.h"
#include "menus/ScreenFixture.h"
#include "platform/display/Quad.h"
#include "platform/render/Renderer.h"

class MedalsGalleryScreenshot : public ScreenFixture, public testing::WithParamInterface<bool> {
protected:
    // The menu must exist before the rest is set up, since the backdrop takes its x. The backdrop
    // goes in at index 0 so that it is drawn beneath the menu, and it is registered as the main
    // background.
    void SetUp() override {
        ScreenFixture::SetUp();
        Options::language = 1;
        // The offset is half of what the wide stage has beyond the 800 pixel menu: (1080 - 800) /
        // 2 = 140.
        Main::centerOffsetX = GetParam() ? 140 : 0;
        Options::widescreenMode = GetParam();
        game = &stage->root().addChild(std::make_unique<Game>());
        auto& backdrop = stage->overlay().addChildAt(std::make_unique<pf::Sprite>(), 0);
        backdrop.addChild(std::make_unique<pf::Quad>(800, 600, 0x1C2444));
        backdrop.setX(menu->x());
        Main::mainBackground = &backdrop;
    }
    // The gallery's background is cleared while the menu is still there, then the graphics and
    // achievements are reset, and the base fixture comes last.
    void TearDown() override {
        if (menu) menu->clearBG();
        Graphics::reset();
        Achievements::reset();
        ScreenFixture::TearDown();
    }
    int stageWidth() const override { return GetParam() ? 1080 : 800; }
    // Two seconds of tween time let entry animations run before the picture is taken. The PNG is
    // for people to look at; the returned bitmap is a second rendering of the same stage, for
    // checks on pixels.
    pf::Bitmap shoot(const std::string& name) {
        Main::menuJuggler->advanceTime(2);
        const auto path = std::filesystem::path(TORVASSE2_HEADLESS_BIN).parent_path() /
                          (name + (GetParam() ? "-1080x600.png" : "-800x600.png"));
        std::string error;
        EXPECT_TRUE(headless::writeScreenshot(*stage, path.string(), &error)) << error;
        return pf::Renderer::renderToBitmap(*stage);
    }
    void cursorOn(int x, int y) {
        BaseMenu::selectorEnabled = true;
        menu->showSelector();
        menu->selectX = x;
        menu->selectY = y;
        menu->moveSelector(true);
    }
    // Distinct colours in a box: tells a drawn picture from an empty or flat one.
    static int colours(const pf::Bitmap& b, int x0, int y0, int x1, int y1) {
        // The mask keeps the upper four bits of each colour channel, so close shades count as one:
        // 0x1C2444 becomes 0x102040. The box is clamped to the bitmap, and one wholly outside
        // gives 0.
        std::set<uint32_t> seen;
        for (int y = std::max(0, y0); y < std::min(b.height, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(b.width, x1); ++x) seen.insert(b.at(x, y) & 0xF0F0F0);
        return int(seen.size());
    }
    Game* game = nullptr;
};

TEST_P(MedalsGalleryScreenshot, Medals) {
    for (const char* id : {"brodinM", "star", "world1M", "world2M", "bosses1", "graze100", "time1", "ranks1"})
        Achievements::medal(id).unlocked = true;
    SaveData::totalTime = 3725;
    Achievements::totalKills = 4321;
    SaveData::getLevelData(1, 1).highscores[0] = 125000;
    go(BaseMenu::MEDALS);
    // Column 12 of the top row is the thirteenth medal, the star unlocked above, so the picture
    // includes an earned medal's panel.
    cursorOn(12, 0);
    shoot("medals");
}

TEST_P(MedalsGalleryScreenshot, Credits) {
    go(BaseMenu::CREDITS);
    shoot("credits");
}

TEST_P(MedalsGalleryScreenshot, GalleryWithALiveBackgroundAndBorder) {
    SaveData::getLevelData(2, 3).complete = true;
    SaveData::getLevelData(4, 5).complete = true;
    go(BaseMenu::GALLERY);
    menu->nextMusic();
    menu->nextBG();
    menu->nextBorder();
    menu->nextBorder();
    cursorOn(0, 1);
    const pf::Bitmap shot = shoot("gallery");
    ASSERT_NE(menu->liveBackground(), nullptr);
    // The live background shows through the menu (not the flat backdrop), and in widescreen the border
    // art fills the margins.
    EXPECT_GT(colours(shot, int(menu->x()) + 20, 460, int(menu->x()) + 140, 500), 3);
    if (GetParam()) {
        // The margins span x 0 to 140 and 940 to 1080. Both boxes stay 10 pixels inside them,
        // clear of the menu and the stage edge.
        EXPECT_GT(colours(shot, 10, 100, 130, 500), 3);
        EXPECT_GT(colours(shot, 950, 100, 1070, 500), 3);
    }
}

TEST_P(MedalsGalleryScreenshot, TransferLoadAndLoaded) {
    go(BaseMenu::TRANSFER);
    shoot("transfer");
    go(BaseMenu::LOAD);
    shoot("load");
    // A text that is no save is loaded before the screen is entered, so that the picture shows the
    // refusal.
    SaveData::loadedFile = "not a save";
    SaveData::loadDataFromClipboard();
    go(BaseMenu::LOADED);
    shoot("loaded-refused");
}

TEST_P(MedalsGalleryScreenshot, Leaderboards) {
    Options::startWorld = 3;
    Options::startLevel = 2;
    go(BaseMenu::LEADERBOARDS);
    menu->increaseScope();
    shoot("leaderboards");
}

// Bool gives false and then true, so each test runs narrow first and wide second, and the names
// keep the two apart in the results.
INSTANTIATE_TEST_SUITE_P(Widths, MedalsGalleryScreenshot, testing::Bool(),
                         [](const auto& info) { return info.param ? "Wide" : "Narrow"; });
