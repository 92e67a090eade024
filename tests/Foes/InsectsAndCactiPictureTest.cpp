// Pictures of the twelve cacti, beetles, spiders, wasps and dragonfly firing on Heavenly, placed by name
// through the kind registry: six over the desert, six over the swamp.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/Background.h"
#include "core/Game.h"
#include "headless/Screenshot.h"
#include "support/RecordingLevel.h"

namespace {

struct Scene {
    int world;
    const char* kinds[6];
    const char* file;
};

} // namespace

TEST_F(RecordingTest, TheTwelveCactiBeetlesSpidersWaspsAndDragonflyFireOnHeavenly) {
    Game::createSpritesheets(); // the bullet and platform atlases, which logic tests go without
    const Scene scenes[] = {
        {3, {"Cactus", "CactusFlower", "CactusBig", "BeetleBrown", "BeetleRed", "BeetleGold"}, "torvasse2-cacti.png"},
        {5, {"WaspRed", "WaspYellow", "Dragonfly", "BeetleBlack", "SpiderBlack", "SpiderPink"}, "torvasse2-insects.png"},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.file);
        play({.difficulty = Options::HELL});
        lv().bg->createBackground(Background::campaignRow(scene.world, 1));
        for (int k = 0; k < 6; ++k) {
            Formations::setManual(140 + (k % 3) * 260, k < 3 ? 90 : 260);
            ASSERT_NE(FoeKinds::spawn(scene.kinds[k]), nullptr) << scene.kinds[k];
        }
        step(100); // charges glowing, carriers out, before the first wave clears the field
        EXPECT_EQ(lv().foeCount, 6);
        for (const char* kind : scene.kinds) {
            bool fired = false;
            for (const auto& s : rec.spawns)
                if (s.kind == kind)
                    for (const auto& b : rec.bullets)
                        fired = fired || (std::abs(b.x - s.x) < 130 && std::abs(b.y - s.y) < 130);
            EXPECT_TRUE(fired) << kind;
        }
        const auto png = std::filesystem::temp_directory_path() / scene.file;
        std::string error;
        EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
        restart();
    }
}
