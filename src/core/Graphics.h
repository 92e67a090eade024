#pragma once
// Textures by name from atlases 3 and 4 through one shared cache, the skeleton texture scale, and the
// decorative borders beside the field on the wide stage.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/TextureAtlas.h"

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

    // Display-object operations, to be written against the display tree when it lands:
    //   createBorders(Sprite& parent): loadBorderTextures(); when it loaded, detach and dispose
    //     borderLeft / borderRight if attached; borderLeft = Image(getBorder("left")) in parent,
    //     scale 0.57, y -3, x 3 - scaled width; borderRight = Image(getBorder("right")), scale 0.57,
    //     y -3, x = Level::width - 1.
    //   centerPivot(DisplayObject& o): pivot = (o.width / 2, o.height / 2) of its current (scaled) size.
    //   scale(DisplayObject& o, double f): both scale factors = f.
    //   fadeOut(DisplayObject& o, double time = 0.5): alpha 0.99, visible; linear tween on
    //     Game::gameJuggler to alpha 0 and twice the scale; at the end remove its tweens, detach, dispose.

    static void reset(); // tests only

private:
    static pf::TexturePtr lookUp(std::string_view name, const std::shared_ptr<pf::TextureAtlas>& atlas);
};
