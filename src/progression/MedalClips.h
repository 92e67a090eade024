#pragma once
// The pictures inside the medal toast: the medal icon clip and the two contents of the popup, the medal
// content (name, prize and icon of the popup's medal) and the message content (the rank line).
#include "menus/BaseMenu.h"
#include "platform/display/Clip.h"
#include "platform/display/Texture.h"

struct Medal;

namespace pf {
class Image;
class TextField;
} // namespace pf

// A medal icon: frame = the medal's icon number; frame 1 is the grey look of a medal not yet earned. It
// remembers the medal it stands for and has a `glow` highlight (1 normal, 2 hovered, 3 pressed) for the
// medals screen, where the cursor frames it from its centre.
class MyMedals : public pf::Clip, public BaseMenu::MedalIcon {
public:
    static constexpr int FRAMES = 76;
    static constexpr int LOCKED = 1;
    static constexpr float SIZE = 64;
    explicit MyMedals(const Medal* shown = nullptr);
    static pf::TexturePtr medalTexture(int frame);
    const Medal* medal = nullptr;

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Image* face_ = nullptr;
};

// The medal content: its first frame fills `t1` with the medal's name, `t2` with its prize and shows the
// medal's icon in `i`, reading the medal from the popup that holds it (nothing without one).
class Symbol140_868 : public pf::Clip {
public:
    Symbol140_868();

private:
    void fill();
};

// The message content: one frame per language; its first frame shows the current language's frame and
// fills `t1` with the rank line.
class Symbol140copy_869 : public pf::Clip {
public:
    Symbol140copy_869();
};
