// Pictures of the fifteen sea and shore foes firing on Heavenly, in three groups (jellyfish; shore foes
// with the gull, butterfly and idol; the mini-bosses), placed by name through the kind registry as a
// level script places them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Game.h"
#include "headless/Screenshot.h"
#include "support/RecordingLevel.h"

TEST_F(RecordingTest, TheSeaAndShoreFoesFireOnHeavenly) {
    struct Spot {
        const char* kind;
        double x, y;
    };
    struct Group {
        const char* file;
        std::vector<Spot> spots;
    };
    const Group groups[] = {
        {"torvasse2-sea-jellyfish.png",
         {{"JellyfishYellow", 100, 90},
          {"JellyfishBlue", 250, 160},
          {"JellyfishGreen", 400, 90},
          {"JellyfishPink", 550, 160},
          {"JellyfishRed", 700, 90}}},
        {"torvasse2-sea-shore.png",
         {{"SlimeTurtle", 90, 250},
          {"SlimeCrab", 250, 250},
          {"CrabSpiky", 410, 250},
          {"CrabSwirly", 570, 250},
          {"BirdGull", 150, 90},
          {"ButterflyBlue", 400, 90},
          {"IdolYellow", 700, 120}}},
        {"torvasse2-sea-minibosses.png",
         {{"PufferFish", 150, 140}, {"Squid", 400, 220}, {"CoralMonster", 650, 140}}},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.file);
        Game::createSpritesheets(); // the bullet and platform atlases, which logic tests go without
        play({.difficulty = Options::HELL});
        for (const Spot& s : g.spots) {
            Formations::setManual(s.x, s.y);
            ASSERT_NE(FoeKinds::spawn(s.kind), nullptr) << s.kind;
        }
        step(260);
        EXPECT_EQ(lv().foeCount, int(g.spots.size()));
        for (const Spot& s : g.spots) {
            bool fired = false;
            for (const auto& b : rec.bullets)
                fired = fired || (std::abs(b.x - s.x) < 80 && std::abs(b.y - s.y) < 80);
            EXPECT_TRUE(fired) << s.kind;
        }
        const auto png = std::filesystem::temp_directory_path() / g.file;
        std::string error;
        EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
        restart();
    }
}
