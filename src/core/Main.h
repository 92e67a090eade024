#pragma once
// The application class. For now only its four texture atlases; the start-up code fills in the rest.
#include <memory>

#include "platform/display/TextureAtlas.h"

class Main {
public:
    static inline std::shared_ptr<pf::TextureAtlas> textures;  // atlas 1: particle textures ("WhiteDot0000")
    static inline std::shared_ptr<pf::TextureAtlas> textures2; // atlas 2: bitmap-font pages
    static inline std::shared_ptr<pf::TextureAtlas> textures3; // atlas 3: platforms, bars, rings
    static inline std::shared_ptr<pf::TextureAtlas> textures4; // atlas 4: bullets, items, effect images
};
