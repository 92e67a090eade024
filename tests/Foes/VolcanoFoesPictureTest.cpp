// A picture of the volcano's cosmic monoliths, fire bird, red bat, red crystal and plasma flame firing
// on Heavenly, placed by name through the kind registry.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/Game.h"
#include "headless/Screenshot.h"
#include "support/RecordingLevel.h"

TEST_F(RecordingTest, TheCosmicMonolithsFireBirdRedBatCrystalAndFlameFireOnHeavenly) {
    Game::createSpritesheets(); // the bullet and platform atlases, which logic tests go without
    play({.difficulty = Options::HELL});
    struct Placed {
        const char* kind;
        double x, y;
    };
    const Placed kinds[] = {{"MonolithCosmic", 400, 130}, {"MonolithCosmicSmall", 140, 90},
                            {"MonolithCosmicSmall", 660, 90}, {"BirdFire", 110, 260},
                            {"BatRed", 690, 260}, {"CrystalRed", 250, 330},
                            {"PlasmaFlame", 560, 360}};
    for (const Placed& p : kinds) {
        Formations::setManual(p.x, p.y);
        ASSERT_NE(FoeKinds::spawn(p.kind), nullptr) << p.kind;
    }
    step(170); // before the first wave starts and clears the field
    EXPECT_EQ(lv().foeCount, 7);
    for (const Placed& p : kinds) {
        bool fired = false;
        for (const auto& b : rec.bullets)
            fired = fired || (std::abs(b.x - p.x) < 130 && std::abs(b.y - p.y) < 80);
        EXPECT_TRUE(fired) << p.kind;
    }
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-volcano-foes.png";
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}
