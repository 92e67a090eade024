#pragma once
// The portrait clip: one frame per portrait (frame = portrait number + 1), 130 x 110, with the children
// `box`, `box2`, `glow` and `select`, and the locked look on frame 114. Stand-in pictures: a face tinted by
// character with a mood drawn from the portrait number, until real portrait art is dropped in. The menus'
// picture cells draw their portraits through portraitTexture, so every screen shows the same faces.
#include "platform/display/Clip.h"
#include "platform/display/Texture.h"

namespace pf {
class Image;
}

class MyEmotes : public pf::Clip {
public:
    static constexpr int PORTRAITS = 111;
    static constexpr int LOCKED = 114;
    static constexpr int FRAMES = LOCKED;
    static constexpr float WIDTH = 130;
    static constexpr float HEIGHT = 110;
    // Size of the face pictures.
    static constexpr int FACE_WIDTH = 120, FACE_HEIGHT = 100;

    MyEmotes();
    // The costume the portrait's parts show.
    int skin = 1;

    // The face of a portrait number (1 to PORTRAITS; LOCKED - 1 is the locked look), drawn once and kept.
    static pf::TexturePtr portraitTexture(int portrait);
    // The face shown on a frame of the clip: frame n + 1 portrait n, the first frame portrait 1.
    static pf::TexturePtr frameTexture(int frame) { return portraitTexture(frame <= 1 ? 1 : frame - 1); }

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Image* face_ = nullptr;
};
