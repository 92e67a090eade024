/*
 * Draws the level select and hub pictures with cairo and swaps them in as a clip changes frame. A
 * frame change reaches LevelPicture or PartyPanel through onFrameEntered, which asks cached for a
 * texture under a key and hands it to the face_ image; the drawing helpers run only when the key
 * is new. Portraits skip this path and take their texture from MyEmotes. HighlightBox works the
 * same way from setBox instead of a frame, and MenuBubble fetches its face in its constructor. The
 * helpers share the canvas's current path, so a shape must be consumed by a fill or stroke before
 * an unrelated one starts.
 */
#include "menus/MenuPictures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "menus/MenuWidgets.h"
#include "menus/MyEmotes.h"
#include "platform/assets/VectorClip.h"
#include "platform/display/Image.h"

namespace {

constexpr double PI = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};
// Splits 0xRRGGBB into the 0 to 1 channels cairo takes: 0xE07A30 gives 224/255, 122/255 and
// 48/255, about 0.88, 0.48 and 0.19. Bits above the lowest 24 are ignored, so alpha has to be
// passed separately.
Rgb rgb(uint32_t c) { return Rgb{double((c >> 16) & 0xFF) / 255, double((c >> 8) & 0xFF) / 255, double(c & 0xFF) / 255}; }
void source(cairo_t* cr, uint32_t c, double a = 1) {
    Rgb v = rgb(c);
    cairo_set_source_rgba(cr, v.r, v.g, v.b, a);
}

// Only adds the outline to the current path; the caller fills or strokes it. The radius is capped
// at half the shorter side, so a box 10 high asked for radius 14 gets 5 and ends in half circles
// instead of crossing itself. The leading sub-path keeps cairo from joining the first arc to an
// earlier point.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

// Centred text in a box, shrunk to fit its width.
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth, uint32_t colour,
           bool outline = true) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The width shrinks in proportion to the font size, so one step is enough: text 120 wide at
    // size 40 with 90 allowed goes to size 30. The second test keeps an empty text, whose width is
    // 0, out of the division when maxWidth is negative. The extents are measured again because the
    // centring below needs those of the final size.
    if (e.width > maxWidth && e.width > 0) {
        size *= maxWidth / e.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    // The bearings are the offset from the pen position to the corner of the ink, so subtracting
    // them centres the visible glyphs and not the baseline or the advance width.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (outline) {
        source(cr, 0x101020);
        cairo_set_line_width(cr, std::max(2.0, size / 8));
        // The stroke straddles the glyph edge and the fill then covers its inner half, which
        // leaves the letters at full weight with a rim outside. The path has to be preserved here
        // for that fill.
        cairo_stroke_preserve(cr);
    }
    source(cr, colour);
    cairo_fill(cr);
}

// Returns the stored texture for a key, or runs draw once on a fresh transparent canvas and stores
// the result. The key must hold whatever changes the drawing, or a stale picture comes back. The
// map is static inside a template and each lambda has its own type, so each call site has its own
// map. Entries are not erased, so every distinct size or frame asked for stays in memory.
template <class Draw> pf::TexturePtr cached(const std::string& key, int w, int h, Draw draw) {
    static std::map<std::string, pf::TexturePtr> cache;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    pf::CairoCanvas canvas(std::max(1, w), std::max(1, h));
    draw(canvas.cr());
    auto texture = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[key] = texture;
    return texture;
}

// One colour per world, so a level icon tells its world at a glance.
constexpr uint32_t WORLD_COLOURS[10] = {0x3C9A3C, 0x2A72C8, 0xD8A440, 0xB8D8F0, 0x6A8A3A,
                                        0xD04A20, 0x8A8A9A, 0x5A3A8A, 0x78C8F0, 0x2A2A6A};
// One colour per character, in roster order.
constexpr uint32_t CHARACTER_COLOURS[8] = {0xE07A30, 0x40B070, 0x4A7AE0, 0xD050B0,
                                           0x70C0C0, 0xC0A060, 0x9070E0, 0xE04A5A};

// Takes a 0-based index, while the who-played frames start their characters at 2; an index outside
// 0 to 7 gives a question mark.
std::string characterInitial(int character) {
    static const char* initials[8] = {"B", "Z", "K", "I", "T", "D", "S", "V"};
    return character >= 0 && character < 8 ? initials[character] : "?";
}

// The shackle is the upper half circle, since y grows downwards and angles from PI to 2 PI pass
// over the top. Its centre lies on the top edge of the body, at cy - 0.1 s, so its two ends meet
// the body at any size.
void lock(cairo_t* cr, double cx, double cy, double s) {
    source(cr, 0xD0D0D8);
    cairo_set_line_width(cr, s * 0.12);
    cairo_arc(cr, cx, cy - s * 0.1, s * 0.22, PI, 2 * PI);
    cairo_stroke(cr);
    roundedRect(cr, cx - s * 0.32, cy - s * 0.1, s * 0.64, s * 0.5, s * 0.08);
    cairo_fill(cr);
    source(cr, 0x303040);
    cairo_arc(cr, cx, cy + s * 0.12, s * 0.07, 0, 2 * PI);
    cairo_fill(cr);
}

// The outline sits 2 pixels in and its 2.5 pixel line reaches 1.25 outwards, so the edge is not
// cut off by the canvas. The final stroke clears the path, so a label, lock or device can be drawn
// straight after it.
void tile(cairo_t* cr, double w, double h, uint32_t fill, uint32_t edge) {
    roundedRect(cr, 2, 2, w - 4, h - 4, std::min(w, h) * 0.16);
    source(cr, fill);
    cairo_fill_preserve(cr);
    source(cr, edge);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

std::string badgeText(int rank) {
    static const char* texts[] = {"F", "E", "D", "C", "B", "A", "*", "**", "***"};
    return rank >= 1 && rank <= 9 ? texts[rank - 1] : "";
}

// Fills the current path light with a dark rim, so a picture reads on any tile.
void lightShape(cairo_t* cr, double s) {
    source(cr, 0x101828);
    cairo_set_line_width(cr, s * 0.07);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    source(cr, 0xE8ECF8);
    cairo_fill(cr);
}

// The input devices: 1 a mouse, 2 a keyboard, 3 a controller, 4 a hand (touch), centred in w x h.
void device(cairo_t* cr, int kind, double w, double h) {
    const double cx = w / 2, cy = h / 2, s = std::min(w, h);
    if (kind == 1) { // a mouse with its two buttons and its cable
        // The cable is stroked twice, wide and dark and then narrow and light, to get a rim on an
        // open line. It comes before the body so that the body's own rim covers the cable's lower
        // end.
        cairo_move_to(cr, cx, cy - s * 0.26);
        cairo_curve_to(cr, cx + s * 0.02, cy - s * 0.4, cx + s * 0.2, cy - s * 0.36, cx + s * 0.14, cy - s * 0.44);
        source(cr, 0x101828);
        cairo_set_line_width(cr, s * 0.08);
        cairo_stroke_preserve(cr);
        source(cr, 0xE8ECF8);
        cairo_set_line_width(cr, s * 0.035);
        cairo_stroke(cr);
        // The scale turns a unit circle into an ellipse and is undone before lightShape strokes
        // it; with the scale still active the rim would be thicker along one axis than the other.
        cairo_save(cr);
        cairo_translate(cr, cx, cy + s * 0.06);
        cairo_scale(cr, s * 0.21, s * 0.31);
        cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
        cairo_restore(cr);
        lightShape(cr, s);
        source(cr, 0x101828);
        cairo_set_line_width(cr, s * 0.035);
        cairo_move_to(cr, cx - s * 0.21, cy - s * 0.02);
        cairo_line_to(cr, cx + s * 0.21, cy - s * 0.02);
        cairo_move_to(cr, cx, cy - s * 0.25);
        cairo_line_to(cr, cx, cy - s * 0.02);
        cairo_stroke(cr);
    } else if (kind == 2) { // a keyboard: three rows of keys and a space bar
        const double kw = s * 0.84, kh = s * 0.48, x0 = cx - kw / 2, y0 = cy - kh / 2;
        roundedRect(cr, x0, y0, kw, kh, s * 0.06);
        lightShape(cr, s);
        source(cr, 0x2A3450);
        // Lengths are in key widths of which the board holds 7.2. The sixth column starts at 0.45
        // + 5 * 1.06 = 5.75 and ends at 6.53, inside the right edge. The third row ends at 0.12 +
        // 2 * 0.22 + 0.15 = 0.71 of the height, above the space bar at 0.78.
        const double key = kw / 7.2;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 6; ++c) {
                cairo_rectangle(cr, x0 + key * 0.45 + c * key * 1.06, y0 + kh * 0.12 + r * kh * 0.22, key * 0.78,
                                kh * 0.15);
                cairo_fill(cr);
            }
        cairo_rectangle(cr, x0 + kw * 0.26, y0 + kh * 0.78, kw * 0.48, kh * 0.12);
        cairo_fill(cr);
    } else if (kind == 3) { // a controller: body with two grips, a cross pad and four buttons
        cairo_new_sub_path(cr);
        roundedRect(cr, cx - s * 0.4, cy - s * 0.2, s * 0.8, s * 0.32, s * 0.14);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - s * 0.27, cy + s * 0.12, s * 0.14, 0, 2 * PI);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + s * 0.27, cy + s * 0.12, s * 0.14, 0, 2 * PI);
        // The body and the two grips overlap in one path. The winding rule fills the overlaps,
        // where the even-odd rule would leave holes, and the light fill then hides the dark lines
        // inside, so only the joint outline keeps its rim.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        source(cr, 0x101828);
        cairo_set_line_width(cr, s * 0.07);
        cairo_stroke_preserve(cr);
        source(cr, 0xE8ECF8);
        cairo_fill(cr);
        source(cr, 0x2A3450);
        cairo_rectangle(cr, cx - s * 0.33, cy - s * 0.06, s * 0.16, s * 0.05);
        cairo_rectangle(cr, cx - s * 0.275, cy - s * 0.115, s * 0.05, s * 0.16);
        cairo_fill(cr);
        const double bx = cx + s * 0.25, by = cy - s * 0.035, d = s * 0.055;
        for (auto [dx, dy] : {std::pair{0.0, -d}, std::pair{d, 0.0}, std::pair{0.0, d}, std::pair{-d, 0.0}}) {
            // Without a new sub-path for each button, cairo would join the circles with straight
            // lines and the fill would take in the area between them.
            cairo_new_sub_path(cr);
            cairo_arc(cr, bx + dx, by + dy, s * 0.032, 0, 2 * PI);
        }
        cairo_fill(cr);
    } else { // a hand pointing up: the finger that taps
        // Any kind other than 1 to 3 ends up here, so an unknown number draws the hand. The shapes
        // are laid out in hundredths of the shorter side.
        const double u = s / 100;
        cairo_new_sub_path(cr);
        roundedRect(cr, cx - 8 * u, cy - 40 * u, 15 * u, 46 * u, 7.5 * u); // the index finger
        cairo_new_sub_path(cr);
        roundedRect(cr, cx - 19 * u, cy - 6 * u, 40 * u, 40 * u, 10 * u); // the palm and folded fingers
        cairo_new_sub_path(cr);
        // Only the thumb's path is built in the turned axes; -0.6 radians leans its tip to the
        // left, away from the finger. Points already added keep their place after the restore, so
        // finger, palm and thumb are rimmed as one shape.
        cairo_save(cr);
        cairo_translate(cr, cx - 22 * u, cy + 4 * u);
        cairo_rotate(cr, -0.6);
        roundedRect(cr, -6 * u, -16 * u, 12 * u, 26 * u, 6 * u); // the thumb
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        lightShape(cr, s * 0.8);
        source(cr, 0x2A3450);
        cairo_set_line_width(cr, s * 0.03);
        for (double x : {cx + 0.5 * u, cx + 10.5 * u}) {
            cairo_move_to(cr, x, cy - 4 * u);
            cairo_line_to(cr, x, cy + 8 * u);
        }
        cairo_stroke(cr);
    }
}

} // namespace

// Static because the constructor needs the count for the Clip base before any member exists. The
// frames of a kind run from 1 to this number, so a new picture added in onFrameEntered needs its
// count raised here too.
int LevelPicture::framesOf(Kind kind) {
    switch (kind) {
    case Kind::World: return LOCKED_WORLD;
    case Kind::LevelIcon: return TOTAL_LEVEL;
    case Kind::RankBadge: return 10;
    case Kind::WhoPlayed: return 12;
    case Kind::Device: return 3;
    case Kind::Portrait: return 120;
    case Kind::Controls: return 4;
    }
    return 1;
}

LevelPicture::LevelPicture(Kind kind, float size, bool glow) : pf::Clip(framesOf(kind)), kind_(kind), size_(size) {
    // onFrameEntered writes through face_ without a check, so the image has to exist before the
    // frame is refreshed below.
    face_ = &addChild(std::make_unique<pf::Image>());
    if (glow) addChild(std::make_unique<MenuGlow>(size + 8, size + 8, true));
    setTouchGroup(true);
    stop();
    refreshFrame();
}

void LevelPicture::onFrameEntered(int frame) {
    const float w = kind_ == Kind::Controls ? size_ * 1.6f : size_, h = size_;
    const int iw = int(std::lround(w)), ih = int(std::lround(h));
    if (kind_ == Kind::Portrait) {
        // The same faces as the portrait clip, fitted into the square.
        face_->setTexture(MyEmotes::frameTexture(frame));
        // The smaller of the two ratios keeps the whole face inside the square without distorting
        // it; the other side is left with a margin, split evenly by the centring.
        const float fit = std::min(w / float(MyEmotes::FACE_WIDTH), h / float(MyEmotes::FACE_HEIGHT));
        face_->setWidth(float(MyEmotes::FACE_WIDTH) * fit);
        face_->setHeight(float(MyEmotes::FACE_HEIGHT) * fit);
        face_->setPosition(-face_->width() / 2, -face_->height() / 2);
        return;
    }
    // A level icon of size 48 on frame 10 gets the key "1:48:10". The height need not be in it,
    // because it follows from the kind and the width.
    const std::string key = std::to_string(int(kind_)) + ":" + std::to_string(iw) + ":" + std::to_string(frame);
    const Kind kind = kind_;
    face_->setTexture(cached(key, iw, ih, [&](cairo_t* cr) {
        switch (kind) {
        case Kind::World:
            if (frame == LOCKED_WORLD) {
                tile(cr, w, h, 0x3A3A48, 0x6A6A78);
                lock(cr, w / 2, h / 2, h * 0.7);
            } else {
                tile(cr, w, h, WORLD_COLOURS[frame - 1], 0xF0F0FF);
                label(cr, std::to_string(frame), w / 2, h / 2, h * 0.55, w * 0.8, 0xFFFFFF);
            }
            break;
        case Kind::LevelIcon:
            if (frame >= 1 && frame <= 70) {
                // Seven levels to a world, both numbers counted from 1: frame 10 gives world 9 / 7
                // + 1 = 2 and slot 9 % 7 + 1 = 3, shown as "2-3", and frame 70 gives "10-7".
                // Frames 71, 73 and 74 match no branch and stay transparent.
                const int world = (frame - 1) / 7 + 1, slot = (frame - 1) % 7 + 1;
                tile(cr, w, h, WORLD_COLOURS[world - 1], slot == 7 ? menuart::GOLD : 0xF0F0FF);
                label(cr, std::to_string(world) + "-" + std::to_string(slot), w / 2, h * 0.45, h * 0.36, w * 0.84,
                      0xFFFFFF);
                if (slot == 7 || (world == 10 && slot == 6)) label(cr, "∞", w / 2, h * 0.78, h * 0.24, w * 0.6, menuart::GOLD);
            } else if (frame == LOCKED_LEVEL) {
                tile(cr, w, h, 0x3A3A48, 0x6A6A78);
                lock(cr, w / 2, h / 2, h * 0.6);
            } else if (frame == TOTAL_LEVEL) {
                tile(cr, w, h, 0x2A2050, menuart::GOLD);
                label(cr, "Σ", w / 2, h / 2, h * 0.6, w * 0.8, menuart::GOLD);
            }
            break;
        case Kind::RankBadge: {
            cairo_arc(cr, w / 2, h / 2, h / 2 - 2, 0, 2 * PI);
            // No rank: the circle already in the path becomes a faint ring, and the break leaves
            // before badgeText, which has marks only for 1 to 9.
            if (frame >= 10) {
                source(cr, 0x000000, 0.25);
                cairo_fill_preserve(cr);
                source(cr, 0x8090B0, 0.8);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                break;
            }
            const uint32_t fill = frame >= 7 ? 0xE0B020 : frame >= 5 ? 0x4A90E0 : frame >= 3 ? 0x50A050 : 0xA04040;
            source(cr, fill);
            cairo_fill_preserve(cr);
            source(cr, 0xFFFFFF);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            label(cr, badgeText(frame), w / 2, h / 2 + (frame >= 7 ? h * 0.08 : 0), h * 0.6, w * 0.8, 0xFFFFFF);
            break;
        }
        case Kind::WhoPlayed:
            // Frames 2 to 9 map to character indexes 0 to 7, which keeps the colour table in
            // range. From 10 on the text is frame - 8, so 10 reads "2P" and 12 reads "4P"; frame 1
            // falls through to the ring with a dash.
            if (frame >= 2 && frame <= 9) {
                cairo_arc(cr, w / 2, h / 2, h / 2 - 2, 0, 2 * PI);
                source(cr, CHARACTER_COLOURS[frame - 2]);
                cairo_fill(cr);
                const std::string id = characterInitial(frame - 2);
                label(cr, id, w / 2, h / 2, h * 0.55, w * 0.7, 0xFFFFFF);
            } else if (frame >= 10) {
                tile(cr, w, h, 0x404870, 0xC0C8E0);
                label(cr, std::to_string(frame - 8) + "P", w / 2, h / 2, h * 0.5, w * 0.8, 0xFFFFFF);
            } else {
                cairo_arc(cr, w / 2, h / 2, h / 2 - 3, 0, 2 * PI);
                source(cr, 0x8090B0, 0.6);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                label(cr, "-", w / 2, h / 2, h * 0.5, w * 0.6, 0x8090B0, false);
            }
            break;
        case Kind::Device:
            tile(cr, w, h, 0x202848, 0x8FA8E0);
            device(cr, frame, w, h);
            break;
        case Kind::Portrait: break; // drawn by the portrait clip, below
        case Kind::Controls:
            tile(cr, w, h, 0x1A2040, 0x8FA8E0);
            // Frame 1 is the bare tile; frames 2 to 4 are shifted down by one to the device kinds
            // 1 to 3.
            if (frame >= 2) device(cr, frame - 1, w, h);
            break;
        }
    }));
    face_->readjustSize();
    face_->setPosition(-w / 2, -h / 2);
}

MenuPortrait::MenuPortrait(float size) : pf::Clip(4) {
    auto head = std::make_unique<LevelPicture>(LevelPicture::Kind::Portrait, size);
    // The name and the move must come in this order, since the pointer is empty once the clip owns
    // the head. head_ only refers to the child.
    head->setName("head");
    head_ = &addChild(std::move(head));
    setTouchable(false);
    stop();
}

// ---- party panel ----

namespace {
constexpr float PANEL_W = 360, PANEL_H = 120, PLACE_STEP = 86;

pf::TexturePtr panelFace(int players) {
    const int w = int(PANEL_W), h = int(PANEL_H);
    return cached("party:" + std::to_string(players), w, h, [&](cairo_t* cr) {
        roundedRect(cr, 2, 2, w - 4, h - 4, 14);
        source(cr, 0x141A38, 0.85);
        cairo_fill_preserve(cr);
        source(cr, 0x6C7CB8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
}
} // namespace

PartyPanel::PartyPanel() : pf::Clip(4) {
    face_ = &addChild(std::make_unique<pf::Image>(panelFace(1)));
    face_->setPosition(-PANEL_W / 2, -PANEL_H / 2);
    for (int i = 1; i <= 4; ++i) {
        // onFrameEntered finds these children again by the same names, a prefix and a number from
        // 1 to 4, so a renamed one would no longer be moved or hidden.
        place("s" + std::to_string(i), std::make_unique<MenuPortrait>(64));
        place("c" + std::to_string(i), std::make_unique<LevelPicture>(LevelPicture::Kind::Device, 30));
    }
    setTouchable(false);
    stop();
    refreshFrame();
}

void PartyPanel::onFrameEntered(int frame) {
    face_->setTexture(panelFace(frame));
    for (int i = 1; i <= 4; ++i) {
        // Centres the row of shown places on the origin: with 3 players the middle is 2, giving x
        // of -86, 0 and 86, and with 2 players it is 1.5, giving -43 and 43. Places beyond the
        // frame are moved as well but hidden.
        const float x = (float(i) - (float(frame) + 1) / 2) * PLACE_STEP;
        for (const char* prefix : {"s", "c"}) {
            pf::DisplayObject* e = element(prefix + std::to_string(i));
            if (!e) continue;
            e->setVisible(i <= frame);
            e->setPosition(x, prefix[0] == 's' ? -12.f : 40.f);
        }
    }
}

// ---- bubbles and highlight boxes ----

MenuBubble::MenuBubble(float width, float height) : pf::Clip(1) {
    const int w = int(width), h = int(height);
    // The bitmap is 10 pixels taller than the bubble to hold the tail, whose tip is at h + 8.
    // Positioning the image by the bubble's own height keeps the body centred on the origin, with
    // the tail hanging below it.
    auto face = cached("bubble:" + std::to_string(w) + "x" + std::to_string(h), w, h + 10, [&](cairo_t* cr) {
        roundedRect(cr, 2, 2, w - 4, h - 4, 12);
        cairo_move_to(cr, w * 0.2, h - 3);
        cairo_line_to(cr, w * 0.14, h + 8);
        cairo_line_to(cr, w * 0.32, h - 3);
        source(cr, 0xFFF6D8);
        cairo_fill_preserve(cr);
        source(cr, 0xC89020);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });
    addChild(std::make_unique<pf::Image>(face)).setPosition(-width / 2, -height / 2);
    auto t = menuText("", width - 14, height - 8, 15, 0x302010);
    t->setName("t");
    text_ = &place("t", std::move(t), -(width - 14) / 2, -(height - 8) / 2);
    setTouchable(false);
}

// The image has no texture until setBox is first called, which also sets the size that boxWidth
// and boxHeight report.
HighlightBox::HighlightBox() : pf::Clip(1) {
    face_ = &addChild(std::make_unique<pf::Image>());
    setTouchable(false);
}

void HighlightBox::setBox(float width, float height) {
    w_ = width;
    h_ = height;
    // The picture is rounded to whole pixels and at least 4 each way, so the inset of 2 on each
    // side cannot give a negative size. w_ and h_ keep the values as given: a width of 1.5 is
    // reported as 1.5 but drawn 4 wide.
    const int w = std::max(4, int(std::lround(width))), h = std::max(4, int(std::lround(height)));
    face_->setTexture(cached("highlight:" + std::to_string(w) + "x" + std::to_string(h), w, h, [&](cairo_t* cr) {
        roundedRect(cr, 2, 2, w - 4, h - 4, 10);
        source(cr, menuart::GOLD, 0.12);
        cairo_fill_preserve(cr);
        source(cr, menuart::GOLD);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }));
    face_->readjustSize();
    face_->setPosition(-float(w) / 2, -float(h) / 2);
}

pf::TexturePtr devicePicture(int kind, int size) {
    // Sizes under 8 are raised before the key is made, so they share one texture, which is then
    // larger than was asked for.
    size = std::max(8, size);
    return cached("device:" + std::to_string(kind) + ":" + std::to_string(size), size, size,
                  [&](cairo_t* cr) { device(cr, kind, size, size); });
}
