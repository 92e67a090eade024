#pragma once
// Builds the game's texture atlases: atlas N (1 to 4) and the 14 border atlases. Each is loaded from
// data/atlases/<name>.png + <name>.xml when both are present ("atlas1" .. "atlas4", "border1" ..
// "border14"), so real art can be dropped in; otherwise it is drawn as placeholder art.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/display/TextureAtlas.h"
#include "platform/system/DataDir.h"

class GameAssets {
public:
    static constexpr int BORDER_COUNT = 14;

    struct Atlas {
        std::shared_ptr<pf::TextureAtlas> atlas;
        std::string xml;  // its description
        std::string from; // the files it was loaded from, or empty when drawn
    };

    static std::string atlasName(int atlas) { return "atlas" + std::to_string(atlas); }
    static std::string borderName(int design) { return "border" + std::to_string(design); }

    // Throw std::runtime_error naming the file at fault when a dropped-in atlas is broken or half there.
    static Atlas buildAtlas(int atlas, const std::string& dataDir = pf::dataDir());
    static Atlas buildBorderAtlas(int design, const std::string& dataDir = pf::dataDir());

    // Builds all four atlases into `textures` .. `textures4` of `Main`; their descriptions stay in `xml`.
    static void buildMainAtlases(const std::string& dataDir = pf::dataDir());
    static inline std::string xml[5]; // index 1 to 4

private:
    static bool loadDroppedIn(const std::string& dataDir, const std::string& name, bool mipMapping, Atlas& out);
};
