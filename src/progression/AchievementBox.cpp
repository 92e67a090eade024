#include "progression/AchievementBox.h"

#include <cmath>
#include <map>

#include "core/Main.h"
#include "platform/assets/VectorClip.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "progression/Achievements.h"
#include "text/ChineseText.h"
#include "text/Strings.h"

namespace {

constexpr double PI = 3.14159265358979323846;
// Frames the panel takes to slide in at the start of a toast and out at its end.
constexpr int SLIDE = 14;
constexpr float SHOWN_Y = 12;
constexpr float HIDDEN_Y = -AchievementBox::HEIGHT - 10;

// Stand-in medal icon: a ribbon and a medallion whose colour follows the icon frame; frame 1 is the
// grey locked look.
pf::TexturePtr medalTexture(int frame) {
    static std::map<int, pf::TexturePtr> cache;
    if (auto it = cache.find(frame); it != cache.end()) return it->second;
    pf::CairoCanvas canvas(64, 64);
    cairo_t* cr = canvas.cr();
    const double hue = std::fmod(frame * 0.137, 1.0);
    const double r = frame == 1 ? 0.5 : 0.55 + 0.45 * std::cos(2 * PI * hue);
    const double g = frame == 1 ? 0.5 : 0.55 + 0.45 * std::cos(2 * PI * (hue - 1.0 / 3));
    const double b = frame == 1 ? 0.5 : 0.55 + 0.45 * std::cos(2 * PI * (hue - 2.0 / 3));
    cairo_set_source_rgb(cr, 0.8, 0.15, 0.2);
    cairo_move_to(cr, 20, 0);
    cairo_line_to(cr, 32, 26);
    cairo_line_to(cr, 44, 0);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, 32, 38, 22, 0, 2 * PI);
    cairo_set_source_rgb(cr, 0.95, 0.78, 0.25);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.35, 0.25, 0.05);
    cairo_stroke(cr);
    cairo_arc(cr, 32, 38, 15, 0, 2 * PI);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
    // A star on the face: every medal alike, the colour tells them apart.
    cairo_set_source_rgb(cr, 1, 1, 0.9);
    for (int k = 0; k < 10; ++k) {
        const double a = -PI / 2 + k * PI / 5;
        const double rr = k % 2 ? 5 : 11;
        if (k == 0)
            cairo_move_to(cr, 32 + rr * std::cos(a), 38 + rr * std::sin(a));
        else
            cairo_line_to(cr, 32 + rr * std::cos(a), 38 + rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    auto texture = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[frame] = texture;
    return texture;
}

std::unique_ptr<pf::Sprite> panel(const char* name) {
    auto p = std::make_unique<pf::Sprite>();
    p->setName(name);
    // Centred over the 800-pixel field; the clip itself moves with the menu.
    p->setX((800 - AchievementBox::WIDTH) / 2);
    auto back = std::make_unique<pf::Quad>(AchievementBox::WIDTH, AchievementBox::HEIGHT, 0x101018);
    back->setAlpha(0.85f);
    p->addChild(std::move(back));
    auto edge = std::make_unique<pf::Quad>(AchievementBox::WIDTH, 3, 0xFFD040);
    edge->setY(AchievementBox::HEIGHT - 3);
    p->addChild(std::move(edge));
    return p;
}

pf::TextField& text(pf::Sprite& parent, const char* name, float x, float y, float w, float size, uint32_t color) {
    auto t = std::make_unique<pf::TextField>(w, 30.f, "", Strings::get(ChineseText::StaticFont_Score), size, color);
    t->setName(name);
    t->setPosition(x, y);
    t->setAutoScale(true);
    return parent.addChild(std::move(t));
}

// Height of the panel on a frame of a toast that runs from first to last.
float slideY(int frame, int first, int last) {
    const int in = frame - first, out = last - frame;
    const int k = std::min(in, out);
    if (k >= SLIDE) return SHOWN_Y;
    const float t = float(std::max(k, 0)) / float(SLIDE);
    return HIDDEN_Y + (SHOWN_Y - HIDDEN_Y) * (1 - (1 - t) * (1 - t));
}

} // namespace

AchievementBox::AchievementBox() : pf::Clip(FRAMES) {
    setName("achievementBox");

    auto medalPanel = panel("medal");
    auto icon = std::make_unique<pf::Image>(medalTexture(1));
    icon->setName("i");
    icon->setPosition(8, 7);
    icon_ = &medalPanel->addChild(std::move(icon));
    title_ = &text(*medalPanel, "t1", 80, 10, WIDTH - 90, 22, 0xFFFFFF);
    prize_ = &text(*medalPanel, "t2", 80, 42, WIDTH - 90, 18, 0xFFD040);
    medalPanel_ = &addFrameChild(std::move(medalPanel), MEDAL_FIRST, MEDAL_LAST);

    auto messagePanel = panel("message");
    rankLine_ = &text(*messagePanel, "t1", 12, 24, WIDTH - 24, 22, 0xFFFFFF);
    messagePanel_ = &addFrameChild(std::move(messagePanel), MESSAGE_FIRST, MESSAGE_LAST);

    addFrameScript(1, [this] {
        stop();
        Achievements::achievementBoxReady = true;
        Achievements::showAchievement();
    });
    addFrameScript(4, [] { Main::playSound(2); });
    addFrameScript(MEDAL_LAST, [this] { gotoAndStop(1); });
    addFrameScript(MESSAGE_FIRST + 3, [] { Main::playSound(321); });
    addFrameScript(MESSAGE_LAST, [this] { gotoAndStop(1); });
}

void AchievementBox::onFrameEntered(int frame) {
    if (frame == MEDAL_FIRST) fillMedal();
    if (frame == MESSAGE_FIRST) fillMessage();
    if (frame >= MEDAL_FIRST && frame <= MEDAL_LAST) medalPanel_->setY(slideY(frame, MEDAL_FIRST, MEDAL_LAST));
    if (frame >= MESSAGE_FIRST) messagePanel_->setY(slideY(frame, MESSAGE_FIRST, MESSAGE_LAST));
}

// A medal can come before the first run has registered the game's fonts (the launcher's, the menus').
static void ensureFonts() {
    if (!pf::BitmapFont::get("Score")) pf::BitmapFont::registerGameFonts();
}

void AchievementBox::fillMedal() {
    if (!achievement) return;
    ensureFonts();
    title_->setText(Strings::get(achievement->id));
    prize_->setText("£" + std::to_string(achievement->prize));
    icon_->setTexture(medalTexture(achievement->icon));
}

void AchievementBox::fillMessage() {
    ensureFonts();
    rankLine_->setText(Strings::get(Strings::rowOrEmpty("justRank")) + " " + std::to_string(Main::playerRank));
}
