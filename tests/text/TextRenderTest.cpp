// Every language column drawn through the game's fonts: each glyph must come out as ink, none cut off.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "core/Options.h"
#include "text/ChineseText.h"
#include "text/Strings.h"

namespace {

// Ink of a rectangle of a bitmap: pixels clearly brighter than the black stage.
int inkIn(const pf::Bitmap& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (((b.at(x, y) >> 8) & 0xFF) > 96) ++n;
    return n;
}

} // namespace

TEST(TextRender, EveryLanguageColumnDrawsWithTheGameFonts) {
    std::string error;
    ASSERT_TRUE(pf::BitmapFont::registerGameFonts(&error)) << error;
    pf::Stage stage(1080, 600, 0x000000);
    const char* keys[] = {"HUDscore", "level1_1", "brodinDesc"};
    for (int lang = 0; lang < 6; ++lang) {
        Options::language = lang;
        for (int k = 0; k < 3; ++k) {
            // Chinese shows in the system font, the other columns in the bitmap font, as the HUD does.
            const std::string& font = Strings::get(ChineseText::StaticFont_Score);
            auto tf = std::make_unique<pf::TextField>(340, 90, Strings::get(keys[k]), font, 18, 0xFFFFFF);
            tf->setAutoScale(true);
            tf->setPosition(10 + 355.0f * k, 5 + 98.0f * lang);
            stage.root().addChild(std::move(tf));
        }
    }
    pf::Bitmap shot = pf::Renderer::renderToBitmap(stage);
    ASSERT_EQ(shot.width, 1080);
    EXPECT_TRUE(shot.savePng(std::string(TORVASSE2_BUILD_DIR) + "/text-languages.png"));
    for (int lang = 0; lang < 6; ++lang)
        for (int k = 0; k < 3; ++k) {
            int x = 10 + 355 * k, y = 5 + 98 * lang;
            EXPECT_GT(inkIn(shot, x, y, x + 340, y + 90), 40) << "language " << lang << " key " << keys[k];
        }
    Options::language = 0;
}
