/*
 * Draws a numbered menu picture, one per frame, as a portrait or an icon. Each frame change picks
 * the best look available: a texture from the picture clips, then one from the caller's art
 * function, then for icons a costume figure, and last a coloured tile with a caption. One frame
 * number, given at construction, stands for the locked look. The layers are made once and reused;
 * only the figure is rebuilt on each change.
 */
#include "menus/MenuPicture.h"

#include <algorithm>

#include "menus/CostumeFigure.h"
#include "menus/MenuWidgets.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace {
// A bright, stable colour per picture number, so neighbouring pictures read apart.
uint32_t hue(int n) {
    static constexpr uint32_t palette[] = {0xE05050, 0x50B0E0, 0x60D070, 0xE0B040, 0xB070E0,
                                           0x40D0C0, 0xE07AB0, 0x9AA0F0, 0xD08040, 0x80C040};
    // The colours repeat after ten numbers: 3 and 23 share one. The unsigned cast keeps a negative
    // number from giving a negative index.
    return palette[unsigned(n) % (sizeof palette / sizeof palette[0])];
}
} // namespace

// The order of adding is the drawing order: the glow and the hidden "select" cover lie above the
// art, the caption below it.
MenuPicture::MenuPicture(float width, float height, int lockedFrame, Caption caption, Art art)
    : pf::Clip(FRAMES), w_(width), h_(height), locked_(lockedFrame), caption_(std::move(caption)),
      artOf_(std::move(art)) {
    auto box = std::make_unique<pf::Quad>(width, height, 0x202838);
    box->setName("box");
    addChild(std::move(box));
    face_ = &addChild(std::make_unique<pf::Quad>(width - 8, height - 8, 0x808080));
    face_->setPosition(4, 4);
    band_ = &addChild(std::make_unique<pf::Quad>(width - 8, height / 6, 0xFFFFFF));
    band_->setPosition(4, height - 4 - height / 6);
    auto text = menuText("", width - 8, height * 0.6f, height * 0.32f);
    text->setPosition(4, height * 0.15f);
    label_ = &addChild(std::move(text));
    art_ = &addChild(std::make_unique<pf::Image>());
    art_->setVisible(false);
    addChild(std::make_unique<MenuGlow>(width, height, false));
    auto select = std::make_unique<pf::Quad>(width, height, 0xFFFFFF);
    select->setName("select");
    select->setVisible(false);
    addChild(std::move(select));
    setTouchGroup(true);
    stop();
}

void MenuPicture::setCostume(int c) {
    costume = c;
    // The band's colour depends on the costume as well as the frame, so the current frame is drawn
    // again.
    onFrameEntered(currentFrame());
}

void MenuPicture::onFrameEntered(int frame) {
    const bool locked = frame == locked_;
    face_->setColor(locked ? 0x505560 : hue(frame));
    // Portraits wear their costume as the band's colour; icons keep a white band.
    band_->setColor(locked ? 0x3A3E48 : locked_ == LOCKED_PORTRAIT ? hue(frame + costume * 3) : 0xF0F0F0);
    label_->setText(locked ? "?" : caption_ ? caption_(frame) : std::to_string(frame));
    // The last frame's figure goes first, before the early return below could leave it under a new
    // picture.
    if (figure_) {
        removeChild(*figure_, true);
        figure_ = nullptr;
    }
    // The picture clips' own art where there is one: the portrait's face (its locked look included), the
    // item's look, the cell's own picture. The caption stays for what has none (plain tiles).
    pf::TexturePtr art;
    // A locked icon takes no texture from any source, so its "?" stays visible.
    if (locked_ == LOCKED_PORTRAIT)
        art = MyEmotes::frameTexture(frame);
    else if (locked_ == LOCKED_ICON && !locked)
        art = MyIcons::lookTexture(frame);
    if (!art && artOf_ && !locked) art = artOf_(frame);
    art_->setVisible(bool(art));
    label_->setVisible(!art);
    if (!art && locked_ == LOCKED_ICON && !locked) showFigure(frame);
    if (!art) return;
    art_->setTexture(art);
    // Back to full scale before measuring, or the previous picture's fit would shrink the size
    // read here.
    art_->setScale(1);
    art_->readjustSize();
    const float roomW = w_ - 8, roomH = h_ - 8 - (locked_ == LOCKED_PORTRAIT ? h_ / 6 : 0);
    const float aw = std::max(1.f, art_->width()), ah = std::max(1.f, art_->height());
    // The smaller ratio keeps the whole picture inside, and icons keep a margin. In a 68 by 68
    // icon the room is 60 by 60, so art of 120 by 60 gets 0.5 * 0.8 = 0.4 and is drawn 48 by 24 at
    // (10, 22).
    const float fit = std::min(roomW / aw, roomH / ah) * (locked_ == LOCKED_PORTRAIT ? 1.f : 0.8f);
    art_->setScale(fit);
    art_->setPosition((w_ - aw * fit) / 2, 4 + (roomH - ah * fit) / 2);
}

void MenuPicture::showFigure(int frame) {
    std::unique_ptr<pf::Armature> figure = CostumeFigure::build(frame);
    // Without a figure the caption and the tile's colour stay as onFrameEntered set them.
    if (!figure) return;
    // On a dark ground, so the costume's own colours read.
    face_->setColor(0x2A3048);
    label_->setVisible(false);
    const pf::Rect b = figure->getBounds(figure.get());
    const float roomW = w_ - 12, roomH = h_ - 12 - h_ / 6;
    const float fit = std::min(roomW / std::max(1.f, b.width), roomH / std::max(1.f, b.height));
    figure->setScale(fit);
    // The figure's origin need not be its corner, so the scaled centre of its bounds is subtracted
    // to centre it in the room above the band.
    figure->setPosition(w_ / 2 - (b.x + b.width / 2) * fit, 6 + roomH / 2 - (b.y + b.height / 2) * fit);
    // Taking the art's index puts the figure above the tile but below the glow and the "select"
    // cover.
    figure_ = &addChildAt(std::move(figure), getChildIndex(*art_));
}
