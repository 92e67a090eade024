#pragma once
// The portrait clip: one frame per portrait (frame = portrait number + 1), 130 x 110, with the children
// `box`, `box2`, `glow` and `select`. Stand-in pictures: a face tinted by character with a mood drawn
// from the portrait number, until real portrait art is dropped in.
#include "platform/display/Clip.h"

namespace pf {
class Image;
}

class MyEmotes : public pf::Clip {
public:
    static constexpr int PORTRAITS = 112;
    static constexpr float WIDTH = 130;
    static constexpr float HEIGHT = 110;

    MyEmotes();
    // The costume the portrait's parts show.
    int skin = 1;

protected:
    void onFrameEntered(int frame) override;

private:
    pf::Image* face_ = nullptr;
};
