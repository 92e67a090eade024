#pragma once
// Textures by name from atlases 3 and 4 through one shared cache, the skeleton texture scale, and the
// decorative borders beside the field on the wide stage.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/TextureAtlas.h"
#include "platform/tween/Tweenable.h"

namespace pf {
class DisplayObject;
class Image;
class Sprite;
} // namespace pf

class Graphics {
public:
    // Shared by both look-ups: the first atlas to answer for a name serves it for the whole run.
    static inline std::map<std::string, pf::TexturePtr, std::less<>> textures;
    static inline double scaleConstant = 1.5;

    static inline std::shared_ptr<pf::TextureAtlas> bordersTextures;
    static inline std::string xml;
    static inline std::vector<pf::TexturePtr> textureList;

    // Atlas 4 (`textures4` of `Main`) behind the cache; null for a name it does not hold (not remembered).
    static pf::TexturePtr getTextureFromAtlas(std::string_view name);
    // The same over atlas 3 (`textures3` of `Main`).
    static pf::TexturePtr getTextureFromAtlas3(std::string_view name);

    static void initBorders();
    // Releases the textures of the border in use and loads design `selectedBorder` of `Options` into
    // `bordersTextures`; the texture half of createBorders. Does nothing unless both `brixelVersion`
    // and `widescreenMode` of `Options` are on. Returns whether it loaded one.
    static bool loadBorderTextures();
    // The border atlas's side + "0000" ("left" or "right"), appended to `textureList`.
    static pf::TexturePtr getBorder(std::string_view side);

    // The border images beside the field (widescreen only), placed into `parent` (the HUD) beneath what
    // it adds later: loadBorderTextures(), then the two images at scale 0.57, y -3, the left one ending
    // 3 px right of the field's left edge and the right one starting 1 px inside its right edge.
    static void createBorders(pf::Sprite& parent);
    // The two border images in use; null once they were freed with their parent.
    static pf::Image* borderLeft() { return border(borderLeft_); }
    static pf::Image* borderRight() { return border(borderRight_); }
    // Pivot at the centre of the object's current (scaled) size.
    static void centerPivot(pf::DisplayObject& o);
    static void scale(pf::DisplayObject& o, double f);

    // Display-object operation still to be written against the game clock:
    //   fadeOut(DisplayObject& o, double time = 0.5): alpha 0.99, visible; linear tween on
    //     Game::gameJuggler to alpha 0 and twice the scale; at the end remove its tweens, detach, dispose.

    static void reset(); // tests only

private:
    // The borders live in whatever parent they were given and may be freed with it: a link that the
    // image cuts when it goes, so a later createBorders never touches a freed image.
    static inline pf::TargetLink borderLeft_;
    static inline pf::TargetLink borderRight_;
    static pf::Image* border(const pf::TargetLink& link);
    static pf::TexturePtr lookUp(std::string_view name, const std::shared_ptr<pf::TextureAtlas>& atlas);
};
