/*
 * Builds the numbered atlases, then the borders, writing each as a picture and its XML before the
 * next is built. The first failure ends the run, and files already written stay.
 */
#include "headless/AtlasSheet.h"

#include <filesystem>
#include <fstream>

#include "core/GameAssets.h"

namespace headless {

bool writeAtlasSheets(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A folder that already exists is no error.
    if (ec) {
        error = "cannot make folder '" + dir + "': " + ec.message();
        return false;
    }
    auto write = [&](const std::string& name, const GameAssets::Atlas& a) {
        std::string png = (fs::path(dir) / (name + ".png")).string();
        std::string xmlPath = (fs::path(dir) / (name + ".xml")).string();
        if (!a.atlas->texture()->bitmap().savePng(png, &error)) return false;
        std::ofstream out(xmlPath, std::ios::binary);
        out << a.xml;
        // Flushing brings out a failed open or a full disk here; the destructor would drop it
        // silently.
        if (!out.flush()) {
            error = "cannot write '" + xmlPath + "'";
            return false;
        }
        return true;
    };
    // A standard exception thrown while building becomes a false return carrying its message.
    try {
        for (int n = 1; n <= 4; ++n)
            if (!write(GameAssets::atlasName(n), GameAssets::buildAtlas(n))) return false;
        for (int d = 1; d <= GameAssets::BORDER_COUNT; ++d)
            if (!write(GameAssets::borderName(d), GameAssets::buildBorderAtlas(d))) return false;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

} // namespace headless
