// Each character drawn in a running level by the software renderer while firing its main weapon and a
// sub-weapon: the shots must show above the player. Set TORVASSE2_KEEP_PICTURES to a folder to keep the
// pictures.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "combat/Players/DryTumbix.h"
#include "combat/Players/Imri.h"
#include "combat/Players/Kestor.h"
#include "combat/Players/Selvine.h"
#include "combat/Players/Tumbix.h"
#include "combat/Players/Zelvia.h"
#include "combat/Players/ZerivEraza.h"
#include "headless/Screenshot.h"
#include "platform/display/Bitmap.h"
#include "support/TestWorld.h"

namespace {

struct PictureCase {
    std::string name;
    std::function<pf::Bitmap(class CharacterPictures&)> take;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class CharacterPictures : public WorldTest, public ::testing::WithParamInterface<PictureCase> {
public:
    void TearDown() override {
        MainMenu::fireButtonDown = MainMenu::specialBullet = false;
        if (Game::level) Game::level->finishLevel(false);
        hero.reset();
        WorldTest::TearDown();
    }

    // Flies character C with sub-weapon `sub` for `n` frames, firing both, and returns the picture.
    template <class C> pf::Bitmap shoot(int sub, int n, const std::string& name) {
        Game::createSpritesheets(); // the shot, item and effect pictures
        Options::playerEnabled = {false, false, false, false};
        TestLevel& l = start();
        for (int i = 0; i < 3; ++i) {
            TestFoe& f = l.make<TestFoe>();
            f.setPosition(float(250 + 150 * i), 120);
        }
        passDialogue();
        Options::players = 1;
        Options::playerSub[0] = sub;
        auto made = std::make_unique<C>(0);
        C& c = *made;
        c.setControls(Options::KEYBOARD);
        l.addChild(c);
        l.players.push_back(&c);
        l.player = &c;
        hero = std::move(made);
        Game::gameover = false; // the level began with nobody alive
        c.mainCharge = c.subCharge = 100;
        frames(2);
        MainMenu::fireButtonDown = true;
        MainMenu::specialBullet = true;
        for (int i = 0; i < n; ++i) {
            c.mainCharge = c.subCharge = 100;
            frame();
        }
        const std::filesystem::path dir = keepDir();
        const std::string path = (dir / (name + ".png")).string();
        std::string why;
        EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), path, &why)) << why;
        if (!std::getenv("TORVASSE2_KEEP_PICTURES")) std::filesystem::remove(path);
        // The picture that is checked leaves the scenery out, so what shows in the band is the shots.
        if (l.bg) l.bg->setVisible(false);
        const std::string bare = (std::filesystem::temp_directory_path() / (name + "-bare.png")).string();
        EXPECT_TRUE(headless::writeScreenshot(Main::renderer->stage(), bare, &why)) << why;
        auto pic = pf::Bitmap::loadPng(bare, &why);
        std::filesystem::remove(bare);
        return pic ? *pic : pf::Bitmap();
    }

    static std::filesystem::path keepDir() {
        if (const char* d = std::getenv("TORVASSE2_KEEP_PICTURES")) {
            std::filesystem::create_directories(d);
            return d;
        }
        return std::filesystem::temp_directory_path();
    }

    // Distinct colours in a band well above the player, where the volleys fly and the level's captions do
    // not (the stage may be widescreen: the field starts at its offset).
    static std::size_t colours(const pf::Bitmap& b) {
        std::set<std::uint32_t> seen;
        const int offset = b.width > 800 ? 140 : 0;
        for (int y = 60; y < 260; y += 2)
            for (int x = offset + 250; x < offset + 550; x += 2)
                seen.insert(b.at(x, y));
        return seen.size();
    }

    std::unique_ptr<Player> hero;
};

TEST_P(CharacterPictures, ShotsShowAboveThePlayer) {
    const pf::Bitmap pic = GetParam().take(*this);
    ASSERT_FALSE(pic.empty());
    EXPECT_GT(colours(pic), 12u);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, CharacterPictures,
    ::testing::Values(
        PictureCase{"ZelviaOrbs", [](CharacterPictures& t) { return t.shoot<Zelvia>(0, 24, "zelvia-orbs"); }},
        PictureCase{"KestorBeam", [](CharacterPictures& t) { return t.shoot<Kestor>(2, 24, "kestor-beam"); }},
        PictureCase{"ImriLeaves", [](CharacterPictures& t) { return t.shoot<Imri>(0, 24, "imri-leaves"); }},
        PictureCase{"TumbixShower",
                    [](CharacterPictures& t) { return t.shoot<Tumbix>(1, 24, "tumbix-shower"); }},
        PictureCase{"DryTumbixFlames",
                    [](CharacterPictures& t) { return t.shoot<DryTumbix>(1, 24, "drytumbix-flames"); }},
        PictureCase{"ZerivErazaBalls",
                    [](CharacterPictures& t) { return t.shoot<ZerivEraza>(0, 24, "zeriveraza-balls"); }},
        PictureCase{"SelvineNotes",
                    [](CharacterPictures& t) { return t.shoot<Selvine>(2, 24, "selvine-notes"); }}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

} // namespace
