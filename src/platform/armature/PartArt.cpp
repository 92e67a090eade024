/*
 * Draws part shapes with cairo onto one shared bitmap and cuts that into one texture per part.
 * drawPartSheet() first packs a slot for each display, then clips and moves the context to each
 * slot and calls draw(), which works in pixels from the part's upper left corner. The helpers pass
 * their work through the context: path helpers add to the current path, and fill or stroke helpers
 * use it up, so their order matters. cairo_save() and cairo_restore() cover the matrix, clip and
 * colours but not the path. Text is rendered by SDL_ttf and painted as an alpha mask.
 */
#include "platform/armature/PartArt.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include <SDL_ttf.h>
#include <cairo.h>

#include "platform/assets/VectorClip.h"

namespace pf {

namespace {

// Empty pixels on each side of a part, so neighbours are four pixels apart and do not bleed into
// each other when textures are filtered.
constexpr int padding = 2;
// A wider slot is cut to this, and drawPartSheet() squeezes its drawing sideways to match.
constexpr int maxSheetWidth = 2048;

// Colours are 0xAARRGGBB. `shade` scales the three colour channels and leaves alpha alone; values
// above 1 brighten and are capped, so 0x80 at 1.6 gives about 0.8 and 0xff stays 1.
void setColor(cairo_t* cr, uint32_t argb, double shade = 1.0) {
    double a = double((argb >> 24) & 0xff) / 255.0;
    auto ch = [&](int shift) { return std::min(1.0, double((argb >> shift) & 0xff) / 255.0 * shade); };
    cairo_set_source_rgba(cr, ch(16), ch(8), ch(0), a);
}

// Strokes the current path in a darker shade and uses it up. The line never gets thinner than one
// pixel, however small the scale.
void outline(cairo_t* cr, const PartDisplay& d, double scale) {
    cairo_set_line_width(cr, std::max(1.0, 1.5 * scale));
    setColor(cr, d.color, 0.55);
    cairo_stroke(cr);
}

double channel(uint32_t argb, int shift) { return double((argb >> shift) & 0xff) / 255.0; }

// The accent of a part: its own second colour, else a dark shade of the main one.
uint32_t accentOf(const PartDisplay& d, double shadeIfNone) {
    // Zero means that no second colour is set.
    if (d.color2) return d.color2;
    // For 0xffff8000 and a shade of 0.6 the result is 0xff994c00: 255 becomes 153, 128 becomes 76,
    // and alpha is kept.
    auto ch = [&](int shift) { return uint32_t(std::min(255.0, channel(d.color, shift) * 255.0 * shadeIfNone)); };
    return (d.color & 0xff000000u) | ch(16) << 16 | ch(8) << 8 | ch(0);
}

// One rendered run of text, as an alpha mask.
struct TextMask {
    SDL_Surface* surface = nullptr;
    // Wraps the pixels of `surface` without copying them, so the surface must live at least as
    // long.
    cairo_surface_t* mask = nullptr;
    TextMask(TTF_Font* font, const std::string& text) {
        // On failure both pointers stay null and w() and h() give 0, so the run takes no room and
        // is not painted.
        SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!raw) return;
        // ARGB8888 has the same layout as cairo's ARGB32, one native 32-bit word per pixel, which
        // lets cairo read the pixels in place.
        surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        // Only the alpha channel is read (as a mask), so straight alpha is fine here.
        if (surface)
            mask = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                                       CAIRO_FORMAT_ARGB32, surface->w, surface->h, surface->pitch);
    }
    ~TextMask() {
        // The mask goes first because it still points into the surface's pixels.
        if (mask) cairo_surface_destroy(mask);
        if (surface) SDL_FreeSurface(surface);
    }
    // A copy would free the same surfaces twice.
    TextMask(const TextMask&) = delete;
    TextMask& operator=(const TextMask&) = delete;
    int w() const { return surface ? surface->w : 0; }
    int h() const { return surface ? surface->h : 0; }
};

// The UTF-8 characters of a text, one string each.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length: "é" is c3 a9, so 0xc3 takes two bytes. A stray
        // continuation byte stands alone, and a character cut off at the end gives a shorter
        // string because substr() stops there.
        if (c >= 0xf0) n = 4;
        else if (c >= 0xe0) n = 3;
        else if (c >= 0xc0) n = 2;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// Text through SDL_ttf with the game's font (it covers every language), used as a mask in the part's
// colour, fitted into the box. `tracking` spaces the letters (a share of the font size); `edge` draws a
// dark rim of that share of the size around them first, so lettering reads on any banner.
void drawText(cairo_t* cr, const PartDisplay& d, double w, double h, double tracking = 0, double edge = 0) {
    // TTF_Init() counts its calls, so each successful one is paired with the TTF_Quit() at the
    // end, even when the font does not open.
    if (d.text.empty() || TTF_Init() != 0) return;
    int size = std::max(6, int(h * 0.7));
    if (TTF_Font* font = TTF_OpenFont(TORVASSE2_FONT_FILE, size)) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        std::vector<std::unique_ptr<TextMask>> glyphs;
        // Spaced text needs a mask per letter to place them apart; unspaced text is rendered as
        // one run, which keeps the font's own spacing.
        if (tracking > 0)
            for (const std::string& c : characters(d.text)) glyphs.push_back(std::make_unique<TextMask>(font, c));
        else
            glyphs.push_back(std::make_unique<TextMask>(font, d.text));
        const double gap = tracking * size;
        double total = 0, tall = 1;
        for (const auto& g : glyphs) {
            total += g->w();
            tall = std::max(tall, double(g->h()));
        }
        // Gaps lie between letters only: five letters have four gaps.
        total += gap * double(glyphs.size() > 1 ? glyphs.size() - 1 : 0);
        const double pad = edge * size;
        // Text is shrunk to fit but never enlarged, and the rim counts towards its size. A run 380
        // wide without a rim in a box 200 wide gets 190 / 380 = 0.5, if the height does not ask
        // for less.
        double fit = std::min(1.0, std::min(w * 0.95 / std::max(1.0, total + 2 * pad), h / (tall + 2 * pad)));
        cairo_save(cr);
        cairo_translate(cr, (w - total * fit) / 2, (h - tall * fit) / 2);
        cairo_scale(cr, fit, fit);
        auto paint = [&](double dx, double dy) {
            double x = 0;
            for (const auto& g : glyphs) {
                if (g->mask) cairo_mask_surface(cr, g->mask, x + dx, dy);
                x += g->w() + gap;
            }
        };
        if (pad > 0) {
            setColor(cr, accentOf(d, 0.25));
            // Sixteen copies at steps of 22.5 degrees make a full circle around the letters. They
            // are painted before the letters, which then cover the middle.
            for (int k = 0; k < 16; ++k) {
                double a = k * std::numbers::pi / 8;
                paint(pad * std::cos(a), pad * std::sin(a));
            }
        }
        setColor(cr, d.color);
        paint(0, 0);
        cairo_restore(cr);
        // The font must be closed before TTF_Quit() shuts the library down.
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

// Fills first and strokes second, so the fill does not cover the inner half of the outline. The
// path is kept for the stroke and gone afterwards.
void fillAndEdge(cairo_t* cr, const PartDisplay& d, double scale) {
    setColor(cr, d.color);
    cairo_fill_preserve(cr);
    outline(cr, d, scale);
}

// A soft light patch at the upper left, so a piece reads as a body rather than a flat cut-out.
void highlight(cairo_t* cr, const PartDisplay& d, double cx, double cy, double rx, double ry) {
    // The scale applies only while the arc is added; the restore brings back the old matrix but
    // keeps the ellipse in the path. The path must be empty on entry, or it would be joined to the
    // arc and filled as well.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(1e-3, rx), std::max(1e-3, ry));
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    setColor(cr, d.color, 1.6);
    cairo_fill(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A zero radius would make the matrix singular and put the context into an error state, hence
    // the lower limit.
    cairo_scale(cr, std::max(1e-3, rx), std::max(1e-3, ry));
    // Starts a separate outline, so several ellipses can share one path without lines between
    // them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

// Corners alternate between the full radius and `inner` times it. It starts at the top, since y
// grows downwards: with 5 points, the first tip is at -90 degrees and the first notch at -54.
void starPath(cairo_t* cr, double cx, double cy, int points, double rx, double ry, double inner) {
    for (int i = 0; i < 2 * points; ++i) {
        double a = -std::numbers::pi / 2 + std::numbers::pi * i / points, k = i % 2 ? inner : 1.0;
        double px = cx + rx * k * std::cos(a), py = cy + ry * k * std::sin(a);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

// `start` is the angle of the first corner: 0 puts it at the right, -pi/2 at the top. Unequal
// radii stretch the polygon to fill its box.
void polygonPath(cairo_t* cr, double cx, double cy, int n, double rx, double ry, double start) {
    for (int i = 0; i < n; ++i) {
        double a = start + 2 * std::numbers::pi * i / n;
        if (i == 0) cairo_move_to(cr, cx + rx * std::cos(a), cy + ry * std::sin(a));
        else cairo_line_to(cr, cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    cairo_close_path(cr);
}

void roundedRectPath(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
    // A larger radius would make the corner arcs overlap; at the limit the shorter sides become
    // half circles.
    r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x0 + r, y0 + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_close_path(cr);
}

// A caption banner: a ribbon with folded ends, a bright band and spaced, rimmed lettering.
void drawBanner(cairo_t* cr, const PartDisplay& d, double w, double h, double scale) {
    // The band is inset by `fold` on both sides and each ribbon end reaches `tail` beneath it. At
    // w 400 and h 100 the left end runs from 1 to 65 and the band from 35 to 365, so 30 pixels are
    // hidden.
    const double fold = h * 0.35, tail = h * 0.3;
    // Ribbon ends behind the band, in the accent colour.
    for (int side = 0; side < 2; ++side) {
        double x0 = side ? w - fold - tail : 0, x1 = side ? w : fold + tail;
        double tip = side ? w - 1 : 1, in = side ? w - tail * 0.9 : tail * 0.9;
        cairo_move_to(cr, side ? x0 : x1, h * 0.28);
        cairo_line_to(cr, tip, h * 0.28);
        // This point lies further in than the two tips and cuts the notch into the ribbon's end.
        cairo_line_to(cr, in, h * 0.6);
        cairo_line_to(cr, tip, h * 0.92);
        cairo_line_to(cr, side ? x0 : x1, h * 0.92);
        cairo_close_path(cr);
        setColor(cr, accentOf(d, 0.6), 0.8);
        cairo_fill(cr);
    }
    const double x0 = fold, x1 = w - fold, y0 = h * 0.08, y1 = h * 0.8;
    roundedRectPath(cr, x0, y0, x1, y1, (y1 - y0) * 0.22);
    // Runs from the top of the band to its bottom: lighter, plain, then darker. The stops carry no
    // alpha, so the band is opaque whatever the alpha of the part's colour.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    auto stop = [&](double at, double shade) {
        cairo_pattern_add_color_stop_rgb(g, at, std::min(1.0, channel(d.color, 16) * shade),
                                         std::min(1.0, channel(d.color, 8) * shade),
                                         std::min(1.0, channel(d.color, 0) * shade));
    };
    stop(0, 1.45);
    stop(0.5, 1.0);
    stop(1, 0.6);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped here.
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, std::max(2.0, 3 * scale));
    setColor(cr, 0xffffffff, 1.0);
    cairo_stroke(cr);
    // The border stroke used up the band's path, so the thin inner line needs a new one, set in by
    // 5 units.
    roundedRectPath(cr, x0 + 5 * scale, y0 + 5 * scale, x1 - 5 * scale, y1 - 5 * scale, (y1 - y0) * 0.18);
    cairo_set_line_width(cr, std::max(1.0, 1.2 * scale));
    setColor(cr, accentOf(d, 0.5), 1.0);
    cairo_stroke(cr);
    // drawText() takes the letter colour from `color` and the rim from `color2`, so a changed copy
    // gives white letters with a dark or accent rim.
    PartDisplay letters = d;
    letters.color = 0xffffffff;
    letters.color2 = accentOf(d, 0.3);
    cairo_save(cr);
    // drawText() fits to a box at the origin, so the origin moves into the band. The side margins
    // are 0.3 of the band's height each, which is why the width loses 0.6; the height keeps 0.8.
    // For h 100 the band is 72 high and the text box 57.6.
    cairo_translate(cr, x0 + (y1 - y0) * 0.3, y0 + (y1 - y0) * 0.1);
    drawText(cr, letters, (x1 - x0) - (y1 - y0) * 0.6, (y1 - y0) * 0.8, 0.12, 0.07);
    cairo_restore(cr);
}

// Sizes are multiplied by `scale` here instead of scaling the context, so that line widths can
// keep their minimum in pixels.
void draw(cairo_t* cr, const PartDisplay& d, double scale) {
    const double w = d.width * scale, h = d.height * scale;
    // Equal to the outline's width. Half of a stroke lies outside its path, so the other half
    // remains as a margin. A part 48 units wide at scale 2 has w 96, inset 3 and rx 45.
    const double inset = std::max(1.0, 1.5 * scale);
    const double cx = w / 2, cy = h / 2, rx = std::max(1e-3, w / 2 - inset), ry = std::max(1e-3, h / 2 - inset);
    constexpr double pi = std::numbers::pi;
    switch (d.shape) {
    case PartDisplay::Shape::Ellipse:
        ellipsePath(cr, cx, cy, rx, ry);
        fillAndEdge(cr, d, scale);
        highlight(cr, d, w * 0.38, h * 0.34, w * 0.16, h * 0.12);
        break;
    case PartDisplay::Shape::Rect:
        roundedRectPath(cr, inset, inset, w - inset, h - inset, std::min(w, h) * 0.18);
        fillAndEdge(cr, d, scale);
        break;
    case PartDisplay::Shape::Triangle:
        cairo_move_to(cr, w / 2, inset);
        cairo_line_to(cr, w - inset, h - inset);
        cairo_line_to(cr, inset, h - inset);
        cairo_close_path(cr);
        fillAndEdge(cr, d, scale);
        break;
    case PartDisplay::Shape::Text:
        drawText(cr, d, w, h);
        break;
    case PartDisplay::Shape::Banner:
        drawBanner(cr, d, w, h, scale);
        break;
    case PartDisplay::Shape::Eye: {
        // White of the eye, a coloured iris (the accent) and a dark pupil with a glint.
        ellipsePath(cr, cx, cy, rx, ry);
        fillAndEdge(cr, d, scale);
        // The smaller radius keeps the iris round in a wide or tall eye. Its centre is 0.1 of ry
        // low, so it reaches at most 0.72 of ry and stays within the white.
        double ir = std::min(rx, ry) * 0.62;
        ellipsePath(cr, cx, cy + ry * 0.1, ir, ir);
        setColor(cr, accentOf(d, 0.3));
        cairo_fill(cr);
        ellipsePath(cr, cx, cy + ry * 0.1, ir * 0.5, ir * 0.5);
        setColor(cr, 0xff101018);
        cairo_fill(cr);
        ellipsePath(cr, cx - ir * 0.3, cy - ir * 0.2, ir * 0.22, ir * 0.22);
        setColor(cr, 0xffffffff);
        cairo_fill(cr);
        break;
    }
    case PartDisplay::Shape::Spiky:
        starPath(cr, cx, cy, 10, rx, ry, 0.72);
        fillAndEdge(cr, d, scale);
        highlight(cr, d, w * 0.4, h * 0.36, w * 0.14, h * 0.1);
        break;
    case PartDisplay::Shape::Star:
        // The lower tips of a five-pointed star reach only about 0.81 of its radius, so the centre
        // is moved down a little to balance it in the box.
        starPath(cr, cx, cy + ry * 0.06, 5, rx, ry, 0.46);
        fillAndEdge(cr, d, scale);
        break;
    case PartDisplay::Shape::Blob:
        // A drop sitting on a flat base: the slime shape.
        cairo_move_to(cr, cx, inset);
        // Goes down the right side, along the base and up the left side with mirrored control
        // points. Doubling the control point at each bottom corner rounds that corner.
        cairo_curve_to(cr, cx + rx * 0.5, inset, w - inset, cy, w - inset, h - inset - ry * 0.35);
        cairo_curve_to(cr, w - inset, h - inset, w - inset, h - inset, cx, h - inset);
        cairo_curve_to(cr, inset, h - inset, inset, h - inset, inset, h - inset - ry * 0.35);
        cairo_curve_to(cr, inset, cy, cx - rx * 0.5, inset, cx, inset);
        cairo_close_path(cr);
        fillAndEdge(cr, d, scale);
        highlight(cr, d, w * 0.36, h * 0.4, w * 0.12, h * 0.1);
        break;
    case PartDisplay::Shape::Cloud:
        // Overlapping lobes: bushes, clouds, tree crowns.
        for (int i = 0; i < 7; ++i) {
            // A lobe reaches 0.55 + 0.45 = 1 times rx sideways and 0.95 times ry up or down, so
            // the ring of lobes stays in the box.
            double a = 2 * pi * i / 7;
            ellipsePath(cr, cx + rx * 0.55 * std::cos(a), cy + ry * 0.5 * std::sin(a), rx * 0.45, ry * 0.45);
        }
        // Fills the middle that the ring of lobes leaves open.
        ellipsePath(cr, cx, cy, rx * 0.6, ry * 0.6);
        // The lobes overlap, and an even-odd fill would leave holes there.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        setColor(cr, accentOf(d, 0.55));
        cairo_set_line_width(cr, std::max(2.0, 3 * scale));
        // Stroked before the fill, the reverse of fillAndEdge(): the fill then hides the lines
        // inside the overlaps and only the outer rim shows.
        cairo_stroke_preserve(cr);
        setColor(cr, d.color);
        cairo_fill(cr);
        highlight(cr, d, w * 0.36, h * 0.3, w * 0.12, h * 0.1);
        break;
    case PartDisplay::Shape::Wing:
        // A bat-like wing spread to the right of its root (mirror it with the bone's rotation or flip).
        cairo_move_to(cr, inset, cy);
        cairo_curve_to(cr, w * 0.3, inset, w * 0.7, inset, w - inset, inset);
        for (int k = 0; k < 3; ++k) {
            // The trailing edge goes back from right to left in three scallops. With w 96 and
            // inset 3 they end at x 63, 33 and 3; the last ends higher, nearer the root.
            double x1 = w - inset - (w - 2 * inset) * (k + 1) / 3.0;
            cairo_curve_to(cr, x1 + w * 0.12, h * 0.45, x1 + w * 0.05, h * 0.75, x1, h - inset - (k == 2 ? h * 0.3 : 0));
        }
        cairo_close_path(cr);
        fillAndEdge(cr, d, scale);
        break;
    case PartDisplay::Shape::Hexagon:
        // A start angle of 0 puts corners at the left and right, so the top and bottom are flat.
        polygonPath(cr, cx, cy, 6, rx, ry, 0);
        fillAndEdge(cr, d, scale);
        polygonPath(cr, cx, cy, 6, rx * 0.55, ry * 0.55, 0);
        setColor(cr, accentOf(d, 0.7));
        cairo_set_line_width(cr, std::max(1.0, 1.5 * scale));
        cairo_stroke(cr);
        break;
    case PartDisplay::Shape::Diamond:
        polygonPath(cr, cx, cy, 4, rx, ry, -pi / 2);
        fillAndEdge(cr, d, scale);
        // An open line from the top through a point left of the centre to the bottom: it is only
        // stroked, as a light facet edge.
        cairo_move_to(cr, cx, inset);
        cairo_line_to(cr, cx - rx * 0.35, cy);
        cairo_line_to(cr, cx, h - inset);
        setColor(cr, d.color, 1.5);
        cairo_set_line_width(cr, std::max(1.0, 1.5 * scale));
        cairo_stroke(cr);
        break;
    case PartDisplay::Shape::Flame:
        // A rounded base rising to a point: flames, wraiths, sprites.
        cairo_move_to(cr, cx, inset);
        cairo_curve_to(cr, cx + rx * 0.3, cy - ry * 0.4, w - inset, cy, w - inset, cy + ry * 0.35);
        // The arc begins where the curve ended, at cx + rx, and runs through the bottom to the
        // left side, so no straight joining line appears.
        cairo_arc(cr, cx, cy + ry * 0.35, rx, 0, pi);
        cairo_curve_to(cr, inset, cy, cx - rx * 0.3, cy - ry * 0.4, cx, inset);
        cairo_close_path(cr);
        fillAndEdge(cr, d, scale);
        ellipsePath(cr, cx, cy + ry * 0.4, rx * 0.45, ry * 0.35);
        setColor(cr, d.color, 1.7);
        cairo_fill(cr);
        break;
    case PartDisplay::Shape::Ring:
        ellipsePath(cr, cx, cy, rx, ry);
        ellipsePath(cr, cx, cy, rx * 0.62, ry * 0.62);
        // Both ellipses run in the same direction, so the winding rule would fill the hole; under
        // even-odd the inner one is crossed twice and stays empty.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillAndEdge(cr, d, scale);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        break;
    case PartDisplay::Shape::Dome:
        // Upper half-ellipse on a flat rim: saucer cockpits, jelly bells, mushroom caps.
        cairo_move_to(cr, inset, h - inset);
        cairo_save(cr);
        cairo_translate(cr, cx, h - inset);
        // Turns the unit circle into a half-ellipse of the full inner height. The arc starts at cx
        // - rx, which is the point moved to above, and the restore comes before the stroke so that
        // the outline is not stretched.
        cairo_scale(cr, rx, h - 2 * inset);
        cairo_arc(cr, 0, 0, 1, pi, 2 * pi);
        cairo_restore(cr);
        cairo_close_path(cr);
        fillAndEdge(cr, d, scale);
        highlight(cr, d, w * 0.36, h * 0.4, w * 0.12, h * 0.14);
        break;
    case PartDisplay::Shape::Shell:
        // A round shell with plates in the accent colour: turtles, beetles.
        ellipsePath(cr, cx, cy, rx, ry);
        fillAndEdge(cr, d, scale);
        setColor(cr, accentOf(d, 0.6));
        cairo_set_line_width(cr, std::max(1.0, 2 * scale));
        polygonPath(cr, cx, cy, 6, rx * 0.42, ry * 0.42, 0);
        cairo_stroke(cr);
        // Each seam starts at a corner of the hexagon, since both use steps of 60 degrees and 0.42
        // of the radii, and stops at 0.92, short of the edge.
        for (int i = 0; i < 6; ++i) {
            double a = pi / 3 * i;
            cairo_move_to(cr, cx + rx * 0.42 * std::cos(a), cy + ry * 0.42 * std::sin(a));
            cairo_line_to(cr, cx + rx * 0.92 * std::cos(a), cy + ry * 0.92 * std::sin(a));
        }
        cairo_stroke(cr);
        break;
    case PartDisplay::Shape::Stripes:
        // A body with bands across it in the accent colour: wasps, bees, worms.
        ellipsePath(cr, cx, cy, rx, ry);
        fillAndEdge(cr, d, scale);
        cairo_save(cr);
        // The outline was used up by the stroke, so the ellipse is added again, now as a clip that
        // trims the bands to the body.
        ellipsePath(cr, cx, cy, rx, ry);
        cairo_clip(cr);
        setColor(cr, accentOf(d, 0.25));
        // The bands are centred at a quarter, half and three quarters of the inner height; taking
        // off 0.06 of h centres each band of 0.12.
        for (int k = 1; k <= 3; ++k)
            cairo_rectangle(cr, inset, inset + (h - 2 * inset) * (k / 4.0) - h * 0.06, w, h * 0.12);
        cairo_fill(cr);
        cairo_restore(cr);
        break;
    }
}

} // namespace

// Parts are returned in the order of `displays`, one for each entry, and callers match them by
// index. If the canvas cannot be made, the result has no texture and no parts, so the size of
// `parts` must be checked.
PartSheet drawPartSheet(const std::vector<const PartDisplay*>& displays, float textureScale) {
    const double scale = textureScale > 0 ? textureScale : 1.0;
    // Shelf packing, in the order given.
    struct Slot { int x, y, w, h; };
    std::vector<Slot> slots;
    // x and y are the next free corner and `shelf` is the height of the tallest slot in the
    // current row. The sizes start at 1, so an empty list still gives a valid canvas.
    int x = 0, y = 0, shelf = 0, width = 1;
    for (const PartDisplay* d : displays) {
        // Rounded up so that no part loses a fraction of a pixel: 33 units at scale 1.5 are 49.5,
        // so the slot is 50 + 4 = 54 wide.
        int w = std::max(1, int(std::ceil(d->width * scale))) + 2 * padding;
        int h = std::max(1, int(std::ceil(d->height * scale))) + 2 * padding;
        w = std::min(w, maxSheetWidth);
        // At x 2000 a slot 100 wide would end at 2100, so it opens a new row below the tallest
        // slot of this one. The limit on w above means that a slot always fits in an empty row.
        if (x + w > maxSheetWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        slots.push_back(Slot{x, y, w, h});
        x += w;
        shelf = std::max(shelf, h);
        width = std::max(width, x);
    }
    // y is the top of the last row, so that row's height is still to be added.
    const int height = std::max(1, y + shelf);

    CairoCanvas canvas(width, height);
    PartSheet sheet;
    if (!canvas.ok()) return sheet;
    cairo_t* cr = canvas.cr();
    for (size_t i = 0; i < displays.size(); ++i) {
        cairo_save(cr);
        // The clip keeps strokes and curves that overshoot a part out of the neighbouring slots;
        // the restore at the end of the loop lifts it again.
        cairo_rectangle(cr, slots[i].x, slots[i].y, slots[i].w, slots[i].h);
        cairo_clip(cr);
        cairo_translate(cr, slots[i].x + padding, slots[i].y + padding);
        // Below 1 only for a slot that was cut to the sheet's width: 3000 pixels in 2044 give
        // about 0.68. Rounding up makes it slightly more than 1 for other parts, and the min()
        // keeps those unscaled.
        double sx = (slots[i].w - 2.0 * padding) / std::max(1e-3, displays[i]->width * scale);
        cairo_scale(cr, std::min(1.0, sx), 1.0);
        draw(cr, *displays[i], scale);
        cairo_restore(cr);
    }
    // Cairo may still hold back drawing, which must be finished before the pixels are read.
    cairo_surface_flush(canvas.surface());
    sheet.texture = Texture::fromBitmap(canvas.toBitmap());
    // Each part is a region of the one sheet texture, without its padding, so the size matches
    // what was drawn.
    for (const Slot& s : slots)
        sheet.parts.push_back(Texture::fromTexture(
            sheet.texture, Rect{float(s.x + padding), float(s.y + padding), float(s.w - 2 * padding),
                                float(s.h - 2 * padding)}));
    return sheet;
}

} // namespace pf
