#include "menus/MenuPicture.h"

#include "menus/MenuWidgets.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace {
// A bright, stable colour per picture number, so neighbouring pictures read apart.
uint32_t hue(int n) {
    static constexpr uint32_t palette[] = {0xE05050, 0x50B0E0, 0x60D070, 0xE0B040, 0xB070E0,
                                           0x40D0C0, 0xE07AB0, 0x9AA0F0, 0xD08040, 0x80C040};
    return palette[unsigned(n) % (sizeof palette / sizeof palette[0])];
}
} // namespace

MenuPicture::MenuPicture(float width, float height, int lockedFrame, Caption caption)
    : pf::Clip(FRAMES), w_(width), h_(height), locked_(lockedFrame), caption_(std::move(caption)) {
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
    onFrameEntered(currentFrame());
}

void MenuPicture::onFrameEntered(int frame) {
    const bool locked = frame == locked_;
    face_->setColor(locked ? 0x505560 : hue(frame));
    // Portraits wear their costume as the band's colour; icons keep a white band.
    band_->setColor(locked ? 0x3A3E48 : locked_ == LOCKED_PORTRAIT ? hue(frame + costume * 3) : 0xF0F0F0);
    label_->setText(locked ? "?" : caption_ ? caption_(frame) : std::to_string(frame));
}
