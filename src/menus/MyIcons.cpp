#include "menus/MyIcons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/Graphics.h"
#include "menus/MenuWidgets.h"
#include "platform/assets/VectorClip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// Icon numbers of the shop rows and the look each shows: the drop cheats their items, the sub-weapons the
// shots they fire. Other icons (buffs, handicaps, costumes, controls) are their numbered tile.
struct IconLook {
    int icon;
    std::string_view look;
};
constexpr IconLook ICON_LOOKS[] = {
    {1, "HeartItem"},  {2, "BombItem"},   {3, "SwordItem"},  {4, "ShieldItem"},     {5, "StarItem"},
    {6, "HeartItem"},  {7, "BombItem"},   {9, "Diamond"},    {12, "ShieldItem"},    {32, "Sword2"},
    {33, "Sword3"},    {34, "Knife2"},    {35, "Bullet"},    {36, "ClusterBomb"},   {37, "Aim1"},
    {38, "ZelvBall"},  {39, "Lazor"},     {40, "GreenBall"}, {41, "Leaf2"},         {42, "Leaf3"},
    {43, "Note1"},     {44, "TumbStar"},  {45, "TumbStarMedium"}, {46, "TumbStarBig"}, {47, "TumbFlame"},
    {48, "Aim2"},      {49, "Aim3"},      {50, "BunnyBall"}, {51, "Note2"},         {52, "Diamond"},
    {53, "Note1"},     {54, "Note2"},     {55, "StarItem"},
};

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, s.c_str());
    cairo_set_source_rgb(cr, 0.06, 0.06, 0.1);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

} // namespace

std::string_view MyIcons::lookOf(int icon) {
    for (const IconLook& l : ICON_LOOKS)
        if (l.icon == icon) return l.look;
    return {};
}

pf::TexturePtr MyIcons::lookTexture(int icon) {
    const std::string_view look = lookOf(icon);
    return look.empty() ? nullptr : Graphics::getTextureFromAtlas(look);
}

pf::TexturePtr MyIcons::tileTexture(int icon) {
    static std::map<int, pf::TexturePtr> cache;
    if (auto it = cache.find(icon); it != cache.end()) return it->second;
    const int s = int(SIZE);
    pf::CairoCanvas canvas{s, s};
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 3, 3, s - 6, s - 6, 10);
    if (icon == LOCKED) {
        cairo_set_source_rgb(cr, 0.26, 0.27, 0.31);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.5, 0.52, 0.58);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        text(cr, "?", s / 2.0, s / 2.0, s * 0.6);
    } else {
        // A stable colour per number, dark enough that a bright look stands out on it.
        const double hue = std::fmod(icon * 0.161, 1.0);
        const double r = 0.3 + 0.25 * std::cos(2 * PI * hue), g = 0.3 + 0.25 * std::cos(2 * PI * (hue - 1.0 / 3)),
                     b = 0.35 + 0.25 * std::cos(2 * PI * (hue - 2.0 / 3));
        cairo_set_source_rgb(cr, r, g, b);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.85, 0.88, 0.95);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // A look sits in the middle with its number in the corner; a tile alone carries it large.
        if (lookOf(icon).empty())
            text(cr, std::to_string(icon), s / 2.0, s / 2.0, s * 0.42);
        else
            text(cr, std::to_string(icon), s - 16.0, s - 14.0, s * 0.2);
    }
    auto texture = pf::Texture::fromBitmap(canvas.toBitmap());
    cache[icon] = texture;
    return texture;
}

MyIcons::MyIcons() : pf::Clip(FRAMES) {
    tile_ = &addChild(std::make_unique<pf::Image>(tileTexture(1)));
    for (std::string_view look : LOOKS) {
        auto picture = std::make_unique<pf::Image>();
        picture->setName(std::string(look));
        picture->setVisible(false);
        addChild(std::move(picture));
    }
    addChild(std::make_unique<MenuGlow>(SIZE, SIZE, false));
    auto select = std::make_unique<pf::Quad>(SIZE, SIZE, 0xFFFFFF);
    select->setName("select");
    select->setVisible(false);
    addChild(std::move(select));
    // The first frame wears the first costume and draws through a bitmap cache: the shop lists many icons.
    addFrameScript(1, [this] {
        skin = 1;
        setCacheAsBitmap(true);
    });
    stop();
    refreshFrame();
}

void MyIcons::onFrameEntered(int frame) {
    tile_->setTexture(tileTexture(frame));
    const std::string_view shown = frame == LOCKED ? std::string_view{} : lookOf(frame);
    for (std::string_view look : LOOKS) {
        auto* picture = dynamic_cast<pf::Image*>(getChildByName(look));
        if (!picture) continue;
        picture->setVisible(look == shown);
        if (look != shown) continue;
        // The atlas may be built after the clip: fetch the look when it is first shown.
        if (!picture->texture()) picture->setTexture(Graphics::getTextureFromAtlas(look));
        if (!picture->texture()) continue;
        picture->setScale(1);
        picture->readjustSize();
        // Fitted into the tile's middle, keeping its proportions.
        const float w = picture->width(), h = picture->height();
        const float fit = std::min(1.6f, (SIZE - 22) / std::max({w, h, 1.f}));
        picture->setScale(fit);
        picture->setPosition((SIZE - w * fit) / 2, (SIZE - h * fit) / 2);
    }
}
