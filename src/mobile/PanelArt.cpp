/*
 * Paints the panel pictures and button faces with cairo and wraps them in display objects. picture
 * and PanelButton's constructor round the wanted size to whole pixels, build a key and ask cached
 * for the texture; only a miss runs the painting code. The painters share one pattern: lay a path,
 * fill it while keeping it, then let edge stroke and use it up. PanelButton adds click handling on
 * top, gated by its enabled, visible and touchable states.
 */
#include "mobile/PanelArt.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/assets/VectorClip.h"
#include "platform/display/Texture.h"

namespace {

constexpr double PI = 3.14159265358979323846;

void rgb(cairo_t* cr, uint32_t c, double alpha = 1) {
    cairo_set_source_rgba(cr, double((c >> 16) & 0xFF) / 255, double((c >> 8) & 0xFF) / 255, double(c & 0xFF) / 255,
                          alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the arcs overlap. The bubble relies on this
    // cap: at h = 43 it asks for 21.5 on a box 40 high and gets 20, which gives round ends when
    // the box is at least as wide as high.
    r = std::min(r, std::min(w, h) / 2);
    // Starts a fresh sub-path so that the first arc is not joined by a line to an earlier point.
    // Cairo itself adds the straight sides between the four arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

// Fills the current path from top to bottom and keeps the path for a following edge. The ramp runs
// over 0..h of the canvas, not of the path, so an inset shape starts slightly past the top colour.
void gradient(cairo_t* cr, double h, uint32_t top, uint32_t bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    auto stop = [p](double at, uint32_t c) {
        cairo_pattern_add_color_stop_rgb(p, at, double((c >> 16) & 0xFF) / 255, double((c >> 8) & 0xFF) / 255,
                                         double(c & 0xFF) / 255);
    };
    stop(0, top);
    stop(1, bottom);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

// Stroking clears the path, so a second outline needs a new one.
void edge(cairo_t* cr, uint32_t colour, double width) {
    rgb(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void draw(cairo_t* cr, panelart::Look look, int w, int h) {
    using panelart::Look;
    switch (look) {
    case Look::Window:
    case Look::Notice:
        // The 3 wide stroke on a path inset by 2 ends half a pixel inside the canvas, so the frame
        // is not cut off.
        roundedRect(cr, 2, 2, w - 4, h - 4, 14);
        gradient(cr, h, look == Look::Window ? 0x243266 : 0x2A2F48, look == Look::Window ? 0x141C3C : 0x171A2C);
        edge(cr, 0xE8C060, 3);
        roundedRect(cr, 8, 8, w - 16, h - 16, 10);
        edge(cr, 0x6C7CB8, 1);
        break;
    case Look::Field:
        roundedRect(cr, 1, 1, w - 2, h - 2, 5);
        rgb(cr, 0xF4F6FF);
        cairo_fill_preserve(cr);
        edge(cr, 0x8090C0, 1.5);
        break;
    case Look::Bubble:
        roundedRect(cr, 1.5, 1.5, w - 3, h - 3, h / 2.0);
        rgb(cr, 0x101830, 0.92);
        cairo_fill_preserve(cr);
        edge(cr, 0xE8C060, 2);
        break;
    case Look::Mask:
        cairo_rectangle(cr, 0, 0, w, h);
        rgb(cr, 0x000000, 0.6);
        cairo_fill(cr);
        break;
    case Look::Dim:
        cairo_rectangle(cr, 0, 0, w, h);
        rgb(cr, 0x000000, 0.35);
        cairo_fill(cr);
        break;
    case Look::Logo:
        roundedRect(cr, 2, 2, w - 4, h - 4, 20);
        gradient(cr, h, 0x3A1E6A, 0x10204A);
        edge(cr, 0xFFD040, 4);
        break;
    }
}

// Returns the stored texture for a known key without calling paint, so the key must name
// everything that changes the picture. Entries are never dropped, and each new size adds one. A
// size of 0 is raised to 1 so that the canvas has at least one pixel.
pf::TexturePtr cached(const std::string& key, int w, int h, const std::function<void(cairo_t*)>& paint) {
    static std::map<std::string, pf::TexturePtr> cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    pf::CairoCanvas canvas(std::max(1, w), std::max(1, h));
    paint(canvas.cr());
    auto texture = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[key] = texture;
    return texture;
}

pf::TexturePtr buttonFace(int w, int h, bool close) {
    // The prefix keeps buttons apart from the "panel:" keys of picture in the same cache, and the
    // trailing "c" separates a close button from a plain one of equal size.
    return cached("panelbutton:" + std::to_string(w) + "x" + std::to_string(h) + (close ? "c" : ""), w, h,
                  [&](cairo_t* cr) {
                      if (close) {
                          cairo_arc(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 2, 0, 2 * PI);
                          rgb(cr, 0x5A2030);
                          cairo_fill_preserve(cr);
                          edge(cr, 0xF0D0D0, 2);
                          // The arms of the cross reach 22% of the shorter side from the centre.
                          // On a 40 by 40 button s is 8.8, so the lines run from 11.2 to 28.8.
                          const double s = std::min(w, h) * 0.22;
                          cairo_move_to(cr, w / 2.0 - s, h / 2.0 - s);
                          cairo_line_to(cr, w / 2.0 + s, h / 2.0 + s);
                          cairo_move_to(cr, w / 2.0 + s, h / 2.0 - s);
                          cairo_line_to(cr, w / 2.0 - s, h / 2.0 + s);
                          edge(cr, 0xFFFFFF, 2.5);
                          return;
                      }
                      roundedRect(cr, 1.5, 1.5, w - 3, h - 3, std::min(10.0, h / 3.0));
                      gradient(cr, h, 0x4A66C8, 0x24387E);
                      edge(cr, 0xE8C060, 2);
                      // A faint white sheen over the upper half: at h = 40 it covers y from 4 to
                      // 20.
                      roundedRect(cr, 5, 4, w - 10, h / 2.0 - 4, 6);
                      cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
                      cairo_fill(cr);
                  });
}

} // namespace

namespace panelart {

std::unique_ptr<pf::Image> picture(Look look, float width, float height) {
    const int w = int(std::lround(width)), h = int(std::lround(height));
    // The rounded size goes into the key, so widths 99.6 and 100 share one texture.
    auto texture = cached("panel:" + std::to_string(int(look)) + ":" + std::to_string(w) + "x" + std::to_string(h), w, h,
                          [&](cairo_t* cr) { draw(cr, look, w, h); });
    return std::make_unique<pf::Image>(texture);
}

} // namespace panelart

PanelButton::PanelButton(float width, float height, bool close) {
    const int w = int(std::lround(width)), h = int(std::lround(height));
    addChild(std::make_unique<pf::Image>(buttonFace(w, h, close)));
    setTouchGroup(true);
    setHandCursor(true);
    stop();
    on(pf::ClipEvent::PointerClick, [this](pf::ClipEventInfo&) {
        // Checked again at click time, so setEnabled(true) on a hidden button still does not make
        // it run.
        if (!enabled_ || !visible() || !touchable()) return;
        // Runs a copy, so the handler may replace onClick while it is executing.
        if (auto run = onClick) run();
    });
}

void PanelButton::setActive(bool on) {
    setVisible(on);
    setTouchable(on);
    enabled_ = on;
}

// Leaves visibility alone, unlike setActive: a disabled button stays on screen.
void PanelButton::setEnabled(bool on) {
    enabled_ = on;
    setTouchable(on);
}
