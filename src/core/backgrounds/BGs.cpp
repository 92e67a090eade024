/*
 * Paints background art with cairo, in code rather than from image files. A frame number selects
 * either an opaque stage, made of ground plus scenery for one of ten worlds, or a layer with no
 * ground of its own. Placement comes from seeded Dice, and wrapped repeats each feature at the
 * vertical period taken from the frame's row, so that the picture can scroll without a seam.
 * BGs::render sets up a canvas and calls drawFrame, which picks drawStage or drawLayer, then dims
 * the result.
 */
#include "core/backgrounds/BGs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/backgrounds/BackgroundRows.h"
#include "platform/assets/VectorClip.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double W = BGs::BITMAP_WIDTH;
constexpr double H = BGs::BITMAP_HEIGHT;

struct Rgb {
    double r, g, b;
};

// Channels run from 0 to 1, so the cap lets a factor above 1 brighten without leaving that range:
// 0.8 at 1.35 would be 1.08 and becomes 1, while 0.8 at 0.6 gives 0.48.
Rgb shade(Rgb c, double f) {
    return {std::min(1.0, c.r * f), std::min(1.0, c.g * f), std::min(1.0, c.b * f)};
}

// Small deterministic generator: the art must look the same every run.
class Dice {
public:
    // The added constant keeps seed 0 from giving a state of 0, which the xor and shift steps in
    // next could never leave.
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Keeps the low 24 bits and divides by 2 to the 24th, so the result can be 0 but stays
        // below 1.
        return (state_ & 0xFFFFFF) / double(0x1000000);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t state_;
};

void setColor(cairo_t* cr, Rgb c, double a = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void fillCircle(cairo_t* cr, double x, double y, double r, Rgb c, double a = 1) {
    // Dropping any leftover path first keeps cairo_arc from joining its start to an old current
    // point with a line.
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * PI);
    setColor(cr, c, a);
    cairo_fill(cr);
}

void fillEllipse(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double a = 1) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    // The path is not part of the saved state, so the unit circle stays stretched to an ellipse
    // after the restore, while the scale itself is gone before filling. Neither radius may be 0,
    // since cairo rejects a scale that cannot be inverted.
    cairo_restore(cr);
    setColor(cr, c, a);
    cairo_fill(cr);
}

void fillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double a = 1) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    setColor(cr, c, a);
    cairo_fill(cr);
}

// An irregular lump (rock, bush, cloud) of radius r around (x, y).
void fillLump(cairo_t* cr, double x, double y, double r, Rgb c, Dice& dice, double a = 1, int points = 9) {
    cairo_new_path(cr);
    for (int i = 0; i < points; ++i) {
        double ang = 2 * PI * i / points;
        // One draw per corner, so a lump uses up as many dice values as it has points. Copies of
        // the same lump match only if each one starts from an equally seeded Dice.
        double rr = r * dice.range(0.75, 1.1);
        double px = x + std::cos(ang) * rr, py = y + std::sin(ang) * rr;
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    setColor(cr, c, a);
    // Preserving the path lets the stroke below outline the very same shape; a plain fill would
    // clear it.
    cairo_fill_preserve(cr);
    setColor(cr, shade(c, 0.6), a);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void fillTriangle(cairo_t* cr, double x, double y, double w, double h, Rgb c, double a = 1) {
    // The point (x, y) is the middle of the bounding box, with the tip h / 2 above it and the base
    // h / 2 below.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - h / 2);
    cairo_line_to(cr, x + w / 2, y + h / 2);
    cairo_line_to(cr, x - w / 2, y + h / 2);
    cairo_close_path(cr);
    setColor(cr, c, a);
    cairo_fill(cr);
}

// Calls draw(y) for a feature at y and its copies one period above and below, so a picture with that
// vertical period wraps without a seam.
template <class F> void wrapped(double y, double period, double reach, F&& draw) {
    // Copies go on downwards until they pass the bitmap's lower edge, however many that takes.
    // With period 300 and y 40 the candidates are -260, 40, 340 and so on, and -260 is dropped
    // unless reach exceeds 260. The period must be above 0 or the loop would not end. Since draw
    // may run several times, it has to paint the same thing on each call.
    for (double yy = y - period; yy < H + reach; yy += period)
        if (yy > -reach) draw(yy);
}

// x biased towards the sides (layers keep the middle of the field readable).
double sideX(Dice& dice, double inner = 160) {
    // The distance from the edge may be as low as -40, which lets features be cut off by the side.
    // A second draw picks the side: a distance of 100 gives x 100 or W - 100.
    double d = dice.range(-40, inner);
    return dice.next() < 0.5 ? d : W - d;
}

// The order matters: worldOf turns a frame number into an enumerator by casting its index.
enum class World { Forest, Water, Sand, Snow, Swamp, Lava, Tech, Evil, Sky, Space };

World worldOf(int frame) {
    if (frame >= 100) {
        static const World variants[] = {World::Forest, World::Water, World::Sand, World::Snow, World::Swamp,
                                         World::Lava,   World::Tech,  World::Evil, World::Sky,  World::Evil};
        // Frames 100 to 109 map one to one onto the table, and higher ones are held at its last
        // entry.
        return variants[std::clamp(frame - 100, 0, 9)];
    }
    // By the rule below, frame 40 would be Evil (39 / 5 is 7), so it has to be caught first.
    if (frame == 40) return World::Space;
    // Five frames in a row share a world: 1 to 5 give index 0, Forest, and 6 to 10 give index 1,
    // Water. The clamp keeps numbers outside 1 to 50 on a valid enumerator.
    return World(std::clamp((frame - 1) / 5, 0, 9));
}

// The ground colours serve drawGround, while feature and accent change role from world to world:
// feature is foliage in Forest, the shore in Water and the molten flow in Lava.
struct Theme {
    Rgb ground, ground2, feature, accent;
};

Theme themeOf(World w) {
    switch (w) {
    case World::Forest:
        return {{0.22, 0.5, 0.2}, {0.3, 0.6, 0.25}, {0.1, 0.33, 0.12}, {0.55, 0.4, 0.22}};
    case World::Water:
        return {{0.12, 0.38, 0.7}, {0.2, 0.5, 0.82}, {0.85, 0.78, 0.55}, {0.95, 0.5, 0.6}};
    case World::Sand:
        return {{0.85, 0.7, 0.42}, {0.92, 0.78, 0.5}, {0.7, 0.52, 0.3}, {0.3, 0.6, 0.3}};
    case World::Snow:
        return {{0.86, 0.9, 0.96}, {0.95, 0.97, 1}, {0.45, 0.58, 0.7}, {0.15, 0.38, 0.3}};
    case World::Swamp: // olive mud, apart from the forest's green
        return {{0.62, 0.58, 0.1}, {0.68, 0.64, 0.14}, {0.32, 0.34, 0.1}, {0.5, 0.7, 0.2}};
    case World::Lava:
        return {{0.18, 0.12, 0.12}, {0.26, 0.16, 0.14}, {1, 0.45, 0.08}, {0.45, 0.1, 0.05}};
    case World::Tech:
        return {{0.36, 0.38, 0.42}, {0.44, 0.46, 0.5}, {0.25, 0.27, 0.3}, {0.95, 0.75, 0.15}};
    case World::Evil: // a violet dusk
        return {{0.48, 0.14, 0.42}, {0.56, 0.18, 0.5}, {0.62, 0.6, 0.64}, {0.75, 0.2, 0.25}};
    case World::Sky:
        return {{0.5, 0.72, 0.95}, {0.62, 0.8, 1}, {1, 1, 1}, {0.9, 0.85, 0.6}};
    case World::Space: // deep blue with violet nebulae
        return {{0.08, 0.12, 0.48}, {0.14, 0.14, 0.56}, {1, 1, 1}, {0.6, 0.3, 0.85}};
    }
    // Reached only by a value that is none of the enumerators; all channels are then 0, which is
    // black.
    return {};
}

// Ground with soft horizontal bands (bands do not depend on y, so any period wraps).
void drawGround(cairo_t* cr, const Theme& t, double period, Dice& dice) {
    fillRect(cr, 0, 0, W, H, t.ground);
    for (int i = 0; i < 30; ++i) {
        // The position and size are drawn once, outside the callback, so each wrapped copy of a
        // patch is identical. Declarators are evaluated from left to right, which fixes the order
        // of the draws.
        double x = dice.range(0, W), y = dice.range(0, period), r = dice.range(30, 90);
        wrapped(y, period, r, [&](double yy) { fillEllipse(cr, x, yy, r * 1.4, r, t.ground2, 0.5); });
    }
}

// A winding band (path, river, lava flow) whose centre line repeats with the period.
void drawWindingBand(cairo_t* cr, double period, double centre, double swing, double width, Rgb c, double a) {
    cairo_new_path(cr);
    // The outline runs down the left edge in 8 px steps, then back up the right edge, forming one
    // closed shape. The sine makes one full turn per period, so the band leaves the period where
    // it entered: centre 400 and swing 110 reach 510 at a quarter period and 290 at three
    // quarters.
    for (double y = 0; y <= H; y += 8) {
        double x = centre + swing * std::sin(2 * PI * y / period);
        if (y == 0)
            cairo_move_to(cr, x - width / 2, y);
        else
            cairo_line_to(cr, x - width / 2, y);
    }
    for (double y = H; y >= 0; y -= 8)
        cairo_line_to(cr, centre + swing * std::sin(2 * PI * y / period) + width / 2, y);
    cairo_close_path(cr);
    setColor(cr, c, a);
    cairo_fill(cr);
}

void drawTree(cairo_t* cr, double x, double y, double r, Rgb leaves, Dice& dice) {
    // Painted from bottom to top: a shadow shifted to the lower right, the crown, then a highlight
    // at the upper left. The lump takes its corners from the given dice.
    fillCircle(cr, x + r * 0.25, y + r * 0.3, r, {0, 0, 0}, 0.25);
    fillLump(cr, x, y, r, leaves, dice);
    fillCircle(cr, x - r * 0.3, y - r * 0.3, r * 0.45, shade(leaves, 1.35), 0.8);
}

void drawPine(cairo_t* cr, double x, double y, double s, Rgb c) {
    fillCircle(cr, x + s * 0.2, y + s * 0.25, s * 0.55, {0, 0, 0}, 0.2);
    // Three overlapping tiers from top to bottom, each painted over the one before. They shrink
    // from s to 0.8 s and 0.6 s in width while the brightness rises from 1 to 1.15 and 1.3.
    for (int k = 0; k < 3; ++k)
        fillTriangle(cr, x, y - s * 0.3 + k * s * 0.28, s * (1 - k * 0.2), s * 0.6, shade(c, 1 + k * 0.15));
    fillCircle(cr, x, y - s * 0.15, s * 0.12, {1, 1, 1}, 0.8);
}

void drawHouse(cairo_t* cr, double x, double y, double s, Rgb roof) {
    fillRect(cr, x - s * 0.45 + 6, y - s * 0.35 + 6, s * 0.9, s * 0.7, {0, 0, 0}, 0.25);
    fillRect(cr, x - s * 0.45, y - s * 0.35, s * 0.9, s * 0.7, roof);
    fillRect(cr, x - s * 0.45, y - s * 0.04, s * 0.9, s * 0.08, shade(roof, 0.65));
}

void drawStump(cairo_t* cr, double x, double y, double r, Rgb c) {
    fillCircle(cr, x, y, r, shade(c, 0.6));
    fillCircle(cr, x, y, r * 0.82, c);
    cairo_set_line_width(cr, 2);
    // Draws rings at 0.25, 0.45 and 0.65 of the radius; the next step, 0.85, is past the limit, so
    // the rings stay inside the lighter wood, which ends at 0.82.
    for (double k = 0.25; k < 0.8; k += 0.2) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r * k, 0, 2 * PI);
        setColor(cr, shade(c, 0.7));
        cairo_stroke(cr);
    }
}

void drawSpikes(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_new_path(cr);
    const int n = 10;
    // Twenty corners, 18 degrees apart, alternate between the full radius and 0.35 of it, which
    // makes a star with ten points.
    for (int i = 0; i < 2 * n; ++i) {
        double ang = PI * i / n, rr = (i % 2) ? r * 0.35 : r;
        double px = x + std::cos(ang) * rr, py = y + std::sin(ang) * rr;
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
}

void drawFlower(cairo_t* cr, double x, double y, double r, Rgb petals) {
    for (int i = 0; i < 5; ++i) {
        double ang = 2 * PI * i / 5;
        // Petals reach 0.6 r + 0.5 r = 1.1 r from the centre, slightly beyond the nominal radius.
        fillCircle(cr, x + std::cos(ang) * r * 0.6, y + std::sin(ang) * r * 0.6, r * 0.5, petals);
    }
    fillCircle(cr, x, y, r * 0.35, {1, 0.9, 0.3});
}

void drawCactus(cairo_t* cr, double x, double y, double s, Rgb c) {
    fillRect(cr, x - s * 0.12, y - s * 0.5, s * 0.24, s, c);
    fillRect(cr, x - s * 0.4, y - s * 0.2, s * 0.2, s * 0.4, c);
    fillRect(cr, x + s * 0.2, y - s * 0.35, s * 0.2, s * 0.4, c);
    fillRect(cr, x - s * 0.4, y + s * 0.1, s * 0.6, s * 0.1, c);
}

void drawGrave(cairo_t* cr, double x, double y, double s, Rgb c) {
    fillRect(cr, x - s * 0.3 + 5, y - s * 0.3 + 5, s * 0.6, s * 0.8, {0, 0, 0}, 0.35);
    fillRect(cr, x - s * 0.3, y - s * 0.3, s * 0.6, s * 0.8, c);
    // The circle's radius equals half the slab's width and its centre lies on the slab's top edge,
    // so the two join into a stone with a round head.
    fillCircle(cr, x, y - s * 0.3, s * 0.3, c);
    fillRect(cr, x - s * 0.04, y - s * 0.35, s * 0.08, s * 0.4, shade(c, 0.6));
    fillRect(cr, x - s * 0.15, y - s * 0.25, s * 0.3, s * 0.07, shade(c, 0.6));
}

void drawBone(cairo_t* cr, double x, double y, double s, double ang, Rgb c) {
    cairo_save(cr);
    // Moving the origin to the bone's middle before rotating makes it turn about (x, y), and lets
    // the shaft and the four end knobs use plain local coordinates.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang);
    fillRect(cr, -s * 0.5, -s * 0.07, s, s * 0.14, c);
    for (double e : {-0.5, 0.5})
        for (double f : {-0.1, 0.1})
            fillCircle(cr, s * e, s * f, s * 0.11, c);
    cairo_restore(cr);
}

void drawBranches(cairo_t* cr, double x, double y, double s, Rgb c, Dice& dice, int depth = 4) {
    // A bare tree seen from above: limbs spreading from the trunk.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // A limb still to be drawn. The depth counts the levels left, this one included, so a limb of
    // depth 1 grows no further.
    struct Limb {
        double x, y, ang, len, width;
        int depth;
    };
    // An explicit stack replaces recursion. A limb is popped before its two children are pushed,
    // so the stack grows by one per level: from 5 limbs at depth 4 it peaks at 8.
    Limb stack[64];
    int n = 0;
    for (int i = 0; i < 5; ++i)
        stack[n++] = {x, y, dice.range(0, 2 * PI), s * 0.5, s * 0.09, depth};
    while (n > 0) {
        Limb l = stack[--n];
        double ex = l.x + std::cos(l.ang) * l.len, ey = l.y + std::sin(l.ang) * l.len;
        cairo_new_path(cr);
        cairo_move_to(cr, l.x, l.y);
        cairo_line_to(cr, ex, ey);
        cairo_set_line_width(cr, l.width);
        setColor(cr, c);
        cairo_stroke(cr);
        // The bound on n leaves room for both pushes: at 61 they fill slots 61 and 62 of the 64.
        // Each level doubles the limbs, so depth 4 draws 5 * (1 + 2 + 4 + 8) = 75 strokes and
        // depth 3 draws 35.
        if (l.depth > 1 && n < 62) {
            stack[n++] = {ex, ey, l.ang + dice.range(0.2, 0.6), l.len * 0.65, l.width * 0.65, l.depth - 1};
            stack[n++] = {ex, ey, l.ang - dice.range(0.2, 0.6), l.len * 0.65, l.width * 0.65, l.depth - 1};
        }
    }
    fillCircle(cr, x, y, s * 0.1, c);
}

void drawPanelGrid(cairo_t* cr, double period, const Theme& t) {
    // Metal floor: panels whose rows divide the period evenly, so the grid wraps.
    int rows = std::max(1, int(std::round(period / 110)));
    // Stretches the rows from about 110 px to an exact fraction of the period: a period of 600
    // gives 5 rows of 120 px.
    double ph = period / rows;
    cairo_set_line_width(cr, 4);
    for (double y = 0; y < H; y += ph) {
        fillRect(cr, 0, y, W, 3, shade(t.ground, 0.6));
        // Panels are 100 px wide, and the rivets at 12 and 88 sit equally far from the left and
        // right sides of a panel.
        for (double x = 0; x <= W; x += 100) {
            fillRect(cr, x, y, 3, ph, shade(t.ground, 0.6));
            fillCircle(cr, x + 12, y + 12, 3.5, shade(t.ground, 1.4));
            fillCircle(cr, x + 88, y + 12, 3.5, shade(t.ground, 1.4));
        }
    }
}

void drawHazardStripe(cairo_t* cr, double period, double x, double w, Rgb c) {
    fillRect(cr, x, 0, w, H, {0.1, 0.1, 0.1});
    cairo_save(cr);
    // The slanted bars run past the top and bottom of the strip, so drawing is clipped to it; the
    // restore at the end lifts the clip again.
    cairo_rectangle(cr, x, 0, w, H);
    cairo_clip(cr);
    // The spacing is about 40 px, adjusted to fit the period a whole number of times: 600 gives 15
    // steps of 40, and 610 gives 15 of about 40.7.
    const double step = period / std::max(1, int(std::round(period / 40)));
    // Starting a full period above keeps the bars in step with y = 0. Each bar's right end lies w
    // higher than its left, so the loop must go w past the bottom to fill the lower right corner.
    for (double y = -period; y < H + w; y += step) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y - w);
        cairo_line_to(cr, x + w, y - w + 20);
        cairo_line_to(cr, x, y + 20);
        cairo_close_path(cr);
        setColor(cr, c);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void drawStars(cairo_t* cr, double period, int count, Dice& dice, double maxR) {
    for (int i = 0; i < count; ++i) {
        double x = dice.range(0, W), y = dice.range(0, period), r = dice.range(0.6, maxR);
        // Opacity is drawn outside the callback like the position, so a star and its copies are
        // equally bright.
        double a = dice.range(0.4, 1);
        wrapped(y, period, r, [&](double yy) { fillCircle(cr, x, yy, r, {1, 1, 1}, a); });
    }
}

// Six translucent white puffs. Where they overlap the white builds up, so the cloud looks denser
// towards its middle. Vertically it stays within 0.35 s + 0.6 s = 0.95 s of y.
void drawCloud(cairo_t* cr, double x, double y, double s, Dice& dice, double a) {
    for (int k = 0; k < 6; ++k)
        fillCircle(cr, x + dice.range(-s, s), y + dice.range(-s * 0.35, s * 0.35), s * dice.range(0.35, 0.6),
                   {1, 1, 1}, a);
}

// ---- stage frames ----

void drawStage(cairo_t* cr, int frame, double period) {
    World world = worldOf(frame);
    Theme t = themeOf(world);
    // The seed depends on the frame alone, so each stage keeps its layout from run to run. All
    // placement below shares this one sequence: adding or removing a draw moves everything placed
    // after it.
    Dice dice(uint32_t(frame) * 7919u);
    bool boss = frame >= 100 || frame % 5 == 0;
    // Frame 13, for example, is in world index 12 / 5 = 2, Sand, with variant 12 % 5 = 2, which
    // gives cacti. Frame 15 gets variant 4 and counts as a boss stage.
    int variant = frame >= 100 ? 4 : (frame - 1) % 5; // 0..3 wave levels, 4 boss
    if (frame == 40) variant = 4;
    // Has to come first: it covers the whole bitmap with opaque colour, and it takes its draws
    // from the shared dice before the scenery does.
    drawGround(cr, t, period, dice);

    switch (world) {
    case World::Forest: {
        // Two bands with the same centre and swing form a path with a darker border 15 px wide on
        // each side.
        drawWindingBand(cr, period, 400, 110, 120, t.accent, 0.85);
        drawWindingBand(cr, period, 400, 110, 90, shade(t.accent, 1.2), 0.6);
        for (int i = 0; i < 26; ++i) {
            // The inner limit of 230 is the path's leftmost edge, 400 - 110 - 60, so on the left
            // the centres of the features stay off the path.
            double x = sideX(dice, 230), y = dice.range(0, period), r = dice.range(30, 60);
            Rgb leaves = boss ? shade(t.feature, 0.8) : t.feature;
            wrapped(y, period, r * 1.5, [&](double yy) {
                // Created anew inside the callback, so each wrapped copy of feature i gets the
                // same random shape. Using the outer dice here would give the copies different
                // outlines and show a seam. The other worlds and the layers follow the same
                // pattern.
                Dice d(uint32_t(i * 31 + frame));
                switch (variant) {
                case 0:
                    // Indices 0, 3 and so on up to 24 become houses, so the 26 features split into
                    // 9 houses and 17 trees.
                    if (i % 3 == 0)
                        drawHouse(cr, x, yy, r * 1.6, {0.75, 0.25, 0.2});
                    else
                        drawTree(cr, x, yy, r, leaves, d);
                    break;
                case 1:
                    drawStump(cr, x, yy, r * 0.8, {0.6, 0.42, 0.25});
                    break;
                case 2:
                    drawSpikes(cr, x, yy, r, {0.25, 0.2, 0.1});
                    break;
                case 3:
                    drawTree(cr, x, yy, r * 0.8, leaves, d);
                    drawFlower(cr, x + r, yy + r, r * 0.35, {1, 0.5, 0.75});
                    break;
                default:
                    drawTree(cr, x, yy, r * 1.2, leaves, d);
                    break;
                }
            });
        }
        break;
    }
    case World::Water: {
        // Wave lines sit at equal fractions of the period, about 60 px or more apart once the
        // period reaches 60. The reach of 12 covers the 8 px swing plus half the line width.
        for (int k = 0, n = std::max(1, int(period / 60)); k < n; ++k)
            wrapped(period * k / n, period, 12, [&](double y) {
                cairo_new_path(cr);
                for (double x = 0; x <= W; x += 10) {
                    // Adding k shifts the phase from line to line so that neighbouring waves do
                    // not run in parallel; copies of one line share k and therefore match.
                    double yy = y + 8 * std::sin(2 * PI * x / 200 + k);
                    if (x == 0)
                        cairo_move_to(cr, x, yy);
                    else
                        cairo_line_to(cr, x, yy);
                }
                cairo_set_line_width(cr, 3);
                setColor(cr, shade(t.ground2, 1.3), 0.5);
                cairo_stroke(cr);
            });
        // The band's left edge swings between -100 and -20, always outside the bitmap, so only the
        // right edge shows, as a shoreline between 100 and 180. It is opaque and hides the waves
        // beneath.
        if (variant == 0 || variant == 4) drawWindingBand(cr, period, 40, 40, 200, t.feature, 1);
        for (int i = 0; i < 16; ++i) {
            double x = sideX(dice, 200), y = dice.range(0, period), r = dice.range(20, 45);
            wrapped(y, period, r * 1.5, [&](double yy) {
                Dice d(uint32_t(i * 17 + frame));
                if (variant == 1)
                    drawSpikes(cr, x, yy, r, t.accent);
                else if (variant == 3)
                    fillLump(cr, x, yy, r * 1.3, {0.9, 0.95, 1}, d, 0.95);
                else
                    fillLump(cr, x, yy, r, {0.5, 0.5, 0.55}, d);
            });
        }
        break;
    }
    case World::Sand: {
        for (int i = 0; i < 10; ++i) {
            double x = dice.range(0, W), y = dice.range(0, period), r = dice.range(60, 140);
            wrapped(y, period, r,
                    [&](double yy) { fillEllipse(cr, x, yy, r * 1.8, r * 0.4, shade(t.ground, 0.85), 0.6); });
        }
        if (variant == 3 || variant == 4) {
            // Temple floor: stone slabs in rows that divide the period.
            int rows = std::max(1, int(std::round(period / 120)));
            // No wrapping is needed for the slabs, as their rows start at 0 and fit the period
            // exactly. Each slab is 112 px wide in a cell of 120, which leaves joints of 8 px.
            double ph = period / rows;
            for (double y = 0; y < H; y += ph)
                for (double x = 160; x < 640; x += 120)
                    fillRect(cr, x + 4, y + 4, 112, ph - 8, {0.78, 0.66, 0.48});
        }
        for (int i = 0; i < 18; ++i) {
            double x = sideX(dice, 200), y = dice.range(0, period), s = dice.range(40, 80);
            wrapped(y, period, s, [&](double yy) {
                Dice d(uint32_t(i * 13 + frame));
                if (variant == 2)
                    drawCactus(cr, x, yy, s, t.accent);
                else if (variant == 1)
                    drawHouse(cr, x, yy, s * 1.3, {0.8, 0.6, 0.4});
                else
                    fillLump(cr, x, yy, s * 0.5, t.feature, d);
            });
        }
        break;
    }
    case World::Snow: {
        if (variant == 2) drawWindingBand(cr, period, 400, 80, 260, {0.7, 0.85, 0.98}, 0.9);
        if (variant == 3) {
            // Plain vertical strips look the same at any height, so they wrap with any period.
            fillRect(cr, 0, 0, 150, H, {0.35, 0.42, 0.5});
            fillRect(cr, 650, 0, 150, H, {0.35, 0.42, 0.5});
        }
        for (int i = 0; i < 22; ++i) {
            double x = sideX(dice, 210), y = dice.range(0, period), s = dice.range(40, 75);
            wrapped(y, period, s, [&](double yy) {
                Dice d(uint32_t(i * 11 + frame));
                if (variant == 0 || variant == 4)
                    drawPine(cr, x, yy, s, t.accent);
                else
                    fillLump(cr, x, yy, s * 0.5, t.feature, d);
            });
        }
        break;
    }
    case World::Swamp: {
        drawWindingBand(cr, period, 400, 130, 220, t.feature, 0.9);
        for (int i = 0; i < 24; ++i) {
            // Unlike most scenery this is spread over the full width instead of through sideX, so
            // it also lands on the band in the middle.
            double x = dice.range(0, W), y = dice.range(0, period), r = dice.range(12, 28);
            wrapped(y, period, r, [&](double yy) {
                if (variant == 2)
                    drawFlower(cr, x, yy, r, {0.9, 0.5, 0.8});
                else if (variant == 1)
                    drawStump(cr, x, yy, r * 1.3, {0.42, 0.32, 0.2});
                else if (variant == 3)
                    drawSpikes(cr, x, yy, r * 1.4, {0.3, 0.45, 0.2});
                else
                    fillCircle(cr, x, yy, r, t.accent, 0.9);
            });
        }
        break;
    }
    case World::Lava: {
        // Nested bands go from widest to narrowest, since each covers the middle of the last: 120,
        // 70 and 30 px leave rims of 25 and 20 px on each side.
        drawWindingBand(cr, period, 400, 150, 120, t.accent, 0.9);
        drawWindingBand(cr, period, 400, 150, 70, t.feature, 1);
        drawWindingBand(cr, period, 400, 150, 30, {1, 0.85, 0.3}, 1);
        for (int i = 0; i < 20; ++i) {
            double x = sideX(dice, 220), y = dice.range(0, period), r = dice.range(20, 45);
            wrapped(y, period, r, [&](double yy) {
                Dice d(uint32_t(i * 7 + frame));
                if (variant == 3)
                    drawSpikes(cr, x, yy, r, {0.5, 0.2, 0.6});
                else
                    fillLump(cr, x, yy, r, {0.12, 0.08, 0.08}, d);
            });
        }
        break;
    }
    case World::Tech: {
        drawPanelGrid(cr, period, t);
        drawHazardStripe(cr, period, 20, 30, t.accent);
        drawHazardStripe(cr, period, 750, 30, t.accent);
        // With a swing of 0 the band is a straight strip from x 320 to 480.
        if (variant == 2) drawWindingBand(cr, period, 400, 0, 160, {0.35, 0.45, 0.2}, 0.8);
        break;
    }
    case World::Evil: {
        for (int i = 0; i < 22; ++i) {
            // Variants 1 and 4 both fall through to the bare trees below. Bones take their angle
            // from i rather than from dice, which also keeps their copies alike.
            double x = sideX(dice, 220), y = dice.range(0, period), s = dice.range(30, 60);
            wrapped(y, period, s, [&](double yy) {
                Dice d(uint32_t(i * 5 + frame));
                if (variant == 2)
                    drawGrave(cr, x, yy, s, t.feature);
                else if (variant == 3)
                    drawBone(cr, x, yy, s, i * 0.7, {0.9, 0.88, 0.8});
                else if (variant == 0)
                    drawSpikes(cr, x, yy, s, {0.12, 0.05, 0.15});
                else
                    drawBranches(cr, x, yy, s * 1.6, {0.1, 0.05, 0.1}, d, 3);
            });
        }
        // Painted after the scenery and half transparent, so it tints whatever it crosses.
        if (boss) drawWindingBand(cr, period, 400, 60, 90, t.accent, 0.5);
        break;
    }
    case World::Sky: {
        for (int i = 0; i < 14; ++i) {
            double x = dice.range(0, W), y = dice.range(0, period), s = dice.range(50, 100);
            wrapped(y, period, s * 1.5, [&](double yy) {
                Dice d(uint32_t(i * 3 + frame));
                drawCloud(cr, x, yy, s, d, variant == 1 ? 0.35 : 0.7);
            });
        }
        if (variant == 3 || variant == 4)
            for (double x : {120.0, 680.0})
                fillRect(cr, x - 30, 0, 60, H, t.accent, 0.9);
        // The dark tint comes last so that it covers the clouds as well as the sky.
        if (variant == 1) fillRect(cr, 0, 0, W, H, {0.15, 0.1, 0.3}, 0.5);
        break;
    }
    case World::Space: {
        drawStars(cr, period, 160, dice, 2.2);
        for (int i = 0; i < 4; ++i) {
            double x = dice.range(0, W), y = dice.range(0, period), r = dice.range(80, 160);
            wrapped(y, period, r, [&](double yy) { fillCircle(cr, x, yy, r, t.accent, 0.3); });
        }
        if (variant == 2) {
            fillRect(cr, 0, 0, 120, H, {0.2, 0.18, 0.25});
            fillRect(cr, 680, 0, 120, H, {0.2, 0.18, 0.25});
        }
        // A red wash over the finished picture. It applies to frame 40 too, since 40 is a multiple
        // of 5.
        if (boss) fillRect(cr, 0, 0, W, H, {0.4, 0, 0}, 0.25);
        break;
    }
    }
}

// ---- layer frames ----

void drawLayer(cairo_t* cr, int frame, double period) {
    // No ground is painted for a layer, so pixels that nothing touches stay transparent and let
    // what lies beneath show through.
    Dice dice(uint32_t(frame) * 104729u);
    // Scatters lumps along both sides. It captures the dice by reference, so its draws advance the
    // layer's own sequence.
    auto sideLumps = [&](int count, Rgb c, double rMin, double rMax, double a = 1) {
        for (int i = 0; i < count; ++i) {
            double x = sideX(dice, 120), y = dice.range(0, period), r = dice.range(rMin, rMax);
            wrapped(y, period, r * 1.2, [&](double yy) {
                Dice d(uint32_t(i * 37 + frame));
                fillLump(cr, x, yy, r, c, d, a);
            });
        }
    };
    switch (frame) {
    case 51:
        drawStars(cr, period, 60, dice, 1.6);
        break;
    case 52:
        for (int i = 0; i < 14; ++i) {
            double x = sideX(dice, 110), y = dice.range(0, period), r = dice.range(25, 45);
            wrapped(y, period, r, [&](double yy) { drawSpikes(cr, x, yy, r, {0.95, 0.45, 0.55}); });
        }
        break;
    case 53:
        sideLumps(14, {0.6, 0.45, 0.3}, 30, 60);
        break;
    case 54:
        for (int i = 0; i < 16; ++i) {
            double x = sideX(dice, 100), y = dice.range(0, period), r = dice.range(45, 75);
            wrapped(y, period, r * 1.3, [&](double yy) {
                Dice d(uint32_t(i * 19 + frame));
                drawTree(cr, x, yy, r, {0.12, 0.3, 0.12}, d);
            });
        }
        break;
    case 55: {
        // Beams are spaced about 400 px apart, fitted to the period: 900 gives 2 beams 450 px
        // apart.
        int beams = std::max(1, int(std::round(period / 400)));
        for (int k = 0; k < beams; ++k)
            wrapped(period * k / beams, period, 30, [&](double yy) {
                // The beam extends 26 px down from yy, which the reach of 30 covers. Its bricks
                // are 32 by 18 px, leaving a 4 px margin at the top and bottom.
                fillRect(cr, 0, yy, W, 26, {0.45, 0.2, 0.15}, 0.85);
                for (double x = 0; x < W; x += 40)
                    fillRect(cr, x + 4, yy + 4, 32, 18, {0.6, 0.3, 0.2}, 0.9);
            });
        fillRect(cr, 0, 0, 36, H, {0.45, 0.2, 0.15}, 0.9);
        fillRect(cr, 764, 0, 36, H, {0.45, 0.2, 0.15}, 0.9);
        break;
    }
    case 56: {
        const Rgb bands[] = {{1, 0.2, 0.2},   {1, 0.6, 0.1}, {1, 1, 0.2},
                             {0.2, 0.9, 0.3}, {0.2, 0.5, 1}, {0.6, 0.3, 0.9}};
        for (int k = 0; k < 6; ++k) {
            cairo_new_path(cr);
            // Angles from PI to 2 PI trace the upper half circle, as y grows downwards. Radii fall
            // from 520 in steps of 22, the same as the line width, so the colours touch without
            // gap or overlap.
            cairo_arc(cr, 400, 700, 520 - k * 22, PI, 2 * PI);
            cairo_set_line_width(cr, 22);
            setColor(cr, bands[k], 0.35);
            cairo_stroke(cr);
        }
        break;
    }
    case 57:
        for (int i = 0; i < 3; ++i) {
            double x = sideX(dice, 140), y = dice.range(0, period), r = dice.range(50, 90);
            wrapped(y, period, r, [&](double yy) {
                // Discs go from largest to smallest, so the smaller ones stay visible on top. The
                // colour brightens inwards, with red rising from 0.05 at k 5 to 0.29 at k 1,
                // before the black core covers the innermost disc.
                for (int k = 5; k >= 1; --k)
                    fillCircle(cr, x, yy, r * k / 5, {0.35 - k * 0.06, 0.1, 0.45 - k * 0.07}, 0.5);
                fillCircle(cr, x, yy, r * 0.25, {0, 0, 0});
            });
        }
        break;
    case 58:
        sideLumps(18, {0.28, 0.24, 0.3}, 50, 90);
        break;
    case 59:
        sideLumps(12, {0.5, 0.45, 0.42}, 20, 55);
        break;
    case 60:
        for (int i = 0; i < 14; ++i) {
            double x = sideX(dice, 110), y = dice.range(0, period), r = dice.range(30, 55);
            wrapped(y, period, r * 1.2, [&](double yy) {
                Dice d(uint32_t(i * 23 + frame));
                fillLump(cr, x, yy, r, {0.45, 0.5, 0.58}, d);
                fillCircle(cr, x - r * 0.2, yy - r * 0.25, r * 0.5, {1, 1, 1}, 0.9);
            });
        }
        break;
    case 61:
        for (int i = 0; i < 14; ++i) {
            double x = sideX(dice, 110), y = dice.range(0, period), s = dice.range(30, 60);
            wrapped(y, period, s, [&](double yy) {
                fillTriangle(cr, x, yy, s * 0.5, s * 1.4, {0.5, 0.9, 1}, 0.85);
                fillTriangle(cr, x + s * 0.3, yy + s * 0.2, s * 0.35, s, {0.7, 0.95, 1}, 0.85);
            });
        }
        break;
    case 62:
    case 73:
        // Both frames share this code but not the layout, because the dice are seeded with the
        // frame number.
        for (int i = 0; i < 10; ++i) {
            double x = sideX(dice, 90), y = dice.range(0, period), s = dice.range(80, 130);
            wrapped(y, period, s, [&](double yy) {
                Dice d(uint32_t(i * 29 + frame));
                drawBranches(cr, x, yy, s, frame == 73 ? Rgb{0.2, 0.05, 0.08} : Rgb{0.12, 0.1, 0.08}, d);
            });
        }
        break;
    case 63:
        drawWindingBand(cr, period, 60, 30, 70, {1, 0.4, 0.05}, 0.9);
        drawWindingBand(cr, period, 740, 30, 70, {1, 0.4, 0.05}, 0.9);
        break;
    case 64:
        for (int i = 0; i < 10; ++i) {
            double x = sideX(dice, 140), y = dice.range(0, period), r = dice.range(25, 50);
            wrapped(y, period, r, [&](double yy) {
                // The smaller, yellower ellipse has to follow the orange one to appear as its hot
                // centre.
                fillEllipse(cr, x, yy, r * 1.5, r, {1, 0.4, 0.05}, 0.9);
                fillEllipse(cr, x, yy, r, r * 0.6, {1, 0.8, 0.2}, 0.9);
            });
        }
        break;
    case 65:
        for (int i = 0; i < 12; ++i) {
            double x = sideX(dice, 110), y = dice.range(0, period), s = dice.range(30, 60);
            wrapped(y, period, s, [&](double yy) {
                fillTriangle(cr, x, yy, s * 0.5, s * 1.3, {0.9, 0.3, 0.1}, 0.9);
            });
        }
        break;
    case 66:
        // Two pipes per side, each with a lighter stripe left of its centre line.
        for (double x : {50.0, 90.0, 710.0, 750.0}) {
            fillRect(cr, x - 14, 0, 28, H, {0.3, 0.45, 0.35}, 0.95);
            fillRect(cr, x - 6, 0, 6, H, {0.5, 0.7, 0.55}, 0.95);
        }
        for (int k = 0, n = std::max(1, int(std::round(period / 230))); k < n; ++k)
            wrapped(period * k / n, period, 20, [&](double yy) {
                // Brackets are painted over the pipes. The left pair spans 36 to 104, so a bracket
                // from 30 to 110 sticks out 6 px on each side; the right one does the same around
                // 696 to 764.
                fillRect(cr, 30, yy, 80, 16, {0.25, 0.35, 0.3}, 0.95);
                fillRect(cr, 690, yy, 80, 16, {0.25, 0.35, 0.3}, 0.95);
            });
        break;
    case 68:
        for (int i = 0; i < 5; ++i) {
            double x = dice.range(0, W), y = dice.range(0, period), r = dice.range(80, 150);
            // Four faint discs pile up towards the centre: the rim has an opacity of 0.08, while
            // the middle, covered four times, reaches 1 - 0.92^4, about 0.28.
            wrapped(y, period, r, [&](double yy) {
                for (int k = 4; k >= 1; --k)
                    fillCircle(cr, x, yy, r * k / 4, {1, 0.1, 0.05}, 0.08);
            });
        }
        break;
    case 69:
        sideLumps(16, {0.16, 0.13, 0.16}, 30, 60);
        break;
    case 71:
        for (int i = 0; i < 10; ++i) {
            double x = sideX(dice, 150), y = dice.range(0, period), s = dice.range(60, 110);
            wrapped(y, period, s * 1.5, [&](double yy) {
                Dice d(uint32_t(i * 41 + frame));
                drawCloud(cr, x, yy, s, d, 0.55);
            });
        }
        break;
    case 72:
        for (int k = 0, n = std::max(1, int(std::round(period / 70))); k < n; ++k)
            wrapped(period * k / n, period, 12, [&](double yy) {
                cairo_new_path(cr);
                // The lines begin at x 180, leaving the left side free. Steps of 10 are exact in a
                // double, so the equality test for the first point is reliable.
                for (double x = 180; x <= W; x += 10) {
                    double y = yy + 6 * std::sin(2 * PI * x / 160 + k);
                    if (x == 180)
                        cairo_move_to(cr, x, y);
                    else
                        cairo_line_to(cr, x, y);
                }
                cairo_set_line_width(cr, 4);
                setColor(cr, {1, 1, 1}, 0.35);
                cairo_stroke(cr);
            });
        break;
    // A frame without a case, such as 67 or 70, adds nothing and stays fully transparent.
    default:
        break;
    }
}

} // namespace

// Checks the same two tables that drawFrame consults, so a frame that passes here gets a branch
// there.
bool BGs::hasFrame(int frame) {
    return bgrows::stageForFrame(frame) || bgrows::layerForFrame(frame);
}

void BGs::drawFrame(cairo_t* cr, int frame) {
    cairo_save(cr);
    // The art is laid out on the bitmap it is meant for: the clip origin is the field's top centre.
    cairo_translate(cr, -ORIGIN_X, -ORIGIN_Y);
    // The art goes into a group of its own so that the dimming below affects only the art and not
    // what the target already holds. A frame found in neither table leaves the group empty, and
    // nothing appears.
    cairo_push_group(cr);
    // The stage table is asked first, so it wins if a number is in both. The row's height becomes
    // the repeat period, limited to the bitmap's height.
    if (const BgStageRow* stage = bgrows::stageForFrame(frame))
        drawStage(cr, frame, std::min<double>(stage->height, H));
    else if (const BgLayerRow* layer = bgrows::layerForFrame(frame))
        drawLayer(cr, frame, std::min<double>(layer->height, H));
    // Scenery stays below the bullets' range: bullets are bright and saturated with a dark ring, so
    // the ground is dimmed and a little greyed wherever it is drawn (pale snow and clouds included).
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    // Two washes in a row: pure white drops to about 0.79 in red after the first and 0.68 after
    // the second, while black rises to about 0.07. The ATOP operator keeps the art's alpha, so
    // transparent parts of a layer stay transparent.
    cairo_set_source_rgba(cr, 0.26, 0.26, 0.3, 0.28);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 0.02, 0.02, 0.05, 0.14);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    // Popping the group restores the operator the caller had, so OVER is set explicitly to blend
    // the art normally.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_paint(cr);
    cairo_restore(cr);
}

pf::Bitmap BGs::render(int frame) {
    pf::CairoCanvas canvas(BITMAP_WIDTH, BITMAP_HEIGHT);
    // If the canvas could not be set up, the caller still gets a bitmap of the usual size, just
    // without art.
    if (!canvas.ok()) return pf::Bitmap(BITMAP_WIDTH, BITMAP_HEIGHT);
    // Cancels the opposite shift in drawFrame, so the art's top left corner lands on the bitmap's.
    cairo_translate(canvas.cr(), ORIGIN_X, ORIGIN_Y);
    drawFrame(canvas.cr(), frame);
    // Cairo may hold back drawing until a flush, so this must come before the pixels are taken
    // from the canvas.
    cairo_surface_flush(canvas.surface());
    return canvas.toBitmap();
}
