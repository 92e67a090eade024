#include "platform/armature/PartArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <cairo.h>

#include "platform/assets/VectorClip.h"

namespace pf {

namespace {

constexpr int padding = 2;
constexpr int maxSheetWidth = 2048;

void setColor(cairo_t* cr, uint32_t argb, double shade = 1.0) {
    double a = double((argb >> 24) & 0xff) / 255.0;
    auto ch = [&](int shift) { return std::min(1.0, double((argb >> shift) & 0xff) / 255.0 * shade); };
    cairo_set_source_rgba(cr, ch(16), ch(8), ch(0), a);
}

void outline(cairo_t* cr, const PartDisplay& d, double scale) {
    cairo_set_line_width(cr, std::max(1.0, 1.5 * scale));
    setColor(cr, d.color, 0.55);
    cairo_stroke(cr);
}

void draw(cairo_t* cr, const PartDisplay& d, double scale) {
    const double w = d.width * scale, h = d.height * scale;
    const double inset = std::max(1.0, 1.5 * scale);
    switch (d.shape) {
    case PartDisplay::Shape::Ellipse:
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_scale(cr, std::max(1e-3, w / 2 - inset), std::max(1e-3, h / 2 - inset));
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(cr);
        setColor(cr, d.color);
        cairo_fill_preserve(cr);
        outline(cr, d, scale);
        // A highlight so the part reads as a body, not a flat disc.
        cairo_save(cr);
        cairo_translate(cr, w * 0.38, h * 0.34);
        cairo_scale(cr, std::max(1e-3, w * 0.16), std::max(1e-3, h * 0.12));
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        cairo_restore(cr);
        setColor(cr, d.color, 1.6);
        cairo_fill(cr);
        break;
    case PartDisplay::Shape::Rect: {
        double r = std::min(w, h) * 0.18;
        double x0 = inset, y0 = inset, x1 = w - inset, y1 = h - inset;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x1 - r, y0 + r, r, -std::numbers::pi / 2, 0);
        cairo_arc(cr, x1 - r, y1 - r, r, 0, std::numbers::pi / 2);
        cairo_arc(cr, x0 + r, y1 - r, r, std::numbers::pi / 2, std::numbers::pi);
        cairo_arc(cr, x0 + r, y0 + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
        cairo_close_path(cr);
        setColor(cr, d.color);
        cairo_fill_preserve(cr);
        outline(cr, d, scale);
        break;
    }
    case PartDisplay::Shape::Triangle:
        cairo_move_to(cr, w / 2, inset);
        cairo_line_to(cr, w - inset, h - inset);
        cairo_line_to(cr, inset, h - inset);
        cairo_close_path(cr);
        setColor(cr, d.color);
        cairo_fill_preserve(cr);
        outline(cr, d, scale);
        break;
    case PartDisplay::Shape::Text: {
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        double size = h * 0.7;
        cairo_set_font_size(cr, size);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, d.text.c_str(), &ext);
        if (ext.width > w * 0.95 && ext.width > 0) {
            size *= w * 0.95 / ext.width;
            cairo_set_font_size(cr, size);
            cairo_text_extents(cr, d.text.c_str(), &ext);
        }
        cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, (h - ext.height) / 2 - ext.y_bearing);
        cairo_text_path(cr, d.text.c_str());
        setColor(cr, d.color);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, std::max(1.0, 0.8 * scale));
        cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
        cairo_stroke(cr);
        break;
    }
    }
}

} // namespace

PartSheet drawPartSheet(const std::vector<const PartDisplay*>& displays, float textureScale) {
    const double scale = textureScale > 0 ? textureScale : 1.0;
    // Shelf packing, in the order given.
    struct Slot { int x, y, w, h; };
    std::vector<Slot> slots;
    int x = 0, y = 0, shelf = 0, width = 1;
    for (const PartDisplay* d : displays) {
        int w = std::max(1, int(std::ceil(d->width * scale))) + 2 * padding;
        int h = std::max(1, int(std::ceil(d->height * scale))) + 2 * padding;
        w = std::min(w, maxSheetWidth);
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
    const int height = std::max(1, y + shelf);

    CairoCanvas canvas(width, height);
    PartSheet sheet;
    if (!canvas.ok()) return sheet;
    cairo_t* cr = canvas.cr();
    for (size_t i = 0; i < displays.size(); ++i) {
        cairo_save(cr);
        cairo_rectangle(cr, slots[i].x, slots[i].y, slots[i].w, slots[i].h);
        cairo_clip(cr);
        cairo_translate(cr, slots[i].x + padding, slots[i].y + padding);
        double sx = (slots[i].w - 2.0 * padding) / std::max(1e-3, displays[i]->width * scale);
        cairo_scale(cr, std::min(1.0, sx), 1.0);
        draw(cr, *displays[i], scale);
        cairo_restore(cr);
    }
    cairo_surface_flush(canvas.surface());
    sheet.texture = Texture::fromBitmap(canvas.toBitmap());
    for (const Slot& s : slots)
        sheet.parts.push_back(Texture::fromTexture(
            sheet.texture, Rect{float(s.x + padding), float(s.y + padding), float(s.w - 2 * padding),
                                float(s.h - 2 * padding)}));
    return sheet;
}

} // namespace pf
