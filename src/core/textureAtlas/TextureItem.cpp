/*
 * Takes over a rendered picture and notes its size.
 */
#include "core/textureAtlas/TextureItem.h"

// graphic_ is declared before the sizes, so it is already filled when they read it.
TextureItem::TextureItem(pf::Bitmap graphic, std::string textureName, std::string frameName, int frameX, int frameY,
                         int frameWidth, int frameHeight)
    : graphic_(std::move(graphic)), textureName_(std::move(textureName)), frameName_(std::move(frameName)),
      frameX_(frameX), frameY_(frameY), frameWidth_(frameWidth), frameHeight_(frameHeight),
      width_(graphic_.width), height_(graphic_.height) {}
