#pragma once
// One rendered picture of a clip child, waiting to be placed on the atlas canvas. Everything but the
// position is fixed at construction.
#include <string>

#include "platform/display/Bitmap.h"

class TextureItem {
public:
    TextureItem(pf::Bitmap graphic, std::string textureName, std::string frameName, int frameX, int frameY,
                int frameWidth, int frameHeight);

    const pf::Bitmap& graphic() const { return graphic_; }
    const std::string& textureName() const { return textureName_; }
    const std::string& frameName() const { return frameName_; }
    int frameX() const { return frameX_; }
    int frameY() const { return frameY_; }
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    // The picture's size; kept after the picture itself is released.
    int width() const { return width_; }
    int height() const { return height_; }

    int x = 0, y = 0; // set by the layout

    // Frees the picture once it has been copied onto the canvas.
    void releaseGraphic() { graphic_ = pf::Bitmap(); }

private:
    pf::Bitmap graphic_;
    std::string textureName_;
    std::string frameName_;
    int frameX_, frameY_, frameWidth_, frameHeight_;
    int width_, height_;
};
