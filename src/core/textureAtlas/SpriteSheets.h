#pragma once
// The clips whose children become the run-time atlases: one named child per texture, drawn as
// placeholder art. `PlatformSprites` feeds atlas 3, `BulletSprites` atlas 4; `ParticleSprites` and
// `BorderSprites` stand in for the shipped pictures of atlas 1 and of the border atlases.
#include "platform/assets/VectorClip.h"

class PlatformSprites : public pf::ClipContainer {
public:
    PlatformSprites();
};

class BulletSprites : public pf::ClipContainer {
public:
    BulletSprites();
};

class ParticleSprites : public pf::ClipContainer {
public:
    ParticleSprites();
};

class BorderSprites : public pf::ClipContainer {
public:
    static constexpr int WIDTH = 252;   // 143 px beside the field at scale 0.57
    static constexpr int HEIGHT = 1060; // the 600 px stage height plus the 3 px lift, at scale 0.57
    explicit BorderSprites(int design);
};
