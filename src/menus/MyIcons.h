#pragma once
// The item icon clip: the item's icon number is the frame (locked look on frame 99), 75 x 75 from the top
// left, with the children `glow` and `select` and one picture child per item or shot look, named as the
// look's texture. Each frame shows its number on a tile and, where the icon has one, its look from the
// game's atlas. The menus' picture cells draw their item icons through the same look table.
#include <array>
#include <string_view>

#include "platform/display/Clip.h"
#include "platform/display/Texture.h"

namespace pf {
class Image;
}

class MyIcons : public pf::Clip {
public:
    static constexpr int LOCKED = 99;
    static constexpr int FRAMES = 102;
    static constexpr float SIZE = 75;
    static constexpr std::array<std::string_view, 26> LOOKS = {
        "Aim1",      "Aim2",     "Aim3",       "BombItem",  "Bullet",    "BunnyBall",   "ClusterBomb",
        "Diamond",   "GreenBall", "HeartItem", "Knife2",    "Lazor",     "Leaf2",       "Leaf3",
        "ZelvBall",  "TumbFlame", "TumbStar",  "TumbStarBig", "TumbStarMedium", "Note1", "Note2",
        "ShieldItem", "StarItem", "Sword2",    "Sword3",    "SwordItem"};

    MyIcons();
    // The costume the icon's parts show.
    int skin = 1;

    // The look shown on an icon's frame (one of LOOKS), or empty for an icon drawn as its tile alone.
    static std::string_view lookOf(int icon);
    // The look's texture from the game's atlas; null before the atlas is built or for an icon without one.
    static pf::TexturePtr lookTexture(int icon);
    // The tile behind the look: coloured and numbered by icon, grey with a question mark when locked.
    static pf::TexturePtr tileTexture(int icon);

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Image* tile_ = nullptr;
};
