// The worm on the recording level: the chain a head builds, the links' drain once the piece ahead is
// dead, the bodies' spray that goes on whatever their state, the head's aimed dots, the death bursts and
// a worm that times out with its wave.
#include <string>
#include <vector>

#include "Foes/Worms.h"
#include "KindRecording.h"

namespace {

class WormsTest : public KindRecordingTest {
protected:
    // The pieces of the worm led by `head`, head first, following each piece's builder.
    std::vector<pf::WeakRef<Foe>> chain(Foe* head) {
        std::vector<pf::WeakRef<Foe>> out{head};
        for (bool more = true; more;) {
            more = false;
            for (Foe* f : lv().foes)
                if (f && f->parentEntity.get() == out.back().get()) {
                    out.push_back(f);
                    more = true;
                    break;
                }
        }
        return out;
    }
    // The level tick on which each piece died, -1 while it stands (steps until the last one died).
    std::vector<int> deathTicks(const std::vector<pf::WeakRef<Foe>>& pieces, int limit = 600) {
        std::vector<int> when(pieces.size(), -1);
        auto done = [&] { return when.back() != -1; };
        for (int n = 0; n < limit && !done(); ++n) {
            step();
            for (std::size_t k = 0; k < pieces.size(); ++k)
                if (when[k] == -1 && (!pieces[k] || pieces[k]->dead)) when[k] = tick();
        }
        return when;
    }
};

} // namespace

// A head builds one body less than its length and a tail; an absent or zero length is 4. A lone body
// builds as many pieces behind it as its length says, none without one.
TEST_F(WormsTest, ChainsHangBehindTheirBuilderAtTheirOffsets) {
    struct Case {
        const char* kind;
        std::optional<int> length;
        std::vector<std::string> kinds;
    };
    const std::vector<std::string> worm{"WormHead", "WormBody", "WormBody", "WormBody", "WormTail"};
    for (const Case& c : {Case{"WormHead", {}, worm}, Case{"WormHead", 0, worm},
                          Case{"WormHead", 1, {"WormHead", "WormBody"}},
                          Case{"WormHead", 2, {"WormHead", "WormBody", "WormTail"}},
                          Case{"WormBody", {}, {"WormBody"}}, Case{"WormBody", 0, {"WormBody"}},
                          Case{"WormBody", 1, {"WormBody", "WormTail"}}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + (c.length ? std::to_string(*c.length) : "without length"));
        play();
        Formations::setManual(400, 300);
        Foe* first = FoeKinds::spawn(c.kind, SpawnParams{.length = c.length});
        ASSERT_TRUE(first);
        EXPECT_EQ(rec.spawnedKinds(), c.kinds);
        const auto pieces = chain(first);
        ASSERT_EQ(pieces.size(), c.kinds.size());
        // Every piece is counted; the links take no formation slot and live 9999 s behind their builder.
        for (std::size_t k = 1; k < pieces.size(); ++k) {
            const double gap = k == 1 && c.kind == std::string("WormHead") ? -30
                               : FieldRecorder::className(*pieces[k]) == "WormTail" ? -52
                                                                                     : -40;
            EXPECT_EQ(pieces[k]->offsetX, 0);
            EXPECT_EQ(pieces[k]->offsetY, gap) << k;
            EXPECT_EQ(pieces[k]->lifespan, 9999);
            EXPECT_TRUE(pieces[k]->active);
            EXPECT_GT(pieces[k]->score, 0);
        }
        // The column moves with the head as one piece.
        first->setPosition(250, 320);
        step();
        double y = 320;
        for (std::size_t k = 1; k < pieces.size(); ++k) {
            y += pieces[k]->offsetY;
            EXPECT_DOUBLE_EQ(pieces[k]->x(), 250);
            EXPECT_DOUBLE_EQ(pieces[k]->y(), y) << k;
        }
        restart();
    }
}

// Once the head is dead each link drains 1000 HP a tick from its 13,298.67 and dies on the 14th tick it
// finds the piece ahead dead, with its score; the next link starts draining on that tick, so the tail goes
// last, some 53 ticks after the head. A link already hurt by shots goes sooner.
TEST_F(WormsTest, TheWormFallsApartFromTheHeadBackwards) {
    for (const double hurt : {0.0, 5000.0}) {
        SCOPED_TRACE(hurt);
        play();
        WormHead* head = place<WormHead>(400, 300);
        const auto pieces = chain(head);
        ASSERT_EQ(pieces.size(), 5u);
        EXPECT_NEAR(pieces[1]->HP, 9999 * 1.33, 1e-9);
        if (hurt > 0) pieces[1]->hit(hurt);
        const int scoreBefore = Game::foesScore;
        head->hit(1e6);
        const int killed = tick();
        const auto when = deathTicks(pieces);
        ASSERT_NE(when.back(), -1);
        EXPECT_EQ(when[1] - killed, hurt > 0 ? 9 : 14);
        for (std::size_t k = 2; k < pieces.size(); ++k)
            EXPECT_EQ(when[k] - when[k - 1], 13) << k;
        EXPECT_EQ(Game::foesScore - scoreBefore, 500 + 3 * 200 + 500);
        restart();
    }
}

// Bodies spray one needle every 30 / 18 / 9 ticks from near their centre whatever their state: while the
// worm is still coming in above the field (where its head holds its fire), and through their own fade
// after death.
TEST_F(WormsTest, BodiesSprayWhateverTheirState) {
    const int periods[3] = {30, 18, 9};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        step(61); // past the bullet clear of the empty field's wave close
        Formations::setManual(400, -300);
        const int base = tick() + 1;
        // A head with a single body, so every needle is that body's.
        Foe* head = FoeKinds::spawn("WormHead", SpawnParams{.length = 1});
        ASSERT_TRUE(head);
        const auto pieces = chain(head);
        ASSERT_EQ(pieces.size(), 2u);
        runTicks(3);
        // The body fired its first needle on its tick 2, far above the field; the head did not fire there.
        EXPECT_EQ(at("cactus", base, 2), 1);
        EXPECT_EQ(rec.count("greenDot"), 0);
        for (const auto& needle : of("cactus")) {
            EXPECT_DOUBLE_EQ(needle.speed, 2.3);
            EXPECT_LT(needle.y, -200);
        }
        // The first body dies 14 ticks after the head and goes on firing while it fades (1 s).
        head->die();
        const auto when = deathTicks({pieces[0], pieces[1]});
        ASSERT_NE(when[1], -1);
        const double bx = pieces[1]->x(), by = pieces[1]->y();
        runTicks(periods[d]);
        ASSERT_TRUE(pieces[1]) << "still fading";
        EXPECT_TRUE(pieces[1]->dead);
        int needles = 0;
        for (const auto& needle : of("cactus")) {
            if (needle.tick <= when[1]) continue;
            ++needles;
            EXPECT_EQ((needle.tick - base) % periods[d], 2);
            EXPECT_LT(std::abs(needle.x - bx), 25);
            EXPECT_LT(std::abs(needle.y - by), 25);
        }
        EXPECT_GE(needles, 1);
        restart();
    }
}

// The head fires every 15 ticks from just below its middle: one green dot on Normal, a second on Hard, and
// a green ball as well on Heavenly, each about the aim at the player.
TEST_F(WormsTest, TheHeadSpraysGreenDotsAtThePlayer) {
    struct Row {
        int dots, balls;
    };
    const Row rows[3] = {{1, 0}, {2, 0}, {2, 1}};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(KIND_DIFFICULTIES[d]);
        play({.difficulty = KIND_DIFFICULTIES[d]});
        player().setPosition(400, 560);
        int base = 0;
        put<WormHead>(400, 200, &base);
        runTicks(33);
        for (const int p : {2, 17, 32}) {
            EXPECT_EQ(at("greenDot", base, p), rows[d].dots) << p;
            EXPECT_EQ(at("greenBall", base, p), rows[d].balls) << p;
        }
        EXPECT_EQ(rec.count("greenDot"), 3 * rows[d].dots);
        for (const auto& b : rec.bullets) {
            if (b.type != "greenDot" && b.type != "greenBall") continue;
            EXPECT_LE(std::abs(b.x - 400), 25);
            EXPECT_GE(b.y, 200);
            EXPECT_LE(b.y, 230);
            EXPECT_LE(turn(b.angle, Entity::angleBetween(b.x, b.y, 400, 560)), 60);
            if (b.type == "greenDot") {
                EXPECT_GE(b.speed, 1.5);
                EXPECT_LT(b.speed, 2.5);
            } else {
                EXPECT_GE(b.speed, 1.2);
                EXPECT_LT(b.speed, 1.2 + 2.0 / 3);
            }
        }
        restart();
    }
}

// Deaths by difficulty: nothing on Normal, green dots on Hard, cactus needles as well on Heavenly; 15 of
// each for a body, 30 for the tail and the head; every piece shakes the field.
TEST_F(WormsTest, DeathBurstsByDifficulty) {
    struct Case {
        const char* kind;
        int count;
    };
    for (const Case& c : {Case{"WormBody", 15}, Case{"WormTail", 30}, Case{"WormHead", 30}}) {
        for (int d = 0; d < 3; ++d) {
            SCOPED_TRACE(std::string(c.kind) + " " + KIND_DIFFICULTIES[d]);
            play({.difficulty = KIND_DIFFICULTIES[d]});
            Foe* piece = spawnAt(c.kind, 400, 200);
            ASSERT_TRUE(piece);
            rec.clear();
            piece->hit(1e6);
            ASSERT_TRUE(piece->dead);
            EXPECT_EQ(rec.count("greenDot"), d >= 1 ? c.count : 0);
            EXPECT_EQ(rec.count("cactus"), d == 2 ? c.count : 0);
            EXPECT_EQ(int(rec.bullets.size()), (d >= 1) * c.count + (d == 2) * c.count);
            ASSERT_EQ(rec.shakes.size(), 1u);
            EXPECT_EQ(rec.shakes[0].amount, 3);
            restart();
        }
    }
}

// A worm timed out with its wave leaves whole: its pieces cannot be hurt and the drain never brings a link
// down once the head has flown off, so none dies, none scores, and all are gone in the end.
TEST_F(WormsTest, ATimedOutWormLeavesWhole) {
    play();
    WormHead* head = place<WormHead>(400, 300);
    const auto pieces = chain(head);
    ASSERT_EQ(pieces.size(), 5u);
    runTicks(5);
    const int killed = Game::foesKilled;
    lv().timeoutFoes();
    rec.clear();
    for (int n = 0; n < 60 * 20 && lv().foeCount > 0; ++n)
        step();
    EXPECT_EQ(lv().foeCount, 0);
    for (const auto& piece : pieces)
        EXPECT_FALSE(piece);
    EXPECT_EQ(Game::foesKilled, killed);
    EXPECT_TRUE(rec.shakes.empty());
}
