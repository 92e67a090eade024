#pragma once
// Textures by name from atlases 3 and 4 through one shared cache, the skeleton texture scale, and the
// decorative borders beside the field on the wide stage.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "platform/tween/WeakRef.h"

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

    // The two border images in use (owned by the parent they were added to).
    static inline pf::WeakRef<pf::Image> borderLeft;
    static inline pf::WeakRef<pf::Image> borderRight;

    // Builds the selected border design beside the field inside `parent` (the HUD, or the options
    // screen's background); does nothing unless the wide stage and the brixel edition are on.
    static void createBorders(pf::Sprite& parent);
    // Pivot at half the object's current (scaled) width and height.
    static void centerPivot(pf::DisplayObject& object);
    static void scale(pf::DisplayObject& object, double factor);
    // Fades out on the game clock while doubling in size, then leaves its parent and is disposed.
    static void fadeOut(pf::DisplayObject& object, double time = 0.5);

    static void reset(); // tests only

private:
    static pf::TexturePtr lookUp(std::string_view name, const std::shared_ptr<pf::TextureAtlas>& atlas);
};
