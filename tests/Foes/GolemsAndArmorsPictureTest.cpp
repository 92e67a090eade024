// A picture of the golems with their wings and the four armors firing on Heavenly, placed by name.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/Game.h"
#include "headless/Screenshot.h"
#include "support/RecordingLevel.h"

TEST_F(RecordingTest, TheGolemsAndArmorsFireOnHeavenly) {
    Game::createSpritesheets(); // the bullet and platform atlases, which logic tests go without
    play({.difficulty = Options::HELL});
    struct Place {
        const char* kind;
        double x, y;
    };
    // Each golem's wings hang 100 px either side of it.
    const Place places[] = {
        {"GolemGold", 400, 110}, {"GolemRock", 150, 250},     {"GolemIce", 650, 250},  {"ArmorTriangle", 120, 400},
        {"ArmorCircle", 300, 400}, {"ArmorGold", 500, 400}, {"ArmorDemon", 690, 400},
    };
    for (const Place& p : places) {
        Formations::setManual(p.x, p.y);
        ASSERT_NE(FoeKinds::spawn(p.kind), nullptr) << p.kind;
    }
    step(150);
    EXPECT_GT(lv().bulletCount, 200) << rec.bullets.size();
    for (const Place& p : places) {
        bool fired = false;
        for (const auto& b : rec.bullets)
            fired = fired || (std::abs(b.x - p.x) < 90 && std::abs(b.y - p.y) < 90);
        EXPECT_TRUE(fired) << p.kind;
    }
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-golems-and-armors.png";
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}
