#pragma once
// The medals screen's pictures: the icon of one medal (frame 1 the locked look, 2 to 76 the medal
// faces, each its own colour and number) with its `glow` highlight, and the two badges of the detail
// panel (difficulty: 1 any, 2 Hard, 3 Heavenly; cheats: 1 allowed, 2 not allowed).
#include "menus/BaseMenu.h"
#include "platform/display/Clip.h"

struct Medal;

namespace pf {
class Image;
class Quad;
class TextField;
} // namespace pf

class MyMedals : public pf::Clip, public BaseMenu::MedalIcon {
public:
    static constexpr int FRAMES = 76;
    static constexpr int LOCKED = 1;
    static constexpr float SIZE = 50;

    // Drawn from its top left; the cursor frames it from its centre.
    explicit MyMedals(const Medal* medal = nullptr);
    // The medal this icon shows.
    const Medal* medal = nullptr;

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Image* face_ = nullptr;
};

class MedalBadge : public pf::Clip {
public:
    enum class Kind { Difficulty, Cheats };
    static constexpr float WIDTH = 150, HEIGHT = 30;
    explicit MedalBadge(Kind kind);

protected:
    void onFrameEntered(int frame) override;

private:
    Kind kind_;
    pf::Quad* face_ = nullptr;
    pf::TextField* text_ = nullptr;
};
