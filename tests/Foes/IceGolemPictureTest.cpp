// Pictures of the two ice golems in the firing stance of their closing pattern on Heavenly.
#include <filesystem>

#include "Foes/BossIceGolem.h"
#include "Foes/BossIceGolemB.h"
#include "Foes/IceGolemFixture.h"
#include "core/Game.h"
#include "core/Main.h"
#include "headless/Screenshot.h"

// Takes each golem on HELL into phase 11, plays real frames until the wanted pose shows, lets 150
// more fill the field and writes the stage as a PNG to the temporary directory. The image is
// compared with nothing; only the pose, the bullet count and the writing are checked.
class IceGolemPictureTest : public IceGolemFightTest {
protected:
    template <class B> void picture(const char* name, std::string_view stance) {
        Options::difficulty = Options::HELL;
        B& boss = enter<B>(11);
        // The cap turns a pose that never comes into a failed assertion instead of an endless
        // loop.
        for (int k = 0; k < 600 && boss.armature->currentAnimation() != stance; ++k) frame();
        ASSERT_EQ(boss.armature->currentAnimation(), stance);
        frames(150);
        EXPECT_EQ(boss.armature->currentAnimation(), stance); // the stance loops on
        EXPECT_GT(bulletsAlive(), 100);
        const auto png = std::filesystem::temp_directory_path() / name;
        std::string error;
        EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
    }
};

TEST_F(IceGolemPictureTest, TheIceGolemInItsGapRingStance) {
    Game::createSpritesheets();
    picture<BossIceGolem>("torvasse2-ice-golem.png", "pose2B");
}

TEST_F(IceGolemPictureTest, TheForestGolemInItsSpiralStance) {
    Game::createSpritesheets();
    picture<BossIceGolemB>("torvasse2-forest-golem.png", "pose6B");
}
