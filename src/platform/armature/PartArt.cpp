#include "platform/armature/PartArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <SDL_ttf.h>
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

// Text through SDL_ttf with the game's font (it covers every language), used as a mask in the
// part's colour, fitted into the box.
void drawText(cairo_t* cr, const PartDisplay& d, double w, double h) {
    if (d.text.empty() || TTF_Init() != 0) return;
    int size = std::max(6, int(h * 0.7));
    if (TTF_Font* font = TTF_OpenFont(TORVASSE2_FONT_FILE, size)) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        if (SDL_Surface* raw = TTF_RenderUTF8_Blended(font, d.text.c_str(), SDL_Color{255, 255, 255, 255})) {
            if (SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0)) {
                // Only the alpha channel is read (as a mask), so straight alpha is fine here.
                cairo_surface_t* mask = cairo_image_surface_create_for_data(
                    static_cast<unsigned char*>(s->pixels), CAIRO_FORMAT_ARGB32, s->w, s->h, s->pitch);
                double fit = std::min(1.0, std::min(w * 0.95 / std::max(1, s->w), h / std::max(1, s->h)));
                cairo_save(cr);
                cairo_translate(cr, (w - s->w * fit) / 2, (h - s->h * fit) / 2);
                cairo_scale(cr, fit, fit);
                setColor(cr, d.color);
                cairo_mask_surface(cr, mask, 0, 0);
                cairo_restore(cr);
                cairo_surface_destroy(mask);
                SDL_FreeSurface(s);
            }
            SDL_FreeSurface(raw);
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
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
        // A highlight so the piece reads as a body, not a flat disc.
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
    case PartDisplay::Shape::Text:
        drawText(cr, d, w, h);
        break;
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
