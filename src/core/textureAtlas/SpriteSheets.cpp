/*
 * Fills each container from its catalog list, turning every name into a described shape and then a
 * named clip, while the borders get two fixed clips.
 */
#include "core/textureAtlas/SpriteSheets.h"

#include "core/textureAtlas/SpriteCatalog.h"

namespace {

// The art seed comes from the name alone, so list order does not affect it.
void fill(pf::ClipContainer& clip, int atlas) {
    for (const std::string& name : SpriteCatalog::names(atlas)) {
        SpriteSpec s = SpriteCatalog::describe(name, atlas);
        clip.addChild(pf::VectorClip(name, pf::art::shapeFrame(s.shape, s.colour, s.width, s.height,
                                                                pf::art::nameSeed(name), s.finish)));
    }
}

} // namespace

PlatformSprites::PlatformSprites() { fill(*this, 3); }
BulletSprites::BulletSprites() { fill(*this, 4); }
ParticleSprites::ParticleSprites() { fill(*this, 1); }

BorderSprites::BorderSprites(int design) {
    addChild(pf::VectorClip("left0000", pf::art::borderFrame(design, false, WIDTH, HEIGHT)));
    addChild(pf::VectorClip("right0000", pf::art::borderFrame(design, true, WIDTH, HEIGHT)));
}
