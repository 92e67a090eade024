// Survival's 97 wave templates, one row each in the order of their numbers.
//
// A row names its spawner and passes its kinds, then its values. Draws matter in order (a sticky draw
// hands its kind to the next sticky one), and C++ leaves the order of a call's arguments open, so every
// use gathers its arguments in a braced list, which runs left to right, before the spawner is called.
#include <array>
#include <tuple>
#include <utility>

#include "Foes/EmptyFoe.h"
#include "Levels/Survival.h"
#include "spawning/Waves.h"

namespace {

using S = Survival;
using Ring = Waves::Ring;
// Fills the place of a sway or ring that a row does without. A bare {} would not do, because the
// tuple in SPAWN has to deduce a type for each argument.
constexpr auto none = std::nullopt;

// These are references, not copies: usePools assigns new contents to the same objects, so the rows
// see the pools in force without any refresh.
const S::Pool& tiny = S::tiny;
// weak, medium, strong and miniboss have names in every block, so rows may draw from them alone.
// The other six are empty in some block. tiny, spikeballs, obstacle and orbit are therefore drawn
// only when joined with one of the full ones; bomb and superminiboss are also drawn alone, under
// the conditions noted at those rows.
const S::Pool& weak = S::weak;
const S::Pool& medium = S::medium;
const S::Pool& strong = S::strong;
const S::Pool& miniboss = S::miniboss;
const S::Pool& superminiboss = S::superminiboss;
const S::Pool& spikeballs = S::spikeballs;
const S::Pool& obstacle = S::obstacle;
const S::Pool& orbit = S::orbit;
const S::Pool& bomb = S::bomb;

// Stands in the middle of rows 4 and 85, where the real foes are in the rings around it.
const FoeKind emptyFoe = kindOf<EmptyFoe>;

// Gives the pair a type, since a bare braced pair cannot be an element of the tuple in SPAWN.
Formations::Sway sway(double speed, double distance) {
    return {speed, distance};
}

// One spawner use: its arguments worked out first to last, then the call (left-off ones take defaults).
#define SPAWN(spawner, ...)                                                                                  \
    std::apply([](auto&&... a) { Waves::spawner(std::forward<decltype(a)>(a)...); }, std::tuple{__VA_ARGS__})

using Template = void (*)(S&);

// The position in the array is the template number; the numbers in the comments are only labels. A
// new row needs TEMPLATES raised with it, and an ordinary one has to go before the large set-ups
// with ORDINARY_TEMPLATES raised too, because spawnWaves splits the table there. With fewer rows
// than TEMPLATES the last entries would be null pointers.
const std::array<Template, S::TEMPLATES> TABLE{{
    /* 0 */ [](S& s) {
        // The first sticky draw of a wave has nothing to repeat, so it picks and is remembered;
        // the second repeats it with chance 0.3 or picks afresh. From five different kinds the two
        // match with chance 0.3 + 0.7 * 0.2 = 0.44.
        SPAWN(SKEWED_COLUMNS, s.getFoe(weak, 0.3), s.getFoe(weak, 0.3), s.coin(), 0, 0, 0.2, 1.5, 1.5, 6);
    },
    /* 1 */
    [](S& s) {
        // This coin only decides which of the fourth and fifth values is 2 and which is 0. The
        // coin among the arguments is a separate draw, made after the two kinds.
        if (s.coin())
            SPAWN(SKEWED_COLUMNS, s.getFoe(medium, 0.3), s.getFoe(medium, 0.3), s.coin(), 0, 2, 0.4, 2.5, 2.5,
                  10);
        else
            SPAWN(SKEWED_COLUMNS, s.getFoe(medium, 0.3), s.getFoe(medium, 0.3), s.coin(), 2, 0, 0.4, 2.5, 2.5,
                  10);
    },
    /* 2 */
    [](S& s) {
        if (s.coin())
            SPAWN(SKEWED_COLUMNS, s.getFoe(weak, 0.3), s.getFoe(weak, 0.3), s.coin(), 0, 1.5, 0, 2, 2, 8);
        else
            SPAWN(SKEWED_COLUMNS, s.getFoe(weak, 0.3), s.getFoe(weak, 0.3), s.coin(), 1.5, 0, 0, 2, 2, 8);
    },
    /* 3 */
    [](S& s) {
        // Each ring draws its own kind, so the two may differ. A joined draw weighs pools by
        // length: in world 3 orbit has 3 entries, weak 5 and obstacle none, so a weak kind comes
        // up 5 times in 8.
        SPAWN(MINIBOSS, s.getFoe(miniboss), true, 100, none,
              Ring{s.getFoe({&orbit, &weak, &obstacle}), 120, 1, 45, 0},
              Ring{s.getFoe({&orbit, &weak, &obstacle}), 160, 1, 45, 22.5});
    },
    /* 4 */
    [](S& s) {
        // The mini-boss is the kind of the first ring, not the centre. The draw for 75 * u() is
        // made before either ring's kind, and the value lies in [0, 75).
        SPAWN(MINIBOSS, emptyFoe, true, 75 * s.u(), none, Ring{s.getFoe(miniboss), 70, 1, 180, 0},
              Ring{s.getFoe({&weak, &tiny, &obstacle, &orbit}), 150, -1, 60, 0});
    },
    /* 5 */
    [](S& s) {
        // Stickiness chains: each draw looks back only to the one before it. After A, B the third
        // draw may repeat B, while A returns only by being picked again.
        SPAWN(SKEWED_COLUMNS_DOUBLE, s.getFoe(weak, 0.3), s.getFoe(weak, 0.3), s.getFoe(weak, 0.3),
              s.getFoe(weak, 0.3), s.coin(), 1.5, 0.4, 2, 2, 12);
    },
    /* 6 */
    [](S& s) {
        SPAWN(SKEWED_COLUMNS_DOUBLE, s.getFoe(weak, 0.3), s.getFoe(weak, 0.3), s.getFoe(weak, 0.3),
              s.getFoe(weak, 0.3), s.coin(), 3, 0, 3, 3, 12);
    },
    /* 7 */
    [](S& s) {
        SPAWN(HEART, s.getFoe(strong), s.getFoe({&weak, &obstacle, &tiny}), 0.2);
    },
    /* 8 */ [](S& s) { SPAWN(HEART, s.getFoe(strong), s.getFoe(weak), 0.3); },
    /* 9 */
    [](S& s) {
        // Five plain draws, none of which looks at the others, so one kind may fill several places
        // by chance alone.
        SPAWN(MIX_OF_FOES, s.getFoe(miniboss), s.getFoe(weak), s.getFoe({&medium, &bomb}), s.getFoe(medium),
              s.getFoe(medium), 8);
    },
    /* 10 */
    [](S& s) {
        SPAWN(MIX_OF_FOES, s.getFoe(strong), s.getFoe({&obstacle, &weak}), s.getFoe({&strong, &bomb}),
              s.getFoe({&weak, &obstacle}), s.getFoe(medium), 5);
    },
    /* 11 */
    [](S& s) {
        SPAWN(MIX_OF_FOES, s.getFoe(strong), s.getFoe({&weak, &obstacle}), s.getFoe(medium),
              s.getFoe({&strong, &obstacle}), s.getFoe(medium), 4);
    },
    /* 12 */
    [](S& s) {
        // Row 3 with the second ring at 170 instead of 160.
        SPAWN(MINIBOSS, s.getFoe(miniboss), true, 100, none,
              Ring{s.getFoe({&orbit, &weak, &obstacle}), 120, 1, 45, 0},
              Ring{s.getFoe({&orbit, &weak, &obstacle}), 170, 1, 45, 22.5});
    },
    /* 13 */
    [](S& s) {
        SPAWN(MINIBOSS, s.getFoe(miniboss), s.coin(), 250, none,
              Ring{s.getFoe({&orbit, &weak}), 150, 1, 60, 0}, none);
    },
    /* 14 */
    [](S& s) {
        SPAWN(MINIBOSS, s.getFoe(miniboss), s.coin(), 75, sway(0.5, 1),
              Ring{s.getFoe({&orbit, &weak}), 150, -1, 45, 0}, none);
    },
    /* 15 */
    [](S& s) {
        // Only the first ring can hold spike balls; the second ring's join leaves that pool out.
        SPAWN(MINIBOSS, s.getFoe(miniboss), s.coin(), 0, sway(1, 0.7),
              Ring{s.getFoe({&orbit, &weak, &spikeballs}), 150, 1, 90, 0},
              Ring{s.getFoe({&orbit, &weak}), 140, -1.5, 120, 0});
    },
    /* 16 */
    [](S& s) {
        // Stickiness 0.5 favours a matching pair: with two different mini-bosses, as in world 3,
        // they match with chance 0.5 + 0.5 * 0.5 = 0.75, and in world 2, which has one, they match
        // every time. The ring's kind is a plain draw and does not depend on them.
        SPAWN(MINIBOSS_DOUBLE, s.getFoe(miniboss, 0.5), s.getFoe(miniboss, 0.5), true, false, sway(0.5, -1),
              sway(0.5, -1), Ring{s.getFoe({&orbit, &weak, &spikeballs}), 110, 1, 360, 0});
    },
    /* 17 */
    [](S& s) {
        SPAWN(MINIBOSS_DOUBLE, s.getFoe(strong, 0.5), s.getFoe(strong, 0.5), true, false, sway(0.5, -1),
              sway(0.5, -1), Ring{s.getFoe({&orbit, &weak}), 150, 1, 45, 0});
    },
    /* 18 */
    [](S& s) {
        // The flag's coin is drawn between the second mini-boss and the ring's kind. Moving it
        // would change which numbers of a fixed sequence the ring gets.
        SPAWN(MINIBOSS_DOUBLE, s.getFoe(miniboss, 0.5), s.getFoe(miniboss, 0.5), false, s.coin(), sway(2, -1),
              none, Ring{s.getFoe({&orbit, &weak}), 110, 1, 360, 0});
    },
    /* 19 */
    [](S& s) {
        SPAWN(MINIBOSS_DOUBLE, s.getFoe(strong, 0.5), s.getFoe(strong, 0.5), false, s.coin(), sway(2, -1),
              none, Ring{s.getFoe({&orbit, &weak}), 150, 1, 45, 0});
    },
    /* 20 */
    [](S& s) {
        // Row 18 with the two flags and the two sways changing places, and spike balls added to
        // the ring's join.
        SPAWN(MINIBOSS_DOUBLE, s.getFoe(miniboss, 0.5), s.getFoe(miniboss, 0.5), s.coin(), false, none,
              sway(2, -1), Ring{s.getFoe({&orbit, &weak, &spikeballs}), 110, 1, 360, 0});
    },
    /* 21 */
    [](S& s) {
        SPAWN(MINIBOSS_DOUBLE, s.getFoe(strong, 0.5), s.getFoe(strong, 0.5), s.coin(), false, none,
              sway(2, -1), Ring{s.getFoe({&orbit, &weak}), 150, 1, 45, 0});
    },
    /* 22 */ [](S& s) { SPAWN(BOSS_WITH_WINGS, s.getFoe(miniboss), s.getFoe(weak), 0.5, 0.2); },
    /* 23 */ [](S& s) { SPAWN(BOSS_WITH_WINGS, s.getFoe(strong), s.getFoe(medium), 0.6, 0.3); },
    /* 24 */
    [](S& s) {
        // The mini-boss is a plain draw and is not remembered, so the first sticky draw after it
        // cannot bring the mini-boss back.
        SPAWN(DIAMOND, s.getFoe(miniboss), s.getFoe({&weak, &obstacle}, 0.3),
              s.getFoe({&weak, &obstacle}, 0.3), true, 0.3);
    },
    /* 25 */
    [](S& s) {
        // Stickiness reaches across pools: with chance 0.3 the last place takes the weak or
        // obstacle kind just drawn instead of a medium one.
        SPAWN(DIAMOND, s.getFoe(strong), s.getFoe({&weak, &obstacle}, 0.3), s.getFoe(medium, 0.3), true, 0.3);
    },
    /* 26 */
    [](S& s) {
        // In the first branch all three kinds are linked by stickiness. In the second the first
        // place is a plain draw that may be a bomb, and only the other two are linked, at 0.5.
        if (s.coin())
            SPAWN(DIAMOND, s.getFoe(medium, 0.3), s.getFoe({&medium, &obstacle}, 0.3), s.getFoe(medium, 0.3),
                  false, 0.2);
        else
            SPAWN(DIAMOND, s.getFoe({&medium, &bomb}), s.getFoe(medium, 0.5), s.getFoe(medium, 0.5), false,
                  0.2);
    },
    /* 27 */
    [](S& s) {
        SPAWN(TRIANGLE, s.getFoe(weak, 0.77), s.getFoe(weak, 0.88), s.getFoe(weak, 0.77), -180, 4, 0.33, 80,
              50);
        // Stickiness 1 returns the remembered kind whenever there is one, and the triangle above
        // has left one. All three places here therefore take the kind its last sticky draw gave.
        SPAWN(TRIANGLE, s.getFoe(medium, 1), s.getFoe(medium, 1), s.getFoe(medium, 1), 180, 1, 0.33, 80, 50);
    },
    /* 28 */ [](S& s) { SPAWN(BENT_WALL, s.getFoe(weak), s.getFoe(weak), 2, 0.2, 0, s.coin()); },
    /* 29 */ [](S& s) { SPAWN(BENT_WALL, s.getFoe(weak), s.getFoe(weak), 0, 0.2, 2, s.coin()); },
    /* 30 */
    [](S& s) {
        SPAWN(BENT_WALL, s.getFoe(medium), s.getFoe({&obstacle, &weak}), 1, 0, 0, s.coin());
    },
    /* 31 */
    [](S& s) {
        // In world 2 the joined list has 5 strong entries, 4 spikeballs and 1 bomb, so the second
        // place is a bomb once in 10 draws.
        SPAWN(STRONG_WALL, s.getFoe(strong), s.getFoe({&strong, &spikeballs, &bomb}), s.getFoe(weak), 1, 2);
    },
    /* 32 */
    [](S& s) {
        SPAWN(STRONG_WALL, s.getFoe(strong), s.getFoe({&medium, &spikeballs}), s.getFoe(weak), 0.5, 1);
    },
    /* 33 */
    [](S& s) {
        SPAWN(STRONG_WALL, s.getFoe({&medium, &bomb}), s.getFoe(medium), s.getFoe(medium), 1, 2);
    },
    /* 34 */
    [](S& s) {
        SPAWN(SPLIT_DIAMOND, s.getFoe(strong), s.getFoe({&weak, &obstacle}), true, 0.2);
    },
    /* 35 */
    [](S& s) {
        if (s.coin())
            SPAWN(SPLIT_DIAMOND, s.getFoe(medium, 0.3), s.getFoe({&medium, &obstacle}, 0.3), true, 0.2);
        else
            SPAWN(SPLIT_DIAMOND, s.getFoe(weak, 0.3), s.getFoe({&medium, &weak}, 0.3), false, 0.1);
    },
    /* 36 */
    [](S& s) {
        // Row 27 with the signs of the two 180s exchanged; kinds pass from the first triangle to
        // the second in the same way.
        SPAWN(TRIANGLE, s.getFoe(weak, 0.77), s.getFoe(weak, 0.88), s.getFoe(weak, 0.77), 180, 4, 0.33, 80,
              50);
        SPAWN(TRIANGLE, s.getFoe(medium, 1), s.getFoe(medium, 1), s.getFoe(medium, 1), -180, 1, 0.33, 80, 50);
    },
    /* 37 */
    [](S& s) {
        // Rows 37 and 38 draw from the same pools with the same values; only the last argument
        // differs, none here and a sway there.
        SPAWN(WINGS_PLUS, s.getFoe(strong), s.getFoe(weak), s.getFoe({&weak, &obstacle}), 2, 0.2, 0, s.coin(),
              none);
    },
    /* 38 */
    [](S& s) {
        SPAWN(WINGS_PLUS, s.getFoe(strong), s.getFoe(weak), s.getFoe({&weak, &obstacle}), 2, 0.2, 0, s.coin(),
              sway(0.3, 1));
    },
    /* 39 */
    [](S& s) {
        SPAWN(WINGS_PLUS, s.getFoe(medium), s.getFoe(medium), s.getFoe({&medium, &obstacle}), 2, 0.2, 0,
              s.coin(), sway(0.3, 1));
    },
    /* 40 */
    [](S& s) {
        SPAWN(WINGS_PLUS, s.getFoe(weak), s.getFoe(medium), s.getFoe({&medium, &obstacle}), 2, 0.2, 0,
              s.coin(), none);
    },
    /* 41 */
    [](S& s) {
        SPAWN(SHORT_COLUMNS_PLUS, s.getFoe({&weak, &obstacle}), s.getFoe(strong, 0.3), s.getFoe(strong, 0.3),
              3, 1.5, 0.3);
    },
    /* 42 */
    [](S& s) {
        SPAWN(SHORT_COLUMNS_PLUS, s.getFoe({&obstacle, &weak}), s.getFoe(medium, 0.3), s.getFoe(miniboss), 1,
              0, 0.3);
    },
    /* 43 */
    [](S& s) {
        SPAWN(SHORT_COLUMNS_PLUS, s.getFoe(medium), s.getFoe(medium, 0.3), s.getFoe(strong), 2, 1, 0.3);
    },
    /* 44 */
    [](S& s) {
        SPAWN(TWO_SPLIT_ROWS_PLUS, s.getFoe(weak, 0.3), s.getFoe(weak, 0.3), s.getFoe(miniboss), 0, 1, 4);
    },
    /* 45 */
    [](S& s) { SPAWN(TWO_SPLIT_ROWS_PLUS, s.getFoe(weak), s.getFoe(medium), s.getFoe(strong), 1, 2, 0); },
    /* 46 */
    [](S& s) {
        SPAWN(TWO_SPLIT_ROWS_PLUS, s.getFoe({&obstacle, &weak}), s.getFoe(weak), s.getFoe(strong), 0, 1, 2);
    },
    /* 47 */
    [](S& s) {
        // The coin picks the strength of the whole wave: both rows weak with 0.1, or both medium
        // with 0.2.
        if (s.coin())
            SPAWN(TWO_SPLIT_ROWS, s.getFoe(weak, 0.3), s.getFoe(weak, 0.3), 0, 0.1);
        else
            SPAWN(TWO_SPLIT_ROWS, s.getFoe(medium, 0.3), s.getFoe(medium, 0.3), 0, 0.2);
    },
    /* 48 */
    [](S& s) {
        // Four places of the two triangles share one weak kind: the first draw at stickiness 1
        // finds nothing remembered and picks, and the other three repeat it. The leading place of
        // each triangle is a plain draw of its own.
        SPAWN(TRIANGLE, s.getFoe(weak), s.getFoe(weak, 1), s.getFoe(weak, 1), 180, 2, 0.33, 80, 50);
        SPAWN(TRIANGLE, s.getFoe(weak), s.getFoe(weak, 1), s.getFoe(weak, 1), -180, 2, 0.33, 80, 50);
        // The second ring is left off here and takes the spawner's default.
        SPAWN(MINIBOSS, s.getFoe({&strong, &bomb}), true, 0, none,
              Ring{s.getFoe({&weak, &orbit}), 77, 0.5, 90, 0});
    },
    /* 49 */
    [](S& s) {
        // weak is listed twice to double its share. In world 9 it has 5 entries and obstacle 4, so
        // a weak entry is picked 10 times in 14 instead of 5 in 9.
        SPAWN(TWO_SPLIT_ROWS, s.getFoe({&weak, &obstacle, &weak}), s.getFoe(medium), 1, 0);
    },
    /* 50 */
    [](S& s) {
        // Drawn ahead of the call because each kind is used twice, in the order p, q, q, p. Calls
        // to getFoe inside the list would give four separate draws.
        const FoeKind p = s.getFoe({&weak, &obstacle});
        const FoeKind q = s.getFoe(weak);
        SPAWN(SPACE_INVADERS, p, q, q, p, nullptr, 0.2, 1, sway(0.12, 1), sway(0.5, -0.3));
    },
    /* 51 */
    [](S& s) {
        // The same idea as row 50, but the kinds alternate: p, q, p, q.
        const FoeKind p = s.getFoe(weak);
        const FoeKind q = s.getFoe(weak);
        SPAWN(SPACE_INVADERS, p, q, p, q, nullptr, 0.2, 1, none, sway(0.5, -0.3));
    },
    /* 52 */
    [](S& s) {
        const FoeKind p = s.getFoe(weak);
        const FoeKind q = s.getFoe({&weak, &medium});
        // Worlds 1, 5, 6 and 9 have no bombs, so the fifth kind is then null, the same value that
        // rows 50 and 51 pass on purpose.
        SPAWN(SPACE_INVADERS, p, q, q, p, s.getFoe(bomb), 0.4, 1.5, sway(0.5, 1), sway(0.5, -0.3));
    },
    /* 53 */
    [](S& s) {
        // Four separate draws, unlike the paired kinds of rows 50 to 52, so up to four different
        // kinds can appear.
        SPAWN(SPACE_INVADERS, s.getFoe(weak), s.getFoe(weak), s.getFoe(weak), s.getFoe(weak), nullptr, 0.3,
              1.5, sway(0.12, 1), sway(0.5, -0.3));
    },
    /* 54 */
    [](S& s) {
        SPAWN(SPACE_INVADERS, s.getFoe(weak), s.getFoe(weak), s.getFoe(weak), s.getFoe(weak), nullptr, 0.3,
              1.5, none, sway(0.5, -0.3));
    },
    /* 55 */ [](S& s) { SPAWN(GROUPED_WAVES_FROM_MIDDLE, s.getFoe(medium), 3, 0.8, 3, 10); },
    /* 56 */ [](S& s) { SPAWN(GROUPED_WAVES_FROM_MIDDLE, s.getFoe(weak), 4, 0.4, 2, 6); },
    /* 57 */ [](S& s) { SPAWN(GROUPED_WAVES_FROM_MIDDLE, s.getFoe(weak), 3, 0.4, 4, 8); },
    /* 58 */
    [](S& s) {
        SPAWN(TRIANGLE, s.getFoe(medium), s.getFoe(weak), s.getFoe(weak, 1), 0, 4, 1, 90, 50);
        // The second sway and the ring are left off and take their defaults.
        SPAWN(MINIBOSS_DOUBLE, s.getFoe({&medium, &bomb}), s.getFoe({&medium, &bomb}), true, false,
              sway(1, 1));
    },
    /* 59 */ [](S& s) { SPAWN(TWIN_WAVES_FROM_MIDDLE, s.getFoe(weak), 14, 0.5, 7); },
    /* 60 */
    [](S& s) {
        // Passes the same arguments as row 16, so this set-up comes up twice as often as a row
        // that stands once: 2 times in 97, or 2 in 92 where superminiboss is empty.
        SPAWN(MINIBOSS_DOUBLE, s.getFoe(miniboss, 0.5), s.getFoe(miniboss, 0.5), true, false, sway(0.5, -1),
              sway(0.5, -1), Ring{s.getFoe({&orbit, &weak, &spikeballs}), 110, 1, 360, 0});
    },
    /* 61 */ [](S& s) { SPAWN(TWIN_WAVES_FROM_MIDDLE, s.getFoe(medium), 8, 1.1, 9); },
    /* 62 */ [](S& s) { SPAWN(TWIN_WAVES_FROM_MIDDLE, s.getFoe(medium), 10, 1.3, 10); },
    /* 63 */
    [](S& s) {
        if (s.coin())
            SPAWN(TWO_ROWS, s.getFoe(weak), s.getFoe(weak), 0, 0.2, false);
        else
            SPAWN(TWO_ROWS, s.getFoe({&obstacle, &weak}), s.getFoe(medium), 0, 0.3, false);
    },
    /* 64 */
    [](S& s) {
        // The last value is drawn after the three kinds and lies in [0, 100).
        SPAWN(SQUARE, s.getFoe(medium), s.getFoe(medium, 0.5), s.getFoe(medium, 0.5), 0, 80, 4, 1.33, 0, 100,
              60, 3, 100 * s.u());
    },
    /* 65 */
    [](S& s) {
        // Two kinds for four places, in the order p, p, q, q; row 67 draws all four separately
        // instead.
        const FoeKind p = s.getFoe(weak);
        const FoeKind q = s.getFoe(weak);
        SPAWN(SHOOTING_GALLERY_BIG, p, p, q, q, 5, 5, 1, 1, 0.5, 10, 10);
    },
    /* 66 */
    [](S& s) {
        const FoeKind p = s.getFoe(weak);
        const FoeKind q = s.getFoe(strong);
        SPAWN(SHOOTING_GALLERY_BIG, p, p, q, q, 4, 1, 2, 0, 0, 10, 20);
    },
    /* 67 */
    [](S& s) {
        SPAWN(SHOOTING_GALLERY_BIG, s.getFoe(weak), s.getFoe(weak), s.getFoe(weak), s.getFoe(weak), 4, 4, 1,
              1, 0.6, 10, 10);
    },
    /* 68 */ [](S& s) { SPAWN(SHOOTING_GALLERY, s.getFoe(strong, 0.3), s.getFoe(strong, 0.3), 2, 2, 0, 12); },
    /* 69 */
    [](S& s) { SPAWN(SHOOTING_GALLERY, s.getFoe(medium, 0.3), s.getFoe(medium, 0.3), 6, 1.6, 0, 11); },
    /* 70 */ [](S& s) { SPAWN(SHOOTING_GALLERY, s.getFoe(weak, 0.3), s.getFoe(weak, 0.3), 10, 0.8, 0, 8); },
    /* 71 */
    [](S& s) {
        // The three squares share a kind: the first draw at stickiness 1 picks it and the next
        // five, two of them in each later square, repeat it. The leading place of each square is a
        // plain draw. From square to square the fourth argument runs -300, 0, 300 and the eighth
        // 0, 2, 4.
        SPAWN(SQUARE, s.getFoe(medium), s.getFoe(medium, 1), s.getFoe(medium, 1), -300, 80, 2, 1, 0, 80, 80,
              2, 20);
        SPAWN(SQUARE, s.getFoe(medium), s.getFoe(medium, 1), s.getFoe(medium, 1), 0, 80, 2, 1, 2, 80, 80, 2,
              20);
        SPAWN(SQUARE, s.getFoe(medium), s.getFoe(medium, 1), s.getFoe(medium, 1), 300, 80, 2, 1, 4, 80, 80, 2,
              20);
    },
    /* 72 */
    [](S& s) {
        // The branches differ only in the third argument, 0 then 1 against 1 then 2. The four
        // kinds are separate plain draws either way.
        if (s.coin()) {
            SPAWN(TWO_COLUMNS, s.getFoe(weak), s.getFoe(weak), 0, 0.2, 0, 0, 12, 2);
            SPAWN(TWO_COLUMNS, s.getFoe(weak), s.getFoe(weak), 1, 0.2, 4, 4, 8, 2);
        } else {
            SPAWN(TWO_COLUMNS, s.getFoe(weak), s.getFoe(weak), 1, 0.2, 0, 0, 12, 2);
            SPAWN(TWO_COLUMNS, s.getFoe(weak), s.getFoe(weak), 2, 0.2, 4, 4, 8, 2);
        }
    },
    /* 73 */
    [](S& s) { SPAWN(TWO_COLUMNS, s.getFoe(medium), s.getFoe(medium), int(3 * s.u()), 0.5, 0, 0, 20, 2); },
    /* 74 */
    [](S& s) {
        // The coin decides which place gets the strong kind. int(3 * u()) cuts to 0, 1 or 2 with
        // equal chance: a draw of 0.7 gives 2.1, so 2.
        if (s.coin())
            SPAWN(TWO_COLUMNS, s.getFoe(strong), s.getFoe(medium), int(3 * s.u()), 2.5, 1.25, 0, 20, 3);
        else
            SPAWN(TWO_COLUMNS, s.getFoe(medium), s.getFoe(strong), int(3 * s.u()), 2.5, 1.25, 0, 20, 3);
    },
    /* 75 */
    [](S& s) {
        SPAWN(SPIKEBALL, s.getFoe(miniboss), s.getFoe(weak), s.getFoe({&weak, &obstacle}), 0.3, true);
    },
    /* 76 */
    [](S& s) {
        SPAWN(SPIKEBALL, s.getFoe(strong), s.getFoe(weak), s.getFoe({&weak, &obstacle}), 0.3, false);
    },
    /* 77 */
    [](S& s) {
        SPAWN(SPIKEBALL, s.getFoe({&medium, &bomb}), s.getFoe(medium), s.getFoe({&weak, &obstacle}), 0.2,
              false);
    },
    // The row asks for a square of 5, which SQUARE does not build: the largest it builds (4) stands in.
    /* 78 */
    [](S& s) {
        SPAWN(SQUARE, s.getFoe({&medium, &bomb, &obstacle}), s.getFoe(weak), s.getFoe(weak, 0.5), 0, 60, 4,
              1.22, 0, 80, 60, 2, 50 * s.u());
    },
    /* 79 */
    [](S& s) {
        if (s.coin())
            SPAWN(PLUS_SIGN, s.getFoe({&obstacle, &weak}), s.getFoe(strong));
        else
            SPAWN(PLUS_SIGN, s.getFoe(medium), s.getFoe(weak));
    },
    /* 80 */
    [](S& s) {
        // Tests the pool first because a draw from an empty one gives null, and the bombs are one
        // of only two kinds here. Worlds 1, 5, 6 and 9 take the other branch, which equals the
        // first branch of row 79.
        if (!bomb.empty())
            SPAWN(PLUS_SIGN, s.getFoe(strong), s.getFoe(bomb));
        else
            SPAWN(PLUS_SIGN, s.getFoe({&obstacle, &weak}), s.getFoe(strong));
    },
    /* 81 */
    [](S& s) {
        // Two coins with different jobs: this one picks medium or weak with matching values, the
        // one among the arguments sets a flag of the spawner.
        if (s.coin())
            SPAWN(DIAGONAL, s.getFoe(medium, 0.3), s.getFoe(medium, 0.3), 4, s.coin(), 1.5, 12, true);
        else
            SPAWN(DIAGONAL, s.getFoe(weak, 0.3), s.getFoe(weak, 0.3), 6, s.coin(), 1, 10, true);
    },
    /* 82 */
    [](S& s) {
        // Kinds are shared as in row 71. The eighth argument falls from 5 through 2.5 to 0 in the
        // order of the statements, so reordering them by that value would also change which square
        // gets which draw.
        SPAWN(SQUARE, s.getFoe(medium), s.getFoe(medium, 1), s.getFoe(medium, 1), 0, 140, 3, 0.66, 5, 70, 60,
              3, 40);
        SPAWN(SQUARE, s.getFoe(medium), s.getFoe(medium, 1), s.getFoe(medium, 1), 200, 80, 3, 0.66, 2.5, 70,
              60, 3, 40);
        SPAWN(SQUARE, s.getFoe(medium), s.getFoe(medium, 1), s.getFoe(medium, 1), -200, 80, 3, 0.66, 0, 70,
              60, 3, 40);
    },
    /* 83 */
    [](S& s) { SPAWN(DIAGONAL, s.getFoe(strong, 0.6), s.getFoe(strong, 0.6), 1, s.coin(), 5, 16, false); },
    /* 84 */
    [](S& s) {
        // The second branch passes one more value, 12; the first leaves it to the spawner's
        // default.
        if (s.coin())
            SPAWN(DIAGONAL_DOUBLE, s.getFoe(weak, 0.3), s.getFoe(weak, 0.3), 8, 1);
        else
            SPAWN(DIAGONAL_DOUBLE, s.getFoe(weak, 0.3), s.getFoe(weak, 0.3), 6, 0.8, 12);
    },
    /* 85 */
    [](S& s) {
        // Built like row 4, with a strong kind in the first ring; the fourth value of the rings is
        // 120 and 45 here against 180 and 60 there.
        SPAWN(MINIBOSS, emptyFoe, true, 75 * s.u(), none, Ring{s.getFoe(strong), 70, 1, 120, 0},
              Ring{s.getFoe({&weak, &tiny, &obstacle, &orbit}), 150, -1, 45, 0});
    },
    /* 86 */
    [](S& s) {
        // Fifteen calls, k from 0 to 14, each with its own kind. One call uses five draws, two
        // inside getFoe and three for the values, which lie in [200, 600), [2, 3) and (-50, 50].
        for (int k = 0; k <= 14; ++k)
            SPAWN(Y_LINE, s.getFoe(medium), 200 + 400 * s.u(), k, 10, 2 + s.u(), 50 - 100 * s.u());
    },
    /* 87 */
    [](S& s) {
        // Five calls; the third value steps by 1.8 and ends at 7.2.
        for (int k = 0; k <= 4; ++k)
            SPAWN(Y_LINE, s.getFoe(strong), 200 + 400 * s.u(), 1.8 * k, 13, 2 + s.u(), 50 - 100 * s.u());
    },
    /* 88 */
    [](S& s) {
        // Twenty-five calls; the third value steps by 0.8 and ends at 19.2.
        for (int k = 0; k <= 24; ++k)
            SPAWN(Y_LINE, s.getFoe(weak), 200 + 400 * s.u(), 0.8 * k, 8, 2 + s.u(), 50 - 100 * s.u());
    },
    /* 89 */
    [](S& s) {
        // Six pairs, both members with the same fifth value, 0 to 10 in steps of 2, and with
        // opposite flags and signs. Their kinds are drawn separately and may differ.
        for (int k = 0; k <= 5; ++k) {
            SPAWN(X_LINE, s.getFoe(medium), 120, false, 2 * k, 14, 1, -50);
            SPAWN(X_LINE, s.getFoe(medium), 220, true, 2 * k, 14, 1, 50);
        }
    },
    /* 90 */
    [](S& s) {
        for (int k = 0; k <= 9; ++k) {
            SPAWN(X_LINE, s.getFoe(weak), 150, false, k, 10, 1, -20);
            SPAWN(X_LINE, s.getFoe(weak), 250, true, k, 10, 1, 20);
        }
    },
    /* 91 */
    [](S& s) {
        // Ten pairs. The third argument lies in [100, 200) for one member and in [250, 350) for
        // the other, so the two ranges never meet.
        for (int k = 0; k <= 9; ++k) {
            SPAWN(X_LINE, s.getFoe(weak), 100 + 100 * s.u(), false, k, 10, 1, 0);
            SPAWN(X_LINE, s.getFoe(weak), 250 + 100 * s.u(), true, k, 10, 1, 0);
        }
    },
    /* 92 */
    [](S& s) { SPAWN(MINIBOSS, s.getFoe(superminiboss), s.coin(), 50 + 150 * s.u(), none, none, none); },
    /* 93 */
    [](S& s) {
        // Rows 92 to 96 draw their centre from superminiboss alone. spawnWaves lets them run only
        // when that pool has names; a direct spawnTemplate call in block 1 or 5 would pass a null
        // kind.
        SPAWN(MINIBOSS, s.getFoe(superminiboss), s.coin(), 0, none,
              Ring{s.getFoe({&orbit, &weak, &tiny}), 110, 1, 90, 0}, none);
    },
    /* 94 */ [](S& s) { SPAWN(MINIBOSS, s.getFoe(superminiboss), s.coin(), 0, sway(0.5, 1), none, none); },
    /* 95 */
    [](S& s) {
        // medium is in the join so that the ring has a kind in world 5, whose spikeballs list is
        // empty.
        SPAWN(MINIBOSS, s.getFoe(superminiboss), s.coin(), 0, none,
              Ring{s.getFoe({&spikeballs, &medium}), 120, -1, 180, 0}, none);
    },
    /* 96 */
    [](S& s) {
        // The value lies in [25, 75). weak and medium keep the ring's join filled in worlds
        // without bombs.
        SPAWN(MINIBOSS, s.getFoe(superminiboss), s.coin(), 25 + 50 * s.u(), none,
              Ring{s.getFoe({&bomb, &weak, &medium}), 140, -1, 180, 0}, none);
    },
}};

#undef SPAWN

} // namespace

// Does not reset prevFoe; spawnWaves does that. When templates are built by direct calls, a kind
// remembered from one can come back in the next.
void Survival::spawnTemplate(int r) {
    if (r < 0 || r >= TEMPLATES) return;
    // The row gets this object itself, so its draws go through the virtual getFoe and share this
    // run's prevFoe.
    TABLE[std::size_t(r)](*this);
}
