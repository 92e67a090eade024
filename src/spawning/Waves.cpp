/*
 * Places foes by hand at a manual formation point outside or on the field and moves them with
 * tweens. X_LINE, Y_LINE and Y_STOP each handle one foe: build it, hide it until its delay has
 * passed, then start its travel and its sway as separate tweens. The larger shapes work out
 * positions and delays and hand each foe to Y_LINE or Y_STOP, so a change in those two reaches the
 * lines, missiles, grids, triangles and bone walls. Only the honeycomb tiles are built directly,
 * as they do not travel.
 */
#include "spawning/Waves.h"

#include <array>
#include <utility>

#include "Foes/WallTiles.h"
#include "combat/Foe.h"
#include "core/Options.h"
#include "core/Tweens.h"
#include "platform/tween/Transitions.h"
#include "spawning/Formations.h"

namespace {

// A foe of the kind at the manual point, or null (no kind, or refused).
Foe* buildAt(FoeKind kind, double x, double y) {
    // Tested before setManual, so a null kind leaves the formation point as it was.
    if (!kind) return nullptr;
    Formations::setManual(x, y);
    return kind(SpawnParams{});
}

// Hidden until its delay has passed on the game clock, and holding its fire as long.
void holdBack(Foe& foe, double delay) {
    foe.deactivate();
    foe.activateAt(delay);
}

// Back and forth between the foe's place and `distance` further along, endlessly.
void sway(Foe& foe, std::string_view axis, float to, double swayTime, double delay) {
    // `to` is an absolute coordinate worked out by the caller: a foe at y 200 with swayDistance 50
    // gets 250.
    pf::TweenProps props;
    props.set(axis, to);
    props.delay = delay;
    props.transition = pf::Transitions::WAVE;
    props.reverse = true;
    // A count of 0 means repeating without end, not playing once.
    props.repeatCount = 0;
    Tweens::plainTween(foe, swayTime, std::move(props));
}

// A straight crossing that shows the foe when it starts and removes it at the far side (a foe still
// alive there has escaped; a dying one finishes its fade).
void cross(Foe& foe, std::string_view axis, float to, double crossTime, double delay) {
    pf::TweenProps props;
    props.set(axis, to);
    props.delay = delay;
    props.onStart = [&foe] { foe.activate(); };
    props.onComplete = [&foe] {
        if (!foe.dead) foe.kill();
    };
    Tweens::plainTween(foe, crossTime, std::move(props));
}

} // namespace

void Waves::X_LINE(FoeKind kind, double y, bool fromLeft, double delay, double crossTime, double swayTime,
                   double swayDistance) {
    // Turns real seconds into game seconds: at enemy speed 2 the default 8 s crossing becomes 16
    // on the game clock, which still lasts 8 real seconds. swayTime is left in game seconds.
    delay *= Options::enemySpeed;
    crossTime *= Options::enemySpeed;
    // Both ends lie 75 px beyond a field 800 px wide, so the foe appears and vanishes out of
    // sight.
    Foe* foe = buildAt(kind, fromLeft ? -75 : 875, y);
    if (!foe) return;
    holdBack(*foe, delay);
    // The crossing drives x and the sway drives y. Two tweens can run on one foe because they
    // never write the same property, and they share the delay so that they start together.
    cross(*foe, "x", fromLeft ? 875.0f : -75.0f, crossTime, delay);
    sway(*foe, "y", float(y + swayDistance), swayTime, delay);
}

void Waves::Y_LINE(FoeKind kind, double x, double delay, double crossTime, double swayTime, double swayDistance) {
    delay *= Options::enemySpeed;
    crossTime *= Options::enemySpeed;
    Foe* foe = buildAt(kind, x, -75);
    if (!foe) return;
    holdBack(*foe, delay);
    cross(*foe, "y", 675.0f, crossTime, delay);
    sway(*foe, "x", float(x + swayDistance), swayTime, delay);
}

void Waves::Y_STOP(FoeKind kind, double yStop, double x, double delay, double dropTime, double swayTime,
                   double swayDistance) {
    // Delay and drop time are used as game seconds here, without the scaling of X_LINE and Y_LINE.
    Foe* foe = buildAt(kind, x, -100);
    if (!foe) return;
    holdBack(*foe, delay);
    pf::TweenProps drop{{"y", float(yStop)}};
    drop.delay = delay;
    drop.transition = pf::Transitions::EASE_IN_OUT_2;
    // There is no onComplete to remove the foe, which is why it remains at yStop.
    drop.onStart = [foe] { foe->activate(); };
    Tweens::plainTween(*foe, dropTime, std::move(drop));
    // The sway begins with the drop, not on arrival. A zero distance or time gets no tween at all,
    // as it would repeat endlessly without moving anything.
    if (swayDistance != 0 && swayTime != 0) sway(*foe, "x", float(x + swayDistance), swayTime, delay);
}

void Waves::LINE_MOVING_DOWNWARDS(const std::vector<FoeKind>& kinds, double xOffset, double crossTime, double delay,
                                  double stagger, double swayTime, double swayDistance) {
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (!kinds[k]) continue;
        // k counts skipped elements too, so a null leaves a gap in both space and time. Three
        // kinds without offset give five foes: at 400, then 317 and 483, then 234 and 566.
        const double d = delay + stagger * double(k), dx = 83.0 * double(k);
        Y_LINE(kinds[k], 400 + xOffset + dx, d, crossTime, swayTime, swayDistance);
        // The first element stands on the axis, so mirroring it would put two foes on one spot.
        if (k > 0) Y_LINE(kinds[k], 400 + xOffset - dx, d, crossTime, swayTime, swayDistance);
    }
}

void Waves::LINE_STOP_DOWNWARDS(const std::vector<FoeKind>& kinds, double yStop, double xOffset, double dropTime,
                                double delay, double stagger, double swayTime, double swayDistance, double gap) {
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (!kinds[k]) continue;
        const double d = delay + stagger * double(k), dx = gap * double(k);
        Y_STOP(kinds[k], yStop, 400 + xOffset + dx, d, dropTime, swayTime, swayDistance);
        if (k > 0) Y_STOP(kinds[k], yStop, 400 + xOffset - dx, d, dropTime, swayTime, swayDistance);
    }
}

void Waves::MISSILES(FoeKind kind, int shape, double xOffset, double delay, double stagger, double crossTime) {
    // n elements make 2n - 1 foes, as all but the first are mirrored: shape 4 is a line of seven.
    // A sway distance of 0 keeps them flying straight.
    auto line = [&](std::size_t n, double dx, double d) {
        LINE_MOVING_DOWNWARDS(std::vector<FoeKind>(n, kind), xOffset + dx, crossTime, d, stagger, 1, 0);
    };
    switch (shape) {
    case 1:
    case 2:
    case 3:
    case 4:
        line(std::size_t(shape), 0, delay);
        break;
    case 5:
    case 6:
        // An arrowhead: one foe in front, two more 50 px to either side half a second later. Shape
        // 6 adds a row of three, 83 px apart, another half second on.
        line(1, 0, delay);
        line(1, 50, delay + 0.5);
        line(1, -50, delay + 0.5);
        if (shape == 6) line(2, 0, delay + 1);
        break;
    default:
        break;
    }
}

namespace {

enum Role { C, E, I };
// `columns` holds x gaps from the centre line. `roles` must be at least as long as `columns`,
// because the loops run over the columns and use the same index for both.
struct Row {
    double yGaps;                 // row height in y gaps from the top row
    std::vector<double> columns;  // in build order
    std::vector<Role> roles;
};

FoeKind pick(Role role, FoeKind corner, FoeKind edge, FoeKind inner) {
    return role == C ? corner : role == E ? edge : inner;
}

} // namespace

void Waves::SQUARE(FoeKind cornerKind, FoeKind edgeKind, FoeKind innerKind, double xOffset, double top, int size,
                   double rowDelay, double delay, double xGap, double yGap, double swayTime, double swayDistance) {
    // Bottom row first, each row from right to left.
    std::vector<Row> rows;
    // Even sizes use half gaps to stay centred: with xGap 80, c4 gives offsets of 120, 40, -40 and
    // -120 px.
    const std::vector<double> c4{1.5, 0.5, -0.5, -1.5}, c3{1, 0, -1}, c2{0.5, -0.5};
    if (size == 4)
        rows = {{3, c4, {C, E, E, C}}, {2, c4, {E, I, I, E}}, {1, c4, {E, I, I, E}}, {0, c4, {C, E, E, C}}};
    else if (size == 3)
        rows = {{2, c3, {C, E, C}}, {1, c3, {E, I, E}}, {0, c3, {C, E, C}}};
    else if (size == 2)
        rows = {{1, c2, {C, C}}, {0, c2, {C, C}}};
    const double x0 = 400 + xOffset;
    // Another size leaves `rows` empty and builds nothing. Lower rows come first, so later ones
    // need not drop through foes already in place: at the defaults the bottom row stops at y 230
    // with no delay, the top row at 80 with a delay of 1.5 s.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].columns.size(); ++c)
            Y_STOP(pick(rows[r].roles[c], cornerKind, edgeKind, innerKind), top + rows[r].yGaps * yGap,
                   x0 + rows[r].columns[c] * xGap, delay + double(r) * rowDelay, 2, swayTime, swayDistance);
}

void Waves::TRIANGLE(FoeKind cornerKind, FoeKind edgeKind, FoeKind innerKind, double xOffset, int size,
                     double rowDelay, double xGap, double yGap) {
    // The tip first, each row from left to right; the top row stands at y 80.
    std::vector<Row> rows;
    // The size counts the gaps along a side, not the foes, so size 4 has five rows and 15 foes,
    // and size 1 has two rows and 3 foes. Sizes 1 and 2 have no inner foe.
    if (size == 4)
        rows = {{4, {0}, {C}},
                {3, {-0.5, 0.5}, {E, E}},
                {2, {-1, 0, 1}, {E, I, E}},
                {1, {-1.5, -0.5, 0.5, 1.5}, {E, I, I, E}},
                {0, {-2, -1, 0, 1, 2}, {C, E, E, E, C}}};
    else if (size == 3)
        rows = {{3, {0}, {C}},
                {2, {-0.5, 0.5}, {E, E}},
                {1, {-1, 0, 1}, {E, I, E}},
                {0, {-1.5, -0.5, 0.5, 1.5}, {C, E, E, C}}};
    else if (size == 2)
        rows = {{2, {0}, {C}}, {1, {-0.5, 0.5}, {E, E}}, {0, {-1, 0, 1}, {C, E, C}}};
    else if (size == 1)
        rows = {{1, {0}, {C}}, {0, {-0.5, 0.5}, {C, C}}};
    const double x0 = 400 + xOffset;
    // At the defaults the tip stops at y 280 at once and the top row follows with a delay of 2 s.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].columns.size(); ++c)
            Y_STOP(pick(rows[r].roles[c], cornerKind, edgeKind, innerKind), 80 + rows[r].yGaps * yGap,
                   x0 + rows[r].columns[c] * xGap, double(r) * rowDelay, 1, 1, 0);
}

void Waves::HONEY_WALL(int rows, double top) {
    for (int r = 0; r < rows; ++r) {
        // Odd rows are shifted by half a tile so the rows interlock: x runs from 0 to 800 in even
        // rows and from 40 to 840 in odd ones.
        const double y = top + 80.0 * r, shift = r % 2 ? 40 : 0;
        for (int i = 0; i <= 10; ++i) {
            // A closed tile opens on its first tick: holding the ticks back opens the rows one by one.
            if (Foe* tile = buildAt(kindOf<Honeycomb>, 80.0 * i + shift, y)) tile->activateAt(20.0 * r / 60);
        }
    }
}

void Waves::BONE_WALL(double yStop, double x, int span, bool ends, double swayTime, double swayDistance,
                      double delay) {
    for (int i = 0; i <= span; ++i) {
        // Half the total width is taken off to centre the wall: x 400 and span 5 give six pieces
        // from 245 to 555.
        double px = x + 62.0 * i - 31.0 * span;
        FoeKind kind = kindOf<BoneSpine>;
        if (ends && i == 0) {
            // The side is a class-level switch, so it has to be set before Y_STOP builds the
            // piece. With span 0 this branch wins and the single piece is a left end.
            BoneSpineEnd::leftEnd = true;
            kind = kindOf<BoneSpineEnd>;
            // End pieces sit 17 px further out than the regular spacing, here and on the right.
            px -= 17;
        } else if (ends && i == span) {
            BoneSpineEnd::leftEnd = false;
            kind = kindOf<BoneSpineEnd>;
            px += 17;
        }
        Y_STOP(kind, yStop, px, delay, 1, swayTime, swayDistance);
    }
}
