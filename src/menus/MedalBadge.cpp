/*
 * A badge is a coloured plate with a caption whose look follows its frame number: the constructor
 * builds the plate and text, and every frame change then recolours and rewords them through
 * onFrameEntered.
 */
#include "menus/MedalBadge.h"

#include <string>

#include "menus/LayoutText.h"
#include "menus/MenuWidgets.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "text/Strings.h"

MedalBadge::MedalBadge(Kind kind) : pf::Clip(kind == Kind::Difficulty ? 3 : 2), kind_(kind) {
    face_ = &addChild(std::make_unique<pf::Quad>(WIDTH, HEIGHT, 0x404860));
    text_ = &addChild(menuText("", WIDTH - 8, HEIGHT - 4, 16));
    text_->setPosition(4, 2);
    setTouchable(false);
    stop();
    // Both children exist by now, which onFrameEntered relies on, as it writes to them unchecked.
    refreshFrame();
}

void MedalBadge::onFrameEntered(int frame) {
    struct Look {
        const char* word;
        uint32_t colour;
    };
    static const Look difficulty[3] = {{"Any difficulty", 0x3C7A4A}, {nullptr, 0xB06A20}, {nullptr, 0xA03070}};
    static const Look cheats[2] = {{"Cheats allowed", 0x3C6A9A}, {"No cheats", 0x8A3030}};
    // Frames count from 1, so frame 2 reads entry 1; a frame beyond the table would read outside
    // it.
    const Look& look = kind_ == Kind::Difficulty ? difficulty[frame - 1] : cheats[frame - 1];
    face_->setColor(look.colour);
    if (look.word)
        text_->setText(LayoutText::local(look.word));
    else
        text_->setText(Strings::get(frame == 2 ? Strings::hardDifficulty() : Strings::heavenlyDifficulty()));
}
