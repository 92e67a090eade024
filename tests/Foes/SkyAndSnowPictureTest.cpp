// A picture of the sky and snow kinds firing on Heavenly, placed by name through the kind registry: a
// shielded foe with its yellow runes, the red rune, the ring and its bomb, the ice wraith's spirals, the
// two sprites and the five clouds raining.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/Game.h"
#include "headless/Screenshot.h"
#include "support/RecordingLevel.h"

TEST_F(RecordingTest, TheSkyAndSnowKindsFireOnHeavenly) {
    Game::createSpritesheets(); // the bullet and platform atlases, which logic tests go without
    play({.difficulty = Options::HELL});
    struct Place {
        const char* kind;
        double x, y;
    };
    // Clear of the pause button and the touch controls along the bottom corners.
    const Place places[] = {
        {"CloudWater", 70, 60}, {"CloudThunder", 210, 60}, {"CloudSmall", 350, 50},  {"CloudIce", 490, 60},
        {"CloudWind", 620, 70}, {"RuneYellow", 300, 170},  {"RuneYellow", 500, 170}, {"RuneRed", 120, 280},
        {"Ring", 680, 280},     {"WraithIce", 400, 330},   {"SpriteIce", 250, 420},  {"SpriteSnow", 560, 420},
    };
    std::vector<Foe*> foes;
    for (const Place& p : places) {
        Formations::setManual(p.x, p.y);
        Foe* foe = FoeKinds::spawn(p.kind);
        ASSERT_NE(foe, nullptr) << p.kind;
        foes.push_back(foe);
    }
    // The middle foe under a shield the two yellow runes hold up.
    Formations::setManual(400, 200);
    Foe* covered = FoeKinds::spawn("RuneRed");
    ASSERT_TRUE(covered);
    Foe* shield = FoeKinds::spawn(
        "Shield", SpawnParams{.parent = covered, .params = {0, 0}, .sources = {foes[5], foes[6]}});
    ASSERT_TRUE(shield);
    // A bomb on its way down.
    Formations::setManual(560, 330);
    Foe* bomb = FoeKinds::spawn("RingBomb", SpawnParams{.bullet = true});
    ASSERT_TRUE(bomb);
    bomb->speedY = 2;
    step(170); // before the first wave starts and clears the field
    EXPECT_FALSE(shield->dead);
    EXPECT_GT(lv().bulletCount, 150) << rec.bullets.size();
    for (std::size_t k = 0; k < std::size(places); ++k) {
        bool fired = false;
        for (const auto& b : rec.bullets)
            fired = fired || (std::abs(b.x - places[k].x) < 80 && std::abs(b.y - places[k].y) < 80);
        EXPECT_TRUE(fired) << places[k].kind;
    }
    const auto png = std::filesystem::temp_directory_path() / "torvasse2-sky-and-snow.png";
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), png.string(), &error)) << error;
}
