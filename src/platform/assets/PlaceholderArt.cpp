/*
 * Draws placeholder pictures as cairo vector shapes: bullets, shots, items, bars and side borders.
 * shapeFrame and borderFrame draw nothing themselves; they return a ClipFrame with its bounds and
 * a callback that paints when it is given a context. For shapes, the finish picks a wrapper or
 * goes straight to drawShape, which builds each picture from drawBright, softGlow, bar and the
 * path helpers. The helpers share the context's path, source, line width and transform, so the
 * order of calls matters. Shapes are centred on the origin, while borders start at their top left
 * corner.
 */
#include "platform/assets/PlaceholderArt.h"

#include <algorithm>
#include <cmath>

namespace pf::art {
namespace {

constexpr double PI = 3.14159265358979323846;

// Linear blend: t = 0 gives `a`, t = 1 gives `b`, and t is not clamped. darker and lighter blend
// towards black and white, so lighter with its default 0.6 takes a channel of 0.5 to 0.8.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb darker(Rgb c, double f = 0.45) { return mix(c, Rgb{0, 0, 0}, f); }
Rgb lighter(Rgb c, double f = 0.6) { return mix(c, Rgb{1, 1, 1}, f); }
void source(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Adds a closed path and leaves painting to the caller. Cairo's y axis points down, so the default
// start of -PI / 2 puts the first corner at the top.
void polygon(cairo_t* cr, int n, double rx, double ry, double start = -PI / 2) {
    for (int i = 0; i < n; ++i) {
        double a = start + 2 * PI * i / n;
        if (i == 0) cairo_move_to(cr, rx * std::cos(a), ry * std::sin(a));
        else cairo_line_to(cr, rx * std::cos(a), ry * std::sin(a));
    }
    cairo_close_path(cr);
}

// Corners alternate between the outer and inner radius, half a point apart: 5 points make 10
// corners, 36 degrees from one to the next. One radius serves both axes, so a star does not
// stretch with the height.
void star(cairo_t* cr, int points, double outer, double inner, double start = -PI / 2) {
    for (int i = 0; i < points * 2; ++i) {
        double r = i % 2 ? inner : outer, a = start + PI * i / points;
        if (i == 0) cairo_move_to(cr, r * std::cos(a), r * std::sin(a));
        else cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double rx, double ry) {
    cairo_save(cr);
    // A scale of 0 would make the matrix impossible to invert and put the context into an error
    // state, hence the lower limit.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    // Starts a fresh subpath, as cairo_arc would otherwise draw a line from the current point to
    // the start of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    // The path survives the restore with its stretched form, while the scale is gone. A later
    // stroke therefore has the same thickness all round.
    cairo_restore(cr);
}

// Starts at the bottom tip, rises round the left lobe to the dip at -0.45 * ry, and comes back
// down the right side.
void heart(cairo_t* cr, double rx, double ry) {
    cairo_move_to(cr, 0, ry);
    cairo_curve_to(cr, -rx * 1.3, ry * 0.1, -rx * 0.9, -ry * 1.1, 0, -ry * 0.45);
    cairo_curve_to(cr, rx * 0.9, -ry * 1.1, rx * 1.3, ry * 0.1, 0, ry);
    cairo_close_path(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half a side would make the corner arcs overlap. The straight sides come from
    // cairo_arc itself, which joins each arc to the one before.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

// `hilt` is where the blade ends below the centre, as a fraction of ry; the tip is at -ry.
void blade(cairo_t* cr, double rx, double ry, double hilt) {
    cairo_move_to(cr, 0, -ry);
    cairo_line_to(cr, rx * 0.45, -ry * 0.7);
    cairo_line_to(cr, rx * 0.45, ry * hilt);
    cairo_line_to(cr, -rx * 0.45, ry * hilt);
    cairo_line_to(cr, -rx * 0.45, -ry * 0.7);
    cairo_close_path(cr);
}

// The outline of a shape, centred, filling rx x ry (half sizes).
void outline(cairo_t* cr, Shape s, double rx, double ry, uint32_t seed) {
    // Only appends to the current path, so callers must start with an empty one and do the
    // painting. The ring cases also change the fill rule, which is why callers that may pass them
    // wrap the call in save and restore. Several cases use rx alone and stay round or regular
    // whatever ry is.
    switch (s) {
    case Shape::Long: ellipse(cr, rx * 0.55, ry); break;
    case Shape::Thorn:
        cairo_move_to(cr, 0, -ry);
        cairo_curve_to(cr, rx, -ry * 0.1, rx * 0.6, ry, 0, ry);
        cairo_curve_to(cr, -rx * 0.6, ry, -rx, -ry * 0.1, 0, -ry);
        cairo_close_path(cr);
        break;
    // The seed varies the look: an even seed gives 5 points, an odd one 6.
    case Shape::Star: star(cr, 5 + int(seed % 2), rx, rx * 0.45); break;
    case Shape::Shuriken: star(cr, 4, rx, rx * 0.3, seed % 2 ? 0 : -PI / 4); break;
    case Shape::Leaf:
    case Shape::Feather:
        cairo_move_to(cr, 0, -ry);
        cairo_curve_to(cr, rx * 1.2, -ry * 0.4, rx * 0.8, ry * 0.6, 0, ry);
        cairo_curve_to(cr, -rx * 0.8, ry * 0.6, -rx * 1.2, -ry * 0.4, 0, -ry);
        cairo_close_path(cr);
        break;
    case Shape::Crescent:
        // One arc runs over the top from left to right, and the second returns from right to left
        // round a lower centre, so the closed path encloses the band between them.
        cairo_arc(cr, 0, ry * 0.6, rx, PI * 1.1, PI * 1.9);
        cairo_arc_negative(cr, 0, ry * 1.1, rx * 0.95, PI * 1.85, PI * 1.15);
        cairo_close_path(cr);
        break;
    case Shape::Ring:
    case Shape::Orbit:
        ellipse(cr, rx, ry);
        // Both ellipses run the same way round, so the default winding rule would fill the middle
        // too. Even-odd turns the inner one into a hole.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        ellipse(cr, rx * 0.62, ry * 0.62);
        break;
    case Shape::Square: cairo_rectangle(cr, -rx * 0.8, -ry * 0.8, rx * 1.6, ry * 1.6); break;
    case Shape::Rectangle: cairo_rectangle(cr, -rx * 0.5, -ry * 0.9, rx, ry * 1.8); break;
    case Shape::Triangle: polygon(cr, 3, rx, ry); break;
    case Shape::Hexagon: polygon(cr, 6, rx, ry, 0); break;
    case Shape::Rhombus:
    case Shape::Gem: polygon(cr, 4, rx * (s == Shape::Gem ? 0.7 : 0.75), ry); break;
    case Shape::Heart:
    case Shape::HeartItem: heart(cr, rx * 0.8, ry * 0.85); break;
    case Shape::Web: polygon(cr, 8, rx, ry, 0); break;
    case Shape::Cluster:
        for (int i = 0; i < 5; ++i) {
            double a = 2 * PI * i / 5;
            ellipse(cr, rx * 0.38, ry * 0.38);
            cairo_new_sub_path(cr);
            cairo_arc(cr, rx * 0.55 * std::cos(a), ry * 0.55 * std::sin(a), rx * 0.4, 0, 2 * PI);
        }
        break;
    case Shape::Snowflake: star(cr, 6, rx, rx * 0.3); break;
    case Shape::Icicle: cairo_move_to(cr, 0, ry); cairo_line_to(cr, rx * 0.5, -ry); cairo_line_to(cr, -rx * 0.5, -ry);
        cairo_close_path(cr); break;
    case Shape::Flower:
        for (int i = 0; i < 5; ++i) {
            // The remainder is an angle in radians, 0 to 6, that turns the whole flower.
            double a = 2 * PI * i / 5 + seed % 7;
            cairo_new_sub_path(cr);
            cairo_arc(cr, rx * 0.5 * std::cos(a), ry * 0.5 * std::sin(a), rx * 0.45, 0, 2 * PI);
        }
        break;
    case Shape::Sword:
    case Shape::SwordItem: blade(cr, rx, ry, 0.55); cairo_rectangle(cr, -rx * 0.9, ry * 0.5, rx * 1.8, ry * 0.14);
        cairo_rectangle(cr, -rx * 0.15, ry * 0.6, rx * 0.3, ry * 0.4); break;
    case Shape::Knife: blade(cr, rx * 1.2, ry, 0.75); break;
    case Shape::Arrow:
        cairo_move_to(cr, 0, -ry);
        cairo_line_to(cr, rx * 0.8, -ry * 0.45);
        cairo_line_to(cr, rx * 0.2, -ry * 0.45);
        cairo_line_to(cr, rx * 0.2, ry);
        cairo_line_to(cr, -rx * 0.2, ry);
        cairo_line_to(cr, -rx * 0.2, -ry * 0.45);
        cairo_line_to(cr, -rx * 0.8, -ry * 0.45);
        cairo_close_path(cr);
        break;
    case Shape::Laser: roundedRect(cr, -rx * 0.45, -ry, rx * 0.9, ry * 2, rx * 0.45); break;
    case Shape::Flame:
    case Shape::Drop:
        cairo_move_to(cr, 0, s == Shape::Flame ? -ry : -ry);
        cairo_curve_to(cr, rx * 0.3, -ry * 0.3, rx, ry * 0.1, rx * 0.9, ry * 0.4);
        cairo_arc(cr, 0, ry * 0.35, rx * 0.9, 0, PI);
        cairo_curve_to(cr, -rx, ry * 0.1, -rx * 0.3, -ry * 0.3, 0, -ry);
        cairo_close_path(cr);
        break;
    case Shape::Note:
        ellipse(cr, rx * 0.55, ry * 0.38);
        cairo_save(cr); cairo_restore(cr);
        cairo_rectangle(cr, rx * 0.3, -ry, rx * 0.22, ry * 1.0);
        cairo_rectangle(cr, rx * 0.3, -ry, rx * 0.7, ry * 0.22);
        break;
    case Shape::Carrot:
        cairo_move_to(cr, 0, ry); cairo_line_to(cr, rx * 0.55, -ry * 0.55); cairo_line_to(cr, -rx * 0.55, -ry * 0.55);
        cairo_close_path(cr); break;
    case Shape::Bolt:
        cairo_move_to(cr, rx * 0.3, -ry);
        cairo_line_to(cr, -rx * 0.6, ry * 0.1);
        cairo_line_to(cr, -rx * 0.05, ry * 0.1);
        cairo_line_to(cr, -rx * 0.3, ry);
        cairo_line_to(cr, rx * 0.6, -ry * 0.15);
        cairo_line_to(cr, rx * 0.05, -ry * 0.15);
        cairo_close_path(cr);
        break;
    case Shape::Coral: star(cr, 6 + int(seed % 3), rx, rx * 0.62, seed % 5 * 0.3); break;
    case Shape::Pad:
        cairo_move_to(cr, 0, 0);
        // The arc stops 0.55 radians short of a full turn, about 32 degrees. As the path starts at
        // the centre, closing it cuts a wedge out near the top.
        cairo_arc(cr, 0, 0, rx, -PI / 2 + 0.45, 3 * PI / 2 - 0.1);
        cairo_close_path(cr);
        break;
    case Shape::Clover:
        for (int i = 0; i < 4; ++i) {
            double a = PI / 2 * i + PI / 4;
            cairo_new_sub_path(cr);
            cairo_arc(cr, rx * 0.45 * std::cos(a), ry * 0.45 * std::sin(a), rx * 0.45, 0, 2 * PI);
        }
        break;
    case Shape::Wind:
        cairo_arc(cr, 0, 0, rx, 0, PI * 1.5);
        cairo_arc_negative(cr, rx * 0.2, -ry * 0.2, rx * 0.55, PI * 1.5, 0);
        cairo_close_path(cr);
        break;
    case Shape::Spark: star(cr, 8, rx, rx * 0.25, seed % 3 * 0.2); break;
    case Shape::Rupee: polygon(cr, 6, rx * 0.6, ry, -PI / 2); break;
    case Shape::StarItem: star(cr, 5, rx * 0.9, rx * 0.4); break;
    case Shape::ShieldItem:
        cairo_move_to(cr, 0, -ry * 0.9);
        cairo_line_to(cr, rx * 0.8, -ry * 0.6);
        cairo_curve_to(cr, rx * 0.8, ry * 0.2, rx * 0.4, ry * 0.6, 0, ry * 0.95);
        cairo_curve_to(cr, -rx * 0.4, ry * 0.6, -rx * 0.8, ry * 0.2, -rx * 0.8, -ry * 0.6);
        cairo_close_path(cr);
        break;
    // Shapes without a case, such as Ball and Dot, become a plain ellipse.
    default: ellipse(cr, rx, ry); break;
    }
}

// Bright bullet look: soft halo, coloured body with a dark edge, white-hot core.
void drawBright(cairo_t* cr, Shape s, Rgb c, double rx, double ry, uint32_t seed, bool halo, bool edge = true) {
    // The edge is 14% of the smaller half size but at least 1. The outline is pulled in by a full
    // line width, as half of the stroke falls outside it: with rx = ry = 20 the width is 2.8, the
    // outline lies at 17.2 and the stroke reaches 18.6.
    double w = std::max(1.0, std::min(rx, ry) * 0.14);
    double bx = rx - w, by = ry - w;
    if (halo) {
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, std::max(rx, ry));
        // Inside the first stop the colour is constant, so the halo is even up to half the radius
        // and then fades to nothing. Painting the whole surface is harmless because beyond the
        // radius the gradient stays transparent.
        cairo_pattern_add_color_stop_rgba(g, 0.5, c.r, c.g, c.b, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        // The context keeps its own reference to the source, so the pattern can be released at
        // once.
        cairo_pattern_destroy(g);
        // Shrinks the body so that the halo shows around it.
        bx *= 0.8;
        by *= 0.8;
    }
    cairo_save(cr);
    // The path is not part of the saved state and outline only appends, so no unfinished path may
    // be pending when drawBright is called.
    outline(cr, s, bx, by, seed);
    source(cr, c);
    if (edge) {
        // Keeps the path for the edge stroke; a plain fill would clear it.
        cairo_fill_preserve(cr);
        source(cr, darker(c));
        cairo_set_line_width(cr, w);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    // The core repeats the outline at half size with the same seed, so points and turns line up
    // with the body. For a ring it lands in the hole instead: the body covers 0.62 to 1 of its
    // radius and the copy 0.31 to 0.5, which shows as a second, thinner ring.
    outline(cr, s == Shape::Ring || s == Shape::Orbit ? Shape::Ring : s, bx * 0.5, by * 0.5, seed);
    source(cr, s == Shape::Ring || s == Shape::Orbit ? lighter(c, 0.5) : lighter(c, 0.8), 0.95);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Fades from white in the centre through the colour at 35% of the radius to nothing at the rim.
// `coreAlpha` affects the white centre, not the coloured part.
void softGlow(cairo_t* cr, Rgb c, double r, double coreAlpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, coreAlpha);
    cairo_pattern_add_color_stop_rgba(g, 0.35, c.r, c.g, c.b, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, r, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void rainbowArcs(cairo_t* cr, double r, double width) {
    const Rgb bands[] = {{1, 0.2, 0.2}, {1, 0.6, 0.1}, {1, 0.95, 0.2}, {0.3, 0.9, 0.3}, {0.3, 0.6, 1}, {0.7, 0.35, 1}};
    cairo_set_line_width(cr, width);
    // Each band is a sixth of the circle and gets its own stroke, since a stroke has a single
    // source. Stroking also clears the path, so the next arc is not joined to it.
    for (int i = 0; i < 6; ++i) {
        source(cr, bands[i], 0.9);
        cairo_arc(cr, 0, 0, r, 2 * PI * i / 6, 2 * PI * (i + 1) / 6);
        cairo_stroke(cr);
    }
}

void bar(cairo_t* cr, double rx, double ry, Rgb fill, Rgb edge, double edgeWidth, bool filled) {
    // Inset by half the edge width, so the outer side of the stroke falls exactly on the bounds.
    // With rx = 50 and an edge of 4, the path runs at 48 and the stroke covers 46 to 50.
    roundedRect(cr, -rx + edgeWidth / 2, -ry + edgeWidth / 2, 2 * rx - edgeWidth, 2 * ry - edgeWidth, ry * 0.5);
    if (filled) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -ry, 0, ry);
        Rgb top = lighter(fill, 0.35);
        cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(g, 1, fill.r, fill.g, fill.b);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
    }
    source(cr, edge);
    cairo_set_line_width(cr, edgeWidth);
    cairo_stroke(cr);
}

// Several cases leave a moved origin, a line width or a source behind, so the caller must save and
// restore around the call. `edge` reaches only the cases that pass it on to drawBright; the others
// draw their usual edges.
void drawShape(cairo_t* cr, Shape s, Rgb c, double w, double h, uint32_t seed, bool edge = true) {
    double rx = w / 2, ry = h / 2;
    switch (s) {
    case Shape::Glow: drawBright(cr, Shape::Ball, c, rx, ry, seed, true, edge); break;
    case Shape::Orbit:
        drawBright(cr, Shape::Ring, c, rx, ry, seed, false);
        drawBright(cr, Shape::Dot, c, rx * 0.3, ry * 0.3, seed, false);
        break;
    case Shape::Web:
        drawBright(cr, Shape::Web, c, rx, ry, seed, false);
        source(cr, darker(c, 0.6));
        cairo_set_line_width(cr, 1);
        for (int i = 0; i < 8; ++i) {
            cairo_move_to(cr, 0, 0);
            // Spokes lie 45 degrees apart starting at angle 0, the same angles as the corners of
            // the Web octagon, so they point at its corners.
            cairo_line_to(cr, rx * 0.85 * std::cos(PI * i / 4), ry * 0.85 * std::sin(PI * i / 4));
        }
        cairo_stroke(cr);
        break;
    case Shape::RainbowBall:
        drawBright(cr, Shape::Ball, Rgb{1, 1, 1}, rx, ry, seed, false);
        // The bands are centred at 0.62 of rx and 0.3 wide, covering 0.47 to 0.77, which leaves
        // white inside and outside them.
        rainbowArcs(cr, rx * 0.62, rx * 0.3);
        break;
    case Shape::Carrot:
        drawBright(cr, Shape::Carrot, c, rx, ry, seed, false, edge);
        source(cr, Rgb{0.2, 0.75, 0.2});
        star(cr, 3, rx * 0.4, rx * 0.12, -PI / 2);
        cairo_translate(cr, 0, -ry * 0.7);
        cairo_fill(cr);
        break;
    case Shape::Aim:
        source(cr, c);
        cairo_set_line_width(cr, std::max(2.0, w * 0.07));
        cairo_arc(cr, 0, 0, rx * 0.7, 0, 2 * PI);
        cairo_move_to(cr, -rx, 0); cairo_line_to(cr, -rx * 0.3, 0);
        cairo_move_to(cr, rx, 0); cairo_line_to(cr, rx * 0.3, 0);
        cairo_move_to(cr, 0, -ry); cairo_line_to(cr, 0, -ry * 0.3);
        cairo_move_to(cr, 0, ry); cairo_line_to(cr, 0, ry * 0.3);
        cairo_stroke(cr);
        break;
    case Shape::Spark: source(cr, c, 0.5); softGlow(cr, c, rx, 0.9); drawBright(cr, s, c, rx, ry, seed, false); break;
    case Shape::WaveRing: {
        // The gradient starts at 0.55 of rx, and inside that the first stop's zero alpha carries
        // on, so the middle stays empty. The brightest point is at 0.55 + 0.7 * 0.45 = 0.865 of
        // rx.
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, rx * 0.55, 0, 0, rx);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.7, lighter(c, 0.5).r, lighter(c, 0.5).g, lighter(c, 0.5).b, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, 0, rx, 0, 2 * PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        break;
    }
    case Shape::SoftGlow: softGlow(cr, c, rx, 0.8); break;
    case Shape::RainbowGlow:
        softGlow(cr, Rgb{1, 1, 1}, rx, 0.6);
        rainbowArcs(cr, rx * 0.7, rx * 0.2);
        break;
    case Shape::PureDot:
        source(cr, Rgb{1, 1, 1});
        cairo_arc(cr, 0, 0, rx, 0, 2 * PI);
        cairo_fill(cr);
        break;
    case Shape::HitDot: {
        // The player's hit point over its own figure: a dark ring and a white rim around the slot's
        // colour, so it reads on any costume and any background.
        const double r = std::min(rx, ry);
        // Discs are stacked from large to small, each covering the middle of the last. What
        // remains visible is dark from 0.8 to 1 of r, white from 0.56 to 0.8, and the colour
        // inside that.
        source(cr, Rgb{0.05, 0.05, 0.08});
        cairo_arc(cr, 0, 0, r, 0, 2 * PI);
        cairo_fill(cr);
        source(cr, Rgb{1, 1, 1});
        cairo_arc(cr, 0, 0, r * 0.8, 0, 2 * PI);
        cairo_fill(cr);
        source(cr, c);
        cairo_arc(cr, 0, 0, r * 0.56, 0, 2 * PI);
        cairo_fill(cr);
        source(cr, Rgb{1, 1, 1});
        cairo_arc(cr, -r * 0.16, -r * 0.16, r * 0.18, 0, 2 * PI);
        cairo_fill(cr);
        break;
    }
    case Shape::Pointer:
        polygon(cr, 3, rx, ry);
        source(cr, c);
        cairo_fill_preserve(cr);
        source(cr, darker(c));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        break;
    case Shape::Coin: {
        drawBright(cr, Shape::Ball, c, rx, ry, seed, false);
        source(cr, darker(c, 0.3));
        cairo_set_line_width(cr, std::max(1.5, w * 0.08));
        cairo_arc(cr, 0, 0, rx * 0.55, 0, 2 * PI);
        cairo_stroke(cr);
        source(cr, lighter(c, 0.85));
        star(cr, 4, rx * 0.3, rx * 0.1);
        cairo_fill(cr);
        break;
    }
    case Shape::Rupee:
    case Shape::Diamond: {
        // Diamond has no case in outline and would come out as an ellipse, so its path is built
        // here; Rupee has one.
        if (s == Shape::Diamond) {
            cairo_move_to(cr, -rx * 0.9, -ry * 0.25);
            cairo_line_to(cr, -rx * 0.5, -ry * 0.75);
            cairo_line_to(cr, rx * 0.5, -ry * 0.75);
            cairo_line_to(cr, rx * 0.9, -ry * 0.25);
            cairo_line_to(cr, 0, ry * 0.9);
            cairo_close_path(cr);
        } else {
            outline(cr, s, rx, ry, seed);
        }
        source(cr, c);
        cairo_fill_preserve(cr);
        source(cr, darker(c, 0.55));
        cairo_set_line_width(cr, std::max(1.5, w * 0.06));
        cairo_stroke(cr);
        source(cr, lighter(c, 0.75), 0.9);
        if (s == Shape::Diamond) {
            cairo_move_to(cr, -rx * 0.5, -ry * 0.25); cairo_line_to(cr, 0, -ry * 0.7); cairo_line_to(cr, rx * 0.5, -ry * 0.25);
            cairo_line_to(cr, 0, ry * 0.5); cairo_close_path(cr);
        } else {
            polygon(cr, 6, rx * 0.28, ry * 0.55, -PI / 2);
        }
        cairo_fill(cr);
        break;
    }
    case Shape::BombItem:
        drawBright(cr, Shape::Ball, Rgb{0.25, 0.25, 0.35}, rx * 0.8, ry * 0.8, seed, false);
        source(cr, Rgb{0.6, 0.45, 0.3});
        cairo_set_line_width(cr, std::max(2.0, w * 0.08));
        cairo_move_to(cr, rx * 0.4, -ry * 0.45);
        cairo_curve_to(cr, rx * 0.6, -ry * 0.8, rx * 0.8, -ry * 0.7, rx * 0.75, -ry * 0.85);
        cairo_stroke(cr);
        // Moves the origin to the end of the fuse, because drawBright draws around the origin. The
        // move stays in force until the caller restores.
        cairo_translate(cr, rx * 0.75, -ry * 0.85);
        drawBright(cr, Shape::Spark, Rgb{1, 0.7, 0.1}, rx * 0.25, ry * 0.25, seed, false);
        break;
    case Shape::SwordItem:
        softGlow(cr, c, rx, 0.4);
        drawBright(cr, Shape::SwordItem, Rgb{0.85, 0.9, 1}, rx * 0.7, ry * 0.9, seed, false);
        break;
    case Shape::ShieldItem:
    case Shape::StarItem:
    case Shape::HeartItem:
        softGlow(cr, c, rx, 0.3);
        drawBright(cr, s, c, rx * 0.9, ry * 0.9, seed, false);
        break;
    case Shape::BarBack: bar(cr, rx, ry, Rgb{0.12, 0.1, 0.16}, Rgb{0.05, 0.05, 0.08}, 2, true); break;
    case Shape::BarFrame: {
        double e = std::max(3.0, ry * 0.22);
        // Passing false leaves the inside unpainted, so whatever lies beneath the frame shows
        // through. The thin light line then follows the inner side of the edge.
        bar(cr, rx, ry, c, c, e, false);
        source(cr, lighter(c, 0.5));
        cairo_set_line_width(cr, std::max(1.0, e / 3));
        roundedRect(cr, -rx + e, -ry + e, 2 * (rx - e), 2 * (ry - e), ry * 0.35);
        cairo_stroke(cr);
        break;
    }
    case Shape::BarFill: bar(cr, rx, ry, c, darker(c, 0.3), std::max(1.0, ry * 0.12), true); break;
    // The edge is measured from rx here, where BarFill uses ry. When the bar is much taller than
    // wide, roundedRect cuts the corner radius down to half its width.
    case Shape::GaugeBar: bar(cr, rx, ry, c, darker(c, 0.4), std::max(1.0, rx * 0.12), true); break;
    case Shape::ChargeRing:
        source(cr, c, 0.9);
        cairo_set_line_width(cr, rx * 0.14);
        // The ring covers 0.78 to 0.92 of rx, and the ticks below run from 0.7 to 0.98, so they
        // stick out on both sides of it.
        cairo_arc(cr, 0, 0, rx * 0.85, 0, 2 * PI);
        cairo_stroke(cr);
        source(cr, lighter(c), 0.9);
        cairo_set_line_width(cr, rx * 0.04);
        for (int i = 0; i < 12; ++i) {
            double a = PI / 6 * i;
            cairo_move_to(cr, rx * 0.7 * std::cos(a), ry * 0.7 * std::sin(a));
            cairo_line_to(cr, rx * 0.98 * std::cos(a), ry * 0.98 * std::sin(a));
        }
        cairo_stroke(cr);
        break;
    case Shape::Shield: {
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, rx * 0.5, 0, 0, rx);
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.05);
        cairo_pattern_add_color_stop_rgba(g, 0.85, c.r, c.g, c.b, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 0, 0, rx, 0, 2 * PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        source(cr, lighter(c), 0.85);
        cairo_set_line_width(cr, std::max(2.0, rx * 0.04));
        polygon(cr, 6, rx * 0.9, ry * 0.9, 0);
        cairo_stroke(cr);
        break;
    }
    case Shape::SwordGlow:
        softGlow(cr, c, rx, 0.25);
        source(cr, lighter(c), 0.7);
        star(cr, 4, rx * 0.95, rx * 0.18);
        cairo_fill(cr);
        break;
    case Shape::Halo:
        source(cr, c, 0.95);
        // The same ellipse is stroked twice, wide in the colour and then narrow in a lighter tone,
        // which gives the band a bright middle line.
        cairo_set_line_width(cr, ry * 0.35);
        ellipse(cr, rx * 0.8, ry * 0.55);
        cairo_stroke(cr);
        source(cr, lighter(c, 0.8));
        cairo_set_line_width(cr, ry * 0.1);
        ellipse(cr, rx * 0.8, ry * 0.55);
        cairo_stroke(cr);
        break;
    case Shape::TargetBox:
    case Shape::DangerBox:
        source(cr, c, 0.85);
        cairo_set_line_width(cr, std::max(2.0, rx * 0.05));
        {
            const double dash[] = {rx * 0.25, rx * 0.12};
            cairo_set_dash(cr, dash, 2, 0);
        }
        cairo_arc(cr, 0, 0, rx * 0.92, 0, 2 * PI);
        cairo_stroke(cr);
        // Back to solid lines; otherwise the ticks below would be dashed too.
        cairo_set_dash(cr, nullptr, 0, 0);
        if (s == Shape::TargetBox) {
            for (int i = 0; i < 4; ++i) {
                double a = PI / 2 * i;
                cairo_move_to(cr, rx * 0.75 * std::cos(a), ry * 0.75 * std::sin(a));
                cairo_line_to(cr, rx * std::cos(a), ry * std::sin(a));
            }
            cairo_stroke(cr);
        }
        break;
    case Shape::Platform:
    case Shape::ShadowPlatform: {
        if (s == Shape::ShadowPlatform) {
            cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
            cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.55);
            cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
            cairo_save(cr);
            // Flattens the round gradient and the circle together, so the shadow fades evenly
            // towards the edge of an ellipse. With rx = 60 and ry = 15, y is scaled by 0.25.
            cairo_scale(cr, 1, ry / rx);
            cairo_set_source(cr, g);
            cairo_arc(cr, 0, 0, rx, 0, 2 * PI);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_pattern_destroy(g);
            break;
        }
        ellipse(cr, rx * 0.97, ry * 0.9);
        source(cr, darker(c, 0.35));
        cairo_fill(cr);
        // The lighter top face is drawn a little higher over the dark base. Its lower edge is at
        // -0.12 + 0.72 = 0.6 of ry and the base reaches 0.9, so the strip between them reads as
        // the platform's thickness.
        cairo_translate(cr, 0, -ry * 0.12);
        ellipse(cr, rx * 0.93, ry * 0.72);
        source(cr, c);
        cairo_fill_preserve(cr);
        source(cr, darker(c, 0.5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        source(cr, lighter(c, 0.3), 0.7);
        for (int i = 0; i < 5; ++i) {
            // The seed turns the group of spots. They are 1.3 radians apart, and the fifth is at
            // 5.2, short of a full turn, so none lands on the first.
            double a = (seed % 11) * 0.5 + i * 1.3;
            ellipse(cr, 0, 0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, rx * 0.55 * std::cos(a), ry * 0.35 * std::sin(a), std::min(rx, ry) * 0.12, 0, 2 * PI);
        }
        cairo_fill(cr);
        break;
    }
    case Shape::Scenery:
        cairo_save(cr);
        // One seed sets both the angle in whole degrees and the kind of shape, so the same seed
        // gives the same piece each time.
        cairo_rotate(cr, (seed % 360) * PI / 180);
        drawBright(cr, seed % 2 ? Shape::Leaf : Shape::Coral, c, rx * 0.9, ry * 0.9, seed, false);
        cairo_restore(cr);
        break;
    case Shape::Dot:
    case Shape::Ball:
    default: drawBright(cr, s, c, rx, ry, seed, false, edge); break;
    }
}

// The silhouette a shape's rim follows.
Shape rimOf(Shape s) {
    // Maps shapes to the silhouette their rim should have. Ball has no case in outline and so
    // yields the plain ellipse.
    switch (s) {
    case Shape::Glow:
    case Shape::RainbowBall:
    case Shape::Spark: return Shape::Ball;
    case Shape::Orbit: return Shape::Ring;
    case Shape::Snowflake: return Shape::Hexagon; // thin arms: a backing disc keeps them readable
    default: return s;
    }
}

// A foe bullet: a light halo, then a dark ring, then the body inside them.
void drawFoeBullet(cairo_t* cr, Shape s, Rgb c, double w, double h, uint32_t seed) {
    // For a 40 x 40 bullet t is 2.8. The outline lies at 17.2 from the centre and its stroke
    // covers 14.4 to 20, exactly up to the bounds. The dark fill then hides the inner half of the
    // stroke, and the body, 4 * t smaller, reaches 14.4. That leaves a dark ring from 14.4 to 17.2
    // and a light one from 17.2 to 20. The smaller side must be above 6.4 for any body to remain.
    const double t = std::max(1.6, std::min(w, h) * 0.07);
    cairo_save(cr);
    cairo_new_path(cr);
    outline(cr, rimOf(s), w / 2 - t, h / 2 - t, seed);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2 * t);
    // Leaves fly over foliage, where a pale rim of their own green is lost: theirs is sunlit gold.
    if (s == Shape::Leaf)
        source(cr, Rgb{1, 0.9, 0.45}, 0.95);
    else
        source(cr, lighter(c, 0.75), 0.7);
    // Must come before the dark fill, which covers the inner half of this stroke; the path is kept
    // for that fill.
    cairo_stroke_preserve(cr);
    source(cr, Rgb{0.07, 0.04, 0.1}, 0.92);
    cairo_fill(cr);
    cairo_restore(cr);
    drawShape(cr, s, c, w - 4 * t, h - 4 * t, seed);
}

// A player's shot: a soft glow in a lightened colour with a rimless body, a little translucent.
void drawPlayerShot(cairo_t* cr, Shape s, Rgb c, double w, double h, uint32_t seed) {
    const Rgb light = lighter(c, 0.3);
    cairo_save(cr);
    // Stretches the round glow into an ellipse of the shot's proportions: 10 wide and 30 high
    // scales y by 3. The lower limit avoids dividing by a zero width.
    cairo_scale(cr, 1, h / std::max(1e-3, w));
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, w / 2);
    cairo_pattern_add_color_stop_rgba(g, 0, light.r, light.g, light.b, 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, light.r, light.g, light.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, w / 2, 0, 2 * PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The body is drawn on a separate layer and faded as a whole. Fading its parts one by one
    // would let the body show through its core.
    cairo_push_group(cr);
    drawShape(cr, s, light, w * 0.86, h * 0.86, seed, false);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.85);
}

} // namespace

// A 32-bit FNV-1a hash: a given name yields the same seed in every run, so its picture keeps its
// look. The unsigned multiplication wraps by design, and reading bytes as unsigned keeps those
// above 127 from being sign-extended.
uint32_t nameSeed(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    return h;
}

ClipFrame shapeFrame(Shape shape, Rgb colour, double width, double height, uint32_t seed, Finish finish) {
    ClipFrame f;
    f.bounds = RectD{-width / 2, -height / 2, width, height};
    // Captures by value, because the callback runs after this function has returned and its
    // parameters are gone.
    f.draw = [=](cairo_t* cr) {
        cairo_save(cr);
        switch (finish) {
        case Finish::FoeBullet: drawFoeBullet(cr, shape, colour, width, height, seed); break;
        case Finish::PlayerShot: drawPlayerShot(cr, shape, colour, width, height, seed); break;
        case Finish::Plain: drawShape(cr, shape, colour, width, height, seed); break;
        }
        cairo_restore(cr);
    };
    return f;
}

ClipFrame borderFrame(int design, bool mirror, double width, double height) {
    static const Rgb palettes[14][2] = {
        {{0.25, 0.45, 0.2}, {0.75, 0.6, 0.3}},  {{0.15, 0.3, 0.55}, {0.7, 0.85, 1}},  {{0.45, 0.2, 0.15}, {1, 0.7, 0.3}},
        {{0.3, 0.3, 0.35}, {0.8, 0.8, 0.85}},   {{0.4, 0.15, 0.45}, {1, 0.6, 0.9}},   {{0.1, 0.35, 0.35}, {0.4, 1, 0.8}},
        {{0.5, 0.35, 0.1}, {1, 0.9, 0.4}},      {{0.15, 0.15, 0.2}, {0.9, 0.2, 0.25}}, {{0.55, 0.55, 0.6}, {0.2, 0.4, 0.9}},
        {{0.2, 0.1, 0.3}, {0.9, 0.8, 0.3}},     {{0.35, 0.2, 0.1}, {0.5, 0.85, 0.3}}, {{0.05, 0.1, 0.25}, {1, 1, 1}},
        {{0.45, 0.1, 0.1}, {1, 0.85, 0.6}},     {{0.2, 0.25, 0.2}, {0.7, 0.5, 1}},
    };
    // Designs count from 1, and out-of-range numbers go to the nearest end: 0 becomes index 0 and
    // 99 becomes index 13.
    int d = std::clamp(design, 1, 14) - 1;
    Rgb base = palettes[d][0], accent = palettes[d][1];
    ClipFrame f;
    f.bounds = RectD{0, 0, width, height};
    f.draw = [=](cairo_t* cr) {
        cairo_save(cr);
        if (mirror) {
            // Together the two steps map x to width - x. The scale alone would flip the panel to
            // negative x, outside its bounds.
            cairo_translate(cr, width, 0);
            cairo_scale(cr, -1, 1);
        }
        // Panel: darker towards the outer edge, a bright rim along the field side.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, width, 0);
        Rgb outer = darker(base, 0.5);
        cairo_pattern_add_color_stop_rgb(g, 0, outer.r, outer.g, outer.b);
        cairo_pattern_add_color_stop_rgb(g, 1, base.r, base.g, base.b);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, 0, 0, width, height);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        source(cr, accent);
        cairo_rectangle(cr, width - 10, 0, 10, height);
        cairo_fill(cr);
        source(cr, darker(accent, 0.4));
        // With the accent strip on the last 10 units, this 4-unit line ends 2 units before it and
        // lets the panel show between them.
        cairo_rectangle(cr, width - 16, 0, 4, height);
        cairo_fill(cr);
        // Motif: one of seven patterns, in two variants (step size), repeated down the panel.
        int motif = d % 7;
        // Indices 0 to 6 use the tight step and 7 to 13 the wide one, so index 9 draws motif 2
        // every 130 units.
        double step = d < 7 ? 90 : 130;
        double cx = (width - 16) / 2;
        cairo_set_line_width(cr, 5);
        // Starting half a step down, a panel 600 high with step 90 gets 7 motifs, at 45, 135 and
        // so on to 585.
        for (double y = step / 2; y < height; y += step) {
            // Saved and restored on each turn, so the moves to the motif positions do not add up.
            cairo_save(cr);
            cairo_translate(cr, cx, y);
            source(cr, accent, 0.85);
            switch (motif) {
            case 0: star(cr, 5, 34, 14); cairo_fill(cr); break;
            case 1: polygon(cr, 4, 30, 40); cairo_stroke(cr); break;
            case 2: cairo_arc(cr, 0, 0, 32, 0, 2 * PI); cairo_stroke(cr); cairo_arc(cr, 0, 0, 12, 0, 2 * PI);
                cairo_fill(cr); break;
            case 3: outline(cr, Shape::Leaf, 26, 40, 0); cairo_fill(cr); break;
            case 4: polygon(cr, 6, 36, 36, 0); cairo_stroke(cr); break;
            case 5: heart(cr, 30, 30); cairo_fill(cr); break;
            default: outline(cr, Shape::Clover, 34, 34, 0); cairo_fill(cr); break;
            }
            cairo_restore(cr);
        }
        // Vine or chain line joining the motifs.
        source(cr, lighter(base, 0.3), 0.6);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, cx, 0);
        // Dividing y by step / 6.283 gives one full wave for each motif step, swinging 18 units to
        // either side of the centre line. Adding the design index shifts the wave's phase.
        for (double y = 0; y < height; y += 20) cairo_line_to(cr, cx + 18 * std::sin(y / (step / 6.283) + d), y);
        cairo_stroke(cr);
        cairo_restore(cr);
    };
    return f;
}

} // namespace pf::art
