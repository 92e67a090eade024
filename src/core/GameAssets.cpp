/*
 * Supplies the game's atlases, preferring a PNG and XML pair found in the data directory over art
 * drawn from sprite clips. Both build methods check the number, try loadDroppedIn first and draw
 * only when it reports that neither file exists. Errors leave as exceptions rather than falling
 * back to drawn art. buildMainAtlases stores the results in Main, where the texture look-ups find
 * them.
 */
#include "core/GameAssets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Main.h"
#include "core/textureAtlas/DynamicAtlas.h"
#include "core/textureAtlas/SpriteSheets.h"

bool GameAssets::loadDroppedIn(const std::string& dataDir, const std::string& name, bool mipMapping, Atlas& out) {
    namespace fs = std::filesystem;
    fs::path png = fs::path(dataDir) / "atlases" / (name + ".png");
    fs::path xmlPath = fs::path(dataDir) / "atlases" / (name + ".xml");
    bool hasPng = fs::exists(png), hasXml = fs::exists(xmlPath);
    // With neither file there, false sends the caller on to the drawn art; one file alone is an
    // error, so a misnamed half is reported instead of ignored.
    if (!hasPng && !hasXml) return false;
    if (!hasPng) throw std::runtime_error("atlas '" + name + "': " + xmlPath.string() + " has no image " + png.string());
    if (!hasXml)
        throw std::runtime_error("atlas '" + name + "': " + png.string() + " has no description " + xmlPath.string());
    std::string error;
    std::shared_ptr<pf::TextureAtlas> atlas = pf::TextureAtlas::load(png.string(), xmlPath.string(), &error, mipMapping);
    if (!atlas) throw std::runtime_error("atlas '" + name + "': " + error);
    // The XML is read again as plain text because Atlas carries the description beside the parsed
    // atlas.
    std::ifstream in(xmlPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The result is assigned only here, after the checks, so a false return or a throw leaves the
    // caller's value as it was.
    out = Atlas{std::move(atlas), text.str(), png.string() + " + " + xmlPath.string()};
    return true;
}

GameAssets::Atlas GameAssets::buildAtlas(int atlas, const std::string& dataDir) {
    if (atlas < 1 || atlas > 4) throw std::runtime_error("there is no atlas " + std::to_string(atlas));
    Atlas out;
    if (loadDroppedIn(dataDir, atlasName(atlas), atlas == 1, out)) return out;
    DynamicAtlas::Build built;
    switch (atlas) {
    case 1: {
        ParticleSprites clip;
        built = DynamicAtlas::build(clip, 1, 1, true);
        break;
    }
    case 2: {
        // Only bitmap-font pages live here, and the font system adds those; start with an empty sheet.
        built.xml = "<TextureAtlas imagePath=\"atlas.png\"/>\n";
        built.atlas = std::make_shared<pf::TextureAtlas>(pf::Texture::fromBitmap(pf::Bitmap(1, 1)));
        break;
    }
    case 3: {
        PlatformSprites clip;
        built = DynamicAtlas::build(clip, 1, 1, true);
        break;
    }
    default: {
        BulletSprites clip;
        built = DynamicAtlas::build(clip, 1, 1, true);
        break;
    }
    }
    return Atlas{std::move(built.atlas), std::move(built.xml), {}};
}

GameAssets::Atlas GameAssets::buildBorderAtlas(int design, const std::string& dataDir) {
    if (design < 1 || design > BORDER_COUNT) throw std::runtime_error("there is no border " + std::to_string(design));
    Atlas out;
    if (loadDroppedIn(dataDir, borderName(design), false, out)) return out;
    BorderSprites clip(design);
    auto built = DynamicAtlas::build(clip, 1, 0, true);
    return Atlas{std::move(built.atlas), std::move(built.xml), {}};
}

void GameAssets::buildMainAtlases(const std::string& dataDir) {
    // Slot 0 is unused so that the index equals the atlas number, as in xml.
    std::shared_ptr<pf::TextureAtlas>* fields[5] = {nullptr, &Main::textures, &Main::textures2, &Main::textures3,
                                                    &Main::textures4};
    for (int n = 1; n <= 4; ++n) {
        // A throw here ends the loop with the earlier atlases already in place: if atlas 3 fails,
        // 1 and 2 are set and 4 is not built.
        Atlas a = buildAtlas(n, dataDir);
        *fields[n] = a.atlas;
        xml[n] = std::move(a.xml);
    }
}
