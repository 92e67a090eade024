/*
 * Runs one level: init builds the display layers and players, and a renderer listener then calls
 * update each frame to advance clocks, waves, patterns, entities and captions. Foes, bullets,
 * shots and items sit in slot tables of bare pointers, where null marks a free slot and each
 * entity keeps its index and level for unlinking. When no counted foe is left, update scores the
 * wave, clears the bullets and starts a countdown that ends in startNextWave. An ending caption
 * sets the game over and, once the captions are gone, leads to the end menu. finishLevel sets
 * killed, which update tests after the steps that may end the level.
 */
#include "core/Level.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "combat/Bullet.h"
#include "combat/Boss.h"
#include "combat/Foe.h"
#include "combat/FoeSnapshot.h"
#include "combat/Item.h"
#include "combat/Player.h"
#include "combat/Shot.h"
#include "core/BGM.h"
#include "core/Effects.h"
#include "core/Game.h"
#include "core/InputActions.h"
#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/BaseMenu.h"
#include "menus/MainMenu.h"
#include "platform/display/Filter.h"
#include "platform/scene/GpuScene.h"
#include "platform/system/Clock.h"
#include "platform/tween/Juggler.h"
#include "progression/Achievements.h"
#include "progression/Unlockables.h"
#include "spawning/Formations.h"
#include "spawning/Waves.h"
#include "text/Dialogue.h"

namespace {
// Longest step in seconds that one frame may advance; after a longer stall the game slows down
// instead of jumping ahead.
constexpr double MAX_FRAME = 0.04;
constexpr double PATTERN_TICK_MS = 24;
constexpr int CLEAR_BATCH = 40;
// Alpha taken from the bullet layer per clearBullets call, so a full fade needs 17 calls.
constexpr double CLEAR_FADE = 0.06;

bool dialogueOn() { return MainMenu::dialogueOn; }

bool endsRun(const std::string& text) { return text == "LevelComplete" || text == "LevelFailed"; }

pf::Sprite* addLayer(pf::Sprite& parent, const char* name) {
    auto layer = std::make_unique<pf::Sprite>();
    layer->setName(name);
    return &parent.addChild(std::move(layer));
}

void pixelate(pf::DisplayObject* object, int size) {
    if (object) object->setFilter(std::make_shared<pf::PixelateFilter>(size));
}
} // namespace

Level::Level() {
    timeOutable = false;
    perfect2 = true;
    bossDead = false;
    Keys::clearBombKeys();
}

Level::~Level() {
    if (instance == this) instance = nullptr;
    // A later level may be made at the same address: the shots' picture of this one's foes goes with it.
    FoeSnapshot::shared().markStale();
    // finishLevel sets the listener to -1, so this acts only for a level destroyed without it. The
    // listener captures this and must not outlive the level.
    if (frameListener_ >= 0 && Main::renderer) Main::renderer->removeFrameListener(frameListener_);
    // Entities may outlive the level: leave none pointing here.
    auto forget = [](auto& table) {
        for (auto* e : table)
            if (e) {
                e->tableLevel = nullptr;
                e->tableIndex = -1;
            }
    };
    forget(foes);
    forget(bullets);
    forget(shots);
    forget(items);
}

void Level::init() {
    if (Main::mainMenu) Main::mainMenu->clearBG();
    Waves::shooting = true;
    // One below the first wave, because startNextWave spawns with the current number and raises it
    // afterwards.
    wave = Options::startWave - 1;
    if ((Options::startLevel == 5 || Options::startLevel == 6) && wave > 1) wave = 1;
    inbetweenTime = 0;
    setTouchable(false);
    instance = this;

    players.clear();
    bullets.clear();
    bullets.reserve(BULLET_SLOTS);
    // One bit per bullet slot, rounded up to whole 64-bit words: 65 slots would need two.
    bulletSlots.assign((BULLET_SLOTS + 63) / 64, 0);
    foes.clear();
    foes.reserve(FOE_SLOTS);
    // Filled with nulls at once, because addShot looks for a free slot by index. The other tables
    // start empty and grow as entities are added.
    shots.assign(SHOT_SLOTS, nullptr);
    items.clear();
    items.reserve(ITEM_SLOTS);
    texts.clear();

    // Children are drawn in the order they are added, so this sequence is the stacking order:
    // players lie above the foes and below items, shots and bullets, with the HUD on top.
    bg = &addChild(std::make_unique<Background>());
    platformLayer = addLayer(*this, "platformLayer");
    foeLayer = addLayer(*this, "foeLayer");
    particleLayer = addLayer(*this, "particleLayer");
    chargeLayer = addLayer(*this, "chargeLayer");
    // Counting down leaves player at the lowest enabled slot, which is also drawn above the other
    // players; the players table therefore starts with the highest slot.
    for (int slot = 3; slot >= 0; --slot)
        if (Options::playerEnabled[slot]) player = makePlayer(slot);
    itemLayer = addLayer(*this, "itemLayer");
    shotLayer = addLayer(*this, "shotLayer");
    bulletLayer = addLayer(*this, "bulletLayer");
    bulletLayer->reserveChildren(BULLET_SLOTS);
    bulletWaveLayer = addLayer(*this, "bulletWaveLayer");
    HPLayer = addLayer(*this, "HPLayer");
    topLayer = addLayer(*this, "topLayer");
    foeFadeLayer = addLayer(*this, "foeFadeLayer");
    scoreLayer = addLayer(*this, "scoreLayer");
    scoreLayerRed = addLayer(*this, "scoreLayerRed");
    textLayer = addLayer(*this, "textLayer");
    hud = &addChild(std::make_unique<HUD>());

    if (Options::pixelatedMode) {
        pixelate(player, 3);
        pixelate(foeLayer, 3);
        pixelate(platformLayer, 3);
        pixelate(bulletLayer, 2);
        pixelate(shotLayer, 2);
        pixelate(topLayer, 2);
        pixelate(foeFadeLayer, 2);
        pixelate(bg, 4);
        pixelate(itemLayer, 2);
        pixelate(scoreLayer, 2);
        pixelate(scoreLayerRed, 2);
    }

    if (Game::instance) Game::instance->addChild(*this);
    if (Main::renderer) frameListener_ = Main::renderer->addFrameListener([this] { update(); });
    BGM::play(music);
    if (Main::mainMenu) {
        // World 2, level 3 gives "level2_3A" for the opening scene; captionDone uses the same name
        // ending in "B" for the closing one.
        const std::string scene =
            "level" + std::to_string(Options::startWorld) + "_" + std::to_string(Options::startLevel) + "A";
        Main::mainMenu->showDialogue(scene, [this] { startLevelText(); }, 0);
    }
    applyCheats();
    Options::enemySpeedMultiplier = 1;
    Options::setEnemySpeed();
}

Player* Level::makePlayer(int slot) {
    auto made = Player::create(Options::player[slot], slot);
    made->setControls(Options::controls[slot]);
    Player* p = made.get();
    // The display list and the players table only refer to the player; ownedPlayers_ keeps it
    // alive until finishLevel clears it.
    addChild(*p);
    players.push_back(p);
    ownedPlayers_.push_back(std::move(made));
    return p;
}

void Level::applyCheats() {
    // The speed flags add up: the 5 and 10 percent decreases together give 0.85. Survival mode
    // ignores them and keeps 1.
    Options::enemySpeedMultiplierCheat = 1;
    if (!Options::survivalMode) {
        if (Options::decreaseSpeed5) Options::enemySpeedMultiplierCheat -= 0.05;
        if (Options::decreaseSpeed10) Options::enemySpeedMultiplierCheat -= 0.1;
        if (Options::decreaseSpeed15) Options::enemySpeedMultiplierCheat -= 0.15;
        if (Options::increaseSpeed5) Options::enemySpeedMultiplierCheat += 0.05;
        if (Options::increaseSpeed10) Options::enemySpeedMultiplierCheat += 0.1;
        if (Options::increaseSpeed15) Options::enemySpeedMultiplierCheat += 0.15;
    }
    Game::cheatMultiplier = 1;
    if (!Options::survivalMode) {
        for (const auto* table : {&Unlockables::CHEATS, &Unlockables::HANDICAPS})
            for (const auto& row : *table) {
                const bool* on = Options::flag(row.id);
                // Row scores are percentages, and negative ones lower the multiplier: rows of 20
                // and -50 give 1 + 0.2 - 0.5 = 0.7.
                if (on && *on) Game::cheatMultiplier += row.score / 100.0;
            }
    }
    if (Game::cheatMultiplier <= 0) Achievements::unlock(Achievements::noScore);
}

// The armor goes to every living player, not just the one who used the bomb, and the perk
// lengthens it only for its owner.
void Level::useBomb(double frames) {
    if (!instance) return;
    for (Player* p : instance->players) {
        if (p->dead) continue;
        p->superArmor = frames;
        if (p->perk == Unlockables::LONGER_INVINCIBILITY) p->superArmor *= Unlockables::EXTRA_INVINCIBILITY;
    }
}

void Level::startLevelText() {
    if (Main::mainMenu) {
        Main::mainMenu->transitionTo(BaseMenu::GAMEPLAY);
        Main::mainMenu->hideSelector();
    }
    Main::gameMode = Main::GAME;
    createText("LevelStart");
}

void Level::endLevelText() {
    if (Main::mainMenu) Main::mainMenu->transitionTo(BaseMenu::END);
    Main::gameMode = Main::MENU;
}

// ---- tables ----

bool Level::addFoe(Foe& foe) {
    // The table first grows to FOE_SLOTS without reusing freed slots. Only then does it search for
    // a null one, starting at foeIndex and wrapping round.
    if (foes.size() < FOE_SLOTS) {
        foeIndex = foes.size();
        foes.push_back(&foe);
        foe.tableIndex = int(foeIndex);
        foe.tableLevel = this;
        foeIndex = (foeIndex + 1) % FOE_SLOTS;
    } else {
        // Every slot tried once at most: a full table refuses the foe instead of searching for ever.
        bool placed = false;
        for (std::size_t tried = 0; tried < FOE_SLOTS; ++tried) {
            const std::size_t i = foeIndex;
            foeIndex = (foeIndex + 1) % FOE_SLOTS;
            if (!foes[i]) {
                foes[i] = &foe;
                foe.tableIndex = int(i);
                foe.tableLevel = this;
                placed = true;
                break;
            }
        }
        // A refused foe is left unlinked and uncounted, so it cannot hold up the end of the wave.
        if (!placed) return false;
    }
    // Only foes worth points count towards foeCount, whose reaching zero ends the wave. The flag
    // remembers the decision, so a score changed later cannot upset the count in removeFoe.
    if (foe.score > 0) {
        ++foeCount;
        foe.countedInLevel = true;
    }
    return true;
}

void Level::removeFoe(Foe& foe) {
    const int i = foe.tableIndex;
    // The identity test keeps a stale index from clearing a slot that now belongs to another foe.
    if (i >= 0 && std::size_t(i) < foes.size() && foes[i] == &foe) foes[i] = nullptr;
    foe.tableIndex = -1;
    foe.tableLevel = nullptr;
    if (foe.countedInLevel) {
        foe.countedInLevel = false;
        --foeCount;
    }
}

void Level::addBullet(Bullet& bullet) {
    // The table is a ring: it grows up to BULLET_SLOTS, then bulletIndex wraps to 0 and each new
    // bullet takes the next slot, whether it is free or not.
    if (bulletIndex >= bullets.size()) {
        bullets.resize(bulletIndex + 1, nullptr);
        bullets[bulletIndex] = &bullet;
    } else {
        // The older bullet keeps flying but leaves the table.
        if (Bullet* old = bullets[bulletIndex]) {
            old->tableIndex = -1;
            old->tableLevel = nullptr;
            --bulletCount;
        }
        bullets[bulletIndex] = &bullet;
    }
    markBulletSlot(bulletIndex);
    bullet.tableIndex = int(bulletIndex);
    bullet.tableLevel = this;
    // Only sets the bit. One left behind by the slot's previous bullet is dropped by
    // tickBulletPatterns when it finds no pattern there.
    if (bullet.hasPattern2) markPatternSlot(bulletIndex);
    bulletIndex = (bulletIndex + 1) % BULLET_SLOTS;
    ++bulletCount;
}

void Level::removeBullet(Bullet& bullet) {
    const int i = bullet.tableIndex;
    if (i >= 0 && std::size_t(i) < bullets.size() && bullets[i] == &bullet) bullets[i] = nullptr;
    bullet.tableIndex = -1;
    bullet.tableLevel = nullptr;
    --bulletCount;
}

// Unlinks the bullets without killing them. The slot bits must go together with the table, or they
// would point at slots that no longer exist.
void Level::resetBullets() {
    for (Bullet* b : bullets)
        if (b) {
            b->tableIndex = -1;
            b->tableLevel = nullptr;
        }
    bullets.clear();
    clearBulletSlots();
    patternSlots.clear();
    bulletIndex = 0;
    bulletCount = 0;
}

bool Level::addShot(Shot& shot) {
    // Unlike bullets, a shot never pushes out an older one: after one full round without a free
    // slot it is refused with false.
    for (std::size_t tried = 0; tried < SHOT_SLOTS; ++tried) {
        const std::size_t i = shotIndex;
        shotIndex = (shotIndex + 1) % SHOT_SLOTS;
        if (!shots[i]) {
            shots[i] = &shot;
            shot.tableIndex = int(i);
            shot.tableLevel = this;
            return true;
        }
    }
    return false;
}

void Level::removeShot(Shot& shot) {
    const int i = shot.tableIndex;
    if (i >= 0 && std::size_t(i) < shots.size() && shots[i] == &shot) shots[i] = nullptr;
    shot.tableIndex = -1;
    shot.tableLevel = nullptr;
}

void Level::addItem(Item& item) {
    // A ring like the bullet table: once it has wrapped, an item still in the slot is unlinked and
    // the new one takes its place.
    if (itemIndex >= items.size())
        items.push_back(&item);
    else {
        if (Item* old = items[itemIndex]) {
            old->tableIndex = -1;
            old->tableLevel = nullptr;
        }
        items[itemIndex] = &item;
    }
    item.tableIndex = int(itemIndex);
    item.tableLevel = this;
    itemIndex = (itemIndex + 1) % ITEM_SLOTS;
}

void Level::removeItem(Item& item) {
    const int i = item.tableIndex;
    if (i >= 0 && std::size_t(i) < items.size() && items[i] == &item) items[i] = nullptr;
    item.tableIndex = -1;
    item.tableLevel = nullptr;
}

// ---- the level frame ----

int Level::takePatternTicks(double& owedMs, double ms) {
    // The remainder is carried over in owedMs. With 10 ms owed, 40 more make 50, which gives two
    // ticks and leaves 2. The comparison is strict, so exactly 24 ms stays owed until the next
    // call.
    owedMs += ms;
    int ticks = 0;
    while (owedMs > PATTERN_TICK_MS) {
        ++ticks;
        owedMs -= PATTERN_TICK_MS;
    }
    return ticks;
}

void Level::patternTick() {
    // Tested on every tick, not just once per frame, because an earlier tick of the same frame may
    // have paused the game or opened a dialogue.
    if (Game::paused || dialogueOn()) return;
    ++patternTicks;
    // Walks by index and reads the size anew, since a pattern may add foes and a growing vector
    // would invalidate iterators.
    for (std::size_t i = 0; i < foes.size(); ++i)
        if (Foe* f = foes[i]) f->timePattern();
    tickBulletPatterns();
}

void Level::markPatternSlot(std::size_t slot) {
    // Slot 135 is bit 7 of word 2.
    const std::size_t w = slot / 64;
    if (w >= patternSlots.size()) patternSlots.resize(w + 1, 0);
    patternSlots[w] |= std::uint64_t(1) << (slot % 64);
}

void Level::tickBulletPatterns() {
    // Only slots whose bit is set are visited, not the whole table. The size is taken once, so
    // bullets appended during the walk wait for the next tick.
    const std::size_t n = bullets.size();
    for (std::size_t w = 0; w < patternSlots.size() && w * 64 < n; ++w) {
        // The next word's bullets are asked for one by one as this word's are visited, so that their
        // memory is on its way well before the walk gets there.
        const std::size_t nextWord = w + 1;
        // A copy used only for prefetching: if the real word changes meanwhile, a hint is wasted
        // but no bullet is ticked wrongly.
        std::uint64_t ahead = nextWord < patternSlots.size() ? patternSlots[nextWord] : 0;
        auto prefetchOne = [&] {
            if (!ahead) return;
            const std::size_t j = nextWord * 64 + std::size_t(std::countr_zero(ahead));
            // Clears the lowest set bit, so 1100 becomes 1000 and the next call moves on to the
            // next slot.
            ahead &= ahead - 1;
            if (j < bullets.size())
                if (const Bullet* b = bullets[j]) b->prefetchPattern();
        };
        // The first word has no earlier word to fetch it ahead, so its bullets are requested here
        // in one go.
        if (w == 0)
            for (std::uint64_t first = patternSlots[0]; first; first &= first - 1) {
                const std::size_t j = std::size_t(std::countr_zero(first));
                if (j < bullets.size())
                    if (const Bullet* b = bullets[j]) b->prefetchPattern();
            }
        // Re-read after every tick (a second behaviour may give another bullet one), but only slots
        // above the one just visited, as a walk in slot order would.
        std::uint64_t above = ~std::uint64_t(0);
        while (const std::uint64_t bits = patternSlots[w] & above) {
            prefetchOne();
            const int bit = std::countr_zero(bits);
            const std::uint64_t mask = std::uint64_t(1) << bit;
            // After bit 5 only bits 6 and up remain. Bit 63 is handled apart because shifting a
            // 64-bit value by 64 is undefined.
            above = bit == 63 ? 0 : ~std::uint64_t(0) << (bit + 1);
            const std::size_t i = w * 64 + std::size_t(bit);
            if (i >= n || i >= bullets.size()) break;
            if (Bullet* b = bullets[i]; b && b->hasPattern2) b->timePattern();
            // A behaviour may have reset the bullets, which empties patternSlots; indexing the
            // word below would then run past its end.
            if (w >= patternSlots.size()) return;
            // The bullet may have gone or lost its second pattern during its own tick, so the slot
            // is looked up again before its bit is dropped.
            if (Bullet* b = i < bullets.size() ? bullets[i] : nullptr; !b || !b->hasPattern2)
                patternSlots[w] &= ~mask;
        }
        while (ahead) prefetchOne();
    }
}

void Level::update() {
    if (killed) return;
    // Done before any of this frame's table walks begin, so no loop is still stepping over the
    // items let go here.
    retiredItems_.clear();

    // In whole clock ticks, so a fixed step comes out as exactly one step every frame.
    const std::int64_t now = pf::Clock::nowTicks();
    // actualPassedTime keeps the real length of the frame, while passedTime is capped below and
    // drives the game.
    actualPassedTime = passedTime = pf::Clock::seconds(now - previousStamp_);
    previousStamp_ = now;
    passedTime = std::min(passedTime, MAX_FRAME);

    if (!dialogueOn()) Game::time -= passedTime;
    if (!Game::paused && !dialogueOn()) Game::totalTime += passedTime;
    if (Game::time <= 0) {
        // Runs on every frame with no time left; foes already timed out are skipped inside.
        // timeOutable limits the caption to one showing.
        timeoutFoes();
        if (timeOutable) {
            createText("TimeOut");
            timeOutable = false;
        }
    }
    // The frame in steps of a sixtieth of a second: the 0.04 s cap gives 2.4 steps.
    inbetweenTime = passedTime * 60;
    // Advanced before the pause test below, so this clock keeps running while the game is paused
    // or a dialogue is open.
    if (Options::backgroundScrolling && Game::gameJuggler2)
        Game::gameJuggler2->advanceTime(passedTime * Options::enemySpeed);
    if (Game::paused || dialogueOn()) {
        Game::makePlayersVisible();
        return;
    }

    timeToWave_ -= inbetweenTime;
    if (timeToWave_ <= 0) startNextWave();
    if (killed) return;

    // The first and the bullet clock follow enemySpeed; the third runs in plain time whatever the
    // enemy speed.
    if (Game::gameJuggler) Game::gameJuggler->advanceTime(passedTime * Options::enemySpeed);
    if (Game::gameJuggler3) Game::gameJuggler3->advanceTime(passedTime);
    if (Game::bulletJuggler) Game::bulletJuggler->advanceTime(passedTime * Options::enemySpeed);

    if (Bullet::bulletsDisabled > 0) Bullet::bulletsDisabled -= inbetweenTime;
    // Carries on a clearing already under way. Zero steps means continue, so the index and the
    // points gathered so far are kept.
    if (clearState_ != 0) clearBullets(0, false, forceClearBullets);

    // The wave is over once no counted foe is left and no bomb or red state is running. wait stops
    // this from firing again until startNextWave lifts it.
    if (foeCount == 0 && !wait && !Game::gameover && !dialogueOn() && !isBombActive() && !isRedActive()) {
        wait = true;
        initWave();
        clearBullets(60, true, forceClearBullets);
        // In sixtieths of a second: 3 seconds before a run's first wave when wave is 0, otherwise
        // 0.75.
        timeToWave_ = wave == 0 ? 180 : 45;
    }

    for (std::size_t i = 0; i < players.size(); ++i) players[i]->processInputs();
    Effects::update();

    // A capped frame of 40 ms at enemy speed 1, with nothing owed, gives one tick and leaves 16 ms
    // for later frames.
    const int ticks = takePatternTicks(patternTime_, passedTime * 1000 * Options::enemySpeed);
    for (int t = 0; t < ticks && !killed; ++t) patternTick();
    if (killed) return;

    for (std::size_t i = 0; i < players.size(); ++i) players[i]->timePattern();

    Bullet::updateTable(*this);
    for (std::size_t i = 0; i < shots.size(); ++i)
        if (Shot* s = shots[i]) s->update();
    for (std::size_t i = 0; i < foes.size(); ++i)
        if (Foe* f = foes[i]) f->update();
    // Items appended by these updates wait for the next frame, while the second test guards
    // against the table getting shorter during the walk.
    for (std::size_t i = 0, n = items.size(); i < n && i < items.size(); ++i)
        if (Item* it = items[i]) it->update();
    if (killed) return;

    const bool hurry = endsRun(lastText) && (InputActions::active("skip") || InputActions::active("pause"));
    // Holding skip or pause during an ending caption makes it run about four and a half times as
    // fast, 3 against 0.66.
    advanceCaptions(passedTime * (hurry ? 3 : 0.66));
    if (killed) return;

    for (std::size_t i = 0; i < players.size(); ++i) players[i]->update();
    Formations::update();
    if (hud) hud->update();
    Game::update();
}

void Level::startNextWave() {
    // Comes first because endWave may declare the level complete. That sets gameover, and the test
    // below then spawns nothing more.
    endWave();
    if (!Game::gameover) spawnWaves();
    // Tested after spawning, so a boss bar created by the new wave already keeps the time-out
    // caption from being armed.
    if (!(hud && hud->bossBar) && !Game::gameover) timeOutable = true;
    ++wave;
    if (hud) hud->updateWave(wave);
    wait = false;
    // Parks the countdown so that no further wave starts until update finds this one finished.
    timeToWave_ = INFINITE_STEPS;
}

void Level::endWave() {
    Game::pauseTimer = true;
    if (Game::time < 0) Game::time = 0;
    if (Game::playersAlive == 0) return;
    if (!Options::survivalMode) {
        if (wave == 10 && Game::bonus != 0 && !Game::isBonus) {
            Game::isBonus = true;
            createText("BonusStart");
        }
        // Bonus waves push the end back: with a bonus of 2 the level completes at wave 12. The
        // second test excludes the run's first call, where wave still has its starting value, so
        // starting at wave 11 does not complete the level at once.
        if (wave - Game::bonus >= 10 && wave != Options::startWave - 1) {
            MainMenu::levelComplete = true;
            createText("LevelComplete");
        }
    }
    Main::callGC();
    if (hud) hud->showRank();
}

void Level::initWave() {
    if (bossDead) return;
    if (bg) bg->speedUp();
    // Has to run before the timer is set to 999, because perfectWave turns the time left into
    // score.
    if (perfect) perfectWave();
    Game::time = 999;
    perfect = true;
}

void Level::perfectWave() {
    if (!(Options::noTimeLimits && !Options::survivalMode))
        Game::timeScore = int(Game::timeScore + 100 * Game::time);
    if (Options::baseSpeed == 1) {
        createText("Perfect");
        Dialogue::perfectflag = 0;
        ++Game::perfects;
        // Two, four and six perfect waves earn one, two and three bonus waves, which endWave adds
        // to the length of the level.
        if (Game::perfects == 2) Game::bonus = 1;
        if (Game::perfects == 4) Game::bonus = 2;
        if (Game::perfects == 6) Game::bonus = 3;
        if (Options::allBonus && !Options::survivalMode) Game::bonus = 3;
        if (wave == 13)
            if (auto* medal = Achievements::waveMedal(Options::startWorld, Options::startLevel))
                Achievements::unlock(*medal);
    } else {
        createText("Good");
    }
    for (Item* it : items)
        if (it && it->value != 0 && it->value != 1000) it->sucked = true;
}

void Level::timeoutFoes() {
    bool any = false;
    for (std::size_t i = 0; i < foes.size(); ++i) {
        Foe* f = foes[i];
        // Skips foes already handled: lifespan stays 0 after the first time-out, which is what
        // makes calling this on every frame harmless.
        if (!f || f->dead || f->HP == Foe::INFINITE_HP || f->lifespan == 0) continue;
        f->HP = Foe::INFINITE_HP;
        f->lifespan = 0;
        if (f->isBoss()) {
            static_cast<Boss*>(f)->armatureVisible = true;
            // A boss is left with no HP, while other foes keep the infinite value and go through
            // timeOut.
            f->HP = 0;
        } else {
            f->timeOut();
        }
        any = true;
    }
    // One timed-out foe is enough to cost the wave its perfect rating.
    if (any) perfect = false;
}

// Works over several frames through clearState_: 0 is idle, 1 has bullets left to score, 2 has
// reached the end of the table and 3 waits for the fade. With 100 bullets three calls score 40, 40
// and 20 of them, and later calls only fade the layer until it can be emptied.
void Level::clearBullets(double disableSteps, bool killScoreless, bool force) {
    if (killScoreless) {
        // Foes without score are not in foeCount, so they can still be around when a wave ends;
        // they are removed here.
        for (std::size_t i = 0; i < foes.size(); ++i)
            if (Foe* f = foes[i]; f && !f->killed && f->score == 0) f->die(true);
    }
    // In this mode the bullets pay their points but are not marked dead, and no clearing over
    // several frames is begun.
    if (Options::noClearScreen && !Options::survivalMode && !force) {
        for (Bullet* b : bullets) {
            if (!b) continue;
            b->score = 10;
            b->displayScore();
            clearPoints_ += 10;
            Game::bulletScore += 10;
            ++Game::clearCount;
        }
        return;
    }
    if (bulletLayer) bulletLayer->setAlpha(std::max(0.0f, bulletLayer->alpha() - float(CLEAR_FADE)));
    if (Game::bulletJuggler) Game::bulletJuggler->purge();
    // The bullets are destroyed only once the layer is invisible, then its alpha is restored for
    // the next ones. A new request arriving during the fade returns here without starting over.
    if (clearState_ == 3) {
        if (!bulletLayer || bulletLayer->alpha() <= 0) {
            Bullet::killAllBullets();
            if (bulletLayer) bulletLayer->setAlpha(1);
            clearState_ = 0;
        }
        return;
    }
    // A non-zero value starts a new clearing from slot 0 and blocks bullets for that many steps; a
    // continuing call passes 0.
    if (disableSteps != 0) {
        Bullet::bulletsDisabled = disableSteps;
        clearIndex_ = 0;
        clearPoints_ = 0;
    }
    clearBatch_ = 0;
    std::size_t i = clearIndex_;
    for (; i < bullets.size(); ++i) {
        Bullet* b = bullets[i];
        if (!b) continue;
        b->dead = true;
        b->score = 10;
        b->displayScore();
        clearPoints_ += 10;
        Game::bulletScore += 10;
        ++Game::clearCount;
        if (++clearBatch_ == CLEAR_BATCH) {
            // The next call resumes behind the last bullet scored, so none is paid twice.
            clearIndex_ = i + 1;
            clearState_ = 1;
            break;
        }
    }
    if (i >= bullets.size()) clearState_ = 2;
    if (clearState_ == 2) {
        // The total is shown once, when the whole table has been scored: 100 bullets at 10 points
        // show 1000. A player who cannot be hit at that moment gets neither the display nor the
        // combo.
        if (player && player->canBeHit()) {
            player->score = clearPoints_;
            player->displayScore(0, "", 1); // the red style
            player->displayText("x" + std::to_string(Game::multiplier));
            Game::addCombo(1);
        }
        clearState_ = 3;
    }
}

// ---- captions ----

void Level::createText(const std::string& name) {
    if (name == "BossIncoming" && Options::startWave != 1) return;
    // A time-out caption must not replace the remembered name, or captionDone would no longer
    // recognise a pending end of the run.
    if (name != "TimeOut") lastText = name;
    captionsShown.push_back(name);

    auto caption = std::make_unique<Caption>(name);
    caption->setPosition(Level::width / 2.0f, Level::height / 2.0f);
    caption->setScale(0.9f);
    if (name == "BonusFailed" || name == "Perfect" || name == "Good" || name == "TimeOut")
        caption->setY(Level::height / 2.0f + 64);
    if (name == "BossIncoming") {
        caption->setScale(0.825f);
        caption->setX(Level::width / 2.0f + 20);
    }
    // The layer only refers to the caption; texts owns it.
    if (textLayer) textLayer->addChild(*caption);
    texts.push_back(std::move(caption));

    if (endsRun(lastText)) {
        if (lastText == "LevelComplete" && hud) hud->playerFace("win");
        if (Options::controls[0] != Options::MOUSE) {
            if (Options::difficulty == Options::HELL)
                Dialogue::focusflag += 6;
            else if (Options::difficulty == Options::HARD)
                Dialogue::focusflag += 4;
            else
                Dialogue::focusflag += 3;
        }
        Dialogue::subbflag += 6;
        Dialogue::perfectflag += 3;
        // From here on update begins no wave change and startNextWave spawns nothing.
        Game::gameover = true;
    }
}

void Level::advanceCaptions(double seconds) {
    // Captions created by a follow-up join from the next frame on.
    const std::size_t n = texts.size();
    bool anyDone = false;
    for (std::size_t i = 0; i < n; ++i)
        if (texts[i]->advanceTime(seconds)) anyDone = true;
    if (!anyDone) return;
    std::size_t doneCount = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (texts[i]->complete()) ++doneCount;
    // Finished captions are removed one at a time with a fresh search each, because captionDone
    // may change the list or finish the level, and iterators would not survive that.
    for (std::size_t k = 0; k < doneCount; ++k) {
        auto it = std::find_if(texts.begin(), texts.end(), [](const auto& c) { return c->complete(); });
        if (it == texts.end()) break;
        texts.erase(it); // detaches it from textLayer
        captionDone();
        if (killed) return;
    }
}

void Level::captionDone() {
    // The run ends only when its last caption has gone, so a caption shown beside the ending one
    // delays the change of menu.
    if (!endsRun(lastText) || !texts.empty()) return;
    if (lastText == "LevelComplete" && !Options::survivalMode) {
        if (Main::mainMenu) {
            const std::string scene =
                "level" + std::to_string(Options::startWorld) + "_" + std::to_string(Options::startLevel) + "B";
            Main::mainMenu->showDialogue(scene, [this] { endLevelText(); }, 1);
        }
    } else {
        if (Main::mainMenu) Main::mainMenu->transitionTo(BaseMenu::END);
        Main::gameMode = Main::MENU;
    }
}

void Level::failBonus() {
    Game::gameover = true;
    createText("BonusFailed");
    // A failed bonus still counts as a completed level.
    MainMenu::levelComplete = true;
    if (Options::startLevel != 5 && Options::startLevel != 6) createText("LevelComplete");
    timeoutFoes();
}

bool Level::isBombActive() const {
    return std::any_of(players.begin(), players.end(), [](const Player* p) { return p->bombActive; });
}

bool Level::isRedActive() const {
    return std::any_of(players.begin(), players.end(), [](const Player* p) { return p->redActive; });
}

void Level::finishLevel(bool toHub) {
    if (killed) return;
    // Set before anything is torn down: a nested call returns at once, and update stops at its
    // next test.
    killed = true;
    // Emptied first, so that no tween or delayed call reaches an object destroyed below.
    for (auto* clock : {Game::gameJuggler.get(), Game::gameJuggler2.get(), Game::gameJuggler3.get(),
                        Game::bulletJuggler.get()})
        if (clock) clock->purge();
    if (frameListener_ >= 0 && Main::renderer) Main::renderer->removeFrameListener(frameListener_);
    frameListener_ = -1;
    removeEventListeners();

    Bullet::killAllBullets();
    for (std::size_t i = 0; i < foes.size(); ++i)
        if (Foe* f = foes[i]) f->kill();
    for (Player* p : players) p->kill();
    if (bg) bg->teardown();
    // The faces live on the overlay, not under the HUD, so removing the level's children would
    // leave them behind.
    if (hud) hud->teardownEmotes();
    texts.clear();
    removeChildren(0, -1, true);
    // The children are disposed of by now, so these pointers must not be used again.
    bg = nullptr;
    hud = nullptr;

    if (parent()) parent()->removeChild(*this);
    if (Game::level == this) Game::level = nullptr;
    if (instance == this) instance = nullptr;
    if (toHub && Game::instance) Game::instance->gotoMainMenu();
    players.clear();
    player = nullptr;
    // Released only after the players table and player have let go of them.
    ownedPlayers_.clear();
    // Kept as the last step: the level hands itself over here, so nothing after it may touch its
    // members.
    Game::retireLevel(*this);
}
