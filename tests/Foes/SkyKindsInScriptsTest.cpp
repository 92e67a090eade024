// The runes, ring, bomb, shield, ice wraith, sprites and clouds built the way a world's script builds
// them: rows of a slot's wave table through the wave spawners, a core with orbiting runes under a shield
// fed the orbital list, and the level played to its end with nothing holding a wave open.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Foes/Clouds.h"
#include "Foes/IceSprites.h"
#include "Foes/Rings.h"
#include "Foes/Runes.h"
#include "Foes/Shield.h"
#include "Levels/LevelScript.h"
#include "core/FieldLog.h"
#include "core/Game.h"
#include "core/Options.h"
#include "support/RecordingLevel.h"

namespace {

// The wave builders below capture nothing, so they pass the shield and its runes to the test
// through these two variables. SetUp() clears them because they outlive a single test.
Shield* shieldOfCore = nullptr;
std::vector<Foe*> coreRunes;

// Five waves bring in the kinds in rows; the sixth builds a core, its orbiting runes and the
// shield they hold up.
void testSlot(LevelScript& s) {
    s.base(1);
    s.row(0, {}, 8, [] { Waves::TWO_ROWS(kindOf<RuneYellow>, kindOf<RuneRed>, 0, 0.2); });
    s.row(1, {}, 8, [] { Waves::TWO_ROWS(kindOf<Ring>, kindOf<RingBomb>, 0, 0.2); });
    s.row(2, {}, 8,
          [] { Waves::THREE_ROWS(kindOf<CloudWater>, kindOf<CloudThunder>, kindOf<CloudSmall>, 0, 0.2); });
    s.row(3, {}, 8, [] { Waves::TWO_ROWS(kindOf<CloudIce>, kindOf<CloudWind>, 0, 0.2); });
    s.row(4, {}, 8,
          [] { Waves::THREE_ROWS(kindOf<WraithIce>, kindOf<SpriteIce>, kindOf<SpriteSnow>, 0, 0.2); });
    s.row(5, {}, 12, [] {
        // The order matters: this spawn provides the Waves::core that the shield takes as parent,
        // and the runes must exist before they can be listed as its sources.
        Waves::MINIBOSS(kindOf<WraithIce>);
        coreRunes = Waves::makeOrbitals({kindOf<RuneYellow>, 90, 1, 90, 0});
        // Keeps the orbiting runes from firing, so they serve only as sources.
        for (Foe* rune : coreRunes)
            rune->activateAt(99);
        shieldOfCore = Foe::spawn<Shield>(SpawnParams{
            .parent = Waves::core.get(), .params = {0, 0}, .sources = {coreRunes.begin(), coreRunes.end()}});
    });
}
const LevelScript::Slots SLOTS{&testSlot};

class SkyScript : public LevelScript {
public:
    // The same world number that SetUp() puts in Options::startWorld.
    SkyScript() : LevelScript(9, SLOTS) {}
};

class SkyKindsInScriptsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Formations::formations = std::make_unique<Formations>();
        ASSERT_TRUE(Formations::formations->loaded());
        Options::startWorld = 9;
        Options::startLevel = 1;
        Options::difficulty = Options::HELL;
        Options::invincibility = true;
        Game::levelScript = [] { return std::make_unique<SkyScript>(); };
        shieldOfCore = nullptr;
        coreRunes.clear();
    }
    void TearDown() override {
        // The listener points at rec, a member of this fixture, so it is detached before the rest
        // is torn down.
        FieldLog::listener = nullptr;
        Formations::reset();
        WorldTest::TearDown();
    }
    static bool shown(const std::string& caption) {
        const auto& c = Level::captionsShown;
        return std::find(c.begin(), c.end(), caption) != c.end();
    }
    FieldRecorder rec;
};

} // namespace

TEST_F(SkyKindsInScriptsTest, EveryKindEntersFromAWaveAndTheLevelRunsToItsEnd) {
    // The list is static; a "LevelComplete" left by an earlier run would end the loop below at
    // once.
    Level::captionsShown.clear();
    Main::mainMenu->startGame();
    passDialogue();
    FieldLog::listener = &rec;
    bool shieldHeld = false, shieldFell = false;
    // Ends on the caption, on the loss of the level or after 12000 passes. In the last two cases
    // the caption check after the loop fails.
    for (int limit = 60 * 200; limit > 0 && Game::level && !shown("LevelComplete"); --limit) {
        frame();
        // A shield without sources ends on its fifth tick, so p above 10 shows that the runes are
        // holding it up. shieldHeld lets the block run once and, being tested first, keeps the raw
        // pointer from being read again afterwards.
        if (shieldOfCore && !shieldHeld && shieldOfCore->p > 10 && !shieldOfCore->dead) {
            // Up while its runes circle the core; down on the tick after the last of them dies.
            shieldHeld = true;
            Foe* core = dynamic_cast<Foe*>(shieldOfCore->parentEntity.get());
            ASSERT_TRUE(core);
            EXPECT_EQ(core->container.get(), shieldOfCore);
            for (Foe* rune : coreRunes)
                rune->hit(1e6);
            for (int k = 0; k < 3; ++k)
                frame();
            // Stored now, while the shield has only just ended, because the level plays on long
            // after this.
            shieldFell = shieldOfCore->dead;
            EXPECT_FALSE(core->container);
        }
    }
    EXPECT_TRUE(shown("LevelComplete"));
    EXPECT_TRUE(shieldHeld);
    EXPECT_TRUE(shieldFell);
    EXPECT_EQ(coreRunes.size(), 4u);
    // Kept in a named vector so that begin() and end() below belong to the same container.
    const std::vector<std::string> spawned = rec.spawnedKinds();
    const std::set<std::string> seen(spawned.begin(), spawned.end());
    for (const char* kind :
         {"RuneYellow", "RuneRed", "Ring", "RingBomb", "Shield", "CloudWater", "CloudThunder", "CloudSmall",
          "CloudIce", "CloudWind", "WraithIce", "SpriteIce", "SpriteSnow"})
        EXPECT_TRUE(seen.count(kind)) << kind;
    // Spawning alone does not show that a kind works, so the bullet types seen are checked as
    // well.
    std::set<std::string> fired;
    for (const auto& b : rec.bullets)
        fired.insert(b.type);
    for (const char* type : {"yellowSquare", "redCluster", "blueDot2", "waterDrop", "yellowthunder", "wind",
                             "icicle", "snowflakeWhite"})
        EXPECT_TRUE(fired.count(type)) << type;
}
