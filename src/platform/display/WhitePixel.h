#pragma once
#include "platform/display/Texture.h"

namespace pf {

// A 1 x 1 opaque white texture: quads draw with it, and it tints to any colour.
const TexturePtr& whitePixelTexture();

} // namespace pf
