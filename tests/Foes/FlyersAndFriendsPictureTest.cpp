// A picture of the twenty-two idols, fliers, spike balls, jelly, monoliths, crystal, bunnies and bone
// kitten firing on Heavenly, placed by name through the kind registry.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/Game.h"
#include "headless/Screenshot.h"
#include "support/RecordingLevel.h"

TEST_F(RecordingTest, TheTwentyTwoIdolsFliersBallsMonolithsAndBunniesFireOnHeavenly) {
    Game::createSpritesheets(); // the bullet and platform atlases, which logic tests go without
    play({.difficulty = Options::HELL});
    const char* kinds[22] = {"IdolWood",        "IdolBlue",     "IdolRed",         "IdolIceBig",     "IdolIce",
                             "ButterflyYellow", "ButterflyRed", "ButterflyPurple", "BirdThunder",    "BatBlack",
                             "BatPink",         "SpikeBallGreen", "SpikeBallIce",  "JellyGreen",     "MonolithEmerald",
                             "MonolithRuby",    "MonolithIce",  "CrystalBlue",     "BunnyGrass",     "BunnyBrown",
                             "BunnySnow",       "BoneKitten"};
    for (int k = 0; k < 22; ++k) {
        const int row = k / 8, col = k % 8;
        Formations::setManual(60 + col * 97, 70 + row * 130);
        ASSERT_NE(FoeKinds::spawn(kinds[k]), nullptr) << kinds[k];
    }
    step(170); // before the first wave starts and clears the field
    EXPECT_EQ(lv().foeCount, 22);
    EXPECT_GT(lv().bulletCount, 200) << rec.bullets.size();
    for (const char* kind : kinds) {
        bool fired = false;
        for (const auto& s : rec.spawns)
            if (s.kind == kind)
                for (const auto& b : rec.bullets)
                    fired = fired || (std::abs(b.x - s.x) < 80 && std::abs(b.y - s.y) < 80);
        EXPECT_TRUE(fired) << kind;
    }
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-flyers-and-friends.png";
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}
