/*
 * Draws the medal icons and fills the two kinds of toast content. MyMedals shows one cached
 * texture per frame, so moving it to a medal's icon number changes the picture. Both content clips
 * fill themselves in a frame 1 script, which AchievementBox runs again at the start of a toast;
 * the medal one finds its record by walking up to that box.
 */
#include "progression/MedalClips.h"

#include <cmath>
#include <map>
#include <string>

#include "core/Main.h"
#include "core/Options.h"
#include "menus/MenuWidgets.h"
#include "platform/assets/VectorClip.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "progression/AchievementBox.h"
#include "progression/Achievements.h"
#include "text/ChineseText.h"
#include "text/Strings.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// A medal can come before the first run has registered the game's fonts (the launcher's, the menus').
void ensureFonts() {
    if (!pf::BitmapFont::get("Score")) pf::BitmapFont::registerGameFonts();
}

pf::TextField& text(pf::Clip& parent, const char* name, float x, float y, float w, float size, uint32_t color) {
    ensureFonts();
    auto t = std::make_unique<pf::TextField>(w, 30.f, "", Strings::get(ChineseText::StaticFont_Score), size, color);
    t->setName(name);
    t->setPosition(x, y);
    t->setAutoScale(true);
    return parent.addChild(std::move(t));
}

} // namespace

// ---- medal icon ----

pf::TexturePtr MyMedals::medalTexture(int frame) {
    // Each frame is drawn once and its texture kept for the rest of the run, so every icon showing
    // the same medal shares it.
    static std::map<int, pf::TexturePtr> cache;
    if (auto it = cache.find(frame); it != cache.end()) return it->second;
    // The shapes below use fixed coordinates around the centre line x = 32, so they do not scale
    // if SIZE changes.
    pf::CairoCanvas canvas{int(SIZE), int(SIZE)};
    cairo_t* cr = canvas.cr();
    // Steps round the colour wheel and keeps the fraction: frame 10 gives 1.37, so hue 0.37.
    // Neighbouring frames thus get clearly different colours.
    const double hue = std::fmod(frame * 0.137, 1.0);
    // The three channels are cosines a third of a turn apart, each between 0.10 and 1.00, so no
    // face is black; frame 1 is plain grey.
    const double r = frame == 1 ? 0.5 : 0.55 + 0.45 * std::cos(2 * PI * hue);
    const double g = frame == 1 ? 0.5 : 0.55 + 0.45 * std::cos(2 * PI * (hue - 1.0 / 3));
    const double b = frame == 1 ? 0.5 : 0.55 + 0.45 * std::cos(2 * PI * (hue - 2.0 / 3));
    // A medal not yet earned is grey all over, ribbon and rim too, so it reads as locked at a glance.
    const bool locked = frame == LOCKED;
    if (locked)
        cairo_set_source_rgb(cr, 0.35, 0.36, 0.4);
    else
        cairo_set_source_rgb(cr, 0.8, 0.15, 0.2);
    cairo_move_to(cr, 20, 0);
    cairo_line_to(cr, 32, 26);
    cairo_line_to(cr, 44, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, 32, 38, 22, 0, 2 * PI);
    if (locked)
        cairo_set_source_rgb(cr, 0.55, 0.56, 0.6);
    else
        cairo_set_source_rgb(cr, 0.95, 0.78, 0.25);
    // Keeps the circle's path so that the stroke below can draw the rim along it.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.35, 0.25, 0.05);
    cairo_stroke(cr);
    cairo_arc(cr, 32, 38, 15, 0, 2 * PI);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
    // The face's number tells medals of a like colour apart; the locked look has none.
    if (!locked) {
        // Numbers start at 1 on frame 2.
        const std::string number = std::to_string(frame - 1);
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, number.size() > 1 ? 15 : 18);
        cairo_text_extents_t e;
        cairo_text_extents(cr, number.c_str(), &e);
        // Centres the inked box of the digits on the face at (32, 38); the bearings are subtracted
        // because text is placed by its origin, not by the corner of its ink.
        cairo_move_to(cr, 32 - e.width / 2 - e.x_bearing, 38 - e.height / 2 - e.y_bearing);
        cairo_text_path(cr, number.c_str());
        cairo_set_source_rgb(cr, 0.08, 0.08, 0.12);
        cairo_set_line_width(cr, 3);
        // The dark outline goes first and keeps the path, so the white fill then covers its inner
        // half and the digits stay full width.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    }
    auto texture = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[frame] = texture;
    return texture;
}

MyMedals::MyMedals(const Medal* shown) : pf::Clip(FRAMES), medal(shown) {
    face_ = &addChild(std::make_unique<pf::Image>(medalTexture(1)));
    addChild(std::make_unique<MenuGlow>(SIZE, SIZE, false));
    setTouchGroup(true);
    setTouchable(false);
    // Stands still, because each frame is a different medal and playing would run through them
    // all.
    stop();
}

void MyMedals::onFrameEntered(int frame) { face_->setTexture(medalTexture(frame)); }

// ---- medal content ----

Symbol140_868::Symbol140_868() : pf::Clip(1) {
    auto icon = std::make_unique<MyMedals>();
    // fill looks the children up by these names, so a renamed child would silently stay unfilled.
    icon->setName("i");
    icon->setPosition(8, 7);
    addChild(std::move(icon));
    text(*this, "t1", 80, 10, AchievementBox::WIDTH - 90, 22, 0xFFFFFF);
    text(*this, "t2", 80, 42, AchievementBox::WIDTH - 90, 18, 0xFFD040);
    addFrameScript(1, [this] { fill(); });
}

// Climbs the parents until a box with a medal set is found. With none, as when the clip is not yet
// placed in a box, it returns and leaves the old content.
void Symbol140_868::fill() {
    const Medal* medal = nullptr;
    for (pf::DisplayObject* p = parent(); p && !medal; p = p->parent())
        if (auto* box = dynamic_cast<AchievementBox*>(p)) medal = box->achievement;
    if (!medal) return;
    ensureFonts();
    if (auto* t1 = child<pf::TextField>("t1")) t1->setText(Strings::get(medal->id));
    if (auto* t2 = child<pf::TextField>("t2")) t2->setText("£" + std::to_string(medal->prize));
    // The icon number doubles as the frame number of MyMedals.
    if (auto* i = child<MyMedals>("i")) i->gotoAndStop(medal->icon);
}

// ---- message content ----

Symbol140copy_869::Symbol140copy_869() : pf::Clip(Options::LANGUAGE_COUNT) {
    text(*this, "t1", 12, 24, AchievementBox::WIDTH - 24, 22, 0xFFFFFF);
    // Built on each showing rather than in the constructor, so the text carries the player's rank
    // at that moment.
    addFrameScript(1, [this] {
        Options::translate(*this, false);
        if (auto* t1 = child<pf::TextField>("t1"))
            t1->setText(Strings::get(Strings::rowOrEmpty("justRank")) + " " + std::to_string(Main::playerRank));
    });
}
