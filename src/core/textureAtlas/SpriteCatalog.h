#pragma once
// Every texture name the game looks up in atlases 1 to 4, and the placeholder look of each: shape,
// colour and size follow from the name (a "RedBall" is a red ball), so the art is the same every run.
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/PlaceholderArt.h"

struct SpriteSpec {
    std::string name;
    pf::art::Shape shape;
    pf::art::Rgb colour;
    double width, height;
    pf::art::Finish finish = pf::art::Finish::Plain;
};

class SpriteCatalog {
public:
    // Names by atlas (1 to 4). Atlas 1 names carry their "0000" frame suffix, except the background
    // particle frames, which the particle animation looks up by plain name. Atlas 2 holds only the
    // bitmap-font pages, which the font system makes, so its list is empty.
    static const std::vector<std::string>& names(int atlas);
    // The look of a name as drawn into atlas `atlas`.
    static SpriteSpec describe(std::string_view name, int atlas);
};
