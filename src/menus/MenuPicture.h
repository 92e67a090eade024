#pragma once
// Placeholder pictures of the player choices: a cell whose frame number is the picture shown (portraits,
// item icons, device icons), with the `box`, `glow` and `select` children of a menu cell. Frame n draws a
// tile coloured by n (and by the costume, for portraits); on it a portrait cell shows the portrait clip's
// face (MyEmotes), an icon cell the item icon clip's look (MyIcons) or, for a costume, the character
// dressed in it (CostumeFigure), a cell given pictures its picture for the frame, else a caption. The
// locked frames draw a grey tile with a question mark. The origin is the top left.
#include <functional>
#include <string>

#include "menus/MyEmotes.h"
#include "menus/MyIcons.h"
#include "platform/display/Clip.h"
#include "platform/display/Texture.h"

namespace pf {
class Armature;
class Image;
class Quad;
class TextField;
} // namespace pf

class MenuPicture : public pf::Clip {
public:
    static constexpr int FRAMES = 120;
    static constexpr int LOCKED_PORTRAIT = MyEmotes::LOCKED;
    static constexpr int LOCKED_ICON = MyIcons::LOCKED;
    using Caption = std::function<std::string(int frame)>;
    // A picture for a frame (device icons), or null where the caption stands instead.
    using Art = std::function<pf::TexturePtr(int frame)>;

    MenuPicture(float width, float height, int lockedFrame, Caption caption = nullptr, Art art = nullptr);
    // The costume a portrait is drawn in (1 to 4).
    int costume = 1;
    void setCostume(int c);
    float cellWidth() const { return w_; }
    // The costume figure shown on this frame, or null.
    pf::Armature* figure() const { return figure_; }

protected:
    void onFrameEntered(int frame) override;

private:
    float w_, h_;
    int locked_;
    Caption caption_;
    Art artOf_;
    pf::Quad* face_ = nullptr;
    pf::Quad* band_ = nullptr;
    pf::TextField* label_ = nullptr;
    pf::Image* art_ = nullptr;
    pf::Armature* figure_ = nullptr;

    void showFigure(int frame);
};
