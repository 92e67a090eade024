// A picture of the fourteen plant and slime kinds firing on Heavenly in the forest, placed by name
// through the kind registry.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Game.h"
#include "headless/Screenshot.h"
#include "support/RecordingLevel.h"

TEST_F(RecordingTest, TheFourteenPlantsAndSlimesFireOnHeavenly) {
    Game::createSpritesheets(); // the bullet and platform atlases, which logic tests go without
    play({.difficulty = Options::HELL});
    const char* kinds[14] = {"BushGreen",    "BushRed",    "BushWhite",  "BushGreenFlower", "Mushroom",
                             "BushGreenBig", "BushRedBig", "MightyOak",  "SlimeGreen",      "SlimeGreenBig",
                             "SlimeCarrot",  "SlimeSnow",  "SlimeSnowBig", "BoneSlime"};
    for (int k = 0; k < 14; ++k) {
        Formations::setManual(80 + (k % 7) * 106, k < 7 ? 90 : 230);
        ASSERT_NE(FoeKinds::spawn(kinds[k]), nullptr) << kinds[k];
    }
    step(170); // before the first wave starts and clears the field
    EXPECT_EQ(lv().foeCount, 14);
    EXPECT_GT(lv().bulletCount, 100) << rec.bullets.size();
    for (const char* kind : kinds) {
        bool fired = false;
        for (const auto& s : rec.spawns)
            if (s.kind == kind)
                for (const auto& b : rec.bullets)
                    fired = fired || (std::abs(b.x - s.x) < 80 && std::abs(b.y - s.y) < 80);
        EXPECT_TRUE(fired) << kind;
    }
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-plants-and-slimes.png";
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}
