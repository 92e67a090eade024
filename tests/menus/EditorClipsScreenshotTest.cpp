// The portrait and icon clips, the labels and the decorations drawn headless with the game's own atlas,
// left in the build folder (editor-clips.png) for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameAssets.h"
#include "core/Main.h"
#include "core/Options.h"
#include "headless/Screenshot.h"
#include "menus/EditorClips.h"
#include "menus/MyEmotes.h"
#include "menus/MyIcons.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "platform/system/Random.h"
#include "progression/MedalClips.h"

// Everything is laid out on one stage, written as a picture for the eye, and then checked at two
// pixels to catch clips that draw nothing.
TEST(EditorClipsScreenshot, PortraitsIconsLabelsAndDecorationsRead) {
    // The atlas has to be in place before the first clip is made, since the clips take their
    // pictures from it.
    Main::textures4 = GameAssets::buildAtlas(4).atlas;
    // A fixed seed makes whatever the clips draw at random come out the same on every run.
    pf::Random::seed(3);
    pf::Stage stage(1080, 600, 0x05060C);
    pf::Sprite& root = stage.overlay();
    root.addChild(std::make_unique<pf::Quad>(1080, 600, 0x1C2444));
    float x = 10;
    // Eight portraits stand 132 pixels apart from x = 10, so the locked one, at index 7, starts at
    // 10 + 7 * 132 = 934. The pixel check at the end relies on this order and spacing.
    for (int frame : {2, 4, 20, 42, 84, 95, 108, MyEmotes::LOCKED}) {
        auto& face = root.addChild(std::make_unique<MyEmotes>());
        face.gotoAndStop(frame);
        face.setPosition(x, 10);
        x += 132;
    }
    x = 10;
    for (int icon : {1, 2, 3, 4, 5, 9, 13, 32, 35, 38, 41, 44, 47, 50, MyIcons::LOCKED}) {
        auto& item = root.addChild(std::make_unique<MyIcons>());
        item.gotoAndStop(icon);
        item.setPosition(x, 140);
        x += 70;
        item.setScale(0.9f);
    }
    x = 20;
    for (int language = 0; language < Options::LANGUAGE_COUNT; ++language) {
        // The language is set before its pair of labels is made, so each pair is created under its
        // own language; it goes back to 0 afterwards for the remaining clips.
        Options::language = language;
        root.addChild(std::make_unique<New>()).setPosition(x, 230);
        root.addChild(std::make_unique<Symbol158_485>()).setPosition(x, 260);
        x += 140;
    }
    Options::language = 0;
    root.addChild(std::make_unique<Symbol103_469>()).setPosition(140, 330);
    root.addChild(std::make_unique<Symbol149_554>()).setPosition(300, 330);
    root.addChild(std::make_unique<Symbol200_432>()).setPosition(400, 340);
    auto& sparkles = root.addChild(std::make_unique<pf::Clip>());
    sparkles.setPosition(520, 340);
    for (int k = 0; k < 6; ++k) sparkles.place("s" + std::to_string(k), std::make_unique<Symbol68_363>());
    auto& counter = root.addChild(std::make_unique<scorecounter_52>());
    counter.setPosition(640, 340);
    counter.scoreText().setText("1234");
    x = 760;
    for (int kind : {1, 5, 9, 13}) {
        auto& slime = root.addChild(std::make_unique<Symbol1mgg_19>());
        slime.gotoAndStop(kind);
        slime.setPosition(x, 370);
        x += 60;
    }
    root.addChild(std::make_unique<Symbol151_557>()).setPosition(10, 420);
    x = 460;
    for (int medal : {1, 12, 33, 60}) {
        auto& icon = root.addChild(std::make_unique<MyMedals>());
        icon.gotoAndStop(medal);
        icon.setPosition(x, 450);
        x += 70;
    }

    const auto path = std::filesystem::path(TORVASSE2_HEADLESS_BIN).parent_path() / "editor-clips.png";
    std::string error;
    ASSERT_TRUE(headless::writeScreenshot(stage, path.string(), &error)) << error;
    // The locked portrait and an icon's look both drew something over the background.
    const pf::Bitmap shot = pf::Renderer::renderToBitmap(stage);
    // The reference pixel (1075, 595) shows bare background. The first sample, (999, 65), falls
    // inside the locked portrait and the second, (47, 177), inside the first icon; equal colours
    // would mean nothing was drawn there.
    EXPECT_NE(shot.at(10 + 7 * 132 + 65, 10 + 55), shot.at(1075, 595));
    EXPECT_NE(shot.at(10 + 37, 140 + 37), shot.at(1075, 595));
}
