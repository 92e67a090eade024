/*
 * Builds the shared white texture on the first call and keeps it.
 */
#include "platform/display/WhitePixel.h"

namespace pf {

const TexturePtr& whitePixelTexture() {
    static const TexturePtr white = Texture::fromBitmap(Bitmap(1, 1, 0xFFFFFFFFu));
    return white;
}

} // namespace pf
